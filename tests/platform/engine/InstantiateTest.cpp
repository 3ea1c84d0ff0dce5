#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using engine::Ref;
using testing_support::EngineTest;

struct Health : engine::Behaviour {
  int hp = 10;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

// Holds references into its own tree and out of it.
struct Wiring : engine::Behaviour {
  Ref<GameObject> label;
  Ref<Health> health;
  Ref<GameObject> outside;
  std::vector<Ref<GameObject>> many;
  std::function<GameObject*()> callback;
  int seenHealthInAwake = -1;
  void Awake() override { seenHealthInAwake = health ? health->hp : -1; }
};

using Instantiation = EngineTest;

TEST_F(Instantiation, CopiesStateAndRemapsInnerReferences) {
  auto* outside = GameObject::Create("Outside");
  auto* root = GameObject::Create("Unit");
  auto* label = GameObject::Create("Label", root);
  auto* body = GameObject::Create("Body", root);
  body->SetActive(false);
  auto* health = body->AddComponent<Health>();
  health->hp = 42;
  auto* wiring = root->AddComponent<Wiring>();
  wiring->label = label;
  wiring->health = health;
  wiring->outside = outside;
  wiring->many = {label, outside};
  Ref<GameObject> captured(label);
  wiring->callback = [captured] { return captured.Get(); };

  GameObject* copy = engine::Instantiate(root);
  ASSERT_NE(copy, nullptr);
  auto* copyWiring = copy->GetComponent<Wiring>();
  ASSERT_NE(copyWiring, nullptr);
  EXPECT_EQ(copyWiring->label.Get(), copy->Find("Label"));
  EXPECT_EQ(copyWiring->health.Get(), copy->Find("Body")->GetComponent<Health>());
  EXPECT_EQ(copyWiring->health->hp, 42);
  EXPECT_EQ(copyWiring->outside.Get(), outside);
  EXPECT_EQ(copyWiring->many[0].Get(), copy->Find("Label"));
  EXPECT_EQ(copyWiring->many[1].Get(), outside);
  EXPECT_EQ(copyWiring->callback(), copy->Find("Label"));
  EXPECT_FALSE(copy->Find("Body")->activeSelf());
  EXPECT_EQ(wiring->label.Get(), label) << "the original is untouched";
}

TEST_F(Instantiation, AwakeRunsAfterTheWholeCopyExists) {
  auto* tmpl = GameObject::CreateTemplate("UnitTemplate");
  auto* wiring = tmpl->AddComponent<Wiring>();
  auto* health = GameObject::Create("Body", tmpl)->AddComponent<Health>();
  health->hp = 7;
  wiring->health = health;
  EXPECT_EQ(health->awakes, 0) << "templates never run hooks";
  engine::Resources::Register("Units/Unit", tmpl);

  auto* parent = GameObject::Create("Parent");
  GameObject* copy = engine::Instantiate(engine::Resources::Load("Units/Unit"), {1, 2, 0}, {0, 0, 0}, parent);
  auto* copyWiring = copy->GetComponent<Wiring>();
  EXPECT_EQ(copyWiring->seenHealthInAwake, 7);
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_EQ(copy->transform().position(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(copy->Find("Body")->GetComponent<Health>()->awakes, 1);
  EXPECT_FALSE(copy->isTemplate());
  EXPECT_TRUE(copy->activeInHierarchy());
}

TEST_F(Instantiation, TemplatesSurviveSceneLoads) {
  engine().RegisterScene("S", [](engine::Scene&) {});
  engine::Resources::Register("UI/MessageBox", [] {
    auto* t = GameObject::CreateTemplate("MessageBox");
    t->AddComponent<Health>()->hp = 3;
    return t;
  });
  ASSERT_NE(engine::Resources::Load("UI/MessageBox"), nullptr);
  engine().LoadScene("S");
  Step();
  auto* loaded = engine::Resources::Load<Health>("UI/MessageBox");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->hp, 3);
  EXPECT_EQ(engine::Resources::Load("UI/Missing"), nullptr);
  EXPECT_TRUE(LogContains("Resources: nothing at \"UI/Missing\""));
}

TEST_F(Instantiation, ComponentFormAnswersTheCopiedComponent) {
  auto* root = GameObject::Create("A");
  root->AddComponent<Health>()->hp = 1;
  auto* second = root->AddComponent<Health>();
  second->hp = 2;
  Health* copy = engine::Instantiate(second);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->hp, 2);
  EXPECT_NE(copy->gameObject(), root);
}

}  // namespace
