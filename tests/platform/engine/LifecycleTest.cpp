#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using testing_support::EngineTest;

using Journal = std::vector<std::string>;

// Writes "<tag>.<Hook>" for every hook it receives.
struct Recorder : engine::Behaviour {
  Journal* journal;
  std::string tag;
  Recorder(Journal* j, std::string t) : journal(j), tag(std::move(t)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Unfocus"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void Note(const char* hook) { journal->push_back(tag + "." + hook); }
};

class Lifecycle : public EngineTest {
 public:
  Journal journal;
  Recorder* Add(GameObject* go, const std::string& tag) { return go->AddComponent<Recorder>(&journal, tag); }
  Journal Take() { return std::exchange(journal, {}); }
};

TEST_F(Lifecycle, AddedToActiveObjectAwakesAtOnceAndStartsBeforeFirstUpdate) {
  auto* go = GameObject::Create("A");
  Add(go, "a");
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectDefersAwakeAndStartUntilActivated) {
  auto* go = GameObject::Create("A");
  go->SetActive(false);
  Add(go, "a");
  Step();
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveParentKeepsChildDormant) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent);
  Add(child, "c");
  Take();
  parent->SetActive(false);
  EXPECT_EQ(Take(), (Journal{"c.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  Step();
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"c.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"c.Start", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, DisabledBehaviourAwakesButDoesNotEnableOrStart) {
  auto* go = GameObject::Create("A");
  go->SetActive(false);
  auto* r = Add(go, "a");
  r->SetEnabled(false);
  go->SetActive(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Awake"}));
  r->SetEnabled(true);
  EXPECT_EQ(Take(), (Journal{"a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
  r->SetEnabled(false);
  EXPECT_EQ(Take(), (Journal{"a.OnDisable"}));
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Behaviour {
    Lifecycle* test;
    explicit Spawner(Lifecycle* t) : test(t) {}
    void Update() override {
      if (!done) test->Add(GameObject::Create("B"), "b");
      done = true;
    }
    bool done = false;
  };
  GameObject::Create("A")->AddComponent<Spawner>(this);
  Step();
  EXPECT_EQ(Take(), (Journal{"b.Awake", "b.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"b.Start", "b.Update", "b.LateUpdate"}));
}

TEST_F(Lifecycle, SceneLoadAwakesEveryObjectBeforeAnyStart) {
  engine().RegisterScene("Two", [this](engine::Scene&) {
    Add(GameObject::Create("A"), "a");
    auto* b = GameObject::Create("B");
    Add(b, "b");
    Add(GameObject::Create("C", b), "c");
  });
  engine().LoadScene("Two");
  EXPECT_TRUE(Take().empty()) << "a load takes effect in the next frame";
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Start",
                             "b.Start", "c.Start", "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                             "c.LateUpdate"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Two");
}

TEST_F(Lifecycle, AwakeSeesSiblingsMadeLaterInTheSameScene) {
  // A registry collecting its panels in Awake must find panels built after it.
  struct Panel : engine::Behaviour {};
  struct Registry : engine::Behaviour {
    int found = -1;
    void Awake() override { found = static_cast<int>(gameObject()->GetComponentsInChildren<Panel>().size()); }
  };
  Registry* registry = nullptr;
  engine().RegisterScene("Game", [&](engine::Scene&) {
    auto* root = GameObject::Create("Canvas");
    registry = root->AddComponent<Registry>();
    GameObject::Create("P1", root)->AddComponent<Panel>();
    GameObject::Create("P2", root)->AddComponent<Panel>();
  });
  engine().LoadScene("Game");
  Step();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(registry->found, 2);
}

TEST_F(Lifecycle, ApplicationFocusAndPauseReachActiveBehavioursOnly) {
  Add(GameObject::Create("A"), "a");
  auto* off = GameObject::Create("B");
  Add(off, "b");
  off->SetActive(false);
  Take();
  engine().SendApplicationFocus(false);
  engine().SendApplicationPause(true);
  EXPECT_EQ(Take(), (Journal{"a.Unfocus", "a.Pause"}));
}

TEST_F(Lifecycle, ExceptionInHookIsLoggedAndOthersGoOn) {
  struct Thrower : engine::Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  GameObject::Create("T")->AddComponent<Thrower>();
  Add(GameObject::Create("A"), "a");
  Step();
  EXPECT_TRUE(LogContains("Error in Update of T on T: boom"));
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// ---- destruction of a tree or of one component ----

// Root(r1, r2) > Mid(m) > Leaf(l), and beside Mid: Side(s, disabled: it awoke, so it gets OnDestroy
// but no OnDisable) and Dormant(d, made inactive before d was added: it never awoke, so no hooks).
struct DestroyHookCase {
  const char* name;
  const char* target;  // path below Root of the object destroyed; "" for Root itself
  bool component;      // destroy only the target's first component, not the object
  bool deferred;       // Destroy (at the end of the frame) rather than DestroyImmediate
  Journal hooks;       // the OnDisable and OnDestroy calls, in order
};
QV_PRINT_CASE(DestroyHookCase, c.name)

class DestroyHookOrder : public Lifecycle, public ::testing::WithParamInterface<DestroyHookCase> {};

// The whole tree is disabled before any of it is destroyed, each pass parent first, depth-first,
// components in the order they were added: an OnDestroy finds the rest of its tree already
// disabled. A component destroyed on its own is disabled, then destroyed, the same way.
TEST_P(DestroyHookOrder, EveryObjectIsDisabledBeforeAnyIsDestroyedParentsFirst) {
  const DestroyHookCase& c = GetParam();
  auto* root = GameObject::Create("Root");
  Add(root, "r1");
  Add(root, "r2");
  auto* mid = GameObject::Create("Mid", root);
  Add(mid, "m");
  Add(GameObject::Create("Leaf", mid), "l");
  Add(GameObject::Create("Side", root), "s")->SetEnabled(false);
  auto* dormant = GameObject::Create("Dormant", root);
  dormant->SetActive(false);
  Add(dormant, "d");
  Step();
  Take();
  GameObject* go = *c.target ? root->Find(c.target) : root;
  ASSERT_NE(go, nullptr);
  engine::Object* target = go;
  if (c.component) target = go->GetComponent<Recorder>();
  if (c.deferred) {
    engine::Destroy(target);
    Step();
  } else {
    engine::DestroyImmediate(target);
  }
  Journal hooks;
  for (const auto& entry : Take()) {
    if (entry.ends_with(".OnDisable") || entry.ends_with(".OnDestroy")) hooks.push_back(entry);
  }
  EXPECT_EQ(hooks, c.hooks);
}

const Journal kWholeTree{"r1.OnDisable", "r2.OnDisable", "m.OnDisable", "l.OnDisable", "r1.OnDestroy",
                         "r2.OnDestroy", "m.OnDestroy",  "l.OnDestroy", "s.OnDestroy"};
const Journal kMidAndLeaf{"m.OnDisable", "l.OnDisable", "m.OnDestroy", "l.OnDestroy"};
const Journal kMidOnly{"m.OnDisable", "m.OnDestroy"};

INSTANTIATE_TEST_SUITE_P(
    Table, DestroyHookOrder,
    ::testing::Values(DestroyHookCase{"DestroyImmediateRoot", "", false, false, kWholeTree},
                      DestroyHookCase{"DestroyRoot", "", false, true, kWholeTree},
                      DestroyHookCase{"DestroyImmediateMid", "Mid", false, false, kMidAndLeaf},
                      DestroyHookCase{"DestroyMid", "Mid", false, true, kMidAndLeaf},
                      DestroyHookCase{"DestroyImmediateComponent", "Mid", true, false, kMidOnly},
                      DestroyHookCase{"DestroyComponent", "Mid", true, true, kMidOnly}),
    testing_support::CaseName());

TEST(Hierarchy, SiblingOrderAndLookups) {
  engine::Engine e;
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("A", root);
  auto* b = GameObject::Create("B", root);
  auto* c = GameObject::Create("C", root);
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), c);
  EXPECT_EQ(root->GetChild(1), a);
  EXPECT_EQ(b->GetSiblingIndex(), 2);
  EXPECT_EQ(root->GetChild(3), nullptr);
  EXPECT_EQ(root->GetChild(-1), nullptr);
  c->SetAsLastSibling();
  EXPECT_EQ(root->GetChild(2), c);
  a->SetSiblingIndex(99);
  EXPECT_EQ(root->GetChild(2), a);
  auto* deep = GameObject::Create("Deep", b);
  EXPECT_EQ(root->Find("B/Deep"), deep);
  EXPECT_EQ(root->Find("B/Nope"), nullptr);
  EXPECT_EQ(deep->Path(), "Root/B/Deep");
  deep->SetActive(false);
  EXPECT_EQ(e.FindGameObject("Deep"), nullptr) << "finding by name sees active objects only";
  EXPECT_EQ(e.FindGameObject("Root/B"), b);
  root->SetParent(deep);
  EXPECT_EQ(root->parent(), nullptr) << "an object cannot move under its own descendant";
}

TEST(Hierarchy, ComponentLookupIsDepthFirstSubclassAwareAndHonoursInactive) {
  struct Base : engine::Behaviour {};
  struct Derived : Base {};
  engine::Engine e;
  auto* root = GameObject::Create("Root");
  auto* first = GameObject::Create("First", root);
  auto* deep = GameObject::Create("Deep", first);
  auto* second = GameObject::Create("Second", root);
  auto* inDeep = deep->AddComponent<Derived>();
  auto* inSecond = second->AddComponent<Base>();
  EXPECT_EQ(root->GetComponentInChildren<Base>(), inDeep) << "depth-first: First/Deep before Second";
  EXPECT_EQ(root->GetComponentsInChildren<Base>().size(), 2u);
  EXPECT_EQ(root->GetComponentInChildren<Derived>(), inDeep);
  first->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Base>(), inSecond);
  EXPECT_EQ(root->GetComponentInChildren<Base>(true), inDeep);
  EXPECT_EQ(deep->GetComponentInParent<Base>(true), inDeep);
  EXPECT_EQ(e.FindObjectOfType<Derived>(), nullptr);
  EXPECT_EQ(e.FindObjectOfType<Derived>(true), inDeep);
  EXPECT_EQ(e.FindObjectsOfType<Base>().size(), 1u);
}

TEST(Hierarchy, MessagesTravelUpToAncestors) {
  struct Listener : engine::Behaviour {
    std::vector<std::string> heard;
    void OnMessage(std::string_view m, const std::any& v) override {
      heard.push_back(std::string(m) + ":" + std::any_cast<std::string>(v));
    }
  };
  engine::Engine e;
  auto* city = GameObject::Create("City");
  auto* zone = GameObject::Create("Zone", city);
  auto* building = GameObject::Create("Building", zone);
  auto* top = city->AddComponent<Listener>();
  auto* mid = zone->AddComponent<Listener>();
  auto* below = GameObject::Create("Below", building)->AddComponent<Listener>();
  building->SendMessageUpwards("BuildingClick", std::string("b1"));
  EXPECT_EQ(top->heard, (std::vector<std::string>{"BuildingClick:b1"}));
  EXPECT_EQ(mid->heard, top->heard);
  EXPECT_TRUE(below->heard.empty());
}

TEST(Hierarchy, WorldPositionComposesThroughParents) {
  engine::Engine e;
  auto* parent = GameObject::Create("P");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  auto* child = GameObject::Create("C", parent);
  child->transform().SetLocalPosition({1, 0, 0});
  const auto p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  child->transform().SetPosition({0, 0, 0});
  const auto back = child->transform().position();
  EXPECT_NEAR(back.x, 0, 1e-4);
  EXPECT_NEAR(back.y, 0, 1e-4);
  child->SetParent(nullptr, true);
  EXPECT_NEAR(child->transform().position().x, 0, 1e-4);
}

}  // namespace
