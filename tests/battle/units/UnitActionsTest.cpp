// What the unit views play for the director and the skill actions: the attack, the skill and
// the ultimate (one and the same), the buff, the hit part of an effect, the mega impact's
// moved hit, the aura, and the rules that keep the replay safe: an empty slot does nothing,
// and nothing runs on a unit that is gone.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ui/DamageText.h"
#include "battle/ui/HealthBar.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/battle/BattleFieldFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RigFixtures.h"
#include "tests/support/SkillFixtures.h"

namespace {

using engine::Vector3;
using testing_support::BattleField;
using testing_support::RigClip;

constexpr std::int64_t kMs = 1'000'000;

enum class Kind { Dragon, DragonEnemy, Monster };

// One unit of any kind, reached through the operations the three share.
struct AnyUnit {
  // Exactly one of the three pointers is expected to be set. Visit tries dragon, then enemy, and
  // then dereferences monster without a check, so an AnyUnit with none set must not be used.
  Dragon* dragon = nullptr;
  DragonEnemy* enemy = nullptr;
  Monster* monster = nullptr;

  // The callable is instantiated for all three unit types, so its body has to compile for each and
  // return the same type from each, or decltype(auto) can't settle on one.
  template <class F>
  decltype(auto) Visit(F&& f) const {
    if (dragon != nullptr) return f(*dragon);
    if (enemy != nullptr) return f(*enemy);
    return f(*monster);
  }
  engine::GameObject* gameObject() const {
    return Visit([](auto& view) { return view.gameObject(); });
  }
  std::string Clip() const {
    if (monster != nullptr) return RigClip(monster->CreepBodyManager());
    return RigClip(dragon != nullptr ? dragon->DragonBodyManager() : enemy->DragonBodyManager());
  }
  // This moves the rig from outside the unit, which lets a test change the layer between the call
  // of an action and its delayed effect.
  void SetRigLayer(const std::string& layer, int order) const {
    if (monster != nullptr) {
      monster->CreepBodyManager()->SetLayer(layer);
      monster->CreepBodyManager()->SetLayerOrder(order);
    } else {
      DragonBodyManager* rig = dragon != nullptr ? dragon->DragonBodyManager() : enemy->DragonBodyManager();
      rig->SetLayer(layer);
      rig->SetLayerOrder(order);
    }
  }
};

// The text becomes part of the test names, so it has to stay free of spaces and punctuation, which
// gtest refuses in parameter names.
const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Dragon:
      return "Dragon";
    case Kind::DragonEnemy:
      return "DragonEnemy";
    case Kind::Monster:
      return "Monster";
  }
  return "";
}

class UnitActions : public BattleField {
 protected:
  // Only the member for the asked kind is named in the braces; the other two keep their null
  // default, which is what Visit relies on.
  AnyUnit Add(Kind kind, const testing_support::UnitSpec& spec = {.pos = "2"}) {
    switch (kind) {
      case Kind::Dragon:
        return {.dragon = AddDragon(spec)};
      case Kind::DragonEnemy:
        return {.enemy = AddDragonEnemy(spec)};
      case Kind::Monster:
        return {.monster = AddMonster(spec)};
    }
    return {};
  }
  // An effect whose back half casts for 2 s (cast point 1.75 s in) and hits, started.
  SkillManager* Effect() {
    SkillManager* effect = testing_support::BuildSkillEffect({.back = {{"Spell_B", 2.0f}, {"Hit_B", 0.5f}},
                                                              .front = {{"Hit_F", 0.5f}},
                                                              .secondFront = std::nullopt});
    Step();
    return effect;
  }
  static const engine::MeshRenderer* BackRenderer(const SkillManager* effect) {
    return testing_support::RendererOf(testing_support::BackSkeleton(*effect));
  }
  static std::string BackClip(const SkillManager* effect) {
    return testing_support::ClipOnTrack1(testing_support::BackSkeleton(*effect));
  }
  // The callbacks handed to the units add to this number, so it shows both that a callback ran and
  // that it didn't run twice.
  int completions = 0;
};

// ---- skill and ultimate ----

struct SkillCase {
  std::string name;
  Kind kind;
  bool ultimate;
  bool magicShot;
};
QV_PRINT_CASE(SkillCase, c.name)

std::vector<SkillCase> SkillCases() {
  // Three kinds, two calls and two shot flags give 12 cases, with names such as
  // DragonEnemyUltimateMagicShot.
  std::vector<SkillCase> cases;
  for (Kind kind : {Kind::Dragon, Kind::DragonEnemy, Kind::Monster}) {
    for (bool ultimate : {false, true}) {
      for (bool magicShot : {true, false}) {
        cases.push_back({std::string(KindName(kind)) + (ultimate ? "Ultimate" : "Skill") +
                             (magicShot ? "MagicShot" : "Other"),
                         kind, ultimate, magicShot});
      }
    }
  }
  return cases;
}

class UnitSkills : public UnitActions, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(UnitSkills, SkillAndUltimateCastInTheLayerTheRigHasATenthOfBattleTimeLater) {
  const SkillCase& c = GetParam();
  AnyUnit unit = Add(c.kind);
  SkillManager* effect = Effect();
  // The effect has to be in the unit's slot before the action is called, as the action itself is
  // given just a name, a flag and a callback.
  unit.Visit([&](auto& view) { view.SetSkillManager(effect); });
  unit.Visit([&](auto& view) {
    auto done = [this] { ++completions; };
    if (c.ultimate) {
      view.Ultimate("dr_FR_Seal_Shot", c.magicShot, done);
    } else {
      view.Skill("dr_FR_Seal_Shot", c.magicShot, done);
    }
  });
  // The flag picks the clip, not the method: Ultimate with magicShot true plays "Skill", and Skill
  // with false plays "Ultimate".
  EXPECT_EQ(unit.Clip(), c.magicShot ? "Skill" : "Ultimate");
  EXPECT_EQ(BackClip(effect), "");
  // The change comes after the call and before the cast. If the unit took the layer when the skill
  // was called, the effect would be drawn in the old one, and the two renderer checks below would
  // fail.
  unit.SetRigLayer("VictimLayer", 100);  // the unit steps into a victim's layer meanwhile

  StepFrames(FramesToReach(100 * kMs, kStepFrameNs) - 1, kStepFrameNs);
  EXPECT_EQ(BackClip(effect), "") << "not cast yet";
  Step();
  EXPECT_EQ(BackClip(effect), "Spell_B");
  EXPECT_EQ(BackRenderer(effect)->sortingLayerName(), "VictimLayer");
  // The rig was put at order 100, so the back half must be at 100 - 1 = 99.
  EXPECT_EQ(BackRenderer(effect)->sortingOrder(), 99) << "just below the rig";

  // The delay of 100 ms and the cast point 1750 ms into the effect add up to 1850 ms after the
  // call.
  const int castPoint = FramesToReach(1'850 * kMs, kStepFrameNs);
  // The frames up to 100 ms have been run already and are taken off. One more is held back so that
  // the next Step is the frame that reaches the cast point.
  StepFrames(castPoint - FramesToReach(100 * kMs, kStepFrameNs) - 1, kStepFrameNs);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1) << "at the effect's cast point";
}

INSTANTIATE_TEST_SUITE_P(Table, UnitSkills, ::testing::ValuesIn(SkillCases()), testing_support::CaseName());

// ---- the other actions, per kind ----

class UnitKinds : public UnitActions, public ::testing::WithParamInterface<Kind> {};

// The parameter is a bare enum with no name field for CaseName to use, so this suite brings its
// own naming function.
std::string KindCaseName(const ::testing::TestParamInfo<Kind>& info) {
  return KindName(info.param);
}

TEST_P(UnitKinds, AttackReportsWhenTheRigsClipHasPlayed) {
  AnyUnit unit = Add(GetParam());
  unit.Visit([&](auto& view) { view.Attack([this] { ++completions; }); });
  EXPECT_EQ(unit.Clip(), "Attack");
  // Creeps and dragon bodies have attack clips of their own length, and the callback must follow
  // the clip of the rig in use, not a fixed time.
  const float clip =
      GetParam() == Kind::Monster ? testing_support::kCreepClips.attack : testing_support::kBodyClips.attack;
  const int frames = FramesToReach(static_cast<std::int64_t>(clip * 1e9), kStepFrameNs);
  StepFrames(frames - 1, kStepFrameNs);
  EXPECT_EQ(completions, 0);
  Step();
  EXPECT_EQ(completions, 1);
}

TEST_P(UnitKinds, BuffShowsTheEffectAndCastsItATenthLater) {
  AnyUnit unit = Add(GetParam());
  SkillManager* effect = Effect();
  // The effect is hidden and moved off the origin first, so that showing it is visibly the work of
  // Buff, and so is the move to zero for a monster. The two dragon kinds must leave the position
  // at (3, 2, 0).
  effect->gameObject()->SetActive(false);
  effect->gameObject()->transform().SetLocalPosition({3, 2, 0});
  unit.Visit([&](auto& view) {
    view.SetSkillManager(effect);
    view.Buff("Upgrade Booster", [this] { ++completions; });
  });
  EXPECT_EQ(unit.Clip(), "Buff");
  EXPECT_TRUE(effect->gameObject()->activeSelf());
  EXPECT_EQ(effect->gameObject()->transform().localPosition(),
            GetParam() == Kind::Monster ? Vector3::zero() : Vector3(3, 2, 0))
      << "a monster's buff stands on the monster";
  Step();  // the shown effect's first frame
  RunFor(0.1);
  EXPECT_EQ(BackClip(effect), "Spell_B");
  // The tenth has passed already, so the remaining wait is the cast point alone.
  RunFor(1.75);
  EXPECT_EQ(completions, 1);
}

TEST_P(UnitKinds, EndOfSkillNeverRunsItsCallback) {
  AnyUnit unit = Add(GetParam());
  // The callback is accepted and dropped. A caller that waits on EndOfSkill to go on would wait
  // for good, so completion has to come from the action's own callback.
  unit.Visit([&](auto& view) { view.EndOfSkill([this] { ++completions; }); });
  RunFor(5.0);
  EXPECT_EQ(completions, 0);
}

TEST_P(UnitKinds, ShowBuffEffectPlaysTheHitPartATenthLaterInTheRigsLayer) {
  AnyUnit unit = Add(GetParam());
  SkillManager* effect = Effect();
  unit.Visit([&](auto& view) {
    view.SetSkillManager(effect);
    view.ShowBuffEffect();
  });
  // One frame short of 100 ms the hit must not have started; the Step that follows is the frame on
  // which it does.
  StepFrames(FramesToReach(100 * kMs, kStepFrameNs) - 1, kStepFrameNs);
  EXPECT_EQ(BackClip(effect), "");
  Step();
  EXPECT_EQ(BackClip(effect), "Hit_B");
  EXPECT_EQ(BackRenderer(effect)->sortingLayerName(), "CenterLayer");
}

TEST_P(UnitKinds, AnEmptySlotDoesNothing) {
  // The unit exists but has no rig, which is how an empty slot looks to the code that drives the
  // replay.
  AnyUnit unit = Add(GetParam(), {.pos = "1", .withRig = false});
  HealthBar* bar = AddHealthBar();
  DamageText* text = AddDamageText();
  SkillManager* effect = Effect();
  unit.Visit([&](auto& view) {
    view.SetSkillManager(effect);
    view.SetHealthBar(bar);
    view.SetDamageText(text);
    view.Attack([this] { ++completions; });
    // This name would move the effect of a unit that has a rig, so the check for an unmoved
    // position below has something to catch.
    view.Skill("megaimpact", true, [this] { ++completions; });
    view.Buff("Upgrade Booster", [this] { ++completions; });
    view.ShowBuffEffect();
    view.TakeDamageAffection("dr_megaimpact");
    view.TakeDamage(0);
    view.UpdateHpBonusBar(100);
    view.ShowDamageText("10");
    view.Hide();
  });
  RunFor(3.0);
  EXPECT_FALSE(bar->IsHaveTarget()) << "the bar stays free for a unit that has a rig";
  EXPECT_FALSE(text->IsHaveTarget());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(BackClip(effect), "");
  EXPECT_EQ(effect->gameObject()->transform().position(), Vector3::zero());
  // Hide was called too, yet the object stays active: without a rig even that call changes
  // nothing.
  EXPECT_TRUE(unit.gameObject()->activeSelf());
  // The bonus of 100 must not be added to a unit that isn't there.
  EXPECT_EQ(unit.Visit([](auto& view) { return view.CurrentHP(); }), 0);
}

TEST_P(UnitKinds, NothingRunsOnAUnitThatIsGone) {
  AnyUnit unit = Add(GetParam());
  SkillManager* effect = Effect();
  unit.Visit([&](auto& view) {
    view.SetSkillManager(effect);
    view.Skill("dr_FR_Seal_Shot", true, [this] { ++completions; });
    view.TakeDamageAffection("dr_FR_Seal_Shot");
    view.TakeDamage(0);
  });
  // The unit goes while its delayed cast and hit are still waiting. They must be dropped with it,
  // since running them would touch a destroyed object; the effect is a separate object and can
  // still be read.
  engine::Destroy(unit.gameObject());
  RunFor(3.0);
  EXPECT_EQ(BackClip(effect), "") << "the steps went with the unit";
  EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, UnitKinds, ::testing::Values(Kind::Dragon, Kind::DragonEnemy, Kind::Monster),
                         KindCaseName);

// ---- the mega impact's hit ----

struct ImpactCase {
  const char* name;
  Kind kind;
  const char* skillName;
  float x;  // the effect's world x after the call, from 1
};
QV_PRINT_CASE(ImpactCase, c.name)

class UnitImpacts : public UnitActions, public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(UnitImpacts, OnlyTheLowerCaseNameMovesTheHitAlongXAndFlat) {
  const ImpactCase& c = GetParam();
  AnyUnit unit = Add(c.kind);
  SkillManager* effect = Effect();
  unit.Visit([&](auto& view) { view.SetSkillManager(effect); });
  // The angle is read after SetSkillManager, because giving the effect to an enemy is what turns
  // it.
  const Vector3 turned = effect->gameObject()->transform().eulerAngles();
  // Starting at z = 3 makes the flattening visible: a moved hit ends at z 0, an unmoved one keeps
  // 3.
  effect->gameObject()->transform().SetPosition({1, 2, 3});
  unit.Visit([&](auto& view) { view.TakeDamageAffection(c.skillName); });
  // An expected x of 1 means that the effect stays put, so a case for a moved hit must never use 1
  // as its target.
  const bool moved = c.x != 1;
  EXPECT_EQ(effect->gameObject()->transform().position(), (Vector3{c.x, 2, moved ? 0.0f : 3.0f}));
  if (c.kind == Kind::DragonEnemy) {
    EXPECT_EQ(turned, (Vector3{0, 180, 0})) << "an enemy's effect is turned to face the player";
    // Moving the hit also undoes the enemy's half turn, while a name that doesn't match leaves the
    // 180 degrees as they were.
    EXPECT_EQ(effect->gameObject()->transform().eulerAngles(), moved ? Vector3::zero() : turned);
  }
  RunFor(0.1);
  EXPECT_EQ(BackClip(effect), "Hit_B") << "the hit part plays either way";
}

// The name may sit anywhere in the skill's text, as in "cr_megaimpact_2", but the letter case must
// match. From x = 1 a dragon's hit goes to -3.5, and an enemy's or a monster's to 5.5, which is
// 4.5 to either side.
INSTANTIATE_TEST_SUITE_P(
    Table, UnitImpacts,
    ::testing::Values(ImpactCase{"DragonLowerCase", Kind::Dragon, "dr_FR_megaimpact", -3.5f},
                      ImpactCase{"DragonMixedCase", Kind::Dragon, "dr_FR_MegaImpact", 1},
                      ImpactCase{"EnemyLowerCase", Kind::DragonEnemy, "megaimpact", 5.5f},
                      ImpactCase{"EnemyMixedCase", Kind::DragonEnemy, "Mega Impact", 1},
                      ImpactCase{"MonsterLowerCase", Kind::Monster, "cr_megaimpact_2", 5.5f},
                      ImpactCase{"MonsterOtherSkill", Kind::Monster, "cr_seal_shot", 1}),
    testing_support::CaseName());

// ---- the aura ----

using UnitAura = UnitActions;

TEST_F(UnitAura, GrowsOnTheSelectedDragonAndShrinksOnTheOthers) {
  Dragon* selected = AddDragon({.id = "Dragon-7"});
  DragonEnemy* enemy = AddDragonEnemy({.id = "e-1"});
  engine::GameObject* auraA = engine::GameObject::Create("AuraA");
  engine::GameObject* auraB = engine::GameObject::Create("AuraB");
  selected->SetAura(auraA);
  enemy->SetAura(auraB);
  EXPECT_EQ(auraA->transform().localScale(), Vector3::one() * 1.5f);
  // The selection is another Dragon object whose id differs only in its capital letter, so the
  // match must come from the id and not from the pointer.
  selected->SetAuraSelected(AddDragon({.id = "dragon-7"}));
  // The ids "e-1" and "Dragon-7" differ, so this aura takes the other path and shrinks from 1.5 to
  // 1.
  enemy->SetAuraSelected(selected);
  StepFrames(FramesToReach(200 * kMs, kStepFrameNs), kStepFrameNs);
  EXPECT_FLOAT_EQ(auraB->transform().localScale().x, 1) << "back to 1 over 0.2 s";
  // Only the frames between 200 and 300 ms are added here; the growth to 2 takes 0.3 s from the
  // same start, longer than the shrink.
  StepFrames(FramesToReach(300 * kMs, kStepFrameNs) - FramesToReach(200 * kMs, kStepFrameNs), kStepFrameNs);
  EXPECT_FLOAT_EQ(auraA->transform().localScale().x, 2) << "ids match as lower-case text";
}

}  // namespace
