/*
 * Lists tagged effect templates with the loader, has the catalogue create effects on a target
 * unit, and reads them back by the target's id. The template is chosen by a containing name first
 * and by the kind of skill when no name fits. Unlike dragon rigs, effects are not limited to one
 * per id, and lookups answer with the oldest.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/assets/LoadSkill.h"
#include "frame/rigs/SkillManager.h"
#include "frame/startup/LoadManager.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SkillFixtures.h"

namespace {
using engine::GameObject;

class SkillCatalogue : public testing_support::EngineTest {
 protected:
  void Downloaded(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      testing_support::SkillEffectClips clips;
      clips.name = name;
      GameObject* effect = testing_support::BuildSkillEffect(clips, true)->gameObject();
      effect->SetTag(name);
      // The template itself stays switched off; the copy made from it must be active, which the
      // placement test checks.
      effect->SetActive(false);
      LoadManager::Instance()->ListSkill.emplace_back(effect);
    }
  }
  LoadSkill& catalogue() { return *LoadSkill::Instance(); }
  GameObject* Unit(const std::string& name) { return GameObject::Create(name); }
};

TEST_F(SkillCatalogue, TakesTheLastTemplateContainingTheSkillNameIgnoringCase) {
  // dr_x_Fire_Ball becomes DragonFireBall: the first part gives Dragon, the second is dropped and
  // the rest are joined. The first two templates contain that name ignoring case and the later one
  // wins, while DemonFireBall does not match at all.
  Downloaded({"dragonfireball", "DragonFireBallBig", "DemonFireBall"});
  GameObject* unit = Unit("Unit");
  catalogue().GenSkillBasedOnBoSymbol("dr_x_Fire_Ball", SkillType::Buff, unit, "u1");
  SkillManager* effect = catalogue().GetSkillByTargetID("u1");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->gameObject()->tag(), "DragonFireBallBig");
  EXPECT_EQ(effect->gameObject()->name(), "DragonFireBall");
}

// No template contains DemonIce, so a buff takes the first and the attack kinds take the third.
// The list of four shows that it is the third and not the last; with only two templates an attack
// falls back to the first.
TEST_F(SkillCatalogue, WithoutAMatchTheKindChoosesTheTemplate) {
  struct Case {
    SkillType kind;
    std::vector<std::string> templates;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {SkillType::Buff, {"A", "B", "C"}, "A"},
      {SkillType::AttackDamage, {"A", "B", "C"}, "C"},
      {SkillType::AttackDebuff, {"A", "B", "C", "D"}, "C"},
      {SkillType::AttackDamage, {"A", "B"}, "A"},  // a list too short for the third
  };
  int id = 0;
  for (const Case& c : cases) {
    LoadManager::Instance()->ListSkill.clear();
    Downloaded(c.templates);
    const std::string unit = "u" + std::to_string(id++);
    catalogue().GenSkillBasedOnBoSymbol("de_x_Ice", c.kind, Unit(unit), unit);
    ASSERT_NE(catalogue().GetSkillByTargetID(unit), nullptr);
    EXPECT_EQ(catalogue().GetSkillByTargetID(unit)->gameObject()->tag(), c.expected);
  }
}

TEST_F(SkillCatalogue, EffectSitsOnTheUnitsOriginWithTheIdentityRotationInTheWorld) {
  Downloaded({"DemonIce"});
  GameObject* unit = Unit("Unit");
  // The unit is moved and turned so that the two checks differ: a zero local position puts the
  // effect on the unit, while a zero world angle means its local rotation cancels the unit's 90
  // degrees.
  unit->transform().SetPosition({3, 4, 0});
  unit->transform().SetLocalEulerAngles({0, 0, 90});
  catalogue().GenSkillBasedOnBoSymbol("de_x_Ice", SkillType::AttackDamage, unit, "u1");
  SkillManager* effect = catalogue().GetSkillByTargetID("u1");
  ASSERT_NE(effect, nullptr);
  GameObject* copy = effect->gameObject();
  EXPECT_EQ(copy->parent(), unit);
  EXPECT_EQ(copy->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_NEAR(copy->transform().eulerAngles().z, 0.0f, 1e-4f);
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(effect->TargetID(), "u1");
  EXPECT_EQ(copy->name(), "DemonIce");
}

TEST_F(SkillCatalogue, EveryCallAddsAnEffectAndTheOldestOfAnIdAnswers) {
  Downloaded({"DemonIce", "DragonFire"});
  GameObject* unit = Unit("Unit");
  catalogue().GenSkillBasedOnBoSymbol("de_x_Ice", SkillType::Buff, unit, "u1");
  catalogue().GenSkillBasedOnBoSymbol("dr_x_Fire", SkillType::AttackDamage, unit, "u1");
  ASSERT_EQ(catalogue().ListSkillLoaded().size(), 2u);
  // Both effects stay in the list under u1, and the search stops at the earlier one.
  EXPECT_EQ(catalogue().GetSkillByTargetID("u1"), catalogue().Skill[0].Get());
  EXPECT_EQ(catalogue().GetSkillByTargetID("u1")->gameObject()->tag(), "DemonIce");
  EXPECT_EQ(catalogue().GetSkillByTargetID("u2"), nullptr);
  EXPECT_EQ(catalogue().GetSkillNameBasedOnBoSymbol("dr_x_Fire"), "DragonFire");
}

TEST_F(SkillCatalogue, NoTemplatesOrNoTargetMakesNothing) {
  catalogue().GenSkillBasedOnBoSymbol("de_x_Ice", SkillType::Buff, Unit("Unit"), "u1");
  EXPECT_TRUE(catalogue().Skill.empty());
  EXPECT_TRUE(LogContains("No skill effect for de_x_Ice"));
  // With a matching template now present, the missing target is the only reason left for making
  // nothing.
  Downloaded({"DemonIce"});
  catalogue().GenSkillBasedOnBoSymbol("de_x_Ice", SkillType::Buff, nullptr, "u1");
  EXPECT_TRUE(catalogue().Skill.empty());
}

}  // namespace
