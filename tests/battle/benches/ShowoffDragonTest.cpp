/*
 * Drives the ShowoffDragon bench with digit keys, which change the dragon's rarity or cast an
 * effect, and with buttons, which play whole skills. Key tests judge the result by the part meshes
 * that are enabled, the number of plays on the cast effect and the bench's flags. Button tests
 * check the dragon's clip and the effects' layers within the press, then count frames until the
 * hit. The last test clears references on the live bench and presses on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/benches/ShowoffDragon.h"
#include "frame/rigs/AnimBodyPart.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/engine/MeshRenderer.h"
#include "tests/battle/benches/BenchFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using bench_testing::BenchFixture;

// The accessors fetch the bench and its dragon anew on each call. dragon() dereferences m_dragon,
// so it must not be called once a test has cleared that field.
class ShowoffDragonBench : public BenchFixture {
 protected:
  ShowoffDragonBench() : BenchFixture(scenes::dev::kShowoffDragon) {}

  ShowoffDragon& bench() { return *engine::FindObjectOfType<ShowoffDragon>(); }
  DragonBodyManager& dragon() { return *bench().m_dragon; }

  // The name must be one KeyCodeFromName knows, since its result is dereferenced unchecked. The
  // Step gives the bench a frame in which to see the key, so each call counts as one separate
  // press.
  void PressKey(const std::string& key) {
    engine::Input::FeedKeyDown(*engine::KeyCodeFromName(key));
    Step();
  }

  // The rarities whose part objects are drawn now, each once, in the order of the template.
  std::vector<std::string> DrawnRarities() {
    std::vector<std::string> rarities;
    // The outer loop runs over rarities and not over parts, which fixes the order of the result
    // and lists a rarity once however many of its parts are drawn. Common is not in the list, so a
    // plain Common dragon gives an empty result.
    for (const char* rarity : {"Uncommon", "Rare", "Epic", "Legendary", "Mythical"}) {
      bool drawn = false;
      for (const auto* part : dragon().gameObject()->GetComponentsInChildren<AnimBodyPart>(true)) {
        const std::string& name = part->gameObject()->name();
        // The rarity is recognised by its name after an underscore anywhere in the object's name.
        // The object's mesh must also be enabled: a part that exists but is switched off does not
        // count.
        if (name.find(std::string("_") + rarity) != std::string::npos && part->Mesh()->enabled())
          drawn = true;
      }
      if (drawn) rarities.emplace_back(rarity);
    }
    return rarities;
  }
};

TEST_F(ShowoffDragonBench, StartsWithTheCommonDragonShownAtOrderFour) {
  EXPECT_TRUE(dragon().gameObject()->activeSelf());
  EXPECT_TRUE(dragon().m_body->Mesh()->enabled());
  EXPECT_EQ(dragon().GetCurrentLayerOrder(), ShowoffDragon::kLayerOrder);
  EXPECT_EQ(DrawnRarities(), std::vector<std::string>{});
}

// The presses run in order, and the expectations describe the state after the last one.
struct KeyCase {
  const char* name;
  std::vector<std::string> keys;
  std::vector<std::string> drawn;  // the rarities drawn afterwards
  int rockCastleCasts;             // casts of the RockCastle effect
};
QV_PRINT_CASE(KeyCase, c.name)

class ShowoffDragonKeys : public ShowoffDragonBench, public ::testing::WithParamInterface<KeyCase> {};

// Both results are read once, after the whole sequence. A rarity that was shown on the way and
// then replaced must therefore be gone from the list.
TEST_P(ShowoffDragonKeys, EachRarityLoadsOnceAndZeroCastsEveryPress) {
  for (const std::string& key : GetParam().keys) PressKey(key);
  EXPECT_EQ(DrawnRarities(), GetParam().drawn);
  // Counts how often the cast effect was started, not whether it is playing now. Three presses of
  // "0" a frame apart must give 3, even though the earlier casts have had no time to finish.
  EXPECT_EQ(testing_support::PlaysOnTrack1(testing_support::BackSkeleton(*bench().castingRockCastle)),
            GetParam().rockCastleCasts);
  EXPECT_FALSE(bench().isSkill);
}

// The rows that repeat a rarity key put another rarity in between. With "3", "5", "3", a second
// load of Epic would take the place of Mythical, so the final list shows that the last press did
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Presses, ShowoffDragonKeys,
    ::testing::Values(KeyCase{"OneLoadsUncommon", {"1"}, {"Uncommon"}, 0},
                      // The Uncommon parts are switched off before the Rare ones are chosen.
                      KeyCase{"TwoAfterOneShowsRareAlone", {"1", "2"}, {"Rare"}, 0},
                      // The flag of "1" is never cleared: its second press changes nothing.
                      KeyCase{"OneAgainDoesNothing", {"1", "2", "1"}, {"Rare"}, 0},
                      KeyCase{"ThreeFourFiveEndOnMythical", {"3", "4", "5"}, {"Mythical"}, 0},
                      KeyCase{"EpicKeyUsedOnceOnly", {"3", "5", "3"}, {"Mythical"}, 0},
                      KeyCase{"ZeroCastsEveryPress", {"0", "0", "0"}, {}, 3},
                      KeyCase{"OtherDigitsDoNothing", {"6", "9"}, {}, 0}),
    testing_support::CaseName());

// The flags record which keys were used, not what is drawn: isUncommon stays true after "4" has
// moved the dragon on to another rarity. Keys that were not pressed leave their flags false.
TEST_F(ShowoffDragonBench, RarityFlagsStaySetOnceUsed) {
  PressKey("1");
  PressKey("4");
  EXPECT_TRUE(bench().isUncommon);
  EXPECT_TRUE(bench().isLegendary);
  EXPECT_FALSE(bench().isRare);
  EXPECT_FALSE(bench().isEpic);
  EXPECT_FALSE(bench().isMythical);
}

// As the table is built before a bench exists, the effects are named by member pointers and
// resolved on the bench of the running test.
struct SkillCase {
  const char* button;
  const char* dragonClip;
  // Effects of the scene: the cast effect and the hit effect are these fields.
  engine::Ref<SkillManager> ShowoffDragon::*casting;
  engine::Ref<SkillManager> ShowoffDragon::*affection;
  // When the hit comes: the content's back cast clip less 0.25 s, or else its front cast clip
  // less 0.5 s; 0 when the effect has no cast clip, so its cast reports at once.
  double castPoint;
};
QV_PRINT_CASE(SkillCase, c.button)

class ShowoffDragonSkills : public ShowoffDragonBench, public ::testing::WithParamInterface<SkillCase> {};

// No frame runs between the tap and the count at the end, so the count is the full time from press
// to hit.
TEST_P(ShowoffDragonSkills, AButtonPlaysItsActionCastAndThenItsHit) {
  const SkillCase& c = GetParam();
  // Both effects must be set on the bench, as they are dereferenced here before the tap.
  SkillManager& casting = *(bench().*c.casting);
  SkillManager& affection = *(bench().*c.affection);
  Tap(c.button);
  EXPECT_EQ(BodyClip(dragon()), c.dragonClip);
  // Both effects lie on the dragon's layer; the back half just below it.
  for (const SkillManager* effect : {&casting, &affection}) {
    // Both effects get their layer inside the press, including the hit effect, which may not play
    // until seconds later.
    EXPECT_EQ(BackRenderer(*effect)->sortingLayerName(), dragon().GetCurrentLayer());
    EXPECT_EQ(BackRenderer(*effect)->sortingOrder(), ShowoffDragon::kLayerOrder - 1);
  }
  // An exact comparison is fine here, since the value is the literal 0 from the table and not a
  // computed one.
  if (c.castPoint == 0) {
    // No cast clip: the completion ran inside the press.
    EXPECT_EQ(EffectClips(affection), HitClipsOf(affection));
    return;
  }
  // The cast effect must already be playing before the wait begins.
  EXPECT_NE(EffectClips(casting), "");
  // For ButtonMagicShot, 1.0 s is about 60 frames of 1/60 s. The hit must come on exactly the
  // computed frame; there is no tolerance.
  EXPECT_EQ(FramesUntilHit(affection), FramesToReach(engine::SecondsToNs(c.castPoint), kStepFrameNs));
}

using S = ShowoffDragon;
// The two rows with 0, ButtonMagicCut and ButtonThurstingStrike, take the early return in the
// test. The longest wait is 2.5 s, half the limit FramesUntilHit allows by default.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ShowoffDragonSkills,
    ::testing::Values(
        SkillCase{"ButtonMagicArmor", "Buff", &S::castingMagicArmor, &S::affectionMagicArmor, 1.75},
        SkillCase{"ButtonMagicCure", "Buff", &S::castingMagicCure, &S::affectionMagicCure, 1.5},
        SkillCase{"ButtonMagicShot", "Skill", &S::castingMagicShot, &S::affectionMagicShot, 1.0},
        SkillCase{"ButtonMagicCut", "Attack", &S::castingMagicCut, &S::affectionMagicCut, 0},
        SkillCase{"ButtonMagicMeteor", "Ultimate", &S::castingMagicMeteor, &S::affectionMagicMeteor, 2.25},
        SkillCase{"ButtonDevinity", "Buff", &S::castingDevinity, &S::affectionDevinity, 2.25},
        SkillCase{"ButtonRockCastle", "Buff", &S::castingRockCastle, &S::affectionRockCastle, 1.75},
        SkillCase{"ButtonUpgradeBooster", "Buff", &S::castingUpgradeBooster, &S::affectionUpgradeBooster,
                  1.5},
        SkillCase{"ButtonGroupHealing", "Buff", &S::castingGroupHealing, &S::affectionGroupHealing, 2.0},
        SkillCase{"ButtonStoneWave", "Ultimate", &S::castingStoneWave, &S::affectionStoneWave, 1.5},
        SkillCase{"ButtonSealingShot", "Ultimate", &S::castingSealingShot, &S::affectionSealingShot, 1.25},
        SkillCase{"ButtonMegaImpact", "Ultimate", &S::castingMegaImpact, &S::affectionMegaImpact, 2.5},
        SkillCase{"ButtonSeizeStab", "Ultimate", &S::castingSeizeStab, &S::affectionSeizeStab, 1.25},
        SkillCase{"ButtonGigaThunderball", "Ultimate", &S::castingGigaThunderball,
                  &S::affectionGigaThunderball, 2.25},
        SkillCase{"ButtonFrozenFalling", "Ultimate", &S::castingFrozenFalling, &S::affectionFrozenFalling,
                  2.25},
        SkillCase{"ButtonLeafArrows", "Ultimate", &S::castingLeafArrows, &S::affectionLeafArrows, 1.25},
        SkillCase{"ButtonThurstingStrike", "Ultimate", &S::castingThurstingStrike,
                  &S::affectionThurstingStrike, 0}),
    testing_support::CaseNameFrom<&SkillCase::button>());

// Each of the two skills loses a different half: one its cast effect, the other its hit effect.
// Neither may crash, and without the cast effect the hit must not play.
TEST_F(ShowoffDragonBench, UnsetEffectsAndDragonAreSkipped) {
  bench().castingMagicArmor = nullptr;
  bench().affectionMagicCure = nullptr;
  Tap("ButtonMagicArmor");
  Tap("ButtonMagicCure");
  // Runs past both cast points, 1.75 s and 1.5 s, so the completion that finds no hit effect is
  // reached as well.
  RunFor(3);
  EXPECT_EQ(EffectClips(*bench().affectionMagicArmor), "");
  // Cleared last, because the checks above still need a complete bench and dragon() cannot be used
  // from here on.
  bench().m_dragon = nullptr;
  PressKey("1");
  PressKey("0");
  Tap("ButtonMagicShot");
  // The flag is set even with no dragon to load parts on, so the key counts as used.
  EXPECT_TRUE(bench().isUncommon);
}

}  // namespace
