/*
 * Drives the click-through prototype by screen name and checks which of its screens are active
 * afterwards. Plain names switch to one screen, overlay names add or remove one on top, and two
 * names end in a random win or loss. The random cases seed the engine's shared generator so that
 * the next draw is known. The wait before a result runs on scaled time, so those tests advance
 * frames and change the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/devtools/QVChangeScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "scenes/dev/DevScenes.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {

// The prototype scene as its builder makes it, after its first frame.
class PrototypeClickThrough : public testing_support::EngineTest {
 protected:
  PrototypeClickThrough() {
    // Registration comes first, as the load finds the scene by its name.
    scenes::dev::RegisterDevScenes(engine());
    engine().LoadScene(scenes::dev::kQVChangeScene);
    Step();
    Step();
  }

  QVChangeScene& prototype() { return *engine::FindObjectOfType<QVChangeScene>(); }

  // The names of the screens shown now, in list order.
  std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const auto& screen : prototype().gameScenes) {
      // Reads the objects' own active flags, so an overlay appears next to the screen beneath it,
      // in list order and not in the order of opening.
      if (screen && screen->activeSelf()) names.push_back(screen->name());
    }
    return names;
  }

  // A seed whose first draw lies above 0.5 (above = true) or not.
  static std::uint32_t SeedDrawing(bool above) {
    // Tries seeds from 1 upwards and returns the first that fits; a draw of exactly 0.5 counts as
    // not above. Testing a seed uses up its first draw, so the caller must call InitState again
    // with the result before the draw it wants to control.
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random::InitState(seed);
      if ((engine::Random::value() > 0.5f) == above) return seed;
    }
  }
};

TEST_F(PrototypeClickThrough, OpensOnTheStartScreenWithAllFourteenListed) {
  EXPECT_EQ(prototype().gameScenes.size(), 14u);
  EXPECT_EQ(Shown(), std::vector<std::string>{"startScene"});
}

struct ClickCase {
  const char* name;
  // Applied one after another, starting from the scene's opening state with startScene shown.
  std::vector<std::string> clicks;
  std::vector<std::string> shown;
};
QV_PRINT_CASE(ClickCase, c.name)

class PrototypeClicks : public PrototypeClickThrough, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(PrototypeClicks, EachNameShowsItsScreens) {
  for (const std::string& click : GetParam().clicks) prototype().Click_GoScene(click);
  EXPECT_EQ(Shown(), GetParam().shown);
}

using Screens = std::vector<std::string>;
// In OpenPopupResult the menu stays active and winScene joins it, with no draw involved. Names
// that do nothing are tried after menuScene, so that leaving the current screen alone differs from
// returning to the start. In CaseMatters the wrong case leaves startScene up.
INSTANTIATE_TEST_SUITE_P(
    Table, PrototypeClicks,
    ::testing::Values(
        ClickCase{"menuScene", {"menuScene"}, Screens{"menuScene"}},
        ClickCase{"selectDragonScene", {"selectDragonScene"}, Screens{"selectDragonScene"}},
        ClickCase{"DragonDetailScene", {"DragonDetailScene"}, Screens{"DragonDetailScene"}},
        ClickCase{"selectEvilScene", {"selectEvilScene"}, Screens{"selectEvilScene"}},
        ClickCase{"EvilDetailScene", {"EvilDetailScene"}, Screens{"EvilDetailScene"}},
        ClickCase{"winScene", {"winScene"}, Screens{"winScene"}},
        ClickCase{"loseScene", {"loseScene"}, Screens{"loseScene"}},
        ClickCase{"playSceneNextPhase", {"playSceneNextPhase"}, Screens{"playSceneNextPhase"}},
        ClickCase{"playerInfoScene", {"playerInfoScene"}, Screens{"playerInfoScene"}},
        ClickCase{"RecruitPlayerScene", {"RecruitPlayerScene"}, Screens{"RecruitPlayerScene"}},
        ClickCase{"ShopScene", {"ShopScene"}, Screens{"ShopScene"}},
        // A plain switch hides whatever was shown, overlays included.
        ClickCase{"SwitchHidesTheOverlay", {"OpenDragonOpenScene", "ShopScene"}, Screens{"ShopScene"}},
        ClickCase{"beforePlayScene", {"beforePlayScene"}, Screens{"beforePlayScene"}},
        // The overlays open over the screen shown and close leaving it.
        ClickCase{"OpenDragonOpenScene", {"OpenDragonOpenScene"}, Screens{"startScene", "DragonOpenScene"}},
        ClickCase{
            "CloseDragonOpenScene", {"OpenDragonOpenScene", "CloseDragonOpenScene"}, Screens{"startScene"}},
        ClickCase{"OpenPopupResult", {"menuScene", "OpenPopupResult"}, Screens{"menuScene", "winScene"}},
        ClickCase{
            "ClosePopupResult", {"menuScene", "OpenPopupResult", "ClosePopupResult"}, Screens{"menuScene"}},
        // The start screen is no destination, and other names do nothing.
        ClickCase{"startSceneIsNoDestination", {"menuScene", "startScene"}, Screens{"menuScene"}},
        ClickCase{"UnknownName", {"menuScene", "nowhere", ""}, Screens{"menuScene"}},
        ClickCase{"CaseMatters", {"menuscene"}, Screens{"startScene"}}),
    testing_support::CaseName());

struct DrawCase {
  const char* name;
  bool drawAbove;  // the draw lies above 0.5
  const char* result;
};
QV_PRINT_CASE(DrawCase, c.name)

class PrototypeResult : public PrototypeClickThrough, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(PrototypeResult, ADrawAboveHalfLosesAndTheRestWin) {
  prototype().Click_GoScene("menuScene");
  // Seeded after the menu click and directly before the click that draws, so that the first draw
  // from the seed decides the result.
  engine::Random::InitState(SeedDrawing(GetParam().drawAbove));
  prototype().Click_GoScene("showPopupResult");
  // Only the result is left: unlike the OpenPopupResult overlay, this click hides the menu.
  EXPECT_EQ(Shown(), std::vector<std::string>{GetParam().result});
}

TEST_P(PrototypeResult, BeforePlayShowsTheResultTwoScaledSecondsLater) {
  engine::Random::InitState(SeedDrawing(GetParam().drawAbove));
  prototype().Click_GoScene("beforePlayScene");
  // Stops one frame short of the full wait, so the single step that follows must be the one that
  // brings the result.
  RunFor(QVChangeScene::kBeforePlaySeconds - kFrame);
  EXPECT_EQ(Shown(), std::vector<std::string>{"beforePlayScene"});
  Step();
  EXPECT_EQ(Shown(), std::vector<std::string>{GetParam().result});
}

TEST_P(PrototypeResult, BeforePlayCountsScaledTimeInCoarseFramesToo) {
  engine::Random::InitState(SeedDrawing(GetParam().drawAbove));
  prototype().Click_GoScene("beforePlayScene");
  // 1.5 and 0.4999 add up to 1.9999, just under two seconds, so the waiting screen must still be
  // up. The next 0.25 makes 2.2499 and ends the wait, although no frame falls on exactly two
  // seconds.
  Step(1.5);
  Step(0.4999);
  EXPECT_EQ(Shown(), std::vector<std::string>{"beforePlayScene"});
  Step(0.25);
  EXPECT_EQ(Shown(), std::vector<std::string>{GetParam().result});
}

// Each draw runs through every parameterised test above, so the direct popup and both timed paths
// are checked for a win and for a loss.
INSTANTIATE_TEST_SUITE_P(Draws, PrototypeResult,
                         ::testing::Values(DrawCase{"AboveHalf", true, "loseScene"},
                                           DrawCase{"HalfOrBelow", false, "winScene"}),
                         testing_support::CaseName());

TEST_F(PrototypeClickThrough, BeforePlayWaitsWhileScaledTimeIsPaused) {
  prototype().Click_GoScene("beforePlayScene");
  engine::Time::SetTimeScale(0);
  // Five seconds is well past the wait, so a count in unscaled time would already have shown a
  // result.
  RunFor(5);
  EXPECT_EQ(Shown(), std::vector<std::string>{"beforePlayScene"});
  engine::Time::SetTimeScale(1);
  RunFor(QVChangeScene::kBeforePlaySeconds);
  // No seed is set here, so either result may appear; the test only asks that the waiting screen
  // has gone.
  EXPECT_NE(Shown(), std::vector<std::string>{"beforePlayScene"});
}

TEST_F(PrototypeClickThrough, TheNavigationButtonsCallClickGoScene) {
  engine().FindGameObject("GoShopScene")->GetComponent<ui::Button>()->Press();
  EXPECT_EQ(Shown(), std::vector<std::string>{"ShopScene"});
  engine().FindGameObject("GoOpenDragonOpenScene")->GetComponent<ui::Button>()->Press();
  // The second button opens an overlay, so the shop reached by the first stays active.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"ShopScene", "DragonOpenScene"}));
}

TEST_F(PrototypeClickThrough, ScreensLeftUnsetAreSkipped) {
  // A prototype of its own, whose scene set only three screens.
  auto* go = engine::GameObject::Create("Bare");
  auto* bare = go->AddComponent<QVChangeScene>();
  auto* menu = engine::GameObject::Create("menu");
  auto* win = engine::GameObject::Create("win");
  // Set by hand, without the scene builder, so screen fields not assigned here stay empty.
  bare->menuScene = menu;
  bare->winScene = win;
  Step();
  bare->Click_GoScene("menuScene");
  EXPECT_TRUE(menu->activeSelf());
  // The shop is unset: the set screens are hidden and nothing is shown.
  bare->Click_GoScene("ShopScene");
  // This is the telling check: a new object is active anyway, but only the click can have hidden
  // it.
  EXPECT_FALSE(menu->activeSelf());
  // The draw has to be a win, because winScene is set and loseScene is not; a loss would have no
  // screen to show.
  engine::Random::InitState(SeedDrawing(false));
  // The overlay clicks come while the wait is running. With their screen unset they must do
  // nothing, and they must not cancel the result still to come.
  for (const char* click : {"beforePlayScene", "OpenDragonOpenScene", "CloseDragonOpenScene"}) {
    bare->Click_GoScene(click);
  }
  RunFor(QVChangeScene::kBeforePlaySeconds);
  EXPECT_TRUE(win->activeSelf());
}

}  // namespace
