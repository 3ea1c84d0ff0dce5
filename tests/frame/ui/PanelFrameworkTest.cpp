/*
 * Two fixtures drive the panel framework frame by frame through the test harness. The first builds
 * a scene with a registry above a few empty panels and checks how lookups find them, how they
 * follow a scene reload, and how message boxes are reused, faded and destroyed. The second builds
 * a busy overlay by hand and checks the progress its first-start bar reports. Nothing advances
 * between Step and RunFor calls, so an effect that needs a frame, such as a destruction or a fade,
 * is checked after one. Fades and the bar's creeping follow the time scale, while the bar's
 * completion after Hide does not.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "frame/ui/LoadingFirstTime.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Ref;
using testing_support::EngineTest;

// Empty bodies for the UIBase operations, so the panels derived from this differ by type alone,
// which is what GetUI searches by.
struct Panel : UIBase {
  void Show() override {}
  void Hide() override {}
  void Back() override {}
  void Next() override {}
};
// Also the base of the next type, so a lookup for FormationSetup matches either panel and their
// order in the hierarchy decides which is returned.
struct FormationSetup : Panel {};
struct DefenseTeamSetup : FormationSetup {};
struct Lobby : Panel {};

// A scene with a registry and panels below it, one of them inactive at set-up.
class PanelFramework : public EngineTest {
 protected:
  // The builder is kept by the engine and runs again on a reload, which creates a new canvas,
  // registry and panels. It captures this, so lobbyPanel then points at the newest Lobby.
  PanelFramework() {
    scenes::RegisterAll(engine());
    engine().RegisterScene("Home", [this](engine::Scene&) {
      auto* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<UIHandler>();
      // Created before the Formation panel, so a depth-first search meets the derived type first.
      // Swapping these two lines would break the first test.
      GameObject::Create("Defense", canvas)->AddComponent<DefenseTeamSetup>();
      GameObject::Create("Formation", canvas)->AddComponent<FormationSetup>();
      auto* lobby = GameObject::Create("Lobby", canvas);
      // Switched off before the component is added, so the registry's set-up passes over it and
      // starts with two panels.
      lobby->SetActive(false);
      lobbyPanel = lobby->AddComponent<Lobby>();
    });
    engine().LoadScene("Home");
    Step();
  }
  // Asked anew on each call, because a scene reload replaces the canvas that carries the registry.
  UIHandler* registry() { return UIHandler::Instance(); }
  // Null once the box has been destroyed, so BoxText may be called only while a box exists.
  MessageBox* box() { return registry()->messageBoxPanel(); }
  std::string BoxText() { return box()->messageText->text; }
  Lobby* lobbyPanel = nullptr;
};

TEST_F(PanelFramework, GetUIFindsTheFirstPanelOfTheTypeInDepthFirstOrder) {
  // Both panels satisfy the requested type; the cast proves that the returned one is the derived
  // panel created first.
  EXPECT_NE(dynamic_cast<DefenseTeamSetup*>(registry()->GetUI<FormationSetup>()), nullptr);
  EXPECT_NE(registry()->GetUI<DefenseTeamSetup>(), nullptr);
}

TEST_F(PanelFramework, PanelInactiveAtSetUpIsFoundOnceActiveAndThenRegistered) {
  EXPECT_EQ(registry()->GetUI<Lobby>(), nullptr);
  // The two are the Defense and Formation panels; the failed lookup before this added nothing.
  EXPECT_EQ(registry()->m_interfaces.size(), 2u);
  lobbyPanel->gameObject()->SetActive(true);
  EXPECT_EQ(registry()->GetUI<Lobby>(), lobbyPanel);
  // The successful lookup itself enters the panel, taking the count from 2 to 3. That entry is why
  // the lookup below still succeeds after the panel is switched off.
  EXPECT_EQ(registry()->m_interfaces.size(), 3u);
  lobbyPanel->gameObject()->SetActive(false);
  EXPECT_EQ(registry()->GetUI<Lobby>(), lobbyPanel) << "a registered panel is found while inactive too";
}

TEST_F(PanelFramework, AfterASceneLoadLookupsReachTheNewScenesPanels) {
  // A Ref turns false when its object is destroyed, so the old panel can be tested after the
  // reload, where a raw pointer would dangle.
  Ref<FormationSetup> old(registry()->GetUI<FormationSetup>());
  engine::SceneManager::ReloadActiveScene();
  Step();
  FormationSetup* now = registry()->GetUI<FormationSetup>();
  ASSERT_NE(now, nullptr);
  EXPECT_FALSE(old);
  EXPECT_NE(now, old.Get());
}

TEST_F(PanelFramework, TwoMessagesInARowShowOneBoxWithTheSecond) {
  int firstRan = 0, secondRan = 0;
  registry()->ShowMessageBox("First", "one", [&] { ++firstRan; });
  // Replaces title, text and action in the box that is already open, so pressing OK later runs the
  // second action and the first is dropped.
  registry()->ShowMessageBox("Second", "two", [&] { ++secondRan; });
  EXPECT_EQ(engine().FindObjectsOfType<MessageBox>().size(), 1u);
  EXPECT_EQ(box()->titleText->text, "Second");
  EXPECT_EQ(BoxText(), "two");
  box()->ok->Press();
  EXPECT_EQ(firstRan, 0);
  EXPECT_EQ(secondRan, 1);
  // The destruction shows after a frame; until then the registry may still hold the box.
  Step();
  EXPECT_EQ(box(), nullptr) << "OK destroys the box";
}

TEST_F(PanelFramework, ListMessagesAppendBelowTheTextTheBoxHolds) {
  registry()->ShowListMessageBox("Notification", {"a", "b"});
  // Each item ends with a line break, so the box holds "a\nb\n" after the first call and this one
  // adds "c\n" to it.
  registry()->ShowListMessageBox("Notification", {"c"});
  EXPECT_EQ(BoxText(), "a\nb\nc\n");
}

TEST_F(PanelFramework, OkWithoutAnActionClosesAtOnceAndTheNextBoxIsNew) {
  registry()->ShowMessageBox("Title", "text", {}, "Try Again");
  EXPECT_EQ(box()->OKText->text, "Try Again");
  registry()->ShowMessageBox("Title", "again");
  EXPECT_EQ(box()->OKText->text, "Try Again") << "an empty OK label keeps the last one";
  // Taken before the press, since the registry no longer leads to this box once it is gone.
  Ref<MessageBox> first(box());
  box()->ok->Press();
  Step();
  EXPECT_FALSE(first);
  registry()->ShowMessageBox("Title", "new");
  EXPECT_EQ(box()->OKText->text, "OK") << "made anew from the template";
}

TEST_F(PanelFramework, FadeRunsOnScaledTimeAndHideDeactivatesAtItsEnd) {
  // Set before the box is shown, so its fade-in starts frozen: two seconds of frames leave alpha
  // at 0, and half a second at scale 1 then completes it.
  engine().SetTimeScale(0);
  registry()->ShowMessageBox("Title", "text");
  RunFor(2.0);
  EXPECT_FLOAT_EQ(box()->canvasGroup->alpha(), 0) << "frozen while time stands still";
  engine().SetTimeScale(1);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(box()->canvasGroup->alpha(), 1);
  // Unlike pressing OK, this keeps the object: it fades out for up to half a second and is then
  // only deactivated.
  box()->Hide();
  EXPECT_TRUE(LogContains("hide"));
  RunFor(0.5);
  EXPECT_FALSE(box()->gameObject()->activeSelf());
  EXPECT_NE(box(), nullptr) << "a hidden box still exists";
}

TEST_F(PanelFramework, ShowingAgainDuringAHideFadeKeepsTheBoxShown) {
  registry()->ShowMessageBox("Title", "text");
  RunFor(0.5);
  box()->Hide();
  // Stops partway through the hide fade, while its deactivation at the end is still pending. The
  // new message must cancel that, and the full second run afterwards reaches well past the moment
  // it would have struck.
  RunFor(0.25);
  registry()->ShowMessageBox("Title", "again");
  RunFor(1.0);
  EXPECT_TRUE(box()->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(box()->canvasGroup->alpha(), 1);
}

// The busy overlay with its first-start bar, built like the scene's.
class BusyOverlay : public EngineTest {
 protected:
  // Wires the overlay by hand, with no scene load. The fields are assigned after AddComponent, so
  // nothing the components do while being added can rely on them.
  BusyOverlay() {
    auto* root = GameObject::Create("Progressing");
    overlay = root->AddComponent<UI_Progressing>();
    auto* content = GameObject::Create("Content", root);
    content->SetActive(false);
    overlay->content = content;
    auto* barObject = GameObject::Create("LoadingFirstTime", root);
    bar = barObject->AddComponent<LoadingFirstTime>();
    auto* barContent = GameObject::Create("Bar", barObject);
    bar->m_content = barContent;
    bar->m_loadingSlider = GameObject::Create("Fill", barContent)->AddComponent<ui::Image>();
    bar->m_loadText = GameObject::Create("Label", barContent)->AddComponent<ui::Text>();
    // The bar's own object goes off while its inner content stays on, which is why BarShown has to
    // look at both flags.
    barObject->SetActive(false);
    overlay->loadingAtFirstTime = barObject;
  }
  std::string Label() const { return bar->m_loadText->text; }
  bool BarShown() const { return bar->gameObject()->activeSelf() && bar->m_content->activeSelf(); }
  UI_Progressing* overlay;
  LoadingFirstTime* bar;
};

// At 60 frames a second as the harness and the app step it, and at coarse frames (0.3 s and
// 0.75 s do not divide 3.5 s; the harness shortens the last frame to land on it).
TEST_F(BusyOverlay, FirstStartBarCreepsWithoutCompleting) {
  // The same bar serves each pass, so showing it must reset the elapsed time, or the figures would
  // hold in the first pass only.
  for (const std::int64_t frameNs : {kStepFrameNs, kWallClockFrameNs, std::int64_t{300'000'000},
                                     std::int64_t{500'000'000}, std::int64_t{750'000'000}}) {
    SCOPED_TRACE(frameNs);
    const double frame = engine::NsToSeconds(frameNs);
    overlay->ShowLoadingAtFirstTimeText();
    // The total stays 3.5 s ahead of the elapsed time: 3.5 / 7.0 gives 50% here, and after 7 s
    // more 10.5 / 14.0 gives 75%. The ratio approaches 1 but cannot reach it.
    RunFor(3.5, frame);
    EXPECT_EQ(Label(), "LOADING 50%");
    EXPECT_FLOAT_EQ(bar->m_loadingSlider->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(bar->m_timeRemaining, 3.5f) << "the elapsed time";
    EXPECT_FLOAT_EQ(bar->m_timeLoading, 7.0f) << "the total grows with it";
    RunFor(7.0, frame);
    EXPECT_EQ(Label(), "LOADING 75%");
    EXPECT_TRUE(BarShown());
  }
}

TEST_F(BusyOverlay, HideLetsTheBarCompleteNextFrameAndVanishHalfASecondLaterWhateverTheTimeScale) {
  overlay->ShowLoadingAtFirstTimeText();
  RunFor(1.0);
  // Frozen before Hide, so the completion and the half-second wait can only be running on unscaled
  // time.
  engine().SetTimeScale(0);
  overlay->Hide();
  Step();
  EXPECT_EQ(Label(), "LOADING 100%");
  EXPECT_FLOAT_EQ(bar->m_loadingSlider->fillAmount(), 1);
  // With the single step above this makes about 0.47 s since Hide, just short of the half second;
  // the further 0.1 s below passes it.
  RunFor(0.45);
  EXPECT_TRUE(BarShown());
  RunFor(0.1);
  EXPECT_FALSE(bar->m_content->activeSelf());
}

TEST_F(BusyOverlay, HiddenRightAfterShowReadsFullNotNegative) {
  overlay->ShowLoadingAtFirstTimeText();
  // Hide comes after a mere 0.02 s of counting, and the label must still read full in the next
  // frame.
  Step(0.02);
  overlay->Hide();
  Step(0.02);
  EXPECT_EQ(Label(), "LOADING 100%");
}

TEST_F(BusyOverlay, ShowTurnsTheBarOffAtOnceAndStandsStillAtTimeScaleZero) {
  overlay->ShowLoadingAtFirstTimeText();
  engine().SetTimeScale(0);
  RunFor(1.0);
  EXPECT_EQ(Label(), "LOADING 0%");
  // Swaps one display for the other: the first-start bar goes off in this very call, with no frame
  // between, and the plain content comes on. Hide then clears that content just as directly.
  overlay->Show();
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_TRUE(overlay->content->activeSelf());
  overlay->Hide();
  EXPECT_FALSE(overlay->content->activeSelf());
}

// The bar has no next step to go to, and says so by throwing instead of ignoring the call.
TEST_F(BusyOverlay, NextIsNotSupported) { EXPECT_THROW(bar->Next(), std::logic_error); }

}  // namespace
