// The panel look-up and the busy overlay's scope: when the scope hides the overlay (every way its
// coroutine frame can end), and that it leaves alone an overlay, a registry or a scene that went
// meanwhile.
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Task.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

// What the coroutines run on: it owns their tasks and routines, and survives scene loads.
struct Worker : engine::Behaviour {};

// The busy overlay, counting the hides that reach it after it was destroyed.
struct WatchedOverlay : UI_Progressing {
  void Hide() override {
    if (IsDestroyed() && hidesWhileDestroyed != nullptr) ++*hidesWhileDestroyed;
    UI_Progressing::Hide();
  }
  int* hidesWhileDestroyed = nullptr;
};

// A home scene in miniature: a panel registry with the busy overlay below it, hidden.
class PanelAccess : public EngineTest {
 protected:
  PanelAccess() {
    engine().RegisterScene("Home", [this](engine::Scene&) {
      auto* canvas = GameObject::Create("Canvas");
      auto* panel = GameObject::Create("Progressing", canvas);
      auto* watched = panel->AddComponent<WatchedOverlay>();
      watched->hidesWhileDestroyed = &hidesWhileDestroyed;
      overlay = watched;
      auto* content = GameObject::Create("Content", panel);
      content->SetActive(false);
      overlay->content = content;
      canvas->AddComponent<UIHandler>();
    });
    engine().RegisterScene("Bare", [](engine::Scene&) {});
    engine().LoadScene("Home");
    Step();
    worker = GameObject::Create("Worker")->AddComponent<Worker>();
    engine::SceneManager::DontDestroyOnLoad(worker->gameObject());
  }
  bool OverlayShown() const { return overlay.Get() != nullptr && overlay->content->activeSelf(); }

  engine::Ref<UI_Progressing> overlay;
  Worker* worker = nullptr;
  bool ranPastTheWait = false;
  int hidesWhileDestroyed = 0;
};

engine::Task<void> BusyForASecond(bool& ranPastTheWait, bool throws) {
  BusyOverlayScope busy;
  co_await engine::Delay(1.0);
  ranPastTheWait = true;
  if (throws) throw std::runtime_error("the step failed");
}

engine::Routine BusyRoutineForASecond(bool& ranPastTheWait, bool throws) {
  BusyOverlayScope busy;
  co_await engine::WaitForSeconds(1.0);
  ranPastTheWait = true;
  if (throws) throw std::runtime_error("the step failed");
}

void SpawnBusyTask(Worker* w, bool& ran) {
  engine::Spawn(BusyForASecond(ran, false), engine::Ref<Worker>(w));
}
void SpawnThrowingTask(Worker* w, bool& ran) {
  engine::Spawn(BusyForASecond(ran, true), engine::Ref<Worker>(w));
}
void StartBusyRoutine(Worker* w, bool& ran) {
  w->StartRoutine(BusyRoutineForASecond(ran, false));
}
void StartThrowingRoutine(Worker* w, bool& ran) {
  w->StartRoutine(BusyRoutineForASecond(ran, true));
}
void DestroyWorker(Worker* w) {
  engine::Destroy(w->gameObject());
}
void DeactivateWorker(Worker* w) {
  w->gameObject()->SetActive(false);
}
void StopRoutines(Worker* w) {
  w->StopAllRoutines();
}

// Every way a coroutine frame holding the scope can end: run out, throw through it, or be
// dropped at the frame loop's sweep because its owner went or its routine was stopped.
struct FrameEnd {
  const char* name;
  void (*start)(Worker*, bool&);
  void (*atHalfASecond)(Worker*);  // null: nothing happens meanwhile
  bool runsPastTheWait;
};
void PrintTo(const FrameEnd& end, std::ostream* out) {
  *out << end.name;
}

class BusyOverlayScopeEnds : public PanelAccess, public ::testing::WithParamInterface<FrameEnd> {};

TEST_P(BusyOverlayScopeEnds, HidesTheOverlayItShowed) {
  const FrameEnd& end = GetParam();
  end.start(worker, ranPastTheWait);
  ASSERT_TRUE(OverlayShown());
  RunFor(0.5);
  ASSERT_TRUE(OverlayShown());
  if (end.atHalfASecond != nullptr) end.atHalfASecond(worker);
  RunFor(1.0);
  EXPECT_FALSE(OverlayShown());
  EXPECT_EQ(ranPastTheWait, end.runsPastTheWait);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, BusyOverlayScopeEnds,
    ::testing::Values(FrameEnd{"TaskRunsOut", SpawnBusyTask, nullptr, true},
                      FrameEnd{"TaskThrowsAfterItsWait", SpawnThrowingTask, nullptr, true},
                      FrameEnd{"TaskOwnerDestroyed", SpawnBusyTask, DestroyWorker, false},
                      FrameEnd{"RoutineRunsOut", StartBusyRoutine, nullptr, true},
                      FrameEnd{"RoutineThrowsAfterItsWait", StartThrowingRoutine, nullptr, true},
                      FrameEnd{"RoutineObjectDeactivated", StartBusyRoutine, DeactivateWorker, false},
                      FrameEnd{"RoutineStopped", StartBusyRoutine, StopRoutines, false}),
    [](const ::testing::TestParamInfo<FrameEnd>& param) { return std::string(param.param.name); });

TEST_F(PanelAccess, EndHidesAtThatStepAndTheScopesEndLeavesALaterShowAlone) {
  {
    BusyOverlayScope busy;
    ASSERT_TRUE(OverlayShown());
    busy.End();
    EXPECT_FALSE(OverlayShown());
    overlay->Show();  // another flow's turn
  }
  EXPECT_TRUE(OverlayShown());
}

TEST_F(PanelAccess, OverlayDestroyedMeanwhileIsLeftAlone) {
  engine::Spawn(BusyForASecond(ranPastTheWait, false), engine::Ref<Worker>(worker));
  engine::Destroy(overlay->gameObject());
  RunFor(1.5);  // the overlay's memory is gone before the scope ends
  EXPECT_TRUE(ranPastTheWait);
}

TEST_F(PanelAccess, SceneLoadedMeanwhileKeepsItsOwnOverlayAsItsFlowLeftIt) {
  engine::Spawn(BusyForASecond(ranPastTheWait, false), engine::Ref<Worker>(worker));
  engine::SceneManager::ReloadActiveScene();
  Step();
  ASSERT_TRUE(overlay) << "the new scene's overlay";
  overlay->Show();  // shown by a flow of the new scene
  RunFor(1.5);
  EXPECT_TRUE(ranPastTheWait);
  EXPECT_TRUE(OverlayShown()) << "the old scene's scope ended without reaching the new overlay";
}

TEST_F(PanelAccess, EngineEndingWithTheScopePendingTouchesNothing) {
  // The engine ends with the task waiting: its frame is destroyed after every object, so the
  // scope ends with its overlay already destroyed.
  engine::Spawn(BusyForASecond(ranPastTheWait, false), engine::Ref<Worker>(worker));
  ASSERT_TRUE(OverlayShown());
  TearDown();
  EXPECT_EQ(hidesWhileDestroyed, 0);
  EXPECT_FALSE(ranPastTheWait);
}

TEST_F(PanelAccess, WithoutARegistryEveryHelperDoesNothingAndMakesNone) {
  engine().LoadScene("Bare");
  Step();
  ASSERT_FALSE(UIHandler::Active());
  EXPECT_EQ(Panel<UI_Progressing>(), nullptr);
  ShowBusyOverlay();
  HideBusyOverlay();
  engine::Spawn(BusyForASecond(ranPastTheWait, true), engine::Ref<Worker>(worker));
  RunFor(1.5);
  EXPECT_TRUE(ranPastTheWait);
  EXPECT_FALSE(UIHandler::Active());
  EXPECT_EQ(engine::FindObjectOfType<UIHandler>(true), nullptr) << "a look-up never makes a registry";
}

TEST_F(PanelAccess, PanelFindsTheCurrentScenesPanel) {
  EXPECT_EQ(Panel<UI_Progressing>(), overlay.Get());
  ShowBusyOverlay();
  EXPECT_TRUE(OverlayShown());
  HideBusyOverlay();
  EXPECT_FALSE(OverlayShown());
}

}  // namespace
