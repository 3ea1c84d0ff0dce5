// Edge cases of the engine core: objects made, moved or destroyed from inside hooks,
// teardown of scenes and engines, copies that cannot be made plainly, awaits whose awaiter
// is gone, and the virtual clock at its extremes.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Completion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::Completion;
using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Task;
using testing_support::EngineTest;

// Counts what happens to it.
struct Pulse : engine::Behaviour {
  int awakes = 0;
  int updates = 0;
  // Optional. The counter belongs to the test, so it can be read after the component's memory has
  // gone.
  int* destroys = nullptr;
  void Awake() override { ++awakes; }
  void Update() override { ++updates; }
  void OnDestroy() override {
    if (destroys != nullptr) ++*destroys;
  }
};

enum class Hook { OnDisable, OnDestroy };

const char* HookName(Hook h) { return h == Hook::OnDisable ? "OnDisable" : "OnDestroy"; }
QV_PRINT_CASE(Hook, HookName(c))

// Runs `act` from one of its teardown hooks.
struct Dying : engine::Behaviour {
  // Picks the one hook that runs `act`; the other then does nothing.
  Hook hook = Hook::OnDestroy;
  std::function<void(Dying&)> act;
  void OnDisable() override {
    // An empty std::function throws when called, so a component without an `act` has to be let
    // through here.
    if (hook == Hook::OnDisable && act) act(*this);
  }
  void OnDestroy() override {
    if (hook == Hook::OnDestroy && act) act(*this);
  }
};

// ---- objects made or moved by the hooks of a dying tree ----

enum class Act { MakeChild, AdoptOutsider };
QV_PRINT_CASE(Act, (c == Act::MakeChild ? "MakeChild" : "AdoptOutsider"))

class DyingTreeHooks : public EngineTest, public ::testing::WithParamInterface<std::tuple<Hook, Act, bool>> {};

// The hook puts an object under a parent that is already being destroyed. The object must not be
// taken along: it ends up without a parent and goes on updating like any other.
TEST_P(DyingTreeHooks, ObjectAHookPutsUnderTheDyingTreeOutlivesIt) {
  const auto [hook, act, immediate] = GetParam();
  auto* doomed = GameObject::Create("Doomed");
  auto* outsider = GameObject::Create("Outsider");
  outsider->AddComponent<Pulse>();
  Ref<GameObject> placed;
  auto* dying = doomed->AddComponent<Dying>();
  dying->hook = hook;
  // The outsider is held through a Ref, so the hook asks for it by a handle that can tell whether
  // it still lives. `placed` records whichever object the hook used.
  dying->act = [&, act = act, outsiderRef = Ref<GameObject>(outsider)](Dying& self) {
    if (act == Act::MakeChild) {
      auto* child = GameObject::Create("Child", self.gameObject());
      child->AddComponent<Pulse>();
      placed = child;
    } else {
      outsiderRef->SetParent(self.gameObject());
      placed = outsiderRef;
    }
  };
  Step();
  // The immediate form runs the hooks inside this call, the deferred one at the end of the next
  // Step().
  immediate ? engine::DestroyImmediate(doomed) : engine::Destroy(doomed);
  // Three frames are needed for the count below. In the deferred case with a new child, the first
  // one ends with the child being made, and the other two give it the 2 updates expected.
  Step();
  Step();
  Step();
  ASSERT_TRUE(placed) << "it was not part of the tree when the destruction began";
  // Without a parent it is a root object; a pointer left here would lead to the destroyed tree.
  EXPECT_EQ(placed->parent(), nullptr);
  auto* pulse = placed->GetComponent<Pulse>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_GE(pulse->updates, 2);
}

// Two hooks, two acts and two ways of destroying give eight tests, with names such as
// "OnDisableMakesChildImmediate". Test names must be unique and keep to letters and digits, so the
// parts are simply joined.
INSTANTIATE_TEST_SUITE_P(Table, DyingTreeHooks,
                         ::testing::Combine(::testing::Values(Hook::OnDisable, Hook::OnDestroy),
                                            ::testing::Values(Act::MakeChild, Act::AdoptOutsider), ::testing::Bool()),
                         [](const auto& p) {
                           return std::string(HookName(std::get<0>(p.param))) +
                                  (std::get<1>(p.param) == Act::MakeChild ? "MakesChild" : "AdoptsOutsider") +
                                  (std::get<2>(p.param) ? "Immediate" : "Deferred");
                         });

// ---- components added to a dying or destroyed object ----

struct LateAddCase {
  const char* name;
  bool fromHook;
  // Read only when fromHook is set; the row that adds the component afterwards just fills the
  // place.
  Hook hook;
};
QV_PRINT_CASE(LateAddCase, c.name)

class LateComponents : public EngineTest, public ::testing::WithParamInterface<LateAddCase> {};

// AddComponent still returns a component, so callers need not check for null, but it never joins
// the object: it does not awake, a Ref to it is empty and GetComponent does not find it.
TEST_P(LateComponents, ComponentAddedToADyingOrDestroyedObjectIsDeadOnArrival) {
  const LateAddCase c = GetParam();
  auto* go = GameObject::Create("Doomed");
  Pulse* added = nullptr;
  if (c.fromHook) {
    auto* dying = go->AddComponent<Dying>();
    dying->hook = c.hook;
    dying->act = [&](Dying& self) { added = self.gameObject()->AddComponent<Pulse>(); };
  }
  Step();
  engine::DestroyImmediate(go);
  // The object is destroyed but its memory stays until the frame ends, so it can still be called
  // here. The checks on `added` likewise come before the next Step().
  if (!c.fromHook) added = go->AddComponent<Pulse>();
  ASSERT_NE(added, nullptr);
  EXPECT_FALSE(Ref<Pulse>(added)) << "a component of a dead object reads as none";
  EXPECT_EQ(added->awakes, 0) << "nothing runs on a dead object";
  EXPECT_EQ(go->GetComponent<Pulse>(), nullptr);
  Step();
  Step();
}

INSTANTIATE_TEST_SUITE_P(Table, LateComponents,
                         ::testing::Values(LateAddCase{"FromOnDisable", true, Hook::OnDisable},
                                           LateAddCase{"FromOnDestroy", true, Hook::OnDestroy},
                                           LateAddCase{"AfterDestroyImmediate", false, Hook::OnDestroy}),
                         [](const auto& p) { return std::string(p.param.name); });

// ---- a component whose hook destroys its own object ----

class ComponentHookDestroysObject : public EngineTest, public ::testing::WithParamInterface<Hook> {};

// Destroying the component calls its hook, which destroys the object and so comes back to the same
// component while it is still being destroyed. That second pass must not run OnDestroy on it
// again, yet must reach the other component.
TEST_P(ComponentHookDestroysObject, OnDestroyRunsExactlyOnce) {
  int destroys = 0;
  auto* go = GameObject::Create("Unit");
  auto* dying = go->AddComponent<Dying>();
  dying->hook = GetParam();
  dying->act = [&](Dying& self) {
    // Counts just the OnDestroy case. With OnDestroy the total is 2, this component and the Pulse;
    // with OnDisable `act` does not run from OnDestroy, so the Pulse alone makes 1.
    if (self.hook == Hook::OnDestroy) ++destroys;
    engine::DestroyImmediate(self.gameObject());
  };
  auto* other = go->AddComponent<Pulse>();
  other->destroys = &destroys;
  Ref<GameObject> goRef(go);
  Ref<Dying> dyingRef(dying);
  engine::DestroyImmediate(dying);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(dyingRef);
  EXPECT_EQ(destroys, GetParam() == Hook::OnDestroy ? 2 : 1) << "once for each component that awoke";
  Step();
}

INSTANTIATE_TEST_SUITE_P(Table, ComponentHookDestroysObject, ::testing::Values(Hook::OnDisable, Hook::OnDestroy),
                         [](const auto& p) { return std::string(HookName(p.param)); });

// ---- freeing the destroyed at the end of the frame ----

// Destroys a helper it made when its memory goes, as RAII owners do.
struct HelperOwner : engine::Behaviour {
  Ref<GameObject> helper;
  ~HelperOwner() override {
    // Get() gives null when the helper has already been destroyed, so the destructor does not
    // destroy it a second time.
    if (auto* h = helper.Get()) engine::DestroyImmediate(h);
  }
};

using Graveyard = EngineTest;

// The owner's destructor runs while destroyed objects are being freed, and destroys one more at
// that moment. The freeing must cope with new work arriving in its midst. The helper's hook has to
// run once, and the two further frames must go by without trouble.
TEST_F(Graveyard, DestructorThatDestroysAnotherObjectIsSafe) {
  int helperDestroys = 0;
  auto* owner = GameObject::Create("Owner")->AddComponent<HelperOwner>();
  auto* helper = GameObject::Create("Helper");
  helper->AddComponent<Pulse>()->destroys = &helperDestroys;
  owner->helper = helper;
  Ref<GameObject> helperRef(helper);
  engine::Destroy(owner->gameObject());
  Step();
  EXPECT_FALSE(helperRef);
  EXPECT_EQ(helperDestroys, 1);
  Step();
  Step();
}

// ---- scene and engine teardown ----

// Leaves a marker behind when it goes, as effects spawned on death do.
struct LeavesMarker : engine::Behaviour {
  // Both pointers lead to variables of the test, since the component is gone by the time they are
  // read.
  Ref<GameObject>* marker = nullptr;
  int* markerDestroys = nullptr;
  void OnDestroy() override {
    auto* m = GameObject::Create("Marker");
    m->AddComponent<Pulse>()->destroys = markerDestroys;
    *marker = m;
  }
};

using SceneTeardown = EngineTest;

// The marker is made while the old scene is being taken down. It must neither stay behind nor slip
// into the new scene: its own OnDestroy runs once, and Fresh is the single root left.
TEST_F(SceneTeardown, ObjectsMadeByTheOldScenesHooksGoWithTheOldScene) {
  Ref<GameObject> marker;
  int markerDestroys = 0;
  engine().RegisterScene("Old", [&](engine::Scene&) {
    auto* leaves = GameObject::Create("Unit")->AddComponent<LeavesMarker>();
    leaves->marker = &marker;
    leaves->markerDestroys = &markerDestroys;
  });
  // Gives the new scene one known object, so a root count of 1 leaves no room for a stray marker.
  engine().RegisterScene("New", [](engine::Scene&) { GameObject::Create("Fresh")->AddComponent<Pulse>(); });
  engine().LoadScene("Old");
  Step();
  engine().LoadScene("New");
  Step();
  Step();
  EXPECT_FALSE(marker);
  EXPECT_EQ(markerDestroys, 1);
  EXPECT_EQ(engine().FindGameObject("Marker"), nullptr);
  ASSERT_NE(engine().FindGameObject("Fresh"), nullptr);
  EXPECT_EQ(engine().activeScene().rootCount(), 1);
}

// The inner block destroys the engine while three registered templates still exist. The counter is
// declared outside it, so that a hook run during teardown could still write to it and be noticed.
TEST(EngineTeardown, SeveralTemplatesAreReleasedWithoutRunningHooks) {
  int destroys = 0;
  {
    engine::Engine e;
    for (const char* name : {"UI/MessageBox", "UI/SettingPopup", "UI/Toast"}) {
      auto* t = GameObject::CreateTemplate(name);
      GameObject::Create("Body", t)->AddComponent<Pulse>()->destroys = &destroys;
      engine::Resources::Register(name, t);
    }
  }
  EXPECT_EQ(destroys, 0) << "templates never awoke, so they get no OnDestroy";
}

// An engine service the test points at its own list. One made afresh after the engine's
// services were cleared points nowhere, so whatever reaches it then goes unrecorded.
struct TeardownWitness {
  // Null unless a test sets it, which is how a service made afresh tells itself apart from the one
  // the test prepared.
  std::vector<std::string>* reached = nullptr;
};

// Reaches the witness service from OnDestroy and from its destructor, as a component that
// saves or unregisters itself on its way out does.
struct ReportsOnItsWayOut : engine::Behaviour {
  void OnDestroy() override { Report("OnDestroy"); }
  ~ReportsOnItsWayOut() override { Report("destructor"); }
  void Report(const char* what) {
    // Looks the service up at the moment of the call and keeps no pointer from earlier, so the
    // report shows what Engine::Current() offers just then.
    if (auto* reached = engine::Engine::Current().Service<TeardownWitness>().reached)
      reached->push_back(what);
  }
};

struct TeardownCase {
  const char* name;
  // Puts the object or component into one particular state, with no further frame before the
  // engine goes.
  std::function<void(GameObject*, ReportsOnItsWayOut*)> beforeTeardown;  // after the last frame
};
QV_PRINT_CASE(TeardownCase, c.name)

class ServicesAtTeardown : public ::testing::TestWithParam<TeardownCase> {};

// Objects go first, the graveyard with them, and the services last.
TEST_P(ServicesAtTeardown, OutliveEveryObjectAndTheGraveyard) {
  // Declared outside the block because the engine's teardown, at the end of that block, still
  // writes to it.
  std::vector<std::string> reached;
  {
    engine::Engine e;
    e.Service<TeardownWitness>().reached = &reached;
    auto* go = GameObject::Create("Unit");
    auto* c = go->AddComponent<ReportsOnItsWayOut>();
    // One frame passes first, so teardown meets a component that is in normal use.
    e.Step(1.0 / 60);
    GetParam().beforeTeardown(go, c);
  }
  // Comparing the whole list checks the order as well as the number: a report that is missing,
  // doubled or lost to a fresh service makes it differ.
  EXPECT_EQ(reached, (std::vector<std::string>{"OnDestroy", "destructor"}));
}

// The rows stop at different points of a component's end. Alive or merely queued, it still has
// both reports to make during teardown; after DestroyImmediate its OnDestroy has been reported,
// and the destructor alone is left for the engine's end.
INSTANTIATE_TEST_SUITE_P(
    Table, ServicesAtTeardown,
    ::testing::Values(TeardownCase{"AliveAtTeardown", [](GameObject*, ReportsOnItsWayOut*) {}},
                      TeardownCase{"QueuedForDestroy",
                                   [](GameObject* go, ReportsOnItsWayOut*) { engine::Destroy(go); }},
                      TeardownCase{"ObjectInTheGraveyard",
                                   [](GameObject* go, ReportsOnItsWayOut*) { engine::DestroyImmediate(go); }},
                      TeardownCase{"ComponentInTheGraveyard",
                                   [](GameObject*, ReportsOnItsWayOut* c) { engine::DestroyImmediate(c); }}),
    testing_support::CaseName());

// ---- Instantiate ----

using InstantiateEdges = EngineTest;

class CopyUnderOriginal : public EngineTest, public ::testing::WithParamInterface<bool> {};

// The copy goes into the very tree being copied. Were it attached before the copying was finished,
// it would meet itself among the children, so the copy must hold one Label with no children, as
// the original did before.
TEST_P(CopyUnderOriginal, CopiesTheOriginalAsItWasBeforeTheCall) {
  const bool underChild = GetParam();
  auto* root = GameObject::Create("Row");
  auto* kid = GameObject::Create("Label", root);
  kid->AddComponent<Pulse>();
  GameObject* parent = underChild ? kid : root;
  GameObject* copy = engine::Instantiate(root, parent);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), parent);
  ASSERT_EQ(copy->childCount(), 1);
  EXPECT_EQ(copy->GetChild(0)->name(), "Label");
  EXPECT_EQ(copy->GetChild(0)->childCount(), 0);
  EXPECT_NE(copy->GetChild(0)->GetComponent<Pulse>(), nullptr);
  // Under the root there are then two children, Label and the copy. Under the child the root keeps
  // its one, and the copy counts for the child instead.
  EXPECT_EQ(root->childCount(), underChild ? 1 : 2);
  EXPECT_EQ(kid->childCount(), underChild ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CopyUnderOriginal, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "UnderItsChild" : "UnderItself"); });

struct Fragile : engine::Behaviour {
  // Declaring a copy constructor removes the implicit default one, which AddComponent needs here
  // to make the original.
  Fragile() = default;
  Fragile(const Fragile& /*other*/) : Behaviour() { throw std::runtime_error("cannot be copied"); }
};

// The copy fails at the child, when the root with its Pulse comes first in the tree. The exception
// must reach the caller, and no half-made object or component may remain to be found.
TEST_F(InstantiateEdges, FailedCopyLeavesNothingBehindAndLaterObjectsStillAwake) {
  auto* unit = GameObject::Create("Unit");
  unit->AddComponent<Pulse>();
  GameObject::Create("Part", unit)->AddComponent<Fragile>();
  EXPECT_THROW(engine::Instantiate(unit), std::runtime_error);
  EXPECT_EQ(engine().activeScene().rootCount(), 1) << "the half-made copy is gone";
  EXPECT_EQ(engine().FindObjectsOfType<Pulse>().size(), 1u);
  auto* later = GameObject::Create("Later")->AddComponent<Pulse>();
  // Awake normally runs as soon as a component is added, before any frame. A failed copy that left
  // the engine in the middle of its copying could hold this back.
  EXPECT_EQ(later->awakes, 1);
  Step();
  EXPECT_EQ(later->updates, 1);
}

// A copy keeps only the members still alive, so its vector grows while it is copied.
struct Roster : engine::Behaviour {
  std::vector<Ref<GameObject>> members;
  Roster() = default;
  // Filling the vector one by one makes it reallocate, so a Ref may end up at another address than
  // the one it was first built at.
  Roster(const Roster& other) : Behaviour(other) {
    for (const auto& m : other.members) {
      if (m) members.push_back(m);
    }
  }
};

// Refs to objects inside the copied tree must lead to their counterparts in the copy, while a Ref
// to an object outside it keeps its target. Of the five members the destroyed one is dropped,
// leaving 4, so `outside` moves from index 4 to index 3.
TEST_F(InstantiateEdges, RefsACopyConstructorRebuildsAreRemappedToTheCopy) {
  auto* outside = GameObject::Create("Outside");
  auto* team = GameObject::Create("Team");
  auto* roster = team->AddComponent<Roster>();
  auto* gone = GameObject::Create("Gone");
  for (const char* name : {"A", "B", "C"}) roster->members.emplace_back(GameObject::Create(name, team));
  roster->members.emplace_back(gone);
  roster->members.emplace_back(outside);
  // Must come before the copy is made, since the copy constructor drops members whose Ref is
  // empty.
  engine::DestroyImmediate(gone);

  GameObject* copy = engine::Instantiate(team);
  auto* copied = copy->GetComponent<Roster>();
  ASSERT_EQ(copied->members.size(), 4u);
  EXPECT_EQ(copied->members[0].Get(), copy->Find("A"));
  EXPECT_EQ(copied->members[1].Get(), copy->Find("B"));
  EXPECT_EQ(copied->members[2].Get(), copy->Find("C"));
  EXPECT_EQ(copied->members[3].Get(), outside);
}

// ---- awaits whose awaiter is gone ----

struct Host : engine::Behaviour {};

// The completion is taken by value, so the coroutine keeps its own for as long as it runs; setting
// the test's one still reaches it.
Task<int> Answer(Completion<int> reply) { co_return co_await reply; }
// Takes the task by pointer, so the test goes on owning it and it can finish after this awaiter
// has been dropped. `got` is written after the await, which makes it the sign that the awaiter was
// resumed.
Routine RoutineAwaiting(Task<int>* task, int* got) { *got = co_await *task; }
Task<void> TaskAwaiting(Task<int>* task, int* got) { *got = co_await *task; }

struct StartedTaskCase {
  const char* name;
  bool awaiterIsRoutine;
  bool destroyAwaiterOwner;
};
QV_PRINT_CASE(StartedTaskCase, c.name)

class AwaitStartedTask : public EngineTest, public ::testing::WithParamInterface<StartedTaskCase> {};

// The task outlives its awaiter: the reply completes it with 5 in all four cases, while `got`
// changes just when the owner still lives. When the owner is gone, resuming the awaiter would mean
// entering a freed coroutine frame. The pending counts show that neither kind of awaiter stays
// registered.
TEST_P(AwaitStartedTask, AwaiterResumesOnlyWhileItsOwnerLives) {
  const StartedTaskCase c = GetParam();
  auto* host = GameObject::Create("Host")->AddComponent<Host>();
  Completion<int> reply;
  auto request = Answer(reply);
  request.Start();  // sent early, awaited later
  int got = 0;
  if (c.awaiterIsRoutine) {
    host->StartRoutine(RoutineAwaiting(&request, &got));
  } else {
    // A spawned task is tied to its owner by the Ref, whereas a routine belongs to the component
    // that starts it.
    engine::Spawn(TaskAwaiting(&request, &got), Ref<Host>(host));
  }
  if (c.destroyAwaiterOwner) engine::DestroyImmediate(host->gameObject());
  Step();  // the awaiter's frame is freed here when its owner is gone
  reply.SetValue(5);
  Step();
  ASSERT_TRUE(request.IsDone());
  EXPECT_EQ(request.Result(), 5);
  EXPECT_EQ(got, c.destroyAwaiterOwner ? 0 : 5);
  EXPECT_EQ(engine().pendingTaskCount(), 0);
  EXPECT_EQ(engine().pendingRoutineCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, AwaitStartedTask,
                         ::testing::Values(StartedTaskCase{"RoutineResumes", true, false},
                                           StartedTaskCase{"RoutineOfDestroyedOwnerStaysDown", true, true},
                                           StartedTaskCase{"TaskResumes", false, false},
                                           StartedTaskCase{"TaskOfDestroyedOwnerStaysDown", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

// The exception is thrown at the co_await inside the coroutine, so its own try block can catch it.
Routine AwaitsEmpty(std::string* error) {
  try {
    Task<int> none;
    co_await none;
  } catch (const std::logic_error& e) {
    *error = e.what();
  }
}

using AwaitEdges = EngineTest;

TEST_F(AwaitEdges, AwaitingAnEmptyTaskThrowsIntoTheAwaiter) {
  std::string error;
  // No Step() follows, because StartRoutine runs the coroutine up to its first suspension, and
  // this one never suspends.
  GameObject::Create("Host")->AddComponent<Host>()->StartRoutine(AwaitsEmpty(&error));
  EXPECT_EQ(error, "awaited an empty task");
}

// Counts before and after the delay, so the total tells how far it came: 0 is never started, 1 is
// stopped at the wait, 2 is run to the end.
Task<void> CountsSteps(int* ran) {
  ++*ran;
  co_await engine::Delay(0.1);
  ++*ran;
}

// The Ref is already empty when the task is handed over, so not even the part before its first
// await may run. The half second afterwards is well past the 0.1 second delay and would show a
// late start.
TEST_F(AwaitEdges, TaskStartedForAnAlreadyDestroyedOwnerNeverRuns) {
  auto* host = GameObject::Create("Host")->AddComponent<Host>();
  engine::DestroyImmediate(host->gameObject());
  int ran = 0;
  engine::Spawn(CountsSteps(&ran), Ref<Host>(host));
  EXPECT_EQ(ran, 0);
  RunFor(0.5);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(engine().pendingTaskCount(), 0);
}

Routine EndsAtOnce(int* ran) {
  ++*ran;
  // Makes the function a coroutine; without a co_return or co_await in it, there would be no
  // Routine to start.
  co_return;
}

// The body has finished before StartRoutine returns, so nothing is left to stop or to ask about,
// and the handle reads as empty.
TEST_F(AwaitEdges, RoutineThatEndsAtOnceGivesAnEmptyHandle) {
  int ran = 0;
  auto handle = GameObject::Create("Host")->AddComponent<Host>()->StartRoutine(EndsAtOnce(&ran));
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(handle.IsRunning());
}

// ---- the virtual clock ----

Routine WaitsScaled(double seconds, bool* done) {
  co_await engine::WaitForSeconds(seconds);
  *done = true;
}

class FractionalTimeScale : public EngineTest, public ::testing::WithParamInterface<float> {};

// At scale 0.25 one real second must give exactly 250,000,000 scaled nanoseconds, enough to end a
// wait of 0.25 seconds. Rounding each frame's share by itself would let small errors add up, and
// the exact comparison would notice.
TEST_P(FractionalTimeScale, ScaledTimeAddsUpExactly) {
  const float scale = GetParam();
  engine().SetTimeScale(scale);
  bool done = false;
  GameObject::Create("Host")->AddComponent<Host>()->StartRoutine(WaitsScaled(scale, &done));
  RunFor(1.0);
  EXPECT_EQ(engine().timeNs(), static_cast<std::int64_t>(static_cast<double>(scale) * 1e9));
  EXPECT_TRUE(done) << "a wait of scale seconds ends after exactly one real second";
}

// These scales are exact in binary, so the expected value has no rounding of its own. Multiplying
// by 100 keeps the decimal point out of the test name: 0.75 becomes "Scale75".
INSTANTIATE_TEST_SUITE_P(Table, FractionalTimeScale, ::testing::Values(0.5f, 0.25f, 0.75f, 1.5f),
                         [](const auto& p) { return "Scale" + std::to_string(static_cast<int>(p.param * 100)); });

enum class Delayed { Destroy, WaitForSeconds, WaitForSecondsRealtime, TaskDelay };

struct HugeDelayCase {
  const char* name;
  double seconds;
  Delayed what;
};
QV_PRINT_CASE(HugeDelayCase, c.name)

Routine WaitsThenMarks(engine::detail::RoutineWait wait, bool* fired) {
  co_await wait;
  *fired = true;
}

Task<void> DelaysThenMarks(double seconds, bool* fired) {
  co_await engine::Delay(seconds);
  *fired = true;
}

class HugeDelays : public EngineTest, public ::testing::WithParamInterface<HugeDelayCase> {};

// The clock counts nanoseconds in 64 bits, which ends near 9.2e18, while 1e12 seconds would be
// 1e21. An overflowed deadline could land in the past and fire at once, so a delay this long must
// stay out of reach instead.
TEST_P(HugeDelays, SaturateInsteadOfFiringAtOnce) {
  const HugeDelayCase c = GetParam();
  auto* host = GameObject::Create("Host")->AddComponent<Host>();
  Ref<GameObject> hostRef(host->gameObject());
  bool fired = false;
  switch (c.what) {
    case Delayed::Destroy: engine::Destroy(host->gameObject(), c.seconds); break;
    case Delayed::WaitForSeconds:
      host->StartRoutine(WaitsThenMarks(engine::WaitForSeconds(c.seconds), &fired));
      break;
    case Delayed::WaitForSecondsRealtime:
      host->StartRoutine(WaitsThenMarks(engine::WaitForSecondsRealtime(c.seconds), &fired));
      break;
    case Delayed::TaskDelay: engine::Spawn(DelaysThenMarks(c.seconds, &fired)); break;
  }
  // One second is enough to expose a deadline that wrapped round, since that would already be due
  // in the first frames.
  RunFor(1.0);
  EXPECT_TRUE(hostRef);
  EXPECT_FALSE(fired);
}

// Infinity has no integer value at all, so it needs handling before any conversion to nanoseconds,
// apart from large finite delays.
constexpr double kForever = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Table, HugeDelays,
                         ::testing::Values(HugeDelayCase{"DestroyAfterAnAge", 1e12, Delayed::Destroy},
                                           HugeDelayCase{"DestroyNever", kForever, Delayed::Destroy},
                                           HugeDelayCase{"WaitForSecondsAnAge", 1e12, Delayed::WaitForSeconds},
                                           HugeDelayCase{"WaitForSecondsForever", kForever, Delayed::WaitForSeconds},
                                           HugeDelayCase{"WaitForSecondsRealtimeForever", kForever,
                                                         Delayed::WaitForSecondsRealtime},
                                           HugeDelayCase{"DelayAnAge", 1e12, Delayed::TaskDelay},
                                           HugeDelayCase{"DelayForever", kForever, Delayed::TaskDelay}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
