// The dev server's fixtures describe one player: every dragon a team, an arena entry, a building
// or a battle names is one of the player's dragons with that dragon's look, every skill a dragon
// casts is one of the player's skills, and every monster of the battle is one of the stage's.
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "backend/records/ArenaRecords.h"
#include "backend/records/Battle.h"
#include "backend/records/CityRecords.h"
#include "backend/records/DragonFromServer.h"
#include "backend/records/FormationFromServer.h"
#include "backend/records/OpponentArenaInfo.h"
#include "backend/records/RpcResponse.h"
#include "backend/records/SkillServer.h"
#include "backend/records/StageTessor.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"
#include "tests/backend/records/RecordFixtures.h"
#include "tools/devserver/game/WorldState.h"

namespace {

using records_test::FixtureText;

// The player's dragons by id: the look code of each.
std::map<std::string, std::string> PlayerDragons() {
  // Every test below starts from this map. It is read afresh on each call, so no test can change
  // what another one sees.
  const auto dragons = json::Deserialize<std::vector<DragonFromServer>>(FixtureText("get_user_dragons"));
  EXPECT_TRUE(dragons.has_value());
  std::map<std::string, std::string> codes;
  // The ASSERT macros can't be used in a function that returns a value, so a failed read is
  // reported above and then skipped here. The caller gets an empty map, and its own checks on ids
  // fail in turn.
  if (dragons) {
    // With a repeated id, emplace keeps the look of the first dragon.
    for (const DragonFromServer& dragon : *dragons) codes.emplace(dragon.id, dragon.bo_symbol);
  }
  return codes;
}

TEST(FixtureIds, CampaignTeamsPlaceThePlayersDragonsOnce) {
  const auto dragons = PlayerDragons();
  const auto teams =
      json::Deserialize<std::vector<FormationFromServer>>(FixtureText("get_formation_of_user"));
  ASSERT_TRUE(teams.has_value());
  // The set of placed dragons is made anew for each team, so one dragon may serve in several teams
  // but only once within each.
  for (const FormationFromServer& team : *teams) {
    SCOPED_TRACE("team " + std::to_string(team.teamIndex));
    // A formation lists its nine slots in full, with an empty text for a free slot.
    EXPECT_EQ(team.formation.size(), 9u);
    std::set<std::string> placed;
    for (const std::string& id : team.formation) {
      if (id.empty()) continue;
      EXPECT_TRUE(dragons.contains(id)) << id;
      // insert reports false in second when the id is already there, which is how a repeat shows.
      EXPECT_TRUE(placed.insert(id).second) << id << " placed twice";
    }
    // A team fills at most five of its nine slots.
    EXPECT_LE(placed.size(), 5u);
  }
}

// The join reply is the player's own arena entry: the defence team the dev server starts with.
TEST(FixtureIds, ArenaEntryShowsTheStartingDefenceTeam) {
  const auto dragons = PlayerDragons();
  const auto joined = json::JsonUtility::FromJson<DataFetchFromServer>(FixtureText("join_arena_battle"));
  ASSERT_TRUE(joined.has_value());
  std::map<std::string, std::string> byPos;
  for (const StageDragonEnemy& dragon : joined->player_info.DragonInfo) {
    SCOPED_TRACE(dragon.DragonID);
    // This must stop the test, because at() on the next line throws for an unknown id.
    ASSERT_TRUE(dragons.contains(dragon.DragonID));
    EXPECT_EQ(dragon.BoSymbol, dragons.at(dragon.DragonID));
    // Positions are the map's keys, so two dragons on one slot show up as a failed emplace instead
    // of one silently replacing the other.
    EXPECT_TRUE(byPos.emplace(dragon.Pos, dragon.DragonID).second) << "two dragons on " << dragon.Pos;
  }

  devserver::WorldStore store(QV_DEVSERVER_FIXTURES);
  // The lambda returns by value, so the array is a copy that can be used after With has returned.
  const boost::json::array defence = store.With("player", [](devserver::WorldState& world) {
    return world.pvpFormation.at("defense_team").as_array();
  });
  std::map<std::string, std::string> started;
  for (std::size_t slot = 0; slot < defence.size(); ++slot) {
    const std::string id(defence[slot].as_string());
    if (!id.empty()) started.emplace(std::to_string(slot + 1), id);  // grid slots are "1" to "9"
  }
  // Comparing whole maps catches a dragon on the wrong slot as well as one missing from either
  // side. A dragon in the store's fifth element, index 4, must have Pos "5" in the join reply.
  EXPECT_EQ(byPos, started);
  const boost::json::array attack = store.With(
      "player", [](devserver::WorldState& world) { return world.pvpFormation.at("attack_team").as_array(); });
  // The attack team appears in no fixture compared here, so only ownership of its dragons is
  // checked.
  for (const auto& slot : attack) {
    const std::string id(slot.as_string());
    if (!id.empty()) {
      EXPECT_TRUE(dragons.contains(id)) << id;
    }
  }
}

TEST(FixtureIds, BuildingLeadersAreThePlayersDragonsAndEveryBuildingHasItsTableRow) {
  using namespace QV::Building;
  const auto dragons = PlayerDragons();
  const auto buildings = json::Deserialize<RpcResponse<std::vector<UserBuildingFromServer>>>(
      FixtureText("get_user_building_info"));
  const auto table =
      json::Deserialize<RpcResponse<std::vector<BuildingInfoServer>>>(FixtureText("get_building_info"));
  // Both optionals are dereferenced below, so either one being empty ends the test.
  ASSERT_TRUE(buildings && table);
  std::map<std::string, BuildingType> rows;
  for (const BuildingInfoServer& row : table->data) {
    // The building code is the key that links a player's building to its table row, so it may
    // occur only once in the table.
    EXPECT_TRUE(rows.emplace(row.building_code, row.building_type).second) << row.building_code << " twice";
  }
  std::set<BuildingType> kinds;
  std::set<std::string> attackBuildings;
  for (const UserBuildingFromServer& building : buildings->data) {
    SCOPED_TRACE(building.building_code);
    kinds.insert(building.building_type);
    // Kept for the leader reply at the end, which must name one of these buildings.
    if (building.building_type == BuildingType::ATTACK) attackBuildings.insert(building.user_building_id);
    // Stops before at() could throw on a code without a row.
    ASSERT_TRUE(rows.contains(building.building_code)) << "no row in the building table";
    EXPECT_EQ(rows.at(building.building_code), building.building_type);
    // An empty dragon id is allowed and means that the building has no leader.
    if (!building.user_dragon_id.empty()) {
      EXPECT_TRUE(dragons.contains(building.user_dragon_id));
    }
  }
  // The set counts distinct kinds, so two buildings of one kind can't make up for a missing one.
  EXPECT_EQ(kinds.size(), 5u) << "a building of each kind";

  // This reply is read as plain JSON to get at the two ids in its data object. Here at() throws if
  // a key is missing, which also fails the test.
  const boost::json::value leader = boost::json::parse(FixtureText("choose_dragon_leader"));
  const boost::json::object& chosen = leader.at("data").as_object();
  EXPECT_TRUE(dragons.contains(std::string(chosen.at("user_dragon_id").as_string())));
  EXPECT_TRUE(attackBuildings.contains(std::string(chosen.at("user_building_id").as_string())))
      << "leaders lead elemental buildings";
}

TEST(FixtureIds, BattleUnitsAreThePlayersDragonsAndTheStagesMonsters) {
  const auto dragons = PlayerDragons();
  const auto skills = json::Deserialize<std::vector<SkillServer>>(FixtureText("get_user_skills"));
  const auto stage = json::JsonUtility::FromJson<StageTessor>(FixtureText("get_pve_user_stage"));
  const auto battle = json::JsonUtility::FromJson<::Battle>(FixtureText("start_battle"));
  ASSERT_TRUE(skills && stage && battle);
  std::map<std::string, std::string> monsters;
  // Maps each monster's id to its look, in the same shape as the dragon map, so that the speed
  // check below can pick either one.
  for (const demon_data& demon : stage->list_demons) monsters.emplace(demon.data.id, demon.data.boSymbol);
  for (const auto& placed : stage->stage_formation) {
    EXPECT_EQ(monsters[placed.data.id], placed.data.boSymbol)
        << placed.data.id << " is a monster of the stage";
  }
  std::map<std::string, std::string> skillCodes;
  for (const SkillServer& skill : *skills) skillCodes.emplace(skill.ID, skill.BoSymbol);

  // The type decides which map must hold the id. Anything other than Dragon has to be exactly
  // Demon, so an unknown type fails even if its id is known.
  auto expectUnit = [&](const std::string& id, const std::string& type) {
    if (type == "Dragon") {
      EXPECT_TRUE(dragons.contains(id)) << id;
    } else {
      EXPECT_EQ(type, "Demon") << id;
      EXPECT_TRUE(monsters.contains(id)) << id;
    }
  };
  // A turn names units in four places: the attacker, the victims, the allies and the speed list.
  // The first three carry a type and go through expectUnit; the speed list is checked by id and
  // look instead.
  for (const BattleTurn& turn : battle->ListOfBattleTurn) {
    SCOPED_TRACE("turn of " + turn.AttackerID.ID);
    expectUnit(turn.AttackerID.ID, turn.AttackerID.Type);
    for (const Victims& victim : turn.Victims) expectUnit(victim.ID, victim.Type);
    for (const Alliances& ally : turn.Alliances) expectUnit(ally.ID, ally.Type);
    // Only the player's skills are known here, so a demon's skill is not looked up, and a dragon's
    // turn with an empty skill id is passed over.
    if (turn.AttackerID.Type == "Dragon" && !turn.Skill.ID.empty()) {
      ASSERT_TRUE(skillCodes.contains(turn.Skill.ID)) << turn.Skill.ID << " is none of the player's skills";
      EXPECT_EQ(turn.Skill.BoSymbol, skillCodes.at(turn.Skill.ID));
    }
    for (const ::BattleSpeed& unit : turn.BattleSpeed) {
      // The player's dragons are tried first, and any other id is looked up among the monsters.
      // Both maps have the same type, so the reference binds to one of them without a copy.
      const auto& known = dragons.contains(unit.ID) ? dragons : monsters;
      ASSERT_TRUE(known.contains(unit.ID)) << unit.ID;
      EXPECT_EQ(unit.BoSymbol, known.at(unit.ID)) << unit.ID;
    }
  }
}

TEST(FixtureIds, TheArenaBattleNamesThePlayersDragonsAndTheArenaStagesEnemies) {
  const auto dragons = PlayerDragons();
  const auto stage = json::JsonUtility::FromJson<ArenaStageFromServer>(FixtureText("get_stage_arena_info"));
  const auto battle = json::JsonUtility::FromJson<::Battle>(FixtureText("start_battle_arena"));
  ASSERT_TRUE(stage && battle);
  // An empty battle would let the loops below pass without checking anything.
  ASSERT_FALSE(battle->ListOfBattleTurn.empty());
  std::set<std::string> enemies;
  for (const StageDragonEnemy& enemy : stage->data.StageDragonEnemies) enemies.insert(enemy.DragonID);
  // Units are matched by id alone here: either set will do, and neither type nor look is compared.
  auto expectUnit = [&](const std::string& id) {
    EXPECT_TRUE(dragons.contains(id) || enemies.contains(id)) << id << " is neither a dragon nor an arena enemy";
  };
  for (const BattleTurn& turn : battle->ListOfBattleTurn) {
    SCOPED_TRACE("turn of " + turn.AttackerID.ID);
    expectUnit(turn.AttackerID.ID);
    for (const Victims& victim : turn.Victims) expectUnit(victim.ID);
    for (const Alliances& ally : turn.Alliances) expectUnit(ally.ID);
  }
}

}  // namespace
