// The formation editors: the dragon manager's formation button opening the plain editor over
// it and its way back, the editor's card picks and rigs, and the defence editor's layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "lobby/dragons/LobbyDragon.h"
#include "lobby/formation/LobbyDefenseTeamSetup.h"
#include "lobby/formation/LobbyFormationSetup.h"
#include "platform/engine/Screen.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/DragonManagerBuilder.h"
#include "scenes/panels/FormationSetupBuilder.h"
#include "tests/lobby/formation/FormationFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RigFixtures.h"

namespace {

using formation_test::FormationTest;
using formation_test::Joined;
using formation_test::Team;

// Counts the analytics events recorded under exactly this name. The events are held in one local
// so that both iterators come from the same container.
int EventsNamed(const std::string& name) {
  const auto events = services::CloudAnalytics::Current().events();
  return static_cast<int>(
      std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}

// Adds rigs for d1 and d2 only to the shared rig manager, which is also where RigShown looks them
// up. The other five dragons have cards but no rig.
class FormationEditor : public FormationTest {
 protected:
  FormationEditor() {
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    for (const char* id : {"d1", "d2"}) {
      DragonBodyManager* rig = testing_support::MakeDragonRig({}, rigs->gameObject());
      rig->m_id = id;
      rigs->m_listDragon.emplace_back(rig);
    }
  }
  // Answers false both for a hidden rig and for an id without one, so a false result tells
  // something only for d1 and d2.
  static bool RigShown(const std::string& id) {
    for (const auto& rig : SkeletonForUIManager::Instance()->m_listDragon) {
      if (rig && rig->ID() == id) return rig->gameObject()->activeSelf();
    }
    return false;
  }
  // The dragon manager opened from the hub, its skill fetch over.
  LobbyDragon* OpenDragonManager() {
    auto* manager = scenes::BuildDragonManager(registry->gameObject())->GetComponent<LobbyDragon>();
    Step();
    manager->Show();
    // Waits for both the request and the overlay's end, because the request is counted while its
    // answer may still be pending. EXPECT is used since gtest's ASSERT can't be used in a function
    // that returns a value.
    EXPECT_TRUE(RunUntil([&] { return CallsOf("get_user_skills") > 0 && !OverlayShown(); }, 5.0));
    Step();
    return manager;
  }
  bool TapFormationButton(LobbyDragon& manager) {
    return manager.gameObject()->Find("Content/FormationButton")->GetComponent<ui::Button>()->Press();
  }
  // FORMATION, then the campaign teams' fetch answered.
  void OpenEditorFrom(LobbyDragon& manager) {
    // The count is taken before the press, so a fetch made earlier can't satisfy the wait. A
    // failed ASSERT leaves only this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    const int fetches = CallsOf("get_formation_of_user");
    ASSERT_TRUE(TapFormationButton(manager));
    ASSERT_TRUE(RunUntil([&] { return CallsOf("get_formation_of_user") > fetches && !OverlayShown(); }, 5.0));
    Step();
  }
};

// The server's campaign teams: d2 in slot 2 of team 1.
constexpr const char* kServerTeams = R"([{"teamIndex":1,"formation":["","d2","","","","","","",""]},)"
                                     R"({"teamIndex":2,"formation":["d4","","","","","","","",""]},)"
                                     R"({"teamIndex":3,"formation":["","","","","","","","",""]}])";

TEST_F(FormationEditor, DragonManagersFormationButtonOpensTheEditorAndItsBackReopensTheManager) {
  // What the client holds before the fetch: never read from the server.
  Hero().teams.team1 = Team({"d5"});
  Reply("get_formation_of_user", kServerTeams);
  LobbyDragon* manager = OpenDragonManager();
  ASSERT_TRUE(manager->m_dragonClassName->activeSelf());
  // Opening the manager has already fetched the skills once, so the return is recognised by the
  // count rising above this value.
  const int skillFetches = CallsOf("get_user_skills");

  ASSERT_NO_FATAL_FAILURE(OpenEditorFrom(*manager));
  EXPECT_TRUE(editor->IsOpen());
  EXPECT_EQ(Joined(Hero().teams.team2), "d4,,,,,,,,") << "the server's teams, all three";
  EXPECT_FALSE(manager->m_dragonClassName->activeSelf());
  EXPECT_EQ(EventsNamed("enter_dragon_formation"), 2) << "the editor's and the grid's";
  EXPECT_EQ(Shown()->m_dragonList->m_List.size(), 7u);
  // The grid must show the fetched team 1. Drawn from the team held before the fetch, it would
  // read "d5@1".
  EXPECT_EQ(GridShows(), "d2@2");
  EXPECT_TRUE(RigShown("d2")) << "the placed dragon stands in its slot";
  EXPECT_FALSE(RigShown("d1")) << "the manager's rig went when the editor came";

  ASSERT_TRUE(editor->gameObject()->Find("Content/BackButton")->GetComponent<ui::Button>()->Press());
  EXPECT_FALSE(editor->IsOpen());
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_skills") > skillFetches && !OverlayShown(); }, 5.0));
  Step();
  EXPECT_TRUE(manager->IsOpen()) << "the back action is the manager's own Show";
  EXPECT_TRUE(manager->m_dragonClassName->activeSelf());
  EXPECT_FALSE(RigShown("d2"));
  // The leading comma is the empty slot 1. The team is still the fetched one, neither put back to
  // d5 nor cleared.
  EXPECT_EQ(Joined(Hero().teams.team1), ",d2,,,,,,,") << "leaving saves and undoes nothing";
  EXPECT_EQ(CallsOf("update_formation_of_user"), 0);
}

TEST_F(FormationEditor, FormationButtonNeverOpensTheDefenceEditor) {
  // Registered ahead of the plain editor: the look-up by type alone would answer it.
  engine::GameObject* canvas = registry->gameObject();
  auto* defence = scenes::BuildDefenseTeamSetup(canvas)->GetComponent<LobbyDefenseTeamSetup>();
  // The defence editor is put first both among the canvas's children and in the registry's list,
  // so a look-up following either order meets it before the plain editor.
  defence->gameObject()->SetSiblingIndex(0);
  registry->m_interfaces.insert(registry->m_interfaces.begin(), engine::Ref<UIBase>(defence));
  Reply("get_formation_of_user", kServerTeams);
  LobbyDragon* manager = OpenDragonManager();
  ASSERT_NO_FATAL_FAILURE(OpenEditorFrom(*manager));
  EXPECT_TRUE(editor->IsOpen());
  EXPECT_FALSE(defence->IsOpen());
}

// The editor saves all three campaign teams, so it opens only on teams read from the server:
// otherwise a save would overwrite the server's with what the client happens to hold.
enum class TeamsAnswer { Unreachable, Refused, NoTeamList };
// Each case is a different way of not getting teams: no answer, a refusal, and a reply that
// arrives but has a number where the teams should be. All three must end the same way.
struct UnreadTeamsCase {
  const char* name;
  TeamsAnswer answer;
};
QV_PRINT_CASE(UnreadTeamsCase, c.name)
class FormationEditorUnreadTeams : public FormationEditor, public testing::WithParamInterface<UnreadTeamsCase> {};

TEST_P(FormationEditorUnreadTeams, LeaveTheEditorClosedAndTheHeldTeamsAsTheyWere) {
  // A team only the client holds. It must still be there at the end, as nine entries with d5 in
  // the first.
  Hero().teams.team1 = Team({"d5"});
  switch (GetParam().answer) {
    case TeamsAnswer::Unreachable: Fail("get_formation_of_user"); break;
    case TeamsAnswer::Refused: Refuse("get_formation_of_user", "Not now"); break;
    case TeamsAnswer::NoTeamList: Reply("get_formation_of_user", R"({"teams":1})"); break;
  }
  LobbyDragon* manager = OpenDragonManager();
  ASSERT_TRUE(TapFormationButton(*manager));
  // The result of this press is left unchecked, since what matters is the number of requests
  // counted below.
  TapFormationButton(*manager);  // again, while the teams are read
  ASSERT_TRUE(RunUntil([&] { return CallsOf("get_formation_of_user") > 0 && !OverlayShown(); }, 5.0));
  // Gives a late second request or a late opening time to show itself before the checks that
  // neither happened.
  RunFor(0.5);
  EXPECT_EQ(CallsOf("get_formation_of_user"), 1) << "the second press sent nothing";
  EXPECT_FALSE(editor->IsOpen());
  EXPECT_TRUE(manager->IsOpen());
  EXPECT_TRUE(manager->m_dragonClassName->activeSelf());
  EXPECT_EQ(Joined(Hero().teams.team1), "d5,,,,,,,,");
  EXPECT_TRUE(LogContains("the formation editor stays closed"));
}

INSTANTIATE_TEST_SUITE_P(Answers, FormationEditorUnreadTeams,
                         testing::Values(UnreadTeamsCase{"Unreachable", TeamsAnswer::Unreachable},
                                         UnreadTeamsCase{"Refused", TeamsAnswer::Refused},
                                         UnreadTeamsCase{"NoTeamList", TeamsAnswer::NoTeamList}),
                         testing_support::CaseName());

TEST_F(FormationEditor, CardPickMarksOneCardAndOnlyTheOpenEditorAnswers) {
  Open();
  ASSERT_TRUE(Pick("d1"));
  // The second pick moves the mark instead of adding one, and both the grid and the editor must
  // then hold the d2 card.
  ASSERT_TRUE(Pick("d2"));
  EXPECT_EQ(MarkedCards(), "d2");
  EXPECT_EQ(Grid().selectedDragon.Get(), Card("d2"));
  EXPECT_EQ(editor->m_dragonSelected.Get(), Card("d2"));
  // One letter for each of the nine slots: while a card is picked, all of them are offered.
  EXPECT_EQ(Highlights(), "HHHHHHHHH");

  // Placing d2 clears the grid's pick but leaves the editor's m_dragonSelected on it, which is why
  // the two final checks expect different values.
  ASSERT_TRUE(Tap(1));
  editor->m_content->SetActive(false);
  // Calls the card's click method directly instead of pressing its button, so the click reaches
  // the editor's handler even though its content is switched off.
  Card("d3")->OnClickOnDragon();  // a closed editor's card
  EXPECT_EQ(editor->m_dragonSelected.Get(), Card("d2"));
  EXPECT_EQ(Grid().selectedDragon, nullptr);
}

TEST_F(FormationEditor, ShowingAgainRebuildsTheCardsEachWithOneHandler) {
  Open();
  Open();
  RunFor(0.1);  // the first cards are gone at the end of the frame
  ASSERT_EQ(Shown()->m_dragonList->m_List.size(), 7u);
  // If showing again kept the old cards and subscribed once more, the count would be 2 and a
  // single pick would be handled twice.
  EXPECT_EQ(Card("d1")->OnSelectToggleDragonItem.listenerCount(), 1);
}

// ---- the defence editor's layout ----

struct LayoutCase {
  std::string name;
  int width;
  int height;
  float listWidth;
  float formationX;  // the built x where it stays
  float saveX;
};
QV_PRINT_CASE(LayoutCase, c.name)

class DefenceLayout : public FormationTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(DefenceLayout, FollowsTheAspectRatio) {
  const LayoutCase& c = GetParam();
  // The resolution is set before the editor is built and the positions before its first Step, so
  // that the layout made in that frame starts from known values.
  engine::Screen::SetResolution(c.width, c.height);
  auto* defence =
      scenes::BuildDefenseTeamSetup(registry->gameObject())->GetComponent<LobbyDefenseTeamSetup>();
  // The y and z values are markers: y must survive the layout unchanged, while z tells whether the
  // grid was moved.
  defence->m_UI_Formation->gameObject()->transform().SetLocalPosition({500, 40, 7});
  defence->m_SaveBtn->gameObject()->transform().SetLocalPosition({100, -300, 7});
  Step();
  EXPECT_EQ(defence->m_UI_DragonListPanel->sizeDelta.x, c.listWidth);
  EXPECT_EQ(defence->m_UI_DragonListPanel->sizeDelta.y, 1210.0f);
  const engine::Vector3 grid = defence->m_UI_Formation->gameObject()->transform().localPosition();
  const engine::Vector3 save = defence->m_SaveBtn->gameObject()->transform().localPosition();
  EXPECT_EQ(grid.x, c.formationX);
  EXPECT_EQ(save.x, c.saveX);
  EXPECT_EQ(grid.y, 40.0f);
  EXPECT_EQ(save.y, -300.0f);
  // 500 is the x set above, so any other expected value means that the grid moves. A moved grid
  // gets z 0, and one left alone keeps its 7.
  const bool moved = c.formationX != 500.0f;
  EXPECT_EQ(grid.z, moved ? 0.0f : 7.0f);
}

// The limit lies at a ratio of 1.6, which itself counts as wide: 1920 / 1200 keeps the 720 list
// and both positions. At 1500 / 1000 = 1.5 the list narrows to 490 and the grid and the save
// button shift right, and at 1440 / 1080, about 1.33, both stand 5 further left than at 1.5.
INSTANTIATE_TEST_SUITE_P(Aspects, DefenceLayout,
                         ::testing::Values(LayoutCase{"Wide16By9", 1920, 1080, 720, 500, 100},
                                           LayoutCase{"Exactly16By10CountsAsWide", 1920, 1200, 720, 500, 100},
                                           LayoutCase{"ThreeByTwo", 1500, 1000, 490, 745, 181},
                                           LayoutCase{"Narrow4By3", 1440, 1080, 490, 740, 176}),
                         testing_support::CaseName());

}  // namespace
