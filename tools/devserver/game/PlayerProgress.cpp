/*
 * Keeps each player's teams, dragons, tutorial step and hero in memory, seeded from the fixtures
 * by PlayerOf. The methods that use this state lock the mutex before calling PlayerOf and work on
 * the reference it returns while the lock is held. Saves check the whole request before the first
 * change, so a refused one leaves the player's data as it was. The hasHero flag links the rest:
 * CreateHero sets it, and Hero and Skills answer as empty until then.
 */
#include "tools/devserver/game/PlayerProgress.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "tools/devserver/FixtureFiles.h"
#include "tools/devserver/Refusal.h"

namespace devserver {
namespace {

namespace json = boost::json;

// The result refers into the request, so the request must outlive it.
const json::array& ArrayOf(const json::value& request) {
  if (!request.is_array()) throw Refusal::InvalidArgument("Invalid request body.");
  return request.as_array();
}

// A missing key and a value that is not a text both give an empty text.
std::string TextOf(const json::object& entry, std::string_view key) {
  const json::value* value = entry.if_contains(key);
  return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

// Takes the null that if_contains gives for a missing key and answers false. An empty list passes,
// so a team or a dragon's skills can be saved as empty.
bool IsListOfTexts(const json::value* value) {
  return value != nullptr && value->is_array() &&
         std::all_of(value->as_array().begin(), value->as_array().end(),
                     [](const json::value& slot) { return slot.is_string(); });
}

// 0 stands for "no usable index", as teams are numbered from 1. A number written as 2.0 or "2"
// also gives 0.
std::int64_t TeamIndexOf(const json::value& team) {
  if (!team.is_object()) return 0;
  const json::value* index = team.as_object().if_contains("teamIndex");
  return index != nullptr && index->is_int64() ? index->as_int64() : 0;
}

}  // namespace

json::value PlayerProgress::Fixture(const std::string& functionId) const {
  const std::optional<std::string> text = ReadFixture(fixtures_, functionId);
  // JSON null stands for a missing or unparsable fixture; callers check the kind before using the
  // value.
  if (!text) return nullptr;
  boost::system::error_code error;
  json::value parsed = json::parse(*text, error);
  return error ? json::value(nullptr) : parsed;
}

// Needs no lock: it reads the constant folder path and no player state.
std::string PlayerProgress::FixtureText(const std::string& functionId, const std::string& otherwise) const {
  return ReadFixture(fixtures_, functionId).value_or(otherwise);
}

// Needs the mutex held. The map keeps its elements in place, so the reference survives the arrival
// of other players.
PlayerProgress::Player& PlayerProgress::PlayerOf(const std::string& userId) {
  auto it = players_.find(userId);
  if (it != players_.end()) return it->second;
  Player fresh;
  if (newPlayers_) {
    // The teams stay: they name the starter dragons by id, and the client reads them only
    // once it has dragons.
    fresh.hasHero = false;
  }
  json::value formations = Fixture("get_formation_of_user");
  if (formations.is_array()) fresh.formations = std::move(formations.as_array());
  json::value dragons = Fixture("get_user_dragons");
  // A player without a hero starts with an empty dragon list, which CreateHero fills later.
  if (dragons.is_array() && fresh.hasHero) fresh.dragons = std::move(dragons.as_array());
  fresh.tutorialStep = Fixture("get_tutorial_step_of_user");
  // Keeps the reply an object with its tutorial_step key even when the fixture gives none.
  if (!fresh.tutorialStep.is_object()) fresh.tutorialStep = json::object{{"tutorial_step", nullptr}};
  return players_.emplace(userId, std::move(fresh)).first->second;
}

std::string PlayerProgress::SkillDescription(const std::string& skillId) const {
  const json::value skills = Fixture("get_user_skills");
  if (!skills.is_array()) return {};
  for (const json::value& skill : skills.as_array()) {
    if (skill.is_object() && TextOf(skill.as_object(), "ID") == skillId) {
      return TextOf(skill.as_object(), "Description");
    }
  }
  // An unknown skill id is not refused: SaveDragonSkills stores it with this empty description.
  return {};
}

std::string PlayerProgress::Formations(const std::string& userId) {
  std::lock_guard lock(mutex_);
  return json::serialize(PlayerOf(userId).formations);
}

void PlayerProgress::SaveFormations(const std::string& userId, const json::value& request) {
  const json::array& teams = ArrayOf(request);
  // First pass, checks only. An index of 1 to 3 also proves that the entry is an object, so the
  // second pass can use as_object and at("formation") without a throw.
  for (const json::value& team : teams) {
    const std::int64_t index = TeamIndexOf(team);
    if (index < 1 || index > 3) throw Refusal::InvalidArgument("teamIndex must be 1, 2 or 3.");
    if (!IsListOfTexts(team.as_object().if_contains("formation"))) {
      throw Refusal::InvalidArgument("formation must be a list of dragon ids.");
    }
  }
  std::lock_guard lock(mutex_);
  json::array& stored = PlayerOf(userId).formations;
  for (const json::value& team : teams) {
    const std::int64_t index = TeamIndexOf(team);
    // Built anew from two fields, so other fields of the request or of the stored team are not
    // kept.
    json::object saved{{"teamIndex", index}, {"formation", team.as_object().at("formation")}};
    // With teams 1 and 2 stored, a request for 2 and 3 replaces the second and appends the third.
    // If an index comes twice in one request, the later entry wins.
    const auto it = std::find_if(stored.begin(), stored.end(),
                                 [&](const json::value& old) { return TeamIndexOf(old) == index; });
    if (it != stored.end()) {
      *it = std::move(saved);
    } else {
      stored.push_back(std::move(saved));
    }
  }
}

std::string PlayerProgress::Dragons(const std::string& userId) {
  std::lock_guard lock(mutex_);
  return json::serialize(PlayerOf(userId).dragons);
}

void PlayerProgress::SaveDragonSkills(const std::string& userId, const json::value& request) {
  const json::array& entries = ArrayOf(request);
  for (const json::value& entry : entries) {
    if (!entry.is_object() || TextOf(entry.as_object(), "DragonID").empty() ||
        !IsListOfTexts(entry.as_object().if_contains("SkillID"))) {
      throw Refusal::InvalidArgument("Each entry needs a DragonID and a SkillID list.");
    }
  }
  // The new skill lists are built before the lock is taken, because SkillDescription reads the
  // skills fixture for each id and other calls need not wait for that.
  std::vector<std::pair<std::string, json::array>> changes;
  for (const json::value& entry : entries) {
    json::array skills;
    for (const json::value& id : entry.as_object().at("SkillID").as_array()) {
      const std::string skillId(id.as_string());
      skills.push_back(json::object{{"skill_id", skillId}, {"skill_description", SkillDescription(skillId)}});
    }
    changes.emplace_back(TextOf(entry.as_object(), "DragonID"), std::move(skills));
  }

  std::lock_guard lock(mutex_);
  json::array& dragons = PlayerOf(userId).dragons;
  // Gives a pointer into the stored list, or null for an unknown id. The pointers hold because the
  // list is not resized here.
  const auto find = [&](const std::string& id) -> json::object* {
    for (json::value& dragon : dragons) {
      if (dragon.is_object() && TextOf(dragon.as_object(), "id") == id) return &dragon.as_object();
    }
    return nullptr;
  };
  // All ids are looked up before the first write; otherwise an unknown second dragon would leave
  // the first one already changed.
  for (const auto& [id, skills] : changes) {
    if (find(id) == nullptr) throw Refusal::NotFound("Dragon " + id + " not found.");
  }
  for (auto& [id, skills] : changes) (*find(id))["list_of_skills"] = std::move(skills);
}

std::string PlayerProgress::TutorialStep(const std::string& userId) {
  std::lock_guard lock(mutex_);
  return json::serialize(PlayerOf(userId).tutorialStep);
}

void PlayerProgress::SaveTutorialStep(const std::string& userId, const json::value& request) {
  const json::value* step = request.is_object() ? request.as_object().if_contains("tutorial_step") : nullptr;
  // Takes an integer only: 3 passes, while "3" and 3.0 are refused.
  if (step == nullptr || !step->is_int64()) throw Refusal::InvalidArgument("tutorial_step must be a number.");
  std::lock_guard lock(mutex_);
  PlayerOf(userId).tutorialStep = json::object{{"tutorial_step", step->as_int64()}};
}

std::int64_t PlayerProgress::StaminaCostOf(const std::string& stageId) const {
  const json::value costs = Fixture("stage_stamina_cost");
  if (!costs.is_object()) return 0;
  const json::value* cost = costs.as_object().if_contains(stageId);
  // The "*" entry is the price for stages not listed. With {"*": 5, "a": 8}, stage "a" costs 8 and
  // stage "b" costs 5. A listed price that is not an integer gives 0 and does not fall back to
  // "*".
  if (cost == nullptr) cost = costs.as_object().if_contains("*");
  return cost != nullptr && cost->is_int64() ? cost->as_int64() : 0;
}

std::string PlayerProgress::Hero(const std::string& userId) {
  std::optional<std::string> text = ReadFixture(fixtures_, "get_user_heros");
  if (!text) throw Refusal::NotFound("Requested resource was not found.");
  std::lock_guard lock(mutex_);
  const Player& player = PlayerOf(userId);
  if (!player.hasHero) return "null";
  // With nothing of the player's own to show, the fixture text goes out unchanged, without being
  // parsed and written again.
  if (!player.stamina && player.heroType.empty()) return *text;
  json::value hero = Fixture("get_user_heros");
  if (!hero.is_object()) return *text;
  // Only the values kept for this player replace the fixture's; the hero's other fields pass
  // through.
  if (player.stamina) hero.as_object()["stamina"] = *player.stamina;
  if (!player.heroType.empty()) hero.as_object()["hero_type"] = player.heroType;
  return json::serialize(hero);
}

std::string PlayerProgress::Skills(const std::string& userId) {
  {
    // The lock covers just the flag and is released before the file is read. Nothing turns hasHero
    // back to false on a stored player, so the answer still holds afterwards.
    std::lock_guard lock(mutex_);
    if (!PlayerOf(userId).hasHero) return "[]";
  }
  std::optional<std::string> text = ReadFixture(fixtures_, "get_user_skills");
  if (!text) throw Refusal::NotFound("Requested resource was not found.");
  return *text;
}

std::string PlayerProgress::CreateHero(const std::string& userId, const json::value& request) {
  const json::value* type = request.is_object() ? request.as_object().if_contains("hero_type") : nullptr;
  const std::string race =
      type != nullptr && type->is_string() ? std::string(type->as_string()) : std::string();
  // The match is exact, including case and the space in "Dark Elf"; a missing hero_type arrives
  // here as an empty text and is refused.
  if (race != "Human" && race != "Elf" && race != "Dark Elf" && race != "Orc") {
    throw Refusal::InvalidArgument("hero_type must be Human, Elf, Dark Elf or Orc.");
  }
  // Read before locking, so other players' calls do not wait for the files.
  const json::value dragons = Fixture("get_user_dragons");
  const json::value skills = Fixture("get_user_skills");
  std::lock_guard lock(mutex_);
  Player& player = PlayerOf(userId);
  // Tested under the same lock that sets the flag, so of two creations at once the second finds a
  // hero and changes nothing.
  if (player.hasHero) {
    std::optional<std::string> text = ReadFixture(fixtures_, "create_user_hero_dragon");
    if (!text) throw Refusal::NotFound("Requested resource was not found.");
    return *text;
  }
  player.hasHero = true;
  player.heroType = race;
  player.dragons.clear();
  json::array starters;
  if (dragons.is_array()) {
    for (const json::value& dragon : dragons.as_array()) {
      // Counts the dragons taken, not the entries seen, so an entry that is not an object uses up
      // no place. A fixture with fewer than five dragons gives what it has.
      if (starters.size() == 5) break;
      if (!dragon.is_object()) continue;
      const json::object& fields = dragon.as_object();
      // The player keeps the full record, while the reply carries just the four fields below.
      player.dragons.push_back(dragon);
      starters.push_back(json::object{{"dragon_id", TextOf(fields, "id")},
                                      {"rarity", TextOf(fields, "rarity")},
                                      {"dragon_class", TextOf(fields, "dragon_class")},
                                      {"dragon_type", TextOf(fields, "dragon_type")}});
    }
  }
  // The reply keeps both skill keys, with empty texts, when the fixture has no first skill to
  // show.
  json::object skill{{"name", ""}, {"bo_symbol", ""}};
  if (skills.is_array() && !skills.as_array().empty() && skills.as_array().front().is_object()) {
    const json::object& first = skills.as_array().front().as_object();
    skill = json::object{{"name", TextOf(first, "Name")}, {"bo_symbol", TextOf(first, "BoSymbol")}};
  }
  return json::serialize(
      json::object{{"data", json::object{{"dragon", std::move(starters)}, {"skill", std::move(skill)}}}});
}

void PlayerProgress::TakeStaminaForStage(const std::string& userId, const std::string& stageId) {
  const std::int64_t cost = StaminaCostOf(stageId);
  // A stage without a cost ends here, before the hero is read.
  if (cost <= 0) return;
  const json::value hero = Fixture("get_user_heros");
  const json::value* fixtureStamina = hero.is_object() ? hero.as_object().if_contains("stamina") : nullptr;
  if (fixtureStamina == nullptr || !fixtureStamina->is_int64()) return;  // no hero to take it from
  std::lock_guard lock(mutex_);
  Player& player = PlayerOf(userId);
  // The first fight counts from the fixture's stamina, later ones from what was kept. With 50 in
  // the fixture and a cost of 8, the first leaves 42 and the second 34.
  const std::int64_t left = player.stamina.value_or(fixtureStamina->as_int64());
  // Stamina equal to the cost is enough and leaves 0. Check and subtraction share one lock, so two
  // fights at once cannot spend the same points.
  if (left < cost) throw Refusal::InvalidArgument("Not enough stamina.");
  player.stamina = left - cost;
}

}  // namespace devserver
