// The skill banner: which side and title each kind of caster gets, the rig preview from the
// registry once the banner has unfolded, its 1.5 s on battle time (at speed 1 and 4, at 60 fps
// and in coarse frames, standing still while paused), and a second banner over the first.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/ui/SplashImage.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"
#include "tests/battle/BattleFieldFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/RigFixtures.h"

namespace {

namespace kit = scenes::kit;
using engine::GameObject;
using engine::Vector3;
using testing_support::BattleField;

constexpr std::int64_t kMs = 1'000'000;
// The previews stand on opposite sides of the field, so a rig's position tells which side of the
// banner placed it.
constexpr Vector3 kDragonPreviewAt{-4, 1, 0};
constexpr Vector3 kMonsterPreviewAt{4, 1, 0};

// A rig can be hidden in two ways, by its object being inactive or by its mesh being disabled, so
// it counts as shown only when both are on.
bool Shown(const DragonBodyManager* rig) {
  return rig->gameObject()->activeSelf() && rig->m_body->Mesh()->enabled();
}
bool Shown(const CreepBodyManager* rig) {
  return rig->gameObject()->activeSelf() && rig->Mesh()->enabled();
}

// Builds the banner with its two sides and fills the rig registry with two player dragons, an
// enemy dragon and a creep, each under its own id. The tests show a banner through Show, which
// counts in completions how often the caller was told to continue, and then compare banner, rigs
// and count frame by frame.
class SplashImageTest : public BattleField {
 protected:
  SplashImageTest() {
    GameObject* object = kit::UiObject("SplashImage", canvas->gameObject());
    splash = object->AddComponent<SplashImage>();
    GameObject* content = kit::UiObject("Content", object);
    splash->m_splashImageContent = content;
    // The banner's own fields are passed by reference and filled by BuildSide: wings 1 and 2
    // belong to the dragon side, 3 and 4 to the monster side.
    BuildSide(content, "DragonSide", kDragonPreviewAt, splash->m_dragonContent, splash->m_avatarDragonFrame,
              splash->m_wing1, splash->m_wing2, splash->m_skillNameDragonText, splash->m_skeletonDragonPos);
    BuildSide(content, "MonsterSide", kMonsterPreviewAt, splash->m_monsterContent,
              splash->m_avatarMonsterFrame, splash->m_wing3, splash->m_wing4, splash->m_skillNameMonsterText,
              splash->m_skeletonMonsterPos);

    registry = SkeletonForUIManager::Instance();
    playerRig = AddDragonRig("d-1", registry->m_listDragon);
    otherPlayerRig = AddDragonRig("d-2", registry->m_listDragon);
    enemyRig = AddDragonRig("e-1", registry->m_listDragonEnemies);
    CreepBodyManager* creep =
        testing_support::MakeCreepRig("FireCreepTanker", "FRTK", registry->gameObject());
    // The object is switched on before the creep is loaded, and the creep is then disabled, so it
    // starts hidden and a preview seen later can only come from the banner.
    creep->gameObject()->SetActive(true);
    creep->Load("FRTKCR");
    creep->SetID("c-1");
    creep->EnableCreep(false);
    registry->m_listCreep.emplace_back(creep);
    creepRig = creep;
    Step();  // the banner's first frame
  }

  // The reference parameters are outputs: each part is created under the side's object and written
  // straight into the banner's field. The preview anchor gets a world position, the same space in
  // which the tests later compare the rig.
  static void BuildSide(GameObject* content, const char* name, Vector3 previewAt,
                        engine::Ref<GameObject>& side, engine::Ref<GameObject>& frame,
                        engine::Ref<GameObject>& wingA, engine::Ref<GameObject>& wingB,
                        engine::Ref<ui::Text>& title, engine::Ref<ui::RectTransform>& previewPos) {
    side = kit::UiObject(name, content);
    frame = kit::UiObject("Frame", side.Get());
    wingA = kit::UiObject("WingA", side.Get());
    wingB = kit::UiObject("WingB", side.Get());
    title = kit::AddLabel("SkillName", side.Get(), "");
    GameObject* preview = kit::UiObject("Preview", side.Get());
    preview->transform().SetPosition(previewAt);
    previewPos = preview->GetComponent<ui::RectTransform>();
  }

  // The list decides whether the rig is a player's or an enemy's; the rig itself is built the same
  // way for both. The id is what a banner is later asked for.
  DragonBodyManager* AddDragonRig(const std::string& id, std::vector<engine::Ref<DragonBodyManager>>& list) {
    DragonBodyManager* rig = testing_support::MakeDragonRig({}, registry->gameObject());
    rig->Load("RFRTKDR_UREMLR_1");
    rig->SetID(id);
    list.emplace_back(rig);
    return rig;
  }

  bool BannerShown() const { return splash->m_splashImageContent->activeSelf(); }
  float BannerHeight() const { return splash->m_splashImageContent->transform().localScale().y; }
  void Show(GameObject* caster, const std::string& id, const std::string& skill = "Mega Impact") {
    splash->ShowSplashImage(caster, id, skill, [this] { ++completions; });
  }

  SplashImage* splash = nullptr;
  SkeletonForUIManager* registry = nullptr;
  DragonBodyManager* playerRig = nullptr;
  DragonBodyManager* otherPlayerRig = nullptr;
  DragonBodyManager* enemyRig = nullptr;
  CreepBodyManager* creepRig = nullptr;
  int completions = 0;
};

// After 0.4 s a frame has made a fifth of its 2 s leg, and 36 degrees is a fifth of 180. A wing is
// halfway through its 0.8 s swing, 7.5 of 15 degrees. These motions run from the first frame,
// without any banner being shown.
TEST_F(SplashImageTest, StartsHiddenWithItsFramesTurningAndWingsSwinging) {
  EXPECT_FALSE(BannerShown());
  RunFor(0.4);
  EXPECT_NEAR(splash->m_avatarDragonFrame->transform().localEulerAngles().z, -36, 1e-3)
      << "linear, 2 s a turn";
  EXPECT_NEAR(splash->m_avatarMonsterFrame->transform().localEulerAngles().z, -36, 1e-3);
  EXPECT_NEAR(splash->m_wing1->transform().localEulerAngles().z, 7.5f, 1e-3) << "linear, 0.8 s a swing";
  EXPECT_NEAR(splash->m_wing4->transform().localEulerAngles().y, 90, 1e-3);
  // Now 1.2 s in: the wing has gone out for 0.8 s and come back for 0.4 s, so it is at 7.5 again.
  RunFor(0.8);
  EXPECT_NEAR(splash->m_wing3->transform().localEulerAngles().z, 7.5f, 1e-3) << "on its way back";
  // Now 2.4 s in, 0.4 s into the second leg. The angle is -36 once more because the leg starts
  // again from 0; running on it would be at -216.
  RunFor(1.2);
  EXPECT_NEAR(splash->m_avatarDragonFrame->transform().localEulerAngles().z, -36, 1e-3)
      << "restarted after 2 s";
}

// ---- sides, titles and previews ----

struct CasterCase {
  const char* name;
  int kind;  // 0 player dragon, 1 monster, 2 enemy dragon
  const char* id;
  // Monsters and enemy dragons share the other side, so the side alone does not tell which
  // registry list is searched.
  bool playerSide;
  Vector3 previewAt;
};
QV_PRINT_CASE(CasterCase, c.name)

class SplashImageCasters : public SplashImageTest, public ::testing::WithParamInterface<CasterCase> {
 protected:
  // The unit component on the created object tells the banner what kind of caster it has, since
  // the call passes only the object, an id and the skill's name.
  GameObject* Caster() {
    switch (GetParam().kind) {
      case 0:
        return AddDragon({.id = GetParam().id})->gameObject();
      case 1:
        return AddMonster({.id = GetParam().id})->gameObject();
      default:
        return AddDragonEnemy({.id = GetParam().id})->gameObject();
    }
  }
  // Null for a monster, whose preview is a creep rig of another type; the test then checks that
  // one instead.
  const DragonBodyManager* DragonPreview() const {
    return GetParam().kind == 0 ? playerRig : GetParam().kind == 2 ? enemyRig : nullptr;
  }
};

// Follows one banner through its life: sides and title are set at the call, the rig appears when
// the 0.2 s unfolding is done, and at 1.5 s everything is hidden and the caller continues. Showing
// the rig earlier would put it at full size over a banner that is still folded.
TEST_P(SplashImageCasters, EachKindShowsItsSideTitleAndPreviewOnceUnfolded) {
  const CasterCase& c = GetParam();
  registry->EnableDragonSkeleton("d-2", Vector3::one());  // a preview left over from before
  Show(Caster(), c.id, "Seal Shot");
  EXPECT_TRUE(BannerShown());
  EXPECT_EQ(BannerHeight(), 0) << "folded at the call";
  EXPECT_EQ(splash->m_dragonContent->activeSelf(), c.playerSide);
  EXPECT_EQ(splash->m_monsterContent->activeSelf(), !c.playerSide);
  EXPECT_EQ((c.playerSide ? splash->m_skillNameDragonText : splash->m_skillNameMonsterText)->text,
            "Seal Shot");

  StepFrames(FramesToReach(200 * kMs, kStepFrameNs) - 1, kStepFrameNs);
  // The second player dragon is left out of this check, because the preview left over from before
  // may still be up while the banner unfolds.
  EXPECT_FALSE(Shown(playerRig) || Shown(enemyRig) || Shown(creepRig)) << "no preview while unfolding";
  Step();
  EXPECT_FLOAT_EQ(BannerHeight(), 1);
  if (const DragonBodyManager* rig = DragonPreview()) {
    EXPECT_TRUE(Shown(rig));
    EXPECT_EQ(rig->gameObject()->transform().position(), c.previewAt);
    EXPECT_EQ(rig->gameObject()->transform().localScale(), Vector3::one());
  } else {
    EXPECT_TRUE(Shown(creepRig));
    EXPECT_EQ(creepRig->gameObject()->transform().position(), c.previewAt);
  }
  if (c.kind == 0) {
    EXPECT_FALSE(Shown(otherPlayerRig)) << "every other player dragon hidden";
  }

  // Steps only the frames still missing up to 1.5 s after the call. Subtracting the two frame
  // counts keeps the total exact, where counting 1.3 s separately could round up once more.
  StepFrames(FramesToReach(1'500 * kMs, kStepFrameNs) - FramesToReach(200 * kMs, kStepFrameNs), kStepFrameNs);
  EXPECT_FALSE(BannerShown());
  EXPECT_FALSE(Shown(playerRig) || Shown(otherPlayerRig) || Shown(enemyRig) || Shown(creepRig));
  EXPECT_EQ(completions, 1);
  RunFor(0.2);
  EXPECT_EQ(BannerHeight(), 0) << "folded again while hidden";
}

INSTANTIATE_TEST_SUITE_P(Table, SplashImageCasters,
                         ::testing::Values(CasterCase{"PlayerDragon", 0, "d-1", true, kDragonPreviewAt},
                                           CasterCase{"Monster", 1, "c-1", false, kMonsterPreviewAt},
                                           CasterCase{"EnemyDragon", 2, "e-1", false, kMonsterPreviewAt}),
                         testing_support::CaseName());

// No list holds "d-9", so the lookup finds nothing. The banner must still run its full time and
// continue, or the battle would wait forever on a missing rig.
TEST_F(SplashImageTest, ACasterWithoutARigInTheRegistryGetsNoPreview) {
  Show(AddDragon({.id = "d-9"})->gameObject(), "d-9");
  RunFor(0.5);
  EXPECT_TRUE(BannerShown());
  EXPECT_FALSE(Shown(playerRig) || Shown(otherPlayerRig));
  RunFor(1.0);
  EXPECT_EQ(completions, 1);
}

// The id "d-1" does have a rig, so the missing preview is due to the object having no unit
// component. The sides are set beforehand to the opposite of what a player dragon would get, which
// makes any switching visible.
TEST_F(SplashImageTest, AnObjectWithoutAUnitViewSwitchesNothingButContinues) {
  GameObject* stranger = GameObject::Create("Stranger");
  splash->m_dragonContent->SetActive(false);
  splash->m_monsterContent->SetActive(true);
  Show(stranger, "d-1");
  EXPECT_FALSE(splash->m_dragonContent->activeSelf());
  EXPECT_TRUE(splash->m_monsterContent->activeSelf());
  EXPECT_EQ(splash->m_skillNameMonsterText->text, "");
  RunFor(0.5);
  EXPECT_FALSE(Shown(playerRig));
  RunFor(1.0);
  EXPECT_EQ(completions, 1);
}

// ---- 1.5 s of battle time ----

struct BannerTimingCase {
  const char* name;
  float timeScale;
  std::int64_t frameNs;
  // Real time for 1.5 s of battle time, so 1500 ms divided by the time scale: 375 ms at speed 4.
  std::int64_t realNs;
};
QV_PRINT_CASE(BannerTimingCase, c.name)

class SplashImageTiming : public SplashImageTest, public ::testing::WithParamInterface<BannerTimingCase> {};

// One frame before the end the banner is still up and nobody has continued; the next frame does
// both. With frames of 100 ms at speed 2 the end at 750 ms falls into the eighth frame, so after
// seven the banner must still be there.
TEST_P(SplashImageTiming, TheCallerContinuesInTheFrameThatReachesOnePointFiveSecondsOfBattleTime) {
  const BannerTimingCase& c = GetParam();
  engine::Time::SetTimeScale(c.timeScale);
  Show(AddDragon({.id = "d-1"})->gameObject(), "d-1");
  StepFrames(FramesToReach(c.realNs, c.frameNs) - 1, c.frameNs);
  EXPECT_TRUE(BannerShown());
  EXPECT_EQ(completions, 0);
  StepFrames(1, c.frameNs);
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplashImageTiming,
    ::testing::Values(BannerTimingCase{"Speed1At60Fps", 1, BattleField::kStepFrameNs, 1'500 * kMs},
                      BannerTimingCase{"Speed4At60Fps", 4, BattleField::kStepFrameNs, 375 * kMs},
                      BannerTimingCase{"Speed2InTenthsOfASecond", 2, 100 * kMs, 750 * kMs},
                      BannerTimingCase{"Speed4OnTheWallClock", 4, BattleField::kWallClockFrameNs, 375 * kMs}),
    testing_support::CaseName());

// The pause comes after 0.5 s, with the preview already up. Ten seconds of real time must use up
// none of the second that is left.
TEST_F(SplashImageTest, APausedBattleKeepsTheBannerAndTheSkillWaits) {
  Show(AddDragon({.id = "d-1"})->gameObject(), "d-1");
  RunFor(0.5);
  engine::Time::SetTimeScale(0);
  RunFor(10.0);
  EXPECT_TRUE(BannerShown());
  EXPECT_TRUE(Shown(playerRig));
  EXPECT_EQ(completions, 0);
  engine::Time::SetTimeScale(1);
  RunFor(1.0);
  EXPECT_EQ(completions, 1);
}

TEST_F(SplashImageTest, ASecondBannerIsHiddenByTheFirstOnesEndAndEachContinuationRunsOnce) {
  Show(AddDragon({.id = "d-1"})->gameObject(), "d-1", "First");
  RunFor(1.0);
  Show(AddMonster({.id = "c-1"})->gameObject(), "c-1", "Second");
  EXPECT_EQ(splash->m_skillNameMonsterText->text, "Second");
  EXPECT_FALSE(splash->m_dragonContent->activeSelf());
  RunFor(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(BannerShown()) << "the first call's end hides the second banner early";
  RunFor(1.0);
  EXPECT_EQ(completions, 2);
}

// Destroyed right after the call, before the unfolding is over, so both the preview and the
// continuation are still to come. Two seconds cover the whole 1.5 s, and neither may run.
TEST_F(SplashImageTest, ABannerDestroyedWhileShownRunsNoMoreSteps) {
  Show(AddDragon({.id = "d-1"})->gameObject(), "d-1");
  engine::Destroy(splash->gameObject());
  RunFor(2.0);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(Shown(playerRig)) << "no preview shown for a banner that is gone";
}

}  // namespace
