/*
 * Loads the development scene and checks that its panel controller shows one listed panel at a
 * time. The controller fills its list on its first frame, so the fixture runs frames before any
 * test asks for a panel. What is shown is read from the panels themselves, in list order, after
 * direct calls or button presses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/devtools/PanelController.h"
#include "frame/devtools/PrototypePanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/dev/DevScenes.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

using Panels = std::vector<std::string>;

// The six panels as the development scene builds them, after the controller's first frame.
class PanelSwitch : public testing_support::EngineTest {
 protected:
  PanelSwitch() {
    // The scenes have to be registered before one of them can be loaded by its name.
    scenes::dev::RegisterDevScenes(engine());
    engine().LoadScene(scenes::dev::kPanelController);
    Step();
    Step();
  }

  // Looked up on each call, because a reload replaces the controller and a stored pointer would be
  // left dangling.
  PanelController& controller() { return *engine::FindObjectOfType<PanelController>(); }

  // The panels shown now, in list order.
  Panels Shown() {
    Panels names;
    for (const auto& object : controller().m_listOfPanels) {
      // The list may hold destroyed or unset entries, so each is tested before its component is
      // read.
      if (object && object->GetComponent<PrototypePanel>()->IsShown()) names.push_back(object->name());
    }
    return names;
  }
};

TEST_F(PanelSwitch, ListsTheSixPanelsOnItsFirstFrameWithTheMainMenuShown) {
  Panels listed;
  for (const auto& object : controller().m_listOfPanels) listed.push_back(object->name());
  // The spelling of these names is the scene's own; the path lookups in the other tests depend on
  // it.
  EXPECT_EQ(listed, (Panels{"MainMenu", "RecuitCharacter", "RecuitDragon", "CharacterStat", "SelectLevel",
                            "MainGame"}));
  EXPECT_EQ(Shown(), Panels{"MainMenu"});
}

struct GoCase {
  const char* name;
  std::vector<std::string> goes;  // panel names GoToPanel is given, in order
  Panels shown;
};
QV_PRINT_CASE(GoCase, c.name)

class PanelGoes : public PanelSwitch, public ::testing::WithParamInterface<GoCase> {};

TEST_P(PanelGoes, GoToPanelShowsThatPanelAlone) {
  for (const std::string& name : GetParam().goes)
    controller().GoToPanel(engine().FindGameObject("Canvas/Panels/" + name));
  EXPECT_EQ(Shown(), GetParam().shown);
}

// The main menu is already shown at the start, so its case goes elsewhere first; otherwise a call
// that did nothing would pass. Going to the same panel twice must leave it shown, not toggle it
// off.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelGoes,
    ::testing::Values(GoCase{"MainMenu", {"RecuitDragon", "MainMenu"}, Panels{"MainMenu"}},
                      GoCase{"RecuitCharacter", {"RecuitCharacter"}, Panels{"RecuitCharacter"}},
                      GoCase{"RecuitDragon", {"RecuitDragon"}, Panels{"RecuitDragon"}},
                      GoCase{"CharacterStat", {"CharacterStat"}, Panels{"CharacterStat"}},
                      GoCase{"SelectLevel", {"SelectLevel"}, Panels{"SelectLevel"}},
                      GoCase{"MainGame", {"SelectLevel", "MainGame"}, Panels{"MainGame"}},
                      GoCase{"SamePanelTwice", {"MainGame", "MainGame"}, Panels{"MainGame"}}),
    testing_support::CaseName());

TEST_F(PanelSwitch, AnObjectThatIsNotListedChangesNothing) {
  // Leaves the opening panel first, so a fall back to the main menu would be noticed as well. The
  // two calls after it pass a real object that is not in the list, then null.
  controller().GoToPanel(engine().FindGameObject("Canvas/Panels/SelectLevel"));
  controller().GoToPanel(engine().FindGameObject("Canvas/Navigation"));
  controller().GoToPanel(nullptr);
  EXPECT_EQ(Shown(), Panels{"SelectLevel"});
}

TEST_F(PanelSwitch, HideAllPanelHidesEveryListedPanel) {
  controller().GoToPanel(engine().FindGameObject("Canvas/Panels/CharacterStat"));
  controller().HideAllPanel();
  EXPECT_EQ(Shown(), Panels{});
}

TEST_F(PanelSwitch, ThePanelButtonsGoToTheirPanels) {
  // Presses the scene's own buttons, so this covers their wiring to the controller as well as the
  // switch itself.
  engine().FindGameObject("GoRecuitDragon")->GetComponent<ui::Button>()->Press();
  EXPECT_EQ(Shown(), Panels{"RecuitDragon"});
  engine().FindGameObject("HideAll")->GetComponent<ui::Button>()->Press();
  EXPECT_EQ(Shown(), Panels{});
}

TEST_F(PanelSwitch, APanelDestroyedOrUnsetIsSkipped) {
  // Produces both kinds of empty entry: one whose panel was destroyed and one that never had any.
  // The destroyed panel stands before MainGame in the list, so the controller has to get past it
  // to reach its goal.
  engine::DestroyImmediate(engine().FindGameObject("Canvas/Panels/RecuitCharacter"));
  controller().m_listOfPanels.emplace_back();
  controller().GoToPanel(engine().FindGameObject("Canvas/Panels/MainGame"));
  EXPECT_EQ(Shown(), Panels{"MainGame"});
}

TEST_F(PanelSwitch, AReloadBringsAControllerOfTheNewPanels) {
  engine().LoadScene(scenes::dev::kPanelController);
  Step();
  Step();
  controller().GoToPanel(engine().FindGameObject("Canvas/Panels/SelectLevel"));
  EXPECT_EQ(Shown(), Panels{"SelectLevel"});
  // The old controller must be gone with its scene, or a lookup by type could return the one that
  // lists the old panels.
  EXPECT_EQ(engine().FindObjectsOfType<PanelController>().size(), 1u);
}

}  // namespace
