#pragma once
// PlayerProgress: what the dev server keeps of each player's own data so that a save shows
// in the next fetch: the three campaign teams, the skills equipped on each dragon, the
// tutorial step and the hero's stamina once a campaign fight has taken some. A player's copy is made from the fixture replies on the first call that
// needs it. Handlers run on the I/O threads, so every method takes the lock.
#include <boost/json.hpp>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace devserver {

class PlayerProgress {
 public:
  // With newPlayers, a player's copy starts without a hero, dragons or skills.
  explicit PlayerProgress(std::filesystem::path fixtures, bool newPlayers = false)
      : fixtures_(std::move(fixtures)), newPlayers_(newPlayers) {}

  // "get_formation_of_user" without a payload: the campaign teams.
  std::string Formations(const std::string& userId);
  // "update_formation_of_user": a list of {"teamIndex": 1 to 3, "formation": [texts]}; each
  // entry replaces the team of its index. Refused (nothing kept) when an entry is malformed.
  void SaveFormations(const std::string& userId, const boost::json::value& request);

  // "get_user_dragons".
  std::string Dragons(const std::string& userId);
  // "update_skills_for_dragons": a list of {"DragonID", "SkillID": [texts]}; each dragon's
  // skill list becomes those skills. Refused (nothing kept) for an unknown dragon.
  void SaveDragonSkills(const std::string& userId, const boost::json::value& request);

  // "get_tutorial_step_of_user" and "update_tutorial_step_of_user" ({"tutorial_step": n}).
  std::string TutorialStep(const std::string& userId);
  void SaveTutorialStep(const std::string& userId, const boost::json::value& request);

  // "get_user_heros": the fixture's hero with the race the player chose and the stamina kept
  // for the player, once a fight took some; "null" for a player without a hero yet. Refused
  // as a missing fixture is when there is none.
  std::string Hero(const std::string& userId);
  // "get_user_skills": the fixture's skills; "[]" for a player without a hero yet.
  std::string Skills(const std::string& userId);
  // "create_user_hero_dragon" ({"hero_type": "Human", "Elf", "Dark Elf" or "Orc"}): for a
  // player without a hero, makes the hero of that race, the first five fixture dragons and
  // the fixture skills its own, and answers the five dragons and the first skill. A player
  // who has a hero gets the fixture reply and keeps what it has. Refused for another race.
  std::string CreateHero(const std::string& userId, const boost::json::value& request);
  // A campaign fight of that stage ("start_battle" with battleMode "PVE"): takes the stage's
  // stamina cost from the player's hero, as "stage_stamina_cost" lists it (nothing when it
  // does not). Refused, nothing taken, when the hero has less.
  void TakeStaminaForStage(const std::string& userId, const std::string& stageId);

  // The fixture reply of a function as text; `otherwise` when there is none.
  std::string FixtureText(const std::string& functionId, const std::string& otherwise) const;

 private:
  struct Player {
    boost::json::array formations;
    boost::json::array dragons;
    boost::json::value tutorialStep;
    std::optional<std::int64_t> stamina;  // none until a fight took some: the fixture's
    bool hasHero = true;
    std::string heroType;  // the race chosen at creation; empty keeps the fixture's
  };

  Player& PlayerOf(const std::string& userId);
  boost::json::value Fixture(const std::string& functionId) const;
  std::string SkillDescription(const std::string& skillId) const;
  std::int64_t StaminaCostOf(const std::string& stageId) const;

  const std::filesystem::path fixtures_;
  const bool newPlayers_;
  std::mutex mutex_;
  std::map<std::string, Player> players_;
};

}  // namespace devserver
