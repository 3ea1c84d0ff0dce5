// Update and LateUpdate reach only the components that are started, enabled and active and
// whose class has the hook; a change of those during a pass takes effect where a walk over
// every component in creation order would see it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

// Writes "<tag>.S", "<tag>.U", "<tag>.L" for Start, Update and LateUpdate.
struct Tracer : engine::Behaviour {
  std::string* log;
  std::string tag;
  std::function<void()> onUpdate;  // run once, from this Update
  Tracer(std::string* l, std::string t) : log(l), tag(std::move(t)) {}
  void Start() override { Note("S"); }
  void Update() override {
    Note("U");
    if (auto change = std::exchange(onUpdate, {})) change();
  }
  void LateUpdate() override { Note("L"); }
  void Note(const char* hook) { *log += (log->empty() ? "" : " ") + tag + "." + hook; }
};

class UpdateLists : public EngineTest {
 public:
  std::string log;
  Tracer* Make(const std::string& tag) { return GameObject::Create(tag)->AddComponent<Tracer>(&log, tag); }
  std::string Frame() {
    log.clear();
    Step();
    return log;
  }
};

// A driver d changes a target t from inside its Update in frame 2; x is made after both.
struct HookChange {
  const char* name;
  const char* order;  // creation order of d, t and x; without t, the change makes it
  std::function<void(Tracer*)> beforeFrame1;  // t starts in frame 1 unless this keeps it off
  std::function<void(Tracer*)> beforeFrame2;
  std::function<void(UpdateLists*, Tracer*)> inDriversUpdate;
  const char* frame2;
  const char* frame3;
};
QV_PRINT_CASE(HookChange, c.name)

class UpdateListChanges : public UpdateLists, public ::testing::WithParamInterface<HookChange> {};

TEST_P(UpdateListChanges, TakeEffectWhereACreationOrderWalkWouldSeeThem) {
  const HookChange& c = GetParam();
  Tracer* driver = nullptr;
  Tracer* target = nullptr;
  for (const char* tag = c.order; *tag != '\0'; ++tag) {
    Tracer* made = Make(std::string(1, *tag));
    if (*tag == 'd') driver = made;
    if (*tag == 't') target = made;
  }
  if (c.beforeFrame1) c.beforeFrame1(target);
  Frame();
  if (c.beforeFrame2) c.beforeFrame2(target);
  driver->onUpdate = [&] { c.inDriversUpdate(this, target); };
  EXPECT_EQ(Frame(), c.frame2);
  EXPECT_EQ(Frame(), c.frame3);
}

const auto disable = [](Tracer* target) { target->SetEnabled(false); };
const auto deactivate = [](Tracer* target) { target->gameObject()->SetActive(false); };

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateListChanges,
    ::testing::Values(
        HookChange{"EnabledAhead", "dtx", nullptr, disable, [](UpdateLists*, Tracer* target) { target->SetEnabled(true); },
                   "d.U t.U x.U d.L t.L x.L", "d.U t.U x.U d.L t.L x.L"},
        HookChange{"EnabledBehind", "tdx", nullptr, disable, [](UpdateLists*, Tracer* target) { target->SetEnabled(true); },
                   "d.U x.U t.L d.L x.L", "t.U d.U x.U t.L d.L x.L"},
        HookChange{"DisabledAhead", "dtx", nullptr, nullptr, [](UpdateLists*, Tracer* target) { target->SetEnabled(false); },
                   "d.U x.U d.L x.L", "d.U x.U d.L x.L"},
        HookChange{"DisabledBehind", "tdx", nullptr, nullptr, [](UpdateLists*, Tracer* target) { target->SetEnabled(false); },
                   "t.U d.U x.U d.L x.L", "d.U x.U d.L x.L"},
        HookChange{"DisabledAndEnabledAhead", "dtx", nullptr, nullptr,
                   [](UpdateLists*, Tracer* target) {
                     target->SetEnabled(false);
                     target->SetEnabled(true);
                   },
                   "d.U t.U x.U d.L t.L x.L", "d.U t.U x.U d.L t.L x.L"},
        HookChange{"DisabledAndEnabledBehind", "tdx", nullptr, nullptr,
                   [](UpdateLists*, Tracer* target) {
                     target->SetEnabled(false);
                     target->SetEnabled(true);
                   },
                   "t.U d.U x.U t.L d.L x.L", "t.U d.U x.U t.L d.L x.L"},
        HookChange{"ActivatedAhead", "dtx", nullptr, deactivate,
                   [](UpdateLists*, Tracer* target) { target->gameObject()->SetActive(true); }, "d.U t.U x.U d.L t.L x.L",
                   "d.U t.U x.U d.L t.L x.L"},
        HookChange{"ActivatedBehind", "tdx", nullptr, deactivate,
                   [](UpdateLists*, Tracer* target) { target->gameObject()->SetActive(true); }, "d.U x.U t.L d.L x.L",
                   "t.U d.U x.U t.L d.L x.L"},
        HookChange{"DeactivatedAhead", "dtx", nullptr, nullptr,
                   [](UpdateLists*, Tracer* target) { target->gameObject()->SetActive(false); }, "d.U x.U d.L x.L",
                   "d.U x.U d.L x.L"},
        HookChange{"DeactivatedBehind", "tdx", nullptr, nullptr,
                   [](UpdateLists*, Tracer* target) { target->gameObject()->SetActive(false); }, "t.U d.U x.U d.L x.L",
                   "d.U x.U d.L x.L"},
        // Enabled for the first time: it starts in the next frame, in its place among the others.
        HookChange{"FirstEnabledAhead", "dtx", disable, nullptr, [](UpdateLists*, Tracer* target) { target->SetEnabled(true); },
                   "d.U x.U d.L x.L", "t.S d.U t.U x.U d.L t.L x.L"},
        HookChange{"AddedDuringUpdate", "dx", nullptr, nullptr, [](UpdateLists* test, Tracer*) { test->Make("t"); },
                   "d.U x.U d.L x.L", "t.S d.U x.U t.U d.L x.L t.L"},
        HookChange{"DestroyedAhead", "dtx", nullptr, nullptr,
                   [](UpdateLists*, Tracer* target) { engine::DestroyImmediate(target->gameObject()); }, "d.U x.U d.L x.L",
                   "d.U x.U d.L x.L"},
        HookChange{"DestroyedBehind", "tdx", nullptr, nullptr,
                   [](UpdateLists*, Tracer* target) { engine::DestroyImmediate(target->gameObject()); }, "t.U d.U x.U d.L x.L",
                   "d.U x.U d.L x.L"},
        HookChange{"DestroyedAtTheEndOfTheFrame", "dtx", nullptr, nullptr,
                   [](UpdateLists*, Tracer* target) { engine::Destroy(target->gameObject()); }, "d.U t.U x.U d.L t.L x.L",
                   "d.U x.U d.L x.L"}),
    testing_support::CaseName());

TEST_F(UpdateLists, ChangesBetweenFramesKeepCreationOrder) {
  // Re-listed out of order many times over, between frames: each pass still runs in creation order.
  Tracer* a = Make("a");
  Tracer* b = Make("b");
  Tracer* c = Make("c");
  Frame();
  b->SetEnabled(false);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(Frame(), "c.U c.L");
  a->gameObject()->SetActive(true);
  c->SetEnabled(false);
  c->SetEnabled(true);
  b->SetEnabled(true);
  EXPECT_EQ(Frame(), "a.U b.U c.U a.L b.L c.L");
}

// Hooks declared only below a class without them, public or private, and inherited from there.
struct NoHooks : engine::Behaviour {
  std::string* log;
  explicit NoHooks(std::string* l) : log(l) {}
};
struct DeepLateUpdate : NoHooks {
  using NoHooks::NoHooks;

 private:
  void LateUpdate() override { *log += "late "; }
};
struct DeepUpdate : NoHooks {
  using NoHooks::NoHooks;
  void Update() override { *log += "update "; }
};
struct InheritsUpdate : DeepUpdate {
  using DeepUpdate::DeepUpdate;
};
struct OverridesAgain : DeepUpdate {
  using DeepUpdate::DeepUpdate;
  void Update() override { *log += "again "; }
};

TEST_F(UpdateLists, HookDeclaredBelowAClassWithoutItRuns) {
  auto* go = GameObject::Create("A");
  go->AddComponent<NoHooks>(&log);
  go->AddComponent<DeepLateUpdate>(&log);
  go->AddComponent<InheritsUpdate>(&log);
  go->AddComponent<OverridesAgain>(&log);
  go->AddComponent<DeepUpdate>(&log);  // its own class's Update, not that of a class below it
  auto* tmpl = GameObject::CreateTemplate("Template");
  tmpl->AddComponent<DeepLateUpdate>(&log);
  tmpl->AddComponent<OverridesAgain>(&log);
  engine::Instantiate(tmpl);  // the copy keeps what its class overrides
  EXPECT_EQ(Frame(), "update again update again late late ");
}

}  // namespace
