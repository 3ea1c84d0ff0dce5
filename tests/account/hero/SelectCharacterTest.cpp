// Hero creation as the home scene builds it, over the sign-in panel and a fake backend: the
// race choice per race with the request it sends, the layout by aspect, the portrait and
// reveal timings on the virtual clock, the ways in (a sign-in without dragons, a
// registration), the hand-over to the hub, and each failure and short reply.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "account/LoginHandOver.h"
#include "account/hero/SelectCharacter.h"
#include "frame/GameConfig.h"
#include "frame/startup/SceneLoadManager.h"
#include "lobby/recruit/ReceiveDragon.h"
#include "lobby/recruit/ReceiveSkill.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/HeroCreationBuilder.h"
#include "tests/account/register/RegisterFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RecordingLobby.h"

namespace login_test {
namespace {

// The type is the element and the kind is the class, both plain strings and easy to swap.
// Dragon("d1", "Fire", "Tanker") is the one whose picture is later named "StarterDragon FRTK".
std::string Dragon(const std::string& id, const std::string& type, const std::string& kind) {
  return R"({"dragon_id":")" + id + R"(","rarity":"Common","dragon_class":")" + kind +
         R"(","dragon_type":")" + type + R"("})";
}

// Wraps the dragons and the skill as the creation request's answer. An empty skill leaves the
// whole "skill" key out and does not send an empty name. Reply({}) therefore has an empty dragon
// list but still a skill.
std::string Reply(const std::vector<std::string>& dragons, const std::string& skill = "Flame Bite") {
  std::string list;
  for (const std::string& dragon : dragons) list += (list.empty() ? "" : ",") + dragon;
  const std::string skillPart =
      skill.empty() ? "" : R"(,"skill":{"name":")" + skill + R"(","bo_symbol":"dr_x"})";
  return R"({"data":{"dragon":[)" + list + "]" + skillPart + "}}";
}

// One dragon of each element, each with another class. In this order they give the codes FRTK,
// WTSP, ETWR, WDRG and TDMG, which the reveal tests compare one by one.
const std::vector<std::string> kFiveDragons = {
    Dragon("d1", "Fire", "Tanker"), Dragon("d2", "Water", "Support"), Dragon("d3", "Earth", "Warrior"),
    Dragon("d4", "Wood", "Ranger"), Dragon("d5", "Thunder", "Mage")};

// Puts hero creation on the sign-in fixture's canvas and replaces the hub by a recorder. A test
// opens the screen, picks a race, accepts and then closes the reveals in turn; the calls noted in
// hub show whether and how often the player was handed on.
class HeroCreation : public RegisterFixture {
 protected:
  HeroCreation() {
    SceneLoadManager::SetLobbyScreens(std::make_shared<testing_support::RecordingLobby>(hub));
    // Set before the screen is built. The registration test opens the screen through this object
    // alone.
    login->handOver = std::make_shared<LoginHandOver>();
    SignedInSession(kNow + 3600);  // an account signed in by e-mail; the guest tests sign in anew
    screen = scenes::BuildHeroCreation(canvas);
    // The first frame makes the screen's starting choice, Elf, which the race test relies on for
    // its case without a selection.
    Step();
    dragons = screen->m_content->GetComponentInChildren<ReceiveDragon>(true);
    skill = screen->m_content->GetComponentInChildren<ReceiveSkill>(true);
  }
  // The recorder writes into hub, a member of this fixture, so it must not stay registered after
  // the fixture is gone.
  ~HeroCreation() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  // Opened as a sign-in opens it, then past the first popup to the race choice.
  void OpenAtRaceChoice() {
    screen->Show();
    screen->m_closePopupContent->onClick.Invoke();
  }
  void Accept() { screen->m_buttonAccept->onClick.Invoke(); }
  // Accepts and runs until the creation has ended.
  void Create(const std::string& reply) {
    // Scripts the answer before accepting. It waits for the end of the creation, not for its
    // success, so the caller has to check what came of it. The 5 s is an upper limit in virtual
    // time.
    fake().ReplyTo("create_user_hero_dragon", reply);
    Accept();
    ASSERT_TRUE(RunUntil([&] { return !screen->IsCreating(); }, 5.0));
  }

  // Looks at the whole parent chain: a popup that is switched on inside hidden content counts as
  // not shown.
  bool Shown(const engine::Ref<engine::GameObject>& object) const { return object->activeInHierarchy(); }
  bool DragonsShown() const { return dragons->gameObject()->activeInHierarchy(); }
  bool SkillShown() const { return skill->gameObject()->activeInHierarchy(); }
  std::vector<std::string> PictureSprites() const {
    std::vector<std::string> names;
    // Walks the five pictures in their fixed order and leaves out those switched off, so the
    // result shows both how many dragons are revealed and in which order.
    for (const auto* image : {&dragons->m_dragon_1, &dragons->m_dragon_2, &dragons->m_dragon_3,
                              &dragons->m_dragon_4, &dragons->m_dragon_5}) {
      if ((*image)->gameObject()->activeSelf()) names.push_back((*image)->sprite.name);
    }
    return names;
  }
  // Takes all five pictures, active or not, and only the x scale, which is enough to follow the
  // scaling in.
  std::array<float, 5> PictureScales() const {
    std::array<float, 5> scales{};
    for (std::size_t i = 0; i < 5; ++i) scales[i] = dragons->m_imageList[i]->transform().localScale().x;
    return scales;
  }

  // The names of the hub calls in the order they were made. Empty means that the player has not
  // left hero creation.
  testing_support::Calls hub;
  SelectCharacter* screen = nullptr;
  ReceiveDragon* dragons = nullptr;
  ReceiveSkill* skill = nullptr;
};

// ---- race choice ----

struct RaceCase {
  // One race with all it should show. The button is a pointer to member, so the test can compare
  // it with each of the four buttons and find the chosen one. The wire name is kept apart from the
  // header because they differ in case: "Dark Elf" is sent while "DARK ELF" is shown.
  const char* name;
  void (*select)(SelectCharacter&);  // none: the first frame's choice
  engine::Ref<ui::Button> SelectCharacter::*button;
  bool female;
  std::array<float, 3> fills;
  std::array<const char*, 3> texts;
  const char* header;
  const char* portrait;
  const char* wire;
};
QV_PRINT_CASE(RaceCase, c.name)

class RaceChoice : public HeroCreation, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(RaceChoice, ShowsTheRacesBarsAndMarksAndSendsItsName) {
  const RaceCase& c = GetParam();
  OpenAtRaceChoice();
  // Without a select function the choice of the first frame stands, so the default is tested with
  // the same checks as a click.
  if (c.select != nullptr) c.select(*screen);
  RunFor(0.5);  // the bars' 0.4 s and the portrait's 0.4 s turn

  for (const auto& [name, field] :
       {std::pair{"Elf", &SelectCharacter::m_buttonElf}, std::pair{"Orc", &SelectCharacter::m_buttonOrc},
        std::pair{"Human", &SelectCharacter::m_buttonHuman},
        std::pair{"DarkElf", &SelectCharacter::m_buttonDarkElf}}) {
    // Exactly one of the four fields matches. That button is locked and has the normal colour; the
    // other three can be pressed and have the hide colour.
    const bool chosen = field == c.button;
    ui::Button* button = (screen->*field).Get();
    EXPECT_EQ(button->interactable, !chosen) << name;
    EXPECT_EQ(button->gameObject()->GetComponent<ui::Image>()->color,
              chosen ? screen->m_normal : screen->m_hide)
        << name;
  }
  EXPECT_EQ(screen->m_femaleUnderline->activeSelf(), c.female);
  EXPECT_EQ(screen->m_maleUnderline->activeSelf(), !c.female);
  EXPECT_EQ(screen->m_femailText->color, c.female ? screen->m_normal : screen->m_hide);
  EXPECT_EQ(screen->m_maleText->color, c.female ? screen->m_hide : screen->m_normal);
  // The bars are filled in sevenths: a value of 4 reads "4%" but fills 4/7 of the bar, and 7 fills
  // it.
  EXPECT_FLOAT_EQ(screen->m_damageSlider->fillAmount(), c.fills[0]);
  EXPECT_FLOAT_EQ(screen->m_defenseSlider->fillAmount(), c.fills[1]);
  EXPECT_FLOAT_EQ(screen->m_healthSlider->fillAmount(), c.fills[2]);
  EXPECT_EQ(screen->m_damageText->text, c.texts[0]);
  EXPECT_EQ(screen->m_defenseText->text, c.texts[1]);
  EXPECT_EQ(screen->m_healthText->text, c.texts[2]);
  EXPECT_EQ(screen->m_headerText->text, c.header);
  EXPECT_EQ(screen->m_avatar->sprite.name, c.portrait);

  Create(Reply(kFiveDragons));
  ASSERT_EQ(CallsTo("create_user_hero_dragon").size(), 1u);
  // The whole payload is compared, so the request carries the race's name and nothing else.
  EXPECT_EQ(CallsTo("create_user_hero_dragon")[0].payload,
            std::string(R"({"hero_type":")") + c.wire + R"("})");
}

// Elf and Human go with the female mark, Orc and DarkElf with the male one. Elf, DarkElf and Orc
// each have a 7 in another bar, so two bars mixed up would show; Human has 5 in all three.
INSTANTIATE_TEST_SUITE_P(Races, RaceChoice,
                         ::testing::Values(RaceCase{"ElfOnTheFirstFrame",
                                                    nullptr,
                                                    &SelectCharacter::m_buttonElf,
                                                    true,
                                                    {4 / 7.f, 1.f, 4 / 7.f},
                                                    {"4%", "7%", "4%"},
                                                    "ELF",
                                                    "HeroPortraitElf",
                                                    "Elf"},
                                           RaceCase{"Orc",
                                                    [](SelectCharacter& s) { s.SelectOrc(); },
                                                    &SelectCharacter::m_buttonOrc,
                                                    false,
                                                    {4 / 7.f, 4 / 7.f, 1.f},
                                                    {"4%", "4%", "7%"},
                                                    "ORC",
                                                    "HeroPortraitOrc",
                                                    "Orc"},
                                           RaceCase{"DarkElf",
                                                    [](SelectCharacter& s) { s.SelectDarkElf(); },
                                                    &SelectCharacter::m_buttonDarkElf,
                                                    false,
                                                    {1.f, 4 / 7.f, 4 / 7.f},
                                                    {"7%", "4%", "4%"},
                                                    "DARK ELF",
                                                    "HeroPortraitDarkElf",
                                                    "Dark Elf"},
                                           RaceCase{"Human",
                                                    [](SelectCharacter& s) { s.SelectHuman(); },
                                                    &SelectCharacter::m_buttonHuman,
                                                    true,
                                                    {5 / 7.f, 5 / 7.f, 5 / 7.f},
                                                    {"5%", "5%", "5%"},
                                                    "HUMAN",
                                                    "HeroPortraitHuman",
                                                    "Human"}),
                         testing_support::CaseName());

TEST_F(HeroCreation, ThePortraitTurnsAwayInATenthThenBackWithTheNewSpriteAndARaceChangeRestartsIt) {
  OpenAtRaceChoice();
  // Lets the turn that belongs to the opening finish, so that the angles below come from the new
  // choice alone.
  RunFor(0.5);
  screen->SelectOrc();
  RunFor(0.05);  // halfway through the turn away: still the old sprite
  EXPECT_NEAR(screen->m_avatar->gameObject()->transform().localEulerAngles().y, 45.0f, 1.0f);
  EXPECT_EQ(screen->m_avatar->sprite.name, "HeroPortraitElf");
  // Another race mid-turn starts again from facing the viewer; the Orc sprite never shows.
  screen->SelectHuman();
  // Set at once, without a frame between: the half-done turn of 45 degrees is dropped, not
  // continued.
  EXPECT_EQ(screen->m_avatar->gameObject()->transform().localEulerAngles().y, 0.0f);
  RunFor(0.1);
  // At 90 degrees the portrait is edge-on, and this is where the sprite is exchanged. The turn
  // back takes the other 0.3 s of the 0.4 s.
  EXPECT_EQ(screen->m_avatar->sprite.name, "HeroPortraitHuman");
  EXPECT_NEAR(screen->m_avatar->gameObject()->transform().localEulerAngles().y, 90.0f, 1.0f);
  RunFor(0.15);
  // 0.15 s into the 0.3 s turn back is half of the 90 degrees. The wider tolerance allows for
  // where the frames fall.
  EXPECT_NEAR(screen->m_avatar->gameObject()->transform().localEulerAngles().y, 45.0f, 3.0f);
  RunFor(0.2);
  EXPECT_EQ(screen->m_avatar->gameObject()->transform().localEulerAngles().y, 0.0f);
}

// The expected scale shrinks in steps as the screen gets less wide, so the table places cases
// right on the steps.
struct AspectCase {
  const char* name;
  float aspect;
  float scale;
};
QV_PRINT_CASE(AspectCase, c.name)

class Layout : public HeroCreation, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(Layout, TheRaceChoiceScalesByTheMainCamerasAspect) {
  // The camera needs its tag and aspect before the screen is built. The fixture's own screen had
  // its first frame without this camera, so a second one is built on another canvas.
  auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->SetTag("MainCamera");
  camera->SetAspect(GetParam().aspect);
  SelectCharacter* laidOut = scenes::BuildHeroCreation(engine::GameObject::Create("Canvas2"));
  Step();
  EXPECT_FLOAT_EQ(laidOut->scaleTemp, GetParam().scale);
  EXPECT_FLOAT_EQ(laidOut->m_heroContent->transform().localScale().x, GetParam().scale);
}

// Both edges belong to the larger scale: exactly 1.7 still gives full size, and exactly 1.5 gives
// 0.8 where 1.49 falls to 0.7.
INSTANTIATE_TEST_SUITE_P(Aspects, Layout,
                         ::testing::Values(AspectCase{"Wide16by9", 16.f / 9.f, 1.0f},
                                           AspectCase{"Exactly1_7", 1.7f, 1.0f},
                                           AspectCase{"Screen16by10", 1.6f, 0.9f},
                                           AspectCase{"Exactly1_5", 1.5f, 0.8f},
                                           AspectCase{"Below1_5", 1.49f, 0.7f}),
                         testing_support::CaseName());

// ---- ways in ----

TEST_F(HeroCreation, AGuestSignInWithoutDragonsOpensTheFirstPopupAndItsCloseTheRaceChoice) {
  // An account with no dragons has no hero yet. That is what leads the sign-in to hero creation
  // and not to the hub.
  ReplyDragons("[]");
  login->PlayAsGuest();
  FinishSignIn();

  EXPECT_FALSE(PanelShown());
  EXPECT_TRUE(Shown(screen->m_content));
  EXPECT_TRUE(Shown(screen->m_popupContent));
  EXPECT_FALSE(Shown(screen->m_heroContent));
  EXPECT_TRUE(hub.empty()) << "no hub before a hero exists";

  screen->m_closePopupContent->onClick.Invoke();
  EXPECT_TRUE(Shown(screen->m_heroContent));
  EXPECT_FALSE(Shown(screen->m_popupContent));
}

TEST_F(HeroCreation, ARegistrationOpensStraightAtTheRaceChoice) {
  // Called on the hand-over, as the end of a registration would. No popup has to be closed first,
  // unlike the sign-in above.
  login->handOver->ShowHeroCreationAtRaceChoice();
  EXPECT_TRUE(Shown(screen->m_content));
  EXPECT_TRUE(Shown(screen->m_heroContent));
  EXPECT_FALSE(Shown(screen->m_popupContent));
  EXPECT_FALSE(Shown(screen->m_popupContent_2));
}

// ---- the reveal chain and the hand-over ----

TEST_F(HeroCreation, AGuestSeesTheFiveDragonsThenTheSkillThenReachesTheHubWithTheDeviceIdKept) {
  ReplyDragons("[]");
  login->PlayAsGuest();
  FinishSignIn();
  screen->m_closePopupContent->onClick.Invoke();
  // Two leftovers of an earlier player on the device. They are put there so that the end of the
  // test can show that the hand-over deletes them.
  engine::PlayerPrefs::SetInt("AutoRefreshArena", 1);
  engine::PlayerPrefs::SetString("OpponentArenaLocal", "{}");

  Create(Reply(kFiveDragons));
  EXPECT_FALSE(OverlayShown());
  EXPECT_FALSE(Shown(screen->m_heroContent));
  EXPECT_TRUE(DragonsShown());
  // Each code is two letters for the element and two for the class, so Fire and Tanker give FRTK.
  // The same codes pick the sprites checked below.
  EXPECT_TRUE(LogContains("FRTK WTSP ETWR WDRG TDMG"));
  EXPECT_EQ(PictureSprites(),
            (std::vector<std::string>{"StarterDragon FRTK", "StarterDragon WTSP", "StarterDragon ETWR",
                                      "StarterDragon WDRG", "StarterDragon TDMG"}));
  EXPECT_EQ(GameConfig::GetAccountIDLocal(), login->DeviceID());
  // Guards the comparison above, which would also hold if both ids were empty.
  EXPECT_FALSE(login->DeviceID().empty());

  // Each close button opens the next part, so the order of these clicks is the chain itself:
  // dragons, then skill, then the way out.
  screen->m_closeDragonContent->onClick.Invoke();
  EXPECT_FALSE(DragonsShown());
  EXPECT_TRUE(SkillShown());
  EXPECT_EQ(skill->m_name->text, "Flame Bite");
  EXPECT_EQ(skill->m_avaSkill->sprite.name, "SkillReveal Flame Bite");

  screen->m_closeSkillContent->onClick.Invoke();
  EXPECT_FALSE(SkillShown());
  EXPECT_FALSE(Shown(screen->m_popupContent_2)) << "a guest goes straight on";
  EXPECT_FALSE(Shown(screen->m_content));
  // LoadToHome, then the login status: the hub twice, each with its sync chain.
  EXPECT_EQ(hub, (testing_support::Calls{"LobbyMainMenu.Show", "LobbyMainMenu.SyncData", "LobbyMainMenu.Show",
                                         "LobbyMainMenu.SyncData"}));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("AutoRefreshArena"));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("OpponentArenaLocal"));
  EXPECT_TRUE(LogContains("OnLoginStatus = True"));
}

TEST_F(HeroCreation, AnAccountThatIsNotAGuestSeesTheClosingPopupBeforeTheHub) {
  // The fixture signed in by e-mail and no guest sign-in follows, which is the one difference from
  // the test above.
  OpenAtRaceChoice();
  Create(Reply(kFiveDragons));
  screen->m_closeDragonContent->onClick.Invoke();
  screen->m_closeSkillContent->onClick.Invoke();
  EXPECT_TRUE(Shown(screen->m_popupContent_2));
  // The closing popup holds the hub back: no call is made until it is closed.
  EXPECT_TRUE(hub.empty());
  EXPECT_EQ(GameConfig::GetAccountIDLocal(), "") << "no guest device id to keep";

  screen->m_closePopupContent_2->onClick.Invoke();
  EXPECT_FALSE(Shown(screen->m_content));
  // The same four calls as for a guest, only later.
  EXPECT_EQ(hub.size(), 4u);

  // A later opening starts again at the first popup, the race kept.
  screen->Show();
  EXPECT_TRUE(Shown(screen->m_popupContent));
  EXPECT_FALSE(Shown(screen->m_heroContent));
}

// The frame length in seconds. The same reveal is run at different lengths to show that the values
// depend on the time passed, not on the number of frames.
struct PaceCase {
  const char* name;
  double frame;
};
QV_PRINT_CASE(PaceCase, c.name)

class RevealPace : public HeroCreation, public ::testing::WithParamInterface<PaceCase> {};

// Picture i scales in over 0.2 s from 0.1 s * i; a coarse frame lands at the same values.
TEST_P(RevealPace, TheDragonsScaleInOneAfterAnother) {
  OpenAtRaceChoice();
  Create(Reply(kFiveDragons));
  // Every picture starts at scale 0, so none flashes up at full size before its turn.
  ASSERT_EQ(PictureScales(), (std::array<float, 5>{}));
  const double dt = GetParam().frame;
  // At 0.2 s picture 0 is done, picture 1 has run for 0.1 of its 0.2 s and stands at one half, and
  // picture 2 is only about to start.
  RunFor(0.2, dt);
  const std::array<float, 5> at02 = PictureScales();
  EXPECT_NEAR(at02[0], 1.0f, 1e-4);
  EXPECT_NEAR(at02[1], 0.5f, 1e-4);
  EXPECT_NEAR(at02[2], 0.0f, 1e-4);
  // 0.6 s in all. The last picture starts at 0.4 s and needs 0.2 s, so this is the moment when all
  // five are full.
  RunFor(0.4, dt);
  EXPECT_EQ(PictureScales(), (std::array<float, 5>{1, 1, 1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Frames, RevealPace,
                         ::testing::Values(PaceCase{"At60Fps", 1.0 / 60.0}, PaceCase{"InTenthSteps", 0.1}),
                         testing_support::CaseName());

// ---- failures and short replies ----

struct FailureCase {
  // The answer is a function on the fake client and not a reply text, because a refusal, a lost
  // connection and a missing record are scripted through different calls.
  const char* name;
  std::function<void(testing_support::FakeClient&)> answer;
};
QV_PRINT_CASE(FailureCase, c.name)

class CreationFailure : public HeroCreation, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CreationFailure, SaysLoginFailAndKeepsTheRaceChoiceForAnotherTry) {
  OpenAtRaceChoice();
  // Orc is not the starting choice, so finding it again after the failure proves that the
  // selection was kept and not reset.
  screen->SelectOrc();
  GetParam().answer(fake());
  Accept();
  ASSERT_TRUE(RunUntil([&] { return !screen->IsCreating(); }, 5.0));
  Step();

  EXPECT_EQ(ShownBox(), (Box{"LOGIN FAIL", "Can't connect to the server!"}));
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(Shown(screen->m_heroContent));
  EXPECT_FALSE(DragonsShown());
  EXPECT_EQ(screen->ChosenRace(), HeroRace::Orc);
  EXPECT_TRUE(hub.empty());

  // The failing answer has to go before Create scripts the good one, so that the second try does
  // not meet it again.
  fake().ClearScript("create_user_hero_dragon");
  Create(Reply(kFiveDragons));
  EXPECT_EQ(CallsTo("create_user_hero_dragon").size(), 2u);
  EXPECT_TRUE(DragonsShown()) << "the second try goes on";
}

// The refusal carries its own message, yet the box shows the same text for every case. "{}" is
// readable but has neither dragons nor a skill and counts as a failure; with only one of the two
// missing the reveal goes on, as the short-reply tests show.
INSTANTIATE_TEST_SUITE_P(
    Answers, CreationFailure,
    ::testing::Values(
        FailureCase{"Refused",
                    [](testing_support::FakeClient& f) {
                      f.RefuseTo("create_user_hero_dragon", "Requested resource was not found.");
                    }},
        FailureCase{"Unreachable",
                    [](testing_support::FakeClient& f) { f.FailTo("create_user_hero_dragon"); }},
        FailureCase{"NoRecord",
                    [](testing_support::FakeClient& f) { f.ReplyWithNoRecord("create_user_hero_dragon"); }},
        FailureCase{"NotJson",
                    [](testing_support::FakeClient& f) { f.ReplyTo("create_user_hero_dragon", "<html>"); }},
        FailureCase{"NeitherDragonsNorSkill",
                    [](testing_support::FakeClient& f) { f.ReplyTo("create_user_hero_dragon", "{}"); }}),
    testing_support::CaseName());

TEST_F(HeroCreation, ASecondAcceptWhileTheRequestRunsDoesNothing) {
  OpenAtRaceChoice();
  fake().ReplyTo("create_user_hero_dragon", Reply(kFiveDragons));
  // The delay keeps the request open beyond the next frame, so the second accept meets one that is
  // still running.
  fake().DelayRepliesTo("create_user_hero_dragon", 0.05);
  Accept();
  Step();
  EXPECT_TRUE(OverlayShown());
  Accept();
  ASSERT_TRUE(RunUntil([&] { return !screen->IsCreating(); }, 5.0));
  // The second accept is dropped and not queued: even after the first has ended there is one call.
  EXPECT_EQ(CallsTo("create_user_hero_dragon").size(), 1u);
  EXPECT_FALSE(OverlayShown());
  EXPECT_TRUE(LogContains("a creation is already running"));
}

TEST_F(HeroCreation, AScreenGoneWhileTheRequestRunsIsLeftAloneAndTheOverlayComesDown) {
  OpenAtRaceChoice();
  fake().ReplyTo("create_user_hero_dragon", Reply(kFiveDragons));
  fake().DelayRepliesTo("create_user_hero_dragon", 0.05);
  Accept();
  Step();
  ASSERT_TRUE(OverlayShown());
  // The overlay does not belong to the destroyed screen, so the running request still has to take
  // it down when its answer arrives.
  engine::Destroy(screen->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !OverlayShown(); }, 5.0));
  RunFor(0.2);
  // The answer was a good one, but with no screen left to reveal it the player must not be passed
  // on to the hub either.
  EXPECT_TRUE(hub.empty());
}

// A reply that is usable but not complete. An empty pictures list means that the dragon reveal is
// skipped altogether.
struct ShortReplyCase {
  const char* name;
  std::string reply;
  std::vector<std::string> pictures;  // the pictures shown, in order
  bool skillShown;
  const char* logged;
};
QV_PRINT_CASE(ShortReplyCase, c.name)

class ShortReply : public HeroCreation, public ::testing::WithParamInterface<ShortReplyCase> {};

TEST_P(ShortReply, RevealsWhatThereIsAndLogsWhatIsMissing) {
  const ShortReplyCase& c = GetParam();
  OpenAtRaceChoice();
  Create(c.reply);
  EXPECT_TRUE(LogContains(c.logged));
  EXPECT_EQ(DragonsShown(), !c.pictures.empty());
  // The player can only close what is shown, so the clicks follow what the reply holds. With no
  // dragons the skill must already be up at this point, without any click.
  if (DragonsShown()) {
    EXPECT_EQ(PictureSprites(), c.pictures);
    screen->m_closeDragonContent->onClick.Invoke();
  }
  EXPECT_EQ(SkillShown(), c.skillShown);
  if (SkillShown()) screen->m_closeSkillContent->onClick.Invoke();
  // The fixture's account is not a guest, so the end of the chain is the closing popup and not yet
  // the hub.
  EXPECT_TRUE(Shown(screen->m_popupContent_2)) << "the chain still ends at the hand-over";
}

// With three dragons the two spare pictures are switched off, and with six the last one, d6, gets
// no picture. Either way the number received is logged, and the reveal goes on to the skill.
INSTANTIATE_TEST_SUITE_P(
    Replies, ShortReply,
    ::testing::Values(ShortReplyCase{"ThreeDragons",
                                     Reply({kFiveDragons[0], kFiveDragons[1], kFiveDragons[2]}),
                                     {"StarterDragon FRTK", "StarterDragon WTSP", "StarterDragon ETWR"},
                                     true,
                                     "holds 3 starter dragons, not five"},
                      ShortReplyCase{"SixDragons",
                                     Reply({kFiveDragons[0], kFiveDragons[1], kFiveDragons[2],
                                            kFiveDragons[3], kFiveDragons[4], Dragon("d6", "Fire", "Mage")}),
                                     {"StarterDragon FRTK", "StarterDragon WTSP", "StarterDragon ETWR",
                                      "StarterDragon WDRG", "StarterDragon TDMG"},
                                     true,
                                     "holds 6 starter dragons, not five"},
                      ShortReplyCase{"NoDragons", Reply({}), {}, true, "holds 0 starter dragons, not five"},
                      ShortReplyCase{"NoSkill",
                                     Reply(kFiveDragons, ""),
                                     {"StarterDragon FRTK", "StarterDragon WTSP", "StarterDragon ETWR",
                                      "StarterDragon WDRG", "StarterDragon TDMG"},
                                     false,
                                     "holds no starter skill"}),
    testing_support::CaseName());

TEST_F(HeroCreation, AnUnknownElementOrClassIsLoggedAndItsPictureKeepsTheCodeItHas) {
  OpenAtRaceChoice();
  Create(Reply({Dragon("d1", "Fire", "Tanker"), Dragon("d2", "Ice", "Support"), Dragon("d3", "Earth", "Bard"),
                kFiveDragons[3], kFiveDragons[4]}));
  // An unknown part is left out of the code: Ice with Support gives "SP", and Earth with Bard
  // gives "ET".
  EXPECT_TRUE(LogContains("FRTK SP ET WDRG TDMG"));
  EXPECT_TRUE(LogContains("starter dragon d2 has an unknown element \"Ice\""));
  // Only the class is unknown here. The message names both values whenever the class is the one
  // that fails.
  EXPECT_TRUE(LogContains("starter dragon d3 has an unknown element \"Earth\" or class \"Bard\""));
  // All five pictures stay visible, so an unknown dragon does not shorten the row or move the
  // others up.
  EXPECT_EQ(PictureSprites().size(), 5u);
}

}  // namespace
}  // namespace login_test
