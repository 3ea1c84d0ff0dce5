/*
 * Drives a dragon rig from MakeDragonRig through its calls and reads back slots, mesh switches,
 * sorting orders and skeleton clips. Load turns a symbol into chosen parts and leaves the rig
 * hidden; EnableDragon(true) then shows body, wing and those parts, and the first activation gives
 * them their starting layer and orders. The first frame copies the body's code into m_realSymbol
 * and starts Idle, so tests that depend on either call Step first. Parameterised suites cover the
 * symbol's part letters and the tail's order per body code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/rigs/AnimBody.h"
#include "frame/rigs/AnimBodyPart.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/RigClips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/rig/SkeletonAnimation.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RigFixtures.h"

namespace {
using engine::GameObject;
using testing_support::DragonRigSpec;
using testing_support::EngineTest;
using testing_support::kBodyClips;
using testing_support::kPartClips;
using testing_support::kWingClips;
using testing_support::MakeDragonRig;

// A track with nothing on it has no entry, so it reads as "" and a comparison with a clip name
// fails cleanly instead of dereferencing null.
std::string TrackClip(const rig::SkeletonAnimation* skeleton) {
  const rig::TrackEntry* entry = skeleton->state().GetCurrent(rig_clips::kTrack);
  return entry ? entry->animation : "";
}
// Body and wing are both AnimBody and keep their skeleton in m_skeletonBody, while the chosen
// parts keep theirs in m_skeleton; the two overloads let a test ask either kind the same question.
std::string ClipOf(const AnimBody* piece) {
  return TrackClip(piece->m_skeletonBody.Get());
}
std::string ClipOf(const AnimBodyPart* piece) {
  return TrackClip(piece->m_skeleton.Get());
}

// The object chosen for a slot, by name; "" for an empty slot.
std::string PartName(const engine::Ref<AnimBodyPart>& slot) {
  return slot ? slot->gameObject()->name() : "";
}

using DragonRig = EngineTest;

// A symbol for Load with the object names it must leave in the six slots; "" stands for a slot
// that stays empty.
struct PartChoiceCase {
  const char* symbol;
  std::vector<std::string> parts;  // horn, eye, claw, chest, tail, rune
};
QV_PRINT_CASE(PartChoiceCase, ::testing::PrintToString(c.symbol))

class DragonPartChoice : public EngineTest, public ::testing::WithParamInterface<PartChoiceCase> {};

// The letters between the underscores are read by position. In CFRTKDR_URELMC_1, U picks
// UncommonHorn, R RareEye, E EpicClaw, L LegendaryChest and M MythicalTail, and the final C leaves
// the rune empty.
TEST_P(DragonPartChoice, ChoosesEachPartByItsRarityLetter) {
  DragonBodyManager* rig = MakeDragonRig();
  rig->Load(GetParam().symbol);
  // Must list the slots in the order of the symbol's letters, since the expected names are
  // compared position by position.
  const std::vector<std::string> chosen{PartName(rig->m_horn),  PartName(rig->m_eye),  PartName(rig->m_claw),
                                        PartName(rig->m_chest), PartName(rig->m_tail), PartName(rig->m_rune)};
  EXPECT_EQ(chosen, GetParam().parts);
}

// A common letter gives an empty slot here because the default rig's body carries no AnimBodyPart.
// In uXr9RE the first four characters match no rarity, so just the tail (R) and the rune (E) are
// filled.
INSTANTIATE_TEST_SUITE_P(
    BodySymbols, DragonPartChoice,
    ::testing::Values(
        PartChoiceCase{"CWDWRDR_CCCCCC_01", {"", "", "", "", "", ""}},
        PartChoiceCase{"CFRTKDR_URELMC_1",
                       {"UncommonHorn", "RareEye", "EpicClaw", "LegendaryChest", "MythicalTail", ""}},
        // Further letters are ignored.
        PartChoiceCase{
            "MWTWRDR_MMMMMMU_1",
            {"MythicalHorn", "MythicalEye", "MythicalClaw", "MythicalChest", "MythicalTail", "MythicalRune"}},
        // The misspelled Uncommon tail field still holds the Uncommon tail.
        PartChoiceCase{
            "UFRTKDR_UUUUUU_1",
            {"UncommonHorn", "UncommonEye", "UncommonClaw", "UncommonChest", "UncommonTail", "UncommonRune"}},
        // Letters are compared exactly: lower case and unknown letters behave like C.
        PartChoiceCase{"RFRTKDR_uXr9RE_1", {"", "", "", "", "RareTail", "EpicRune"}},
        // A short part token leaves the parts without a letter empty; no token leaves them all.
        PartChoiceCase{"EFRTKDR_ER_1", {"EpicHorn", "RareEye", "", "", "", ""}},
        PartChoiceCase{"EFRTKDR", {"", "", "", "", "", ""}}, PartChoiceCase{"", {"", "", "", "", "", ""}}),
    testing_support::CaseNameFrom<&PartChoiceCase::symbol>());

// C resolves to the body's own object, so the slot holds whatever AnimBodyPart sits there. With
// CRCCCC the horn and rune share that one component, while the eye's R still selects RareEye.
TEST_F(DragonRig, CommonPartsTakeThePartOnTheBodysOwnObjectWhenItCarriesOne) {
  DragonBodyManager* rig = MakeDragonRig({.bodyCarriesPart = true});
  rig->Load("CFRTKDR_CRCCCC_1");
  const AnimBodyPart* own = rig->m_body->GetComponent<AnimBodyPart>();
  // Stops the test if the component is absent; otherwise a null own would equal null slots and the
  // checks below would pass without proving anything.
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(rig->m_horn.Get(), own);
  EXPECT_EQ(PartName(rig->m_eye), "RareEye");
  EXPECT_EQ(rig->m_rune.Get(), own);
}

// The result is an object, not a component. Numbers 0 and 7 lie just outside the parts and give
// the body's object even for L, the same answer that C gives for a valid part.
TEST_F(DragonRig, DetectPartByStringFallsBackToTheBodyForNumbersOutsideTheParts) {
  DragonBodyManager* rig = MakeDragonRig();
  EXPECT_EQ(rig->DetectPartByString("L", DragonBodyManager::Claw), rig->LegendaryClaw.Get());
  EXPECT_EQ(rig->DetectPartByString("L", 0), rig->m_body->gameObject());
  EXPECT_EQ(rig->DetectPartByString("L", 7), rig->m_body->gameObject());
  EXPECT_EQ(rig->DetectPartByString("C", DragonBodyManager::Horn), rig->m_body->gameObject());
}

// URCCCC fills the horn and eye only, so the rare horn and the mythical tail serve as examples of
// parts that exist on the rig but were not picked.
TEST_F(DragonRig, ShowingSwitchesOnExactlyTheBodyWingAndChosenParts) {
  DragonBodyManager* rig = MakeDragonRig();
  rig->Load("RFRTKDR_URCCCC_1");
  rig->EnableDragon(true);
  EXPECT_TRUE(rig->gameObject()->activeSelf());
  EXPECT_TRUE(rig->m_body->Mesh()->enabled());
  EXPECT_TRUE(rig->m_wing->Mesh()->enabled());
  EXPECT_TRUE(rig->m_horn->Mesh()->enabled());
  EXPECT_TRUE(rig->m_eye->Mesh()->enabled());
  // Parts not chosen were switched off by their own first activation.
  EXPECT_FALSE(rig->RareHorn->GetComponent<AnimBodyPart>()->Mesh()->enabled());
  EXPECT_FALSE(rig->MythicalTail->GetComponent<AnimBodyPart>()->Mesh()->enabled());

  // Hiding works on two separate switches, the object's active flag and the mesh's enabled flag,
  // so both are checked.
  rig->EnableDragon(false);
  EXPECT_FALSE(rig->gameObject()->activeSelf());
  EXPECT_FALSE(rig->m_body->Mesh()->enabled());
  EXPECT_FALSE(rig->m_horn->Mesh()->enabled());
}

TEST_F(DragonRig, ACopyDrivesItsOwnPiecesAndLeavesTheTemplateUntouched) {
  DragonBodyManager* original = MakeDragonRig();
  auto* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  copy->Load("RFRTKDR_MMMMMM_1");
  copy->EnableDragon(true);
  // References inside the copy must point at the copy's own children. If they still led to the
  // template, these parents would be the original's object.
  EXPECT_EQ(copy->m_body->gameObject()->parent(), copy->gameObject());
  EXPECT_EQ(copy->m_horn->gameObject()->parent(), copy->gameObject());
  EXPECT_TRUE(copy->m_horn->Mesh()->enabled());
  EXPECT_EQ(original->m_horn.Get(), nullptr);
  EXPECT_FALSE(original->gameObject()->activeSelf());
  // The template was never activated, so its part has not been moved from "Default" to the layer
  // that a first activation sets.
  EXPECT_EQ(original->MythicalHorn->GetComponent<AnimBodyPart>()->Mesh()->sortingLayerName(), "Default");
}

// Load on a visible rig must hide what was showing before it replaces the slots, because
// afterwards nothing in the slots leads to the old parts.
TEST_F(DragonRig, ReloadingSwitchesOffTheOldPartsAndKeepsTheNewOnesHidden) {
  DragonBodyManager* rig = MakeDragonRig();
  rig->Load("RFRTKDR_UUUUUU_1");
  rig->EnableDragon(true);
  // Kept aside because the second Load overwrites m_horn.
  AnimBodyPart* oldHorn = rig->m_horn.Get();
  ASSERT_TRUE(oldHorn->Mesh()->enabled());

  rig->Load("RFRTKDR_MMMMMM_1");
  EXPECT_FALSE(oldHorn->Mesh()->enabled());
  EXPECT_FALSE(rig->m_body->Mesh()->enabled());
  EXPECT_EQ(PartName(rig->m_horn), "MythicalHorn");
  EXPECT_FALSE(rig->m_horn->Mesh()->enabled());
  // Showing again must reach the new horn only; the old one stays off although it is still part of
  // the rig.
  rig->EnableDragon(true);
  EXPECT_TRUE(rig->m_horn->Mesh()->enabled());
  EXPECT_FALSE(oldHorn->Mesh()->enabled());
}

// These starting orders are not the offsets that SetLayerOrder applies: those put the eye 5 above
// the rig's order and the tail 1 below it or 9 above, and no single base gives both 6 and -1.
TEST_F(DragonRig, FirstActivationPutsEveryPieceOnCharactersWithItsPartOrder) {
  DragonBodyManager* rig = MakeDragonRig();
  rig->Load("RFRTKDR_RRRRRR_1");
  rig->EnableDragon(true);
  EXPECT_EQ(rig->GetCurrentLayer(), "Characters");
  const std::vector<int> orders{rig->m_eye->Mesh()->sortingOrder(),  rig->m_horn->Mesh()->sortingOrder(),
                                rig->m_claw->Mesh()->sortingOrder(), rig->m_chest->Mesh()->sortingOrder(),
                                rig->m_rune->Mesh()->sortingOrder(), rig->m_tail->Mesh()->sortingOrder()};
  EXPECT_EQ(orders, (std::vector<int>{6, 5, 4, 3, 2, -1}));
  EXPECT_EQ(rig->m_tail->Mesh()->sortingLayerName(), "Characters");
}

// Only the tail's order depends on the body code, so it is the one expected value that varies.
struct LayerOrderCase {
  const char* bodyCode;
  int tail;
};
QV_PRINT_CASE(LayerOrderCase, c.bodyCode)

class DragonLayerOrder : public EngineTest, public ::testing::WithParamInterface<LayerOrderCase> {};

// With the rig at 10, the wing gets +6, eye +5, horn +4, claw +3, chest +2 and rune +1. The tail
// gets +9, in front of them all, when the body's code contains WTWR, and -1, behind the rig's own
// order, in the other cases.
TEST_P(DragonLayerOrder, OffsetsEachPieceFromTheRigsOrder) {
  DragonBodyManager* rig = MakeDragonRig({.bodyCode = GetParam().bodyCode, .storedRealSymbol = ""});
  // The symbol contains WTWR in all cases, yet the FRTK body still expects 9: the tail follows the
  // code on the body, not the one passed to Load.
  rig->Load("RWTWRDR_RRRRRR_1");
  rig->EnableDragon(true);
  Step();  // the first frame copies the body's code
  ASSERT_EQ(rig->m_realSymbol, GetParam().bodyCode);
  rig->SetLayer("Effect");
  rig->SetLayerOrder(10);
  EXPECT_EQ(rig->GetCurrentLayer(), "Effect");
  EXPECT_EQ(rig->m_tail->Mesh()->sortingLayerName(), "Effect");
  EXPECT_EQ(rig->GetCurrentLayerOrder(), 10);
  const std::vector<int> orders{rig->m_wing->Mesh()->sortingOrder(),  rig->m_eye->Mesh()->sortingOrder(),
                                rig->m_horn->Mesh()->sortingOrder(),  rig->m_claw->Mesh()->sortingOrder(),
                                rig->m_chest->Mesh()->sortingOrder(), rig->m_rune->Mesh()->sortingOrder(),
                                rig->m_tail->Mesh()->sortingOrder()};
  EXPECT_EQ(orders, (std::vector<int>{16, 15, 14, 13, 12, 11, GetParam().tail}));
}

// XWTWRX shows that WTWR is found anywhere in the code, and WTTK that a shared beginning is not
// enough.
INSTANTIATE_TEST_SUITE_P(BodyCodes, DragonLayerOrder,
                         ::testing::Values(LayerOrderCase{"WTWR", 19}, LayerOrderCase{"FRTK", 9},
                                           LayerOrderCase{"WTTK", 9}, LayerOrderCase{"XWTWRX", 19}),
                         testing_support::CaseNameFrom<&LayerOrderCase::bodyCode>());

// Both bodies carry WTWR, but until a frame has run the tail is placed by m_realSymbol as stored:
// 10 + 9 = 19 where it was filled in, 10 - 1 = 9 where it was empty. After the step the order is
// set again, now with the copied code.
TEST_F(DragonRig, BeforeItsFirstFrameTheTailFollowsTheCodeStoredWithTheTemplate) {
  DragonBodyManager* stored = MakeDragonRig({.bodyCode = "WTWR", .storedRealSymbol = "WTWR"});
  DragonBodyManager* unset = MakeDragonRig({.bodyCode = "WTWR", .storedRealSymbol = ""});
  for (DragonBodyManager* rig : {stored, unset}) {
    rig->Load("RWTWRDR_RRRRRR_1");
    rig->EnableDragon(true);
    rig->SetLayerOrder(10);
  }
  EXPECT_EQ(stored->m_tail->Mesh()->sortingOrder(), 19);
  EXPECT_EQ(unset->m_tail->Mesh()->sortingOrder(), 9);
  Step();
  unset->SetLayerOrder(10);
  EXPECT_EQ(unset->m_tail->Mesh()->sortingOrder(), 19);
}

TEST_F(DragonRig, FirstFrameStartsTheIdleLoopOnEveryPiece) {
  DragonBodyManager* rig = MakeDragonRig();
  rig->Load("RFRTKDR_UUCCCC_1");
  rig->EnableDragon(true);
  Step();
  EXPECT_EQ(ClipOf(rig->m_body.Get()), "Idle");
  EXPECT_TRUE(rig->m_body->m_skeletonBody->state().GetCurrent(rig_clips::kTrack)->loop);
  EXPECT_EQ(ClipOf(rig->m_wing.Get()), "Idle");
  EXPECT_EQ(ClipOf(rig->m_horn.Get()), "Idle");
  EXPECT_EQ(ClipOf(rig->m_eye.Get()), "Idle");
}

TEST_F(DragonRig, EveryOneShotReturnsEachPieceToIdleAfterItsOwnClip) {
  // Ties each method to the clip it must play and to that clip's length, in seconds, on the
  // different kinds of piece.
  struct Action {
    void (DragonBodyManager::*play)();
    const char* clip;
    float body, wing, part;
  };
  const std::vector<Action> actions{
      {&DragonBodyManager::Hit, "Hit", kBodyClips.hit, kWingClips.hit, kPartClips.hit},
      {&DragonBodyManager::Buff, "Buff", kBodyClips.buff, kWingClips.buff, kPartClips.buff},
      {&DragonBodyManager::Skill, "Skill", kBodyClips.skill, kWingClips.skill, kPartClips.skill},
      {&DragonBodyManager::Ultimate, "Ultimate", kBodyClips.ultimate, kWingClips.ultimate,
       kPartClips.ultimate},
  };
  DragonBodyManager* rig = MakeDragonRig();
  rig->Load("RFRTKDR_UUUUUU_1");
  rig->EnableDragon(true);
  // Lets the first frame start Idle before any action, so that it cannot be confused with a return
  // from one.
  Step();
  for (const Action& action : actions) {
    SCOPED_TRACE(action.clip);
    (rig->*action.play)();
    EXPECT_EQ(ClipOf(rig->m_body.Get()), action.clip);
    EXPECT_EQ(ClipOf(rig->m_tail.Get()), action.clip);
    // Brackets the end of the parts' clip to one frame: still playing a frame before its length is
    // up, Idle once it is reached.
    RunFor(action.part - kFrame);
    EXPECT_EQ(ClipOf(rig->m_tail.Get()), action.clip);
    RunFor(kFrame);
    EXPECT_EQ(ClipOf(rig->m_tail.Get()), "Idle");
    EXPECT_EQ(ClipOf(rig->m_horn.Get()), "Idle");
    if (action.body > action.part) {
      EXPECT_EQ(ClipOf(rig->m_body.Get()), action.clip);
    }
    // Brings the total since the action began to the body's own length, part + (body - part), by
    // which time the wing must be idle too.
    RunFor(action.body - action.part);
    EXPECT_EQ(ClipOf(rig->m_body.Get()), "Idle");
    EXPECT_EQ(ClipOf(rig->m_wing.Get()), "Idle");
    RunFor(kBodyClips.ultimate);  // nothing of this action is left pending
  }
}

}  // namespace
