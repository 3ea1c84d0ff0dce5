// The player functions over the scripted fake client: the request each sends, what the
// holders hold afterwards, the log lines, the box shown and the answer, per reply; then the
// conversions that carry rules (dragons, teams, hero, skills, tutorial step).
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/DragonInfo.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/Skill.h"
#include "backend/records/TutorialStepServer.h"
#include "backend/records/UserInfo.h"
#include "backend/state/DragonManager.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/assets/LoadDragon.h"
#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/LoadManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "lobby/MainMenuManager.h"
#include "platform/services/EngineAnalytics.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/backend/functions/ScriptedGatewayTest.h"
#include "tests/frame/assets/CatalogueTemplates.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RigFixtures.h"

namespace {

namespace bj = boost::json;

// ---- replies ----

// A complete server dragon; tests change one part of it at a time.
bj::object DragonRecord(const std::string& id, const std::string& rarity, const std::string& bo) {
  // Builds a stat the way the server writes it: a value beside a null unit.
  const auto stat = [](double value) { return bj::object{{"value", value}, {"unit", nullptr}}; };
  // Builds one body part; the reader looks parts up by body_name, so tests can add, remove or
  // repeat them.
  const auto part = [](const char* name, const char* rarityName, double value) {
    return bj::object{
        {"unit", "flat"}, {"attr_bonus", "x"}, {"body_name", name}, {"rarity", rarityName}, {"value", value}};
  };
  bj::object dragon;
  dragon["list_of_skills"] = bj::array{bj::object{{"skill_id", "sk-1"}, {"skill_description", "Bite"}}};
  // These numbers differ from the ones under "stats" (hp is 40 here and 1250.5 there), so reading
  // from the wrong group would show.
  dragon["ability_stat"] = bj::object{{"crit", stat(1.5)}, {"hp", stat(40)}, {"speed", stat(2)},
                                      {"def", stat(3.5)},  {"att", stat(6)}, {"avoid", stat(0.5)}};
  dragon["dragon_snapshot_id"] = "snap-" + id;
  // Added to the att stat: 100.5 + 15 gives the 115.5 that the conversion test expects as attack.
  dragon["attack_bonus"] = 15;
  dragon["rarity"] = rarity;
  // Each part has a rarity and a value of its own, so two parts swapped in the conversion cannot
  // go unnoticed. Horn stands first and Claws third, which the spoiling functions further down
  // rely on.
  dragon["body_parts"] = bj::array{part("Horn", "Rare", 1.5),      part("Eyes", "Epic", 1.0),
                                   part("Claws", "Common", 12),    part("Chest Jade", "Uncommon", 8),
                                   part("Tail", "Legendary", 2.5), part("Rune", "Mythical", 150)};
  dragon["dragon_type"] = "Fire";
  dragon["dragon_class"] = "Warrior";
  dragon["id"] = id;
  dragon["name"] = "Ember " + id;
  // The fractions used here are exact in binary, so they pass from double to float without loss.
  dragon["stats"] = bj::object{{"crit", stat(5)},    {"speed", stat(101)}, {"att", stat(100.5)},
                               {"def", stat(95.25)}, {"hp", stat(1250.5)}, {"avoid", stat(3)}};
  dragon["skill_slot"] = 1;
  dragon["symbol"] = "sym";
  dragon["bo_symbol"] = bo;
  dragon["image"] = "https://cdn.example.org/" + id + ".png";
  return dragon;
}

// Writes the records as the JSON array the dragon function replies with.
std::string Dragons(const std::vector<bj::object>& dragons) {
  bj::array list;
  for (const auto& dragon : dragons) list.push_back(dragon);
  return bj::serialize(list);
}

// The Mythical dragon comes second on purpose: after a fetch the hero's list must read "d-2,d-1".
// kFetchDragons keeps a pointer into this string, so it has to be defined first and stay
// unchanged.
const std::string kTwoDragons = Dragons(
    {DragonRecord("d-1", "Rare", "RFRWR01_RRRRRR_1"), DragonRecord("d-2", "Mythical", "MWTMG02_MMLMEM_3")});
// The teams come in the order 3, 1, 2, and each has its dragon in a different slot, so neither the
// position in the reply nor the slot can be mixed up unseen.
const char* kFormations = R"([{"teamIndex":3,"formation":["","","","","d-3","","","",""]},)"
                          R"({"teamIndex":1,"formation":["d-1","","","","","","","",""]},)"
                          R"({"teamIndex":2,"formation":["","d-2","","","","","","",""]}])";
// hero_name and hero_type differ, and there are two abilities; the tests expect the type as the
// stored name and the first ability as the stored text.
const char* kHero =
    R"({"hero_name":"Vael","level":7,"create_at":"2026-11-02T09:14:27.000Z","status":"ACTIVE","hero_type":"Dark Elf",)"
    R"("hero_basic_bonus_stat":{"att":{"value":14.0,"unit":null},"def":{"value":9.5,"unit":null},)"
    R"("hp":{"value":220.0,"unit":null}},"abilities":[{"description":"Shadow Veil"},{"description":"Night Pact"}],)"
    R"("exp":340,"target_exp":800,"achieved_exp":2140,"stamina":37,"hero_nft_id":"hero-77f1"})";
// Also holds gold, iron and wood, which belong to the record that GetUserInfo returns.
const char* kUserInfo =
    R"({"draw":12,"vyre":340,"arena_ticket":5,"gold":15000,"iron":8200,"wood":9100,"is_guest":true,)"
    R"("status":"ACTIVE","user_type":"MEMBERSHIP","username":"ember_rider","email":"ember@example.com",)"
    R"("referral":"EMB3R7","id":"u-77","redeem_referral_code":"FR1END","online":true,"isLinkApple":true,)"
    R"("isLinkGoogle":true})";
// The second class is written "sp" in lower case, which has to be read as DragonClass::SP. Both
// skills carry a symbol so that its not being copied can be checked.
const char* kSkills =
    R"([{"ID":"sk-1","Name":"Flame Bite","SkillType":"AttackDamage","BoSymbol":"SFRAD01","Description":"Bites",)"
    R"("DragonClass":"Warrior","DragonType":"Fire"},{"ID":"sk-2","Name":"Stone Skin","SkillType":"Buff",)"
    R"("BoSymbol":"SETBF01","Description":"Guards","DragonClass":"sp","DragonType":"Earth"}])";
// Breaks off in the middle of a literal, so it is no valid JSON however tolerant the record reader
// is.
const char* kMalformed = R"([{"id": tru)";

// ---- the fixture ----

class PlayerGateway : public gateway_test::ScriptedGatewayTest {
 public:  // the table's operations reach into the fixture
  // Sets up the components the gateway's functions write into, then the gateway itself with a
  // session, and last the old values that the "unchanged" checks look for.
  PlayerGateway() {
    scenes::RegisterAll(engine());
    registry = engine::GameObject::Create("Canvas")->AddComponent<UIHandler>();
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    heroes = engine::GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    dragons = engine::GameObject::Create("DragonManager")->AddComponent<DragonManager>();
    rigs = SkeletonForUIManager::Instance();
    // One rig per race, so whichever race a reply names has a figure to select.
    for (HeroRace race : {HeroRace::Human, HeroRace::Elf, HeroRace::DarkElf, HeroRace::Orc}) {
      rigs->m_listCharacter.emplace_back(testing_support::MakeHeroRig(race, rigs->gameObject()));
    }
    for (const char* name : {"FireDragonWarrior1", "WaterDragonMage3"}) {
      LoadManager::Instance()->ListDragon.emplace_back(catalogue_testing::DragonTemplate(name, name));
    }
    // The sprite names matter: the conversion test expects a Rare Fire Warrior to end up with
    // "RareFireDragonWarrior" as its avatar and "Fire" as its element icon.
    LoadDragon::Instance()->AvatarDragon = {engine::Sprite{"RareFireDragonWarrior", {64, 64}}};
    LoadDragon::Instance()->ElementDragon = {engine::Sprite{"Fire", {32, 32}}};
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    // A recognisable text, because the table test searches the log for it and fails if it turns
    // up.
    session->AuthToken = "secret-auth";
    session->ExpireTime = 2000000000;
    gateway->Session = session;
    // Comes last, after the frame above, so the seeded values are what a call finds.
    SeedOldState();
  }

  // What the holders hold before each call, so that "unchanged" shows.
  void SeedOldState() {
    // The old values differ from those in the good replies, for example level 99 against 7 and
    // stamina 3 against 37, so "kept" and "replaced" give different texts.
    auto old = std::make_shared<DragonInfo>();
    old->ID = "old-1";
    hero().InitDragonFromServer({old});
    // Just the first slot of team 1 is filled; kThreeTeams and kOldTeams both build on this.
    hero().teams.team1[0] = "old-1";
    hero().Level = 99;
    hero().Stamina = 3;
    hero().Name = "Human";
    hero().abilitiies_description = "old ability";
    auto skill = std::make_shared<Skill>();
    skill->ID = "old-skill";
    dragons->skills = {skill};
    holder->draw = 1;
    holder->username = "old";
    holder->id = "old-id";
    // Step 2 is held, while the good reply brings 7 and the update sends 5, so the three cannot be
    // confused.
    holder->TutorialStepServer = std::make_shared<TutorialStepServer>(TutorialStepServer{2});
  }

  // Returns a reference, so tests can change the manager's own hero through it.
  HeroInfo& hero() { return heroes->PlayerHero(); }

  // "title|text" of the box shown, or "" when none is.
  std::string Box() const { return ShownBox("|"); }

  // Whether lines starting with these texts appear in the log in this order.
  bool LogHasInOrder(const std::vector<std::string>& starts) const {
    // Walks the log once with a cursor into the expected texts. Other lines may stand between two
    // matches, one line can satisfy just one text, and an empty list is met by any log.
    std::size_t next = 0;
    for (const auto& line : logLines()) {
      if (next < starts.size() && line.text.rfind(starts[next], 0) == 0) ++next;
    }
    return next == starts.size();
  }
  // Text for failure messages, so that a missing line can be compared with what was logged.
  std::string LogDump() const {
    std::string all;
    for (const auto& line : logLines()) all += line.text + "\n";
    return all;
  }

  UIHandler* registry = nullptr;
  GameDataManager* holder = nullptr;
  HeroManager* heroes = nullptr;
  DragonManager* dragons = nullptr;
  SkeletonForUIManager* rigs = nullptr;
  BackendConnection* gateway = nullptr;
};

// Decides on the comma by position, not by whether the output is still empty, because team slots
// are often empty texts. Nine empty slots give eight commas, which keeps slot numbers readable.
std::string Join(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? "" : ",") + texts[i];
  return out;
}

// ---- the table: every function against every kind of reply ----

using gateway_test::Outcome;

// One gateway function as data: how to call it, what it must send, and how to read what it left
// behind. Table rows point at these, so the rows of one function share a single description.
struct PlayerOp {
  const char* id;
  // Returns a plain bool, so functions that answer a record have to reduce it to "came" or "did
  // not come".
  std::function<bool(PlayerGateway&)> call;           // runs the operation and answers its answer
  const char* payload;                                // the exact request text; nullptr: none is sent
  const char* reply;                                  // the good reply
  // The saving functions store nothing to look at, so theirs returns an empty text.
  std::function<std::string(PlayerGateway&)> stored;  // what it writes, as text
};

// The ids are listed in stored order, so the sorting by rarity shows in the result.
const PlayerOp kFetchDragons{"get_user_dragons",
                             [](PlayerGateway& t) { return t.Await(t.gateway->FetchDataDragon()); }, nullptr,
                             kTwoDragons.c_str(),
                             [](PlayerGateway& t) {
                               std::vector<std::string> ids;
                               for (const auto& dragon : *t.hero().ListDragons) ids.push_back(dragon->ID);
                               return Join(ids);
                             }};
const PlayerOp kFetchFormation{
    "get_formation_of_user", [](PlayerGateway& t) { return t.Await(t.gateway->FetchDataFormation()); },
    nullptr, kFormations,
    [](PlayerGateway& t) {
      // The three teams are separated by bars. A dragon put in the wrong team or the wrong slot
      // changes the text.
      return Join(t.hero().teams.team1) + "|" + Join(t.hero().teams.team2) + "|" + Join(t.hero().teams.team3);
    }};
// The seeded teams as they have to be sent: three entries in index order with nine slots each,
// empty slots written as empty texts.
const char* kThreeTeams = R"([{"teamIndex":1,"formation":["old-1","","","","","","","",""]},)"
                          R"({"teamIndex":2,"formation":["","","","","","","","",""]},)"
                          R"({"teamIndex":3,"formation":["","","","","","","","",""]}])";
// Differs from the quiet one below in its argument, which asks for a box after a successful save.
const PlayerOp kUpdateFormationWithBox{
    "update_formation_of_user", [](PlayerGateway& t) { return t.Await(t.gateway->UpdateFormation(true)); },
    kThreeTeams, R"({"status":true})", [](PlayerGateway&) { return ""; }};
const PlayerOp kUpdateFormationQuietly{
    "update_formation_of_user", [](PlayerGateway& t) { return t.Await(t.gateway->UpdateFormation(false)); },
    kThreeTeams, R"({"status":true})", [](PlayerGateway&) { return ""; }};
// The four values come from different steps of applying a hero, so a hero applied halfway would
// show.
const PlayerOp kFetchHero{
    "get_user_heros", [](PlayerGateway& t) { return t.Await(t.gateway->FetchDataHero()); }, nullptr, kHero,
    [](PlayerGateway& t) {
      return std::to_string(t.hero().Level) + " " + std::to_string(t.hero().Stamina) + " " + t.hero().Name +
             " " + t.hero().abilitiies_description;
    }};
// Gets the full hero reply, yet just the stamina may change. The level is printed along with it to
// prove that it stays 99.
const PlayerOp kFetchStamina{
    "get_user_heros", [](PlayerGateway& t) { return t.Await(t.gateway->FetchStaminaHero()); }, nullptr, kHero,
    [](PlayerGateway& t) { return std::to_string(t.hero().Level) + " " + std::to_string(t.hero().Stamina); }};
const PlayerOp kFetchUserInfo{
    "get_user_info", [](PlayerGateway& t) { return t.Await(t.gateway->FetchUserInfo()); }, nullptr, kUserInfo,
    [](PlayerGateway& t) {
      return std::to_string(t.holder->draw) + " " + t.holder->username + " " + t.holder->id;
    }};
// This function returns its record and leaves the holder alone, so there is nothing stored to read
// by itself.
const PlayerOp kGetUserInfo{"get_user_info",
                            [](PlayerGateway& t) {
                              std::optional<UserInfo> info = t.Await(t.gateway->GetUserInfo());
                              // The test writes this, not the gateway. The prefix "returned "
                              // tells the returned record from the seeded "old", which remains
                              // when nothing came.
                              if (info) t.holder->username = "returned " + info->username;  // shows what came
                              return info.has_value();
                            },
                            nullptr, kUserInfo, [](PlayerGateway& t) { return t.holder->username; }};
const PlayerOp kFetchSkills{"get_user_skills",
                            [](PlayerGateway& t) { return t.Await(t.gateway->FetchUserSkill()); }, nullptr,
                            kSkills,
                            [](PlayerGateway& t) {
                              // Reads the list that DragonManager holds, where a rejected reply
                              // must leave "old-skill".
                              std::vector<std::string> ids;
                              for (const auto& skill : t.dragons->skills) ids.push_back(skill->ID);
                              return Join(ids);
                            }};
// The seeded dragon has no skills, so it is sent with an empty SkillID list and is not left out.
const PlayerOp kUpdateSkills{
    "update_skills_for_dragons", [](PlayerGateway& t) { return t.Await(t.gateway->UpdateSkill()); },
    R"([{"DragonID":"old-1","SkillID":[]}])", R"({"status":true})", [](PlayerGateway&) { return ""; }};
const PlayerOp kFetchTutorial{"get_tutorial_step_of_user",
                              [](PlayerGateway& t) { return t.Await(t.gateway->FetchTutorialStep()); },
                              nullptr, R"({"tutorial_step":7})",
                              [](PlayerGateway& t) {
                                // The holder may have no record at all, so the pointer is tested
                                // before it is read.
                                const auto& step = t.holder->TutorialStepServer;
                                return step ? std::to_string(step->tutorial_step) : std::string("none");
                              }};
// Step 5 is passed in while the holder has 2, so the request shows that the argument is sent and
// not the step held.
const PlayerOp kUpdateTutorial{
    "update_tutorial_step_of_user",
    [](PlayerGateway& t) { return t.Await(t.gateway->UpdateTutorialStep(TutorialStepServer{5})); },
    R"({"tutorial_step":5})", R"({"status":true})", [](PlayerGateway&) { return ""; }};

// One row: an operation, the kind of reply, and what must hold afterwards. The defaults fit the
// usual row, which expects no box and nothing on the standard output.
struct PlayerCase {
  const char* name;
  // Points at one of the constants above, which live as long as the program, so the row does not
  // own it.
  const PlayerOp* op;
  Outcome outcome;
  bool answer;
  std::string stored;             // what op->stored reads afterwards
  // Beginnings of lines; other lines may lie between them, and an empty list asks for nothing.
  std::vector<std::string> logs;  // starts of log lines, in order
  const char* box = "";
  // Null demands that nothing was written. An empty text demands that some line was written,
  // whatever it says, which suits a parser's own wording.
  const char* stdoutLine = nullptr;  // a line written to the standard output
};
QV_PRINT_CASE(PlayerCase, c.name)

class PlayerFunctions : public PlayerGateway, public ::testing::WithParamInterface<PlayerCase> {};

TEST_P(PlayerFunctions, RequestHoldersLogBoxAndAnswer) {
  const PlayerCase& c = GetParam();
  // The row picks the outcome; the good and the broken text are both handed over, and the outcome
  // decides which of them is used.
  ScriptOutcome(c.op->id, c.outcome, c.op->reply, kMalformed);
  EXPECT_EQ(c.op->call(*this), c.answer);

  // The null pointer has to be turned into an absent payload by hand, because a std::string must
  // not be made from a null pointer.
  ExpectOneCall(c.op->id,
                c.op->payload == nullptr ? std::nullopt : std::optional<std::string>(c.op->payload));
  EXPECT_EQ(c.op->stored(*this), c.stored);
  EXPECT_TRUE(LogHasInOrder(c.logs)) << LogDump();
  EXPECT_EQ(Box(), c.box);
  if (c.stdoutLine != nullptr) {
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(stdoutLines().empty());
    // Looks at the start of the last line; an empty expected text matches any line.
    EXPECT_EQ(stdoutLines().back().rfind(c.stdoutLine, 0), 0u) << stdoutLines().back();
  } else {
    EXPECT_TRUE(stdoutLines().empty());
  }
  // The session's token must not reach the log, whichever way the call ended.
  EXPECT_FALSE(LogContains("secret-auth"));
}

// The seeded teams as text: eight commas in each of the three parts for nine slots, with old-1 in
// the very first.
const std::string kOldTeams = "old-1,,,,,,,,|,,,,,,,,|,,,,,,,,";
// The bare start of the error line, for rows where the words behind it are the parser's or the
// transport's and are not pinned down.
const char* kGotNothing = "error : ";
const char* kRefusedLine = "Exception : Requested resource was not found.";
const char* kUnreachableLine = "Error: network unreachable";

// What "null" means depends on the function. For the hero, stamina and FetchUserInfo it is a
// successful answer that changes nothing; for dragons, formations, skills and the tutorial step it
// is a failure. The saving functions do not depend on what the reply says, so SaveTeamsNullReply
// and SaveSkillsEmptyReply succeed.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerFunctions,
    ::testing::Values(
        // Dragons: a list replaces the hero's (highest rarity first); anything else keeps it.
        PlayerCase{"DragonsReplaced",
                   &kFetchDragons,
                   Outcome::Reply,
                   true,
                   "d-2,d-1",
                   {"API : get_user_dragons", "response : "}},
        PlayerCase{"DragonsEmpty",
                   &kFetchDragons,
                   Outcome::Empty,
                   false,
                   "old-1",
                   {"error : the dragon reply holds no dragon list"}},
        PlayerCase{"DragonsNull",
                   &kFetchDragons,
                   Outcome::Null,
                   false,
                   "old-1",
                   {"error : the dragon reply holds no dragon list"}},
        PlayerCase{"DragonsMalformed", &kFetchDragons, Outcome::Malformed, false, "old-1", {kGotNothing}},
        PlayerCase{"DragonsNoPayload", &kFetchDragons, Outcome::NoPayload, false, "old-1", {kGotNothing}},
        PlayerCase{
            "DragonsRefused", &kFetchDragons, Outcome::Refused, false, "old-1", {kRefusedLine, kGotNothing}},
        PlayerCase{"DragonsUnreachable",
                   &kFetchDragons,
                   Outcome::Unreachable,
                   false,
                   "old-1",
                   {kUnreachableLine, kGotNothing}},
        // Campaign teams: by teamIndex, whatever the order of the reply.
        PlayerCase{"FormationSet",
                   &kFetchFormation,
                   Outcome::Reply,
                   true,
                   "d-1,,,,,,,,|,d-2,,,,,,,|,,,,d-3,,,,",
                   {"API : get_formation_of_user"}},
        PlayerCase{"FormationEmpty",
                   &kFetchFormation,
                   Outcome::Empty,
                   false,
                   kOldTeams,
                   {"error : the formation reply holds no formation list"}},
        PlayerCase{"FormationNull",
                   &kFetchFormation,
                   Outcome::Null,
                   false,
                   kOldTeams,
                   {"error : the formation reply holds no formation list"}},
        PlayerCase{
            "FormationMalformed", &kFetchFormation, Outcome::Malformed, false, kOldTeams, {kGotNothing}},
        PlayerCase{"FormationRefused",
                   &kFetchFormation,
                   Outcome::Refused,
                   false,
                   kOldTeams,
                   {kRefusedLine, kGotNothing}},
        PlayerCase{"FormationUnreachable",
                   &kFetchFormation,
                   Outcome::Unreachable,
                   false,
                   kOldTeams,
                   {kUnreachableLine, kGotNothing}},
        // Saving the teams: any reply is a success (the box only when asked for); a failure shows nothing.
        PlayerCase{"SaveTeamsWithBox",
                   &kUpdateFormationWithBox,
                   Outcome::Reply,
                   true,
                   "",
                   {"API : update_formation_of_user", "response : "},
                   "Update Formation|Update Formation Success!"},
        PlayerCase{"SaveTeamsNullReply",
                   &kUpdateFormationWithBox,
                   Outcome::Null,
                   true,
                   "",
                   {},
                   "Update Formation|Update Formation Success!"},
        PlayerCase{"SaveTeamsRefused", &kUpdateFormationWithBox, Outcome::Refused, false, "", {"Error: "}},
        PlayerCase{"SaveTeamsUnreachable",
                   &kUpdateFormationWithBox,
                   Outcome::Unreachable,
                   false,
                   "",
                   {kUnreachableLine}},
        PlayerCase{"SaveTeamsQuietly", &kUpdateFormationQuietly, Outcome::Reply, true, "", {}},
        // Hero: "null" is no hero and no change; anything unreadable is an "error : " line.
        PlayerCase{"HeroApplied",
                   &kFetchHero,
                   Outcome::Reply,
                   true,
                   "7 37 Dark Elf Shadow Veil",
                   {"API : get_user_heros"}},
        PlayerCase{"HeroEmpty",
                   &kFetchHero,
                   Outcome::Empty,
                   false,
                   "99 3 Human old ability",
                   {"error : the hero reply holds no hero"}},
        PlayerCase{"HeroNull", &kFetchHero, Outcome::Null, true, "99 3 Human old ability", {}},
        PlayerCase{
            "HeroMalformed", &kFetchHero, Outcome::Malformed, false, "99 3 Human old ability", {kGotNothing}},
        PlayerCase{
            "HeroNoPayload", &kFetchHero, Outcome::NoPayload, false, "99 3 Human old ability", {kGotNothing}},
        PlayerCase{"HeroRefused",
                   &kFetchHero,
                   Outcome::Refused,
                   false,
                   "99 3 Human old ability",
                   {kRefusedLine, "error : the hero reply holds no hero"}},
        PlayerCase{"HeroUnreachable",
                   &kFetchHero,
                   Outcome::Unreachable,
                   false,
                   "99 3 Human old ability",
                   {kUnreachableLine, kGotNothing}},
        // Stamina: only the stamina.
        PlayerCase{"StaminaCopied", &kFetchStamina, Outcome::Reply, true, "99 37", {}},
        PlayerCase{"StaminaEmpty",
                   &kFetchStamina,
                   Outcome::Empty,
                   false,
                   "99 3",
                   {"error : the hero reply holds no hero"}},
        PlayerCase{"StaminaNull", &kFetchStamina, Outcome::Null, true, "99 3", {}},
        PlayerCase{"StaminaMalformed", &kFetchStamina, Outcome::Malformed, false, "99 3", {kGotNothing}},
        PlayerCase{
            "StaminaRefused", &kFetchStamina, Outcome::Refused, false, "99 3", {kRefusedLine, kGotNothing}},
        // User info: the reply is logged before it is read, except "null".
        PlayerCase{"UserInfoCopied",
                   &kFetchUserInfo,
                   Outcome::Reply,
                   true,
                   "12 ember_rider u-77",
                   {"API : get_user_info", "response : ", std::string("FetchUserInfo : ") + kUserInfo}},
        PlayerCase{"UserInfoEmpty",
                   &kFetchUserInfo,
                   Outcome::Empty,
                   false,
                   "1 old old-id",
                   {"FetchUserInfo : ", "error : the user info reply holds no user info"}},
        PlayerCase{"UserInfoNull", &kFetchUserInfo, Outcome::Null, true, "1 old old-id", {}},
        PlayerCase{"UserInfoMalformed",
                   &kFetchUserInfo,
                   Outcome::Malformed,
                   false,
                   "1 old old-id",
                   {std::string("FetchUserInfo : ") + kMalformed, kGotNothing}},
        PlayerCase{"UserInfoRefused",
                   &kFetchUserInfo,
                   Outcome::Refused,
                   false,
                   "1 old old-id",
                   {kRefusedLine, "FetchUserInfo : ", kGotNothing}},
        PlayerCase{"UserInfoUnreachable",
                   &kFetchUserInfo,
                   Outcome::Unreachable,
                   false,
                   "1 old old-id",
                   {kUnreachableLine, "FetchUserInfo : ", kGotNothing}},
        // The city's read: the record comes back, nothing is stored; a parse failure goes to stdout.
        PlayerCase{"GetUserInfoReturned", &kGetUserInfo, Outcome::Reply, true, "returned ember_rider", {}},
        PlayerCase{"GetUserInfoEmpty", &kGetUserInfo, Outcome::Empty, false, "old", {}},
        PlayerCase{"GetUserInfoNull", &kGetUserInfo, Outcome::Null, false, "old", {}},
        PlayerCase{"GetUserInfoMalformed", &kGetUserInfo, Outcome::Malformed, false, "old", {}, "", ""},
        PlayerCase{"GetUserInfoNoPayload",
                   &kGetUserInfo,
                   Outcome::NoPayload,
                   false,
                   "old",
                   {},
                   "",
                   "no text to read"},
        PlayerCase{"GetUserInfoRefused", &kGetUserInfo, Outcome::Refused, false, "old", {kRefusedLine}},
        // Skills: the list is replaced only once the whole reply has been read.
        PlayerCase{
            "SkillsReplaced", &kFetchSkills, Outcome::Reply, true, "sk-1,sk-2", {"API : get_user_skills"}},
        PlayerCase{"SkillsEmpty",
                   &kFetchSkills,
                   Outcome::Empty,
                   false,
                   "old-skill",
                   {"error : the skill reply holds no skill list"}},
        PlayerCase{"SkillsNull",
                   &kFetchSkills,
                   Outcome::Null,
                   false,
                   "old-skill",
                   {"error : the skill reply holds no skill list"}},
        PlayerCase{"SkillsMalformed", &kFetchSkills, Outcome::Malformed, false, "old-skill", {kGotNothing}},
        PlayerCase{"SkillsRefused",
                   &kFetchSkills,
                   Outcome::Refused,
                   false,
                   "old-skill",
                   {kRefusedLine, kGotNothing}},
        PlayerCase{"SkillsUnreachable",
                   &kFetchSkills,
                   Outcome::Unreachable,
                   false,
                   "old-skill",
                   {kUnreachableLine, kGotNothing}},
        // Saving the skills.
        PlayerCase{
            "SaveSkills", &kUpdateSkills, Outcome::Reply, true, "", {"API : update_skills_for_dragons"}},
        PlayerCase{"SaveSkillsEmptyReply", &kUpdateSkills, Outcome::Empty, true, "", {}},
        PlayerCase{"SaveSkillsRefused", &kUpdateSkills, Outcome::Refused, false, "", {"Error: "}},
        PlayerCase{
            "SaveSkillsUnreachable", &kUpdateSkills, Outcome::Unreachable, false, "", {kUnreachableLine}},
        // Tutorial step: a failed call keeps the step held; "null" is no record.
        PlayerCase{"TutorialStored", &kFetchTutorial, Outcome::Reply, true, "7", {}},
        PlayerCase{
            "TutorialEmpty", &kFetchTutorial, Outcome::Empty, false, "2", {"error : no tutorial step came"}},
        PlayerCase{"TutorialNull", &kFetchTutorial, Outcome::Null, false, "2", {kGotNothing}},
        PlayerCase{"TutorialMalformed", &kFetchTutorial, Outcome::Malformed, false, "2", {kGotNothing}},
        PlayerCase{"TutorialNoPayload", &kFetchTutorial, Outcome::NoPayload, false, "2", {kGotNothing}},
        PlayerCase{"TutorialRefused",
                   &kFetchTutorial,
                   Outcome::Refused,
                   false,
                   "2",
                   {kRefusedLine, "error : no tutorial step came"}},
        PlayerCase{"SaveTutorial",
                   &kUpdateTutorial,
                   Outcome::Reply,
                   true,
                   "",
                   {"API : update_tutorial_step_of_user"}},
        PlayerCase{"SaveTutorialUnreachable",
                   &kUpdateTutorial,
                   Outcome::Unreachable,
                   false,
                   "",
                   {kUnreachableLine}}),
    testing_support::CaseName());

// ---- dragons ----

using DragonFetch = PlayerGateway;

TEST_F(DragonFetch, ConvertsEveryFieldAndPointsSlotsAtThePlayersVeryRecords) {
  // The player's skills are in place before the fetch, because the dragon's slots are filled by
  // looking up ids in this list.
  auto bite = std::make_shared<Skill>();
  bite->ID = "sk-1";
  auto guard = std::make_shared<Skill>();
  guard->ID = "sk-2";
  dragons->skills = {bite, guard};
  bj::object dragon = DragonRecord("d-1", "Rare", "RFRWR01_RRRRRR_1");
  // One entry for each way a slot can be filled: null, an id the player's list holds, and an id it
  // does not hold.
  dragon["list_of_skills"] = bj::array{nullptr, bj::object{{"skill_id", "sk-2"}, {"skill_description", "x"}},
                                       bj::object{{"skill_id", "sk-unknown"}, {"skill_description", "y"}}};
  client->ReplyTo("get_user_dragons", Dragons({dragon}));
  ASSERT_TRUE(Await(gateway->FetchDataDragon()));

  ASSERT_EQ(hero().ListDragons->size(), 1u);
  // The list was just found to have one entry, so taking a reference to it is valid.
  const DragonInfo& d = *hero().ListDragons->at(0);
  EXPECT_EQ(d.ID, "d-1");
  EXPECT_EQ(d.BoSymbol, "RFRWR01_RRRRRR_1");
  EXPECT_EQ(d.Name, "Ember d-1");
  // The texts "Rare", "Fire" and "Warrior" become enum values; a word that is not a member makes
  // the fetch fail, as the Unconvertible rows show.
  EXPECT_EQ(d.DragonRare, Rare::Rare);
  EXPECT_EQ(d.DragonElement, Element::Fire);
  EXPECT_EQ(d.DragonClass, DragonClass::Warrior);
  EXPECT_FLOAT_EQ(d.HP, 1250.5f);
  EXPECT_FLOAT_EQ(d.defense, 95.25f);
  EXPECT_FLOAT_EQ(d.dodge, 3.0f);
  EXPECT_FLOAT_EQ(d.speed, 101.0f);
  EXPECT_FLOAT_EQ(d.crit, 5.0f);
  EXPECT_EQ(d.attackBonus, 15);
  EXPECT_FLOAT_EQ(d.attack, 115.5f) << "att.value 100.5 plus the bonus 15";
  // From here on, parts are matched with the stat they raise: Claws with attack, Chest Jade with
  // defense, Rune with HP, Tail with speed, Eyes with dodge and Horn with crit. The expected
  // rarities and values are those DragonRecord gave each part.
  EXPECT_EQ(d.BodyPartAttack.Rare, Rare::Common);
  EXPECT_FLOAT_EQ(d.BodyPartAttack.AttackValue, 12.0f);
  EXPECT_EQ(d.BodyPartDefense.Rare, Rare::Uncommon);
  EXPECT_FLOAT_EQ(d.BodyPartDefense.DefenseValue, 8.0f);
  EXPECT_EQ(d.BodyPartHP.Rare, Rare::Mythical);
  EXPECT_FLOAT_EQ(d.BodyPartHP.HPValue, 150.0f);
  // So it is 150, not the 1250.5 read into HP above.
  EXPECT_FLOAT_EQ(d.CurrentHP, 150.0f) << "current HP is the Rune's bonus";
  EXPECT_EQ(d.BodyPartSpeed.Rare, Rare::Legendary);
  EXPECT_FLOAT_EQ(d.BodyPartSpeed.SpeedValue, 2.5f);
  EXPECT_EQ(d.BodyPartDodge.Rare, Rare::Epic);
  EXPECT_FLOAT_EQ(d.BodyPartDodge.DodgeValue, 1.0f);
  EXPECT_EQ(d.BodyPartCrit.Rare, Rare::Rare);
  EXPECT_FLOAT_EQ(d.BodyPartCrit.CritValue, 1.5f);
  EXPECT_TRUE(d.BodyPartCrit.Icon.empty());
  // Comes from "ability_stat", which is kept apart from the main stats.
  EXPECT_FLOAT_EQ(d.ability_stat.hp.value, 40.0f);
  EXPECT_EQ(d.skillSlot, 1);

  ASSERT_EQ(d.Skills.size(), 3u) << "three slots whatever skill_slot says";
  // A null entry and an unknown id end differently: the first gives a Skill object with an empty
  // id, the second a null pointer. Code that walks the slots has to allow for both.
  ASSERT_NE(d.Skills[0], nullptr);
  EXPECT_TRUE(d.Skills[0]->ID.empty()) << "a null entry is an empty slot";
  // Compares pointers, so a copy of the skill with equal fields would fail.
  EXPECT_EQ(d.Skills[1], guard) << "the very record of the player's list";
  EXPECT_EQ(d.Skills[2], nullptr) << "an id the player's list does not hold";

  // The rig is kept on the record, and LoadDragon must find the same one by the dragon's id.
  ASSERT_NE(d.Skeleton.Get(), nullptr);
  EXPECT_EQ(d.Skeleton.Get(), LoadDragon::Instance()->GetDragonBasedOnID("d-1"));
  // The name is made up of rarity, element and class, and matches the sprite set up in the
  // fixture.
  EXPECT_EQ(d.Avatar.name, "RareFireDragonWarrior");
  EXPECT_EQ(d.ElementIcon.name, "Fire");
}

TEST_F(DragonFetch, AttackBonusAbsentOrNullIsZero) {
  bj::object without = DragonRecord("d-1", "Rare", "RFRWR01_RRRRRR_1");
  // One dragon lacks the key and the other has it with null; both must read as 0 and not stop the
  // fetch.
  without.erase("attack_bonus");
  bj::object nulled = DragonRecord("d-2", "Rare", "RFRWR01_RRRRRR_1");
  nulled["attack_bonus"] = nullptr;
  client->ReplyTo("get_user_dragons", Dragons({without, nulled}));
  ASSERT_TRUE(Await(gateway->FetchDataDragon()));
  for (const auto& d : *hero().ListDragons) {
    EXPECT_EQ(d->attackBonus, 0) << d->ID;
    // 100.5 + 0: without a bonus the attack equals the att stat.
    EXPECT_FLOAT_EQ(d->attack, 100.5f) << d->ID;
  }
}

TEST_F(DragonFetch, FirstPartOfAnExactNameCounts) {
  bj::object dragon = DragonRecord("d-1", "Rare", "RFRWR01_RRRRRR_1");
  // A reference into the record, so the changes below go straight into the dragon that is sent.
  bj::array& parts = dragon["body_parts"].as_array();
  // Stands in front but is spelled in lower case, so it must be passed over in spite of its
  // position.
  parts.insert(parts.begin(), bj::object{{"body_name", "horn"}, {"rarity", "Common"}, {"value", 99.0}});
  // Spelled right but later than the original Horn, so it must not win either; the original's 1.5
  // and Rare remain.
  parts.push_back(bj::object{{"body_name", "Horn"}, {"rarity", "Mythical"}, {"value", 77.0}});
  client->ReplyTo("get_user_dragons", Dragons({dragon}));
  ASSERT_TRUE(Await(gateway->FetchDataDragon()));
  EXPECT_FLOAT_EQ(hero().ListDragons->at(0)->BodyPartCrit.CritValue, 1.5f);
  EXPECT_EQ(hero().ListDragons->at(0)->BodyPartCrit.Rare, Rare::Rare);
}

TEST_F(DragonFetch, EmptyListEmptiesTheHerosListObject) {
  // A second owner of the same list object, taken before the fetch the way a screen might hold it.
  const std::shared_ptr<DragonInfoList> heldByAScreen = hero().ListDragons;
  client->ReplyTo("get_user_dragons", "[]");
  ASSERT_TRUE(Await(gateway->FetchDataDragon()));
  EXPECT_TRUE(hero().ListDragons->empty());
  // The list is emptied in place. Had the hero been given a new list object, this older pointer
  // would still show old-1.
  EXPECT_TRUE(heldByAScreen->empty());
}

TEST_F(DragonFetch, SymbolsAreAddedOnceAndEachDragonGetsItsRig) {
  // One of the two symbols in the reply is already known, and the other occurs twice in it, so
  // both sources of duplicates are covered.
  LoadManager::Instance()->ListBolSymbolLoaded = {"MWTMG02_MMLMEM_3"};
  client->ReplyTo("get_user_dragons", Dragons({DragonRecord("d-1", "Rare", "RFRWR01_RRRRRR_1"),
                                               DragonRecord("d-2", "Mythical", "MWTMG02_MMLMEM_3"),
                                               DragonRecord("d-3", "Rare", "RFRWR01_RRRRRR_1")}));
  ASSERT_TRUE(Await(gateway->FetchDataDragon()));
  // The known symbol stays first and is not repeated; the new one is added behind it once,
  // although d-1 and d-3 both carry it.
  EXPECT_EQ(LoadManager::Instance()->ListBolSymbolLoaded,
            (std::vector<std::string>{"MWTMG02_MMLMEM_3", "RFRWR01_RRRRRR_1"}));
  // Rigs go by dragon id and not by symbol, so d-1 and d-3 both need one although their symbols
  // are equal.
  for (const char* id : {"d-1", "d-2", "d-3"})
    EXPECT_NE(LoadDragon::Instance()->GetDragonBasedOnID(id), nullptr) << id;
  std::vector<std::string> order;
  for (const auto& d : *hero().ListDragons) order.push_back(d->ID);
  // The two Rare dragons keep the order of the reply, so the sort has to be stable.
  EXPECT_EQ(Join(order), "d-2,d-1,d-3") << "highest rarity first, equal rarities in reply order";
}

// One way to make a good dragon record unreadable, with the error it must lead to.
struct Unconvertible {
  const char* name;
  // Changes the record in place, before it is put into the reply.
  std::function<void(bj::object&)> spoil;
  const char* logged;  // the start of the error line
};
QV_PRINT_CASE(Unconvertible, c.name)

class UnconvertibleDragon : public PlayerGateway, public ::testing::WithParamInterface<Unconvertible> {};

TEST_P(UnconvertibleDragon, AnswersFalseKeepsTheOldListAndTheRigsMadeSoFar) {
  // The spoiled record stands between two good ones. That is why the messages speak of index [1],
  // and why the test can tell what happens before the failure from what happens after it.
  bj::object second = DragonRecord("d-2", "Mythical", "MWTMG02_MMLMEM_3");
  GetParam().spoil(second);
  client->ReplyTo("get_user_dragons", Dragons({DragonRecord("d-1", "Rare", "RFRWR01_RRRRRR_1"), second,
                                               DragonRecord("d-3", "Rare", "RFRWR01_RRRRRR_1")}));
  EXPECT_FALSE(Await(gateway->FetchDataDragon()));
  // The new list is not put in place bit by bit: d-1 was readable, and still just the old dragon
  // is held.
  ASSERT_EQ(hero().ListDragons->size(), 1u);
  EXPECT_EQ(hero().ListDragons->at(0)->ID, "old-1");
  EXPECT_TRUE(LogHasInOrder({std::string("error : ") + GetParam().logged})) << LogDump();
  // Rigs are not rolled back. The one made for d-1 stays although the fetch as a whole answered
  // false.
  EXPECT_NE(LoadDragon::Instance()->GetDragonBasedOnID("d-1"), nullptr);
  EXPECT_EQ(LoadDragon::Instance()->GetDragonBasedOnID("d-3"), nullptr)
      << "the fetch stopped at the bad record";
  // The bad record's symbol is in the list as well, so symbols are noted before the step that
  // fails. As with the rigs, nothing is taken back.
  EXPECT_EQ(LoadManager::Instance()->ListBolSymbolLoaded,
            (std::vector<std::string>{"RFRWR01_RRRRRR_1", "MWTMG02_MMLMEM_3"}));
}

// The rows cover words that are no enum member, sections that are missing or null, a missing body
// part, and one skill too many. A section set to null is reported as missing, just like an absent
// one.
INSTANTIATE_TEST_SUITE_P(
    Records, UnconvertibleDragon,
    ::testing::Values(
        Unconvertible{"UnknownRarity", [](bj::object& d) { d["rarity"] = "Shiny"; },
                      "Requested value 'Shiny' was not found."},
        Unconvertible{"UnknownElement", [](bj::object& d) { d["dragon_type"] = "Ice"; },
                      "Requested value 'Ice' was not found."},
        Unconvertible{"UnknownClass", [](bj::object& d) { d["dragon_class"] = "Support"; },
                      "Requested value 'Support' was not found."},
        Unconvertible{"UnknownPartRarity",
                      [](bj::object& d) { d["body_parts"].as_array()[2].as_object()["rarity"] = "Odd"; },
                      "Requested value 'Odd' was not found."},
        Unconvertible{"NoStats", [](bj::object& d) { d.erase("stats"); }, "[1].stats: missing"},
        Unconvertible{"NullStats", [](bj::object& d) { d["stats"] = nullptr; }, "[1].stats: missing"},
        Unconvertible{"NoHpStat", [](bj::object& d) { d["stats"].as_object().erase("hp"); },
                      "[1].stats.hp: missing"},
        Unconvertible{"NoBodyParts", [](bj::object& d) { d.erase("body_parts"); }, "[1].body_parts: missing"},
        Unconvertible{
            "NoHornPart",
            [](bj::object& d) { d["body_parts"].as_array().erase(d["body_parts"].as_array().begin()); },
            "dragon d-2 has no body part \"Horn\""},
        Unconvertible{"NoSkillList", [](bj::object& d) { d["list_of_skills"] = nullptr; },
                      "[1].list_of_skills: missing"},
        Unconvertible{"FourSkills",
                      [](bj::object& d) {
                        // The four entries are well formed; it is their number alone that does not
                        // fit the three slots.
                        bj::array four;
                        for (int i = 0; i < 4; ++i) four.push_back(bj::object{{"skill_id", "sk-1"}});
                        d["list_of_skills"] = four;
                      },
                      "dragon d-2 lists 4 skills for three slots"}),
    testing_support::CaseName());

// ---- campaign teams ----

using FormationFetch = PlayerGateway;

TEST_F(FormationFetch, ShortTeamsArePaddedLongOnesCutWithALine) {
  // Two names, a null list and ten names: too short, absent and too long in one reply.
  client->ReplyTo("get_formation_of_user",
                  R"([{"teamIndex":1,"formation":["a","b"]},{"teamIndex":2,"formation":null},)"
                  R"({"teamIndex":3,"formation":["1","2","3","4","5","6","7","8","9","10"]}])");
  ASSERT_TRUE(Await(gateway->FetchDataFormation()));
  // Two names followed by seven empty slots make nine.
  EXPECT_EQ(Join(hero().teams.team1), "a,b,,,,,,,");
  EXPECT_EQ(Join(hero().teams.team2), ",,,,,,,,");
  // The tenth name is dropped from the end; the first nine keep their places.
  EXPECT_EQ(Join(hero().teams.team3), "1,2,3,4,5,6,7,8,9");
  // A null list is reported as 0 slots. The repairs are logged but do not make the fetch fail.
  EXPECT_TRUE(LogHasInOrder({"Formation of team 1 has 2 slots; padded with empty slots to 9",
                             "Formation of team 2 has 0 slots; padded with empty slots to 9",
                             "Formation of team 3 has 10 slots; cut to 9"}))
      << LogDump();
}

TEST_F(FormationFetch, AMissingTeamAnswersFalseAndKeepsTheTeamsSetBeforeIt) {
  // Team 1 appears twice and team 3 not at all, so one reply shows both rules.
  client->ReplyTo("get_formation_of_user",
                  R"([{"teamIndex":2,"formation":["","x","","","","","","",""]},)"
                  R"({"teamIndex":1,"formation":["y","","","","","","","",""]},)"
                  R"({"teamIndex":1,"formation":["second","","","","","","","",""]}])");
  // A mark in team 3, to show that the team missing from the reply is not cleared.
  hero().teams.team3[4] = "kept";
  EXPECT_FALSE(Await(gateway->FetchDataFormation()));
  EXPECT_EQ(hero().teams.team1[0], "y") << "the first entry of an index counts";
  // Teams 1 and 2 were already written when the search for team 3 failed, and they stay. After a
  // false answer the teams may therefore be a mix of new and old.
  EXPECT_EQ(hero().teams.team2[1], "x");
  EXPECT_EQ(hero().teams.team3[4], "kept");
  EXPECT_TRUE(LogContains("error : the formation reply holds no team 3"));
}

TEST_F(FormationFetch, SavedTeamsAreTheHerosTeamsInIndexOrder) {
  // Team numbers count from 1 and slots from 0, so this is the last slot of team 2. The quotes in
  // the id check that the request escapes them.
  hero().GetFormation(2)[8] = "d-\"9\"";
  hero().GetFormation(3)[0] = "d-3";
  // An empty reply counts as a successful save, so this test is about the request alone.
  client->ReplyTo("update_formation_of_user", "");
  ASSERT_TRUE(Await(gateway->UpdateFormation(false)));
  EXPECT_EQ(client->rpcCalls().at(0).payload,
            R"([{"teamIndex":1,"formation":["old-1","","","","","","","",""]},)"
            R"({"teamIndex":2,"formation":["","","","","","","","","d-\"9\""]},)"
            R"({"teamIndex":3,"formation":["d-3","","","","","","","",""]}])");
}

// ---- hero ----

using HeroFetch = PlayerGateway;

TEST_F(HeroFetch, AppliesTheHeroShowsItsRigAndRaisesTheHeroFlag) {
  client->ReplyTo("get_user_heros", kHero);
  // Read before the fetch, so the flag checked further down was raised by it.
  EXPECT_FALSE(MainMenuManager::Instance()->IsHaveHero());
  ASSERT_TRUE(Await(gateway->FetchDataHero()));
  // The three base stats come from "hero_basic_bonus_stat", each from its "value".
  EXPECT_FLOAT_EQ(hero().Attack, 14.0f);
  EXPECT_FLOAT_EQ(hero().Defense, 9.5f);
  EXPECT_FLOAT_EQ(hero().Health, 220.0f);
  EXPECT_EQ(hero().Stamina, 37);
  EXPECT_EQ(hero().Exp, 340);
  EXPECT_EQ(hero().Target_Exp, 800);
  EXPECT_EQ(hero().achieved_exp, 2140);
  EXPECT_EQ(hero().Level, 7);
  // The name is the reply's hero_type; its hero_name, "Vael", is not what is stored here.
  EXPECT_EQ(hero().Name, "Dark Elf");
  // The first ability of two; "Night Pact" is not kept in this text.
  EXPECT_EQ(hero().abilitiies_description, "Shadow Veil");
  EXPECT_EQ(hero().race, HeroRace::DarkElf);
  // The sprite goes by the hero type with its space left in, followed by "Avatar".
  EXPECT_EQ(hero().Avatar.name, "Dark ElfAvatar");
  // Fatal, because the next line looks into the selected rig.
  ASSERT_NE(rigs->m_characterSeleted.Get(), nullptr);
  EXPECT_EQ(rigs->m_characterSeleted->m_race, HeroRace::DarkElf);
  EXPECT_TRUE(MainMenuManager::Instance()->IsHaveHero());
  EXPECT_TRUE(MainMenuManager::Instance()->CanBuyDragon());
  // One login event per applied hero; the broken heroes below must leave none.
  ASSERT_EQ(services::EngineAnalytics::Current().events().size(), 1u);
  EXPECT_EQ(services::EngineAnalytics::Current().events()[0].name, "heroLogin");
}

// One spelling of hero_type and the race it has to be read as.
struct RaceCase {
  const char* name;
  const char* heroType;
  HeroRace race;
};
QV_PRINT_CASE(RaceCase, c.name)

class HeroRaces : public PlayerGateway, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(HeroRaces, RaceFromTheHeroType) {
  // Starts from the good hero and changes the type alone, so a failing row points at the race.
  bj::value reply = bj::parse(kHero);
  reply.as_object()["hero_type"] = GetParam().heroType;
  client->ReplyTo("get_user_heros", bj::serialize(reply));
  ASSERT_TRUE(Await(gateway->FetchDataHero()));
  EXPECT_EQ(hero().race, GetParam().race);
  // Reading the race does not tidy up the name: "orc" gives HeroRace::Orc, but the name stays
  // "orc".
  EXPECT_EQ(hero().Name, GetParam().heroType);
}

// Spaces and letter case must not matter: "Dark Elf" and "DarkElf" are one race, and "orc" and
// "HUMAN" are recognised as well.
INSTANTIATE_TEST_SUITE_P(Types, HeroRaces,
                         ::testing::Values(RaceCase{"DarkElfWithASpace", "Dark Elf", HeroRace::DarkElf},
                                           RaceCase{"Elf", "Elf", HeroRace::Elf},
                                           RaceCase{"LowerCaseOrc", "orc", HeroRace::Orc},
                                           RaceCase{"DarkElf", "DarkElf", HeroRace::DarkElf},
                                           RaceCase{"UpperCaseHuman", "HUMAN", HeroRace::Human}),
                         testing_support::CaseName());

TEST_F(HeroFetch, NoAbilitiesKeepsTheAbilityText) {
  bj::value reply = bj::parse(kHero);
  // An empty array, not null: the hero is applied and the old ability text stays. With null the
  // fetch fails, as the NullAbilities row shows.
  reply.as_object()["abilities"] = bj::array();
  client->ReplyTo("get_user_heros", bj::serialize(reply));
  ASSERT_TRUE(Await(gateway->FetchDataHero()));
  EXPECT_EQ(hero().abilitiies_description, "old ability");
}

// One defect in a hero reply, with the error it leads to and the values it leaves behind.
struct BrokenHero {
  const char* name;
  std::function<void(bj::object&)> spoil;
  const char* logged;
  std::string applied;  // "Attack Level Name" afterwards
};
QV_PRINT_CASE(BrokenHero, c.name)

class BrokenHeroes : public PlayerGateway, public ::testing::WithParamInterface<BrokenHero> {};

TEST_P(BrokenHeroes, FailAtTheirStepKeepingTheStepsBefore) {
  // Seeds the attack with a value the reply does not have, so a row that starts with "1" means the
  // stats were never applied.
  hero().Attack = 1;
  bj::value reply = bj::parse(kHero);
  GetParam().spoil(reply.as_object());
  client->ReplyTo("get_user_heros", bj::serialize(reply));
  EXPECT_FALSE(Await(gateway->FetchDataHero()));
  EXPECT_TRUE(LogHasInOrder({std::string("error : ") + GetParam().logged})) << LogDump();
  // The cast drops the decimals, so 14.0 prints as "14" and matches the short texts in the table.
  EXPECT_EQ(std::to_string(static_cast<int>(hero().Attack)) + " " + std::to_string(hero().Level) + " " +
                hero().Name,
            GetParam().applied);
  // The hero flag, the login event and the race come after the steps that can fail, so none of the
  // rows may show them changed.
  EXPECT_FALSE(MainMenuManager::Instance()->IsHaveHero());
  EXPECT_TRUE(services::EngineAnalytics::Current().events().empty());
  EXPECT_EQ(hero().race, HeroRace::Human);
}

// The applied texts reveal the order of steps. Without "def" the attack is already 14 but the
// level still 99; with an unknown race the level and name are set too. A null level stops the
// reply before anything is applied, hence "1 99 Human".
INSTANTIATE_TEST_SUITE_P(
    Replies, BrokenHeroes,
    ::testing::Values(
        BrokenHero{"UnknownRace", [](bj::object& h) { h["hero_type"] = "Dwarf"; },
                   "Requested value 'Dwarf' was not found.", "14 7 Dwarf"},
        BrokenHero{"NoStats", [](bj::object& h) { h.erase("hero_basic_bonus_stat"); },
                   "hero_basic_bonus_stat: missing", "1 99 Human"},
        BrokenHero{"NoDefense", [](bj::object& h) { h["hero_basic_bonus_stat"].as_object().erase("def"); },
                   "hero_basic_bonus_stat.def: missing", "14 99 Human"},
        BrokenHero{"NullAbilities", [](bj::object& h) { h["abilities"] = nullptr; }, "abilities: missing",
                   "14 7 Dark Elf"},
        BrokenHero{"NullLevel", [](bj::object& h) { h["level"] = nullptr; }, "level", "1 99 Human"}),
    testing_support::CaseName());

// ---- user info, skills ----

TEST_F(PlayerGateway, UserInfoCopiesItsFieldsButNotTheCityResources) {
  // Each of the two calls in this test gets its own scripted reply; this one is for the fetch that
  // writes into the holder.
  client->ReplyTo("get_user_info", kUserInfo);
  ASSERT_TRUE(Await(gateway->FetchUserInfo()));
  EXPECT_EQ(holder->draw, 12);
  EXPECT_EQ(holder->vyre, 340);
  EXPECT_EQ(holder->arenaTicket, 5);
  EXPECT_TRUE(holder->is_guest);
  EXPECT_EQ(holder->status, "ACTIVE");
  EXPECT_EQ(holder->user_type, "MEMBERSHIP");
  EXPECT_EQ(holder->username, "ember_rider");
  EXPECT_EQ(holder->email, "ember@example.com");
  EXPECT_EQ(holder->referral, "EMB3R7");
  EXPECT_EQ(holder->id, "u-77");
  EXPECT_EQ(holder->redeem_referral_code, "FR1END");
  EXPECT_TRUE(holder->isLinkApple);
  EXPECT_TRUE(holder->isLinkGoogle);

  client->ReplyTo("get_user_info", kUserInfo);
  // Gold and wood are read from the returned record, which is where a caller gets the city
  // resources.
  const std::optional<UserInfo> read = Await(gateway->GetUserInfo());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->gold, 15000);
  EXPECT_EQ(read->wood, 9100);
}

TEST_F(PlayerGateway, SkillsCopyTheirTextsAndParseTheClass) {
  client->ReplyTo("get_user_skills", kSkills);
  ASSERT_TRUE(Await(gateway->FetchUserSkill()));
  ASSERT_EQ(dragons->skills.size(), 2u);
  const Skill& bite = *dragons->skills[0];
  EXPECT_EQ(bite.Name, "Flame Bite");
  EXPECT_EQ(bite.SkillType, "AttackDamage");
  // The dragon type stays a text, while the class is turned into an enum value; so an unknown
  // class can make the fetch fail.
  EXPECT_EQ(bite.DragonType, "Fire");
  EXPECT_EQ(bite.description, "Bites");
  EXPECT_EQ(bite.DragonClass, DragonClass::Warrior);
  EXPECT_TRUE(bite.BoSymbol.empty()) << "the skill symbol is not copied";
  // The reply wrote "sp", so letter case is ignored here as well.
  EXPECT_EQ(dragons->skills[1]->DragonClass, DragonClass::SP);
}

TEST_F(PlayerGateway, ASkillOfNoKnownClassKeepsTheWholeOldList) {
  // A copy of the list of shared pointers. The comparison below goes by pointer, so it demands the
  // very same records and not equal ones.
  const auto old = dragons->skills;
  // The first skill is good and the second is not. Had skills been stored as they were read, sk-1
  // would have replaced the old list by then.
  client->ReplyTo("get_user_skills",
                  R"([{"ID":"sk-1","DragonClass":"Warrior"},{"ID":"sk-2","DragonClass":"Bard"}])");
  EXPECT_FALSE(Await(gateway->FetchUserSkill()));
  EXPECT_EQ(dragons->skills, old);
  EXPECT_TRUE(LogContains("error : Requested value 'Bard' was not found."));
}

TEST_F(PlayerGateway, SavedSkillsLeaveOutEmptySlots) {
  auto a = std::make_shared<DragonInfo>();
  a->ID = "d-a";
  auto withId = [](const char* id) {
    auto skill = std::make_shared<Skill>();
    skill->ID = id;
    return skill;
  };
  // An empty slot between two filled ones: the gap closes in the request, and sk-2 stays ahead of
  // sk-1 because slot order counts, not id order.
  a->Skills = {withId("sk-2"), nullptr, withId("sk-1")};
  auto b = std::make_shared<DragonInfo>();
  b->ID = "d-b";
  // A Skill object with an empty id is what a null entry in a dragon reply turns into. It has to
  // be skipped just like a null pointer.
  b->Skills = {withId(""), nullptr, nullptr};
  hero().InitDragonFromServer({a, b});
  client->ReplyTo("update_skills_for_dragons", "");
  ASSERT_TRUE(Await(gateway->UpdateSkill()));
  // The dragon whose slots are all empty is still sent, with an empty list; its entry is not
  // dropped.
  EXPECT_EQ(client->rpcCalls().at(0).payload,
            R"([{"DragonID":"d-a","SkillID":["sk-2","sk-1"]},{"DragonID":"d-b","SkillID":[]}])");
}

TEST_F(PlayerGateway, TutorialStepNullReadsAsZero) {
  // The record is there and just its number is null, which differs from a reply that is "null" as
  // a whole and fails in the table.
  client->ReplyTo("get_tutorial_step_of_user", R"({"tutorial_step":null})");
  ASSERT_TRUE(Await(gateway->FetchTutorialStep()));
  ASSERT_NE(holder->TutorialStepServer, nullptr);
  // The fixture held step 2, so 0 shows that the record was replaced and not merely kept.
  EXPECT_EQ(holder->TutorialStepServer->tutorial_step, 0);
}

}  // namespace
