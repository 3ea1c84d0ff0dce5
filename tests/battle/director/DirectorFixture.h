#pragma once
// The director's tests: the battle screen fixture (camera, overlay canvas, sound player, hero,
// game-data holder with a campaign stage) with the real battle field of scene "Battle" and the
// real battle screen over it, so the director finds the slots, pivots and pools a player's
// battle has. Units come from the catalogues as in a real battle: the hero's dragons carry
// rigs the dragon catalogue built, stage monsters and arena enemies are built by the director
// from small downloaded templates (attack clips of 0.5 s).
//
//   HeroDragon("A");  Place("A", "1");
//   StageMonster("m1", "2", 800);
//   AddTurn(Melee("A", "m1", 210, 590));
//   BuildBattle();          // the director's first frame runs on the next step
#include <memory>
#include <string>
#include <vector>

#include "backend/records/Battle.h"
#include "battle/director/BattleTeamManager.h"
#include "battle/ui/DamageText.h"
#include "battle/ui/SliderSpeedItem.h"
#include "frame/assets/LoadDragon.h"
#include "frame/startup/LoadManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "scenes/BattleFieldBuilder.h"
#include "tests/battle/ui/BattleScreenFixture.h"
#include "tests/frame/assets/CatalogueTemplates.h"

namespace director_test {

// The rig templates' attack clip (CatalogueTemplates), so one melee lasts 0.5 + 0.5 + 0.5 s.
inline constexpr double kAttackClipSeconds = 0.5;
inline constexpr double kMeleeSeconds = 2 * BattleTeamManager::kMeleeMoveSeconds + kAttackClipSeconds;
// One melee turn from its step to the next: the wait before the dispatch, the melee, the gap.
inline constexpr double kMeleeTurnSeconds =
    BattleTeamManager::kDispatchDelaySeconds + kMeleeSeconds + BattleTeamManager::kTurnGapSeconds;

inline BattleTurn Melee(const std::string& attacker, const std::string& victim, float hpLost, float hpRemain,
                        bool crit = false, bool dodge = false) {
  BattleTurn turn;
  turn.AttackerID.ID = attacker;
  Victims hit;
  hit.ID = victim;
  hit.HPLost = hpLost;
  hit.HPRemain = hpRemain;
  hit.IsSufferCritDamage = crit;
  hit.IsDodge = dodge;
  turn.Victims.push_back(hit);
  turn.BattleSpeed = {{attacker, "", 100}, {victim, "", 60}};
  return turn;
}

inline BattleTurn Skill(const std::string& attacker, const std::string& type, const std::string& symbol,
                        std::vector<std::string> victims) {
  BattleTurn turn;
  turn.AttackerID.ID = attacker;
  turn.Skill.ID = "sk-1";
  turn.Skill.SkillType = type;
  turn.Skill.BoSymbol = symbol;
  for (const std::string& id : victims) {
    Victims hit;
    hit.ID = id;
    hit.HPLost = 10;
    hit.HPRemain = 100;
    turn.Victims.push_back(hit);
  }
  return turn;
}

class DirectorTest : public battle_screen_test::BattleScreenTest {
 protected:
  DirectorTest() {
    data->Battle = std::make_shared<Battle>();
    data->Battle->Result.IsWin = true;
    data->Battle->Result.Stars = 3;
    client->ReplyTo("get_user_heros", battle_screen_test::HeroReply(5));
    LoadManager::Instance()->ListDragon.emplace_back(catalogue_testing::DragonTemplate("FireDragonTanker1"));
    LoadManager::Instance()->ListCreep.emplace_back(catalogue_testing::CreepTemplate("FireCreepTanker"));
  }

  // A dragon of the hero's list with the rig the dragon catalogue built for it.
  DragonInfo& HeroDragon(const std::string& id, float hp = 1000) {
    LoadDragon::Instance()->GenDragonBasedOnBolSymbol("CFRTKDR_CCCCCC_1", 0, id);
    auto dragon = std::make_shared<DragonInfo>();
    dragon->ID = id;
    dragon->Name = "Dragon " + id;
    dragon->HP = hp;
    dragon->Avatar.name = "avatar_" + id;
    dragon->Skeleton = LoadDragon::Instance()->GetDragonBasedOnID(id);
    Hero().ListDragons->push_back(dragon);
    return *dragon;
  }
  void Place(const std::string& id, const std::string& pos) {
    data->battleFormation->BattlePos.ListOfDragonPos.push_back({id, pos});
  }
  void StageMonster(const std::string& id, const std::string& pos, float hp = 800) {
    ::StageMonster monster;
    monster.MonsterID = id;
    monster.MonsterName = "Monster " + id;
    monster.BoSymbol = "FRTKCR01";
    monster.Pos = pos;
    monster.HP = hp;
    data->StageInfo->StageMonsters.push_back(monster);
  }
  void ArenaEnemy(const std::string& id, const std::string& pos, float hp = 900) {
    StageDragonEnemy enemy;
    enemy.DragonID = id;
    enemy.BoSymbol = "EFRTKDR_CCCCCC_1";
    enemy.Pos = pos;
    enemy.HP = hp;
    enemy.DragonName = "Enemy " + id;
    enemy.DragonClass = "mage";
    enemy.DragonElement = "WATER";
    data->arenaStage->StageDragonEnemies.push_back(enemy);
  }
  void AddTurn(BattleTurn turn) { data->Battle->ListOfBattleTurn.push_back(std::move(turn)); }

  // The field and the screen of scene "Battle"; the screen's versus intro starts now.
  void BuildBattle() {
    battleField = scenes::BuildBattleField();
    director = battleField->GetComponent<BattleTeamManager>();
    screen = scenes::BuildBattleScreen(canvas->gameObject(), battleField->Find("Content"))->GetComponent<BattleTeamUI>();
    canvas->gameObject()->AddComponent<UIHandler>();
  }
  // Built and past the 0.1 s before the field is set up, still in the versus intro.
  void BuildField() {
    BuildBattle();
    RunFor(BattleTeamManager::kShowDelaySeconds + 0.02);
  }
  // Built, the intro over and the first step run: the first turn waits for its dispatch.
  void StartReplay() {
    BuildBattle();
    RunFor(battle_screen_test::kIntroNs / 1e9 + BattleTeamManager::kStartDelaySeconds + 0.01);
  }

  Dragon* DragonSlot(int n) { return Slot<Dragon>("Dragons/Dragon ", n); }
  Monster* MonsterSlot(int n) { return Slot<Monster>("Monsters/Monster ", n); }
  DragonEnemy* EnemySlot(int n) { return Slot<DragonEnemy>("DragonEnemies/DragonEnemy ", n); }
  engine::Vector3 Pivot(const std::string& group, const std::string& name) {
    return battleField->Find("Content/" + group + "/" + name)->transform().position();
  }
  template <class View>
  static std::string TextOver(View* view) {
    DamageText* text = view != nullptr ? view->m_damageText.Get() : nullptr;
    return text != nullptr && text->m_text ? text->m_text->text : "";
  }
  // The ids of the turn-order items in use, in pool order, and whether each is shown.
  std::vector<std::string> TurnOrderIds(bool shownOnly = false) {
    std::vector<std::string> ids;
    for (auto& item : screen->SliderList()) {
      if (!item || item->TargetID().empty()) continue;
      if (shownOnly && !item->gameObject()->activeSelf()) continue;
      ids.push_back(item->TargetID());
    }
    return ids;
  }
  std::size_t TurnsLeft() const { return data->Battle->ListOfBattleTurn.size(); }

  engine::GameObject* battleField = nullptr;
  BattleTeamManager* director = nullptr;

 private:
  template <class View>
  View* Slot(const std::string& path, int n) {
    return battleField->Find("Content/" + path + std::to_string(n))->GetComponent<View>();
  }
};

}  // namespace director_test
