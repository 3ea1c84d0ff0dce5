// The tutorial's speech panel and highlighter as the registry makes them from their real
// templates: the speaker sides and avatars, the arrow beside a target, the next button's
// second, lifting a control above the dimmer and putting it back, the skip button with no
// manager registered, and a press that reaches a highlighter no longer there.
#include <gtest/gtest.h>

#include <string>

#include "lobby/tutorial/TutorialManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/templates/DialogueTemplate.h"
#include "tests/lobby/tutorial/TutorialFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using tutorial_test::TutorialTest;

// The speaker and isLeft are what the test asks for; side, shownName and shownAvatar are what the
// panel must then show. They are kept apart because the speaker asked for is not always the one
// shown.
struct SpeakerCase {
  const char* name;
  CharacterDialogue speaker;
  bool isLeft;
  // The side shown ("left" or "right"), and its name and avatar.
  const char* side;
  const char* shownName;
  const char* shownAvatar;
};
QV_PRINT_CASE(SpeakerCase, c.name)

class SpeakerSides : public TutorialTest, public ::testing::WithParamInterface<SpeakerCase> {};

// Checks both sides in full, since the panel is reused between bubbles and a part left on from the
// other side would show two speakers at once.
TEST_P(SpeakerSides, ShowOneSideWithItsNameAndAvatar) {
  const SpeakerCase& c = GetParam();
  registry->ShowDialogue(c.speaker, "Welcome", c.isLeft, 1, nullptr);
  Dialogue& speech = *Speech();
  const bool left = std::string(c.side) == "left";
  // The name, avatar and background have different component types, so each is cast to the common
  // base to share one list.
  for (const engine::Component* part : {static_cast<engine::Component*>(speech.leftCharacterName.Get()),
                                        static_cast<engine::Component*>(speech.avatarLeft.Get()),
                                        static_cast<engine::Component*>(speech.leftbackground.Get())}) {
    EXPECT_EQ(part->gameObject()->activeSelf(), left) << part->gameObject()->name();
  }
  for (const engine::Component* part : {static_cast<engine::Component*>(speech.rightCharacterName.Get()),
                                        static_cast<engine::Component*>(speech.avatarRight.Get()),
                                        static_cast<engine::Component*>(speech.rightbackground.Get())}) {
    EXPECT_EQ(part->gameObject()->activeSelf(), !left) << part->gameObject()->name();
  }
  EXPECT_EQ((left ? speech.leftCharacterName : speech.rightCharacterName)->text, c.shownName);
  EXPECT_EQ((left ? speech.avatarLeft : speech.avatarRight)->sprite.name, c.shownAvatar);
  EXPECT_EQ(speech.textContent->text, "Welcome");
  // No target was given, so there is nothing for the arrow to point at.
  EXPECT_FALSE(speech.arrow->activeSelf());
  EXPECT_FALSE(speech.isFinish);
}

// The hero's name and picture come from the fixture's constructor, so the strings in the
// right-hand rows must match what it sets.
INSTANTIATE_TEST_SUITE_P(
    Table, SpeakerSides,
    ::testing::Values(SpeakerCase{"GuideOnTheLeft", CharacterDialogue::Guider, true, "left",
                                  scenes::kGuideName, "avatar_guide"},
                      SpeakerCase{"PlayerOnTheRightIsTheHero", CharacterDialogue::Player, false, "right",
                                  "Ranger", "hero_ranger"},
                      // The right side always shows the hero, whoever the mini-step names.
                      SpeakerCase{"GuideOnTheRightIsTheHeroToo", CharacterDialogue::Guider, false, "right",
                                  "Ranger", "hero_ranger"}),
    testing_support::CaseName());

// The first bubble fills the left side with the guide, so there is a known entry to keep. The
// second has no entry for its speaker, yet its message is still shown under the old name.
TEST_F(TutorialTest, ALeftSpeakerWithoutAnAuthoredEntryIsLoggedAndKeepsTheLastOne) {
  registry->ShowDialogue(CharacterDialogue::Guider, "first", true, 1, nullptr);
  registry->ShowDialogue(CharacterDialogue::Player, "second", true, 1, nullptr);
  EXPECT_TRUE(LogContains("no speaker authored for a left bubble"));
  EXPECT_EQ(Speech()->leftCharacterName->text, scenes::kGuideName);
  EXPECT_EQ(Speech()->textContent->text, "second");
  EXPECT_TRUE(Speech()->leftCharacterName->gameObject()->activeSelf());
}

// The arrow of either popup beside a target at (4, 2): flipped below for 3, upright above for
// 1, where it was for any other value. The speech panel keeps it 1 away, the highlighter 1.5.
struct ArrowCase {
  const char* name;
  bool highlighter;
  int arrowPos;
  // Only the vertical scale is compared: -1 is the flipped arrow, 1 the upright one, and 2 the
  // scale the test set beforehand.
  float scaleY;
  float y;
};
QV_PRINT_CASE(ArrowCase, c.name)

class ArrowBesideTheTarget : public TutorialTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowBesideTheTarget, StandsAboveOrBelowByItsPosition) {
  const ArrowCase& c = GetParam();
  engine::GameObject* target = Control("Target", {4, 2, 0});
  engine::GameObject* arrow = nullptr;
  // The arrow starts somewhere else, at another scale, so "unchanged" shows.
  auto place = [](engine::GameObject* a) {
    a->transform().SetPosition({-7, -7, 0});
    a->transform().SetLocalScale({2, 2, 1});
  };
  if (c.highlighter) {
    // The highlighter exists only after a first request, so a warm-up control brings it up and its
    // arrow can be moved. ClickTargetUI then ends that highlight as a press would, before the real
    // target is shown.
    registry->ShowFocus(Control("Warm-up"), 2);
    arrow = Focus()->arrow.Get();
    place(arrow);
    Focus()->ClickTargetUI();
    registry->ShowFocus(target, c.arrowPos);
  } else {
    // A first bubble without a target makes the panel, so its arrow can be moved before the bubble
    // under test. The arrow pointer stays in use afterwards, which relies on the registry reusing
    // the same panel.
    registry->ShowDialogue(CharacterDialogue::Guider, "", true, 1, nullptr);
    arrow = Speech()->arrow.Get();
    place(arrow);
    registry->ShowDialogue(CharacterDialogue::Guider, "look", true, c.arrowPos, target);
    EXPECT_TRUE(arrow->activeSelf());
  }
  EXPECT_FLOAT_EQ(arrow->transform().localScale().y, c.scaleY);
  EXPECT_FLOAT_EQ(arrow->transform().position().y, c.y);
  // The arrow takes the target's x only for positions 1 and 3; for other values it stays at -7.
  EXPECT_FLOAT_EQ(arrow->transform().position().x, c.arrowPos == 1 || c.arrowPos == 3 ? 4.0f : -7.0f);
}

// With the target at y 2, the bubble's arrow lands at 2 - 1 = 1 or 2 + 1 = 3, and the
// highlighter's at 2 - 1.5 = 0.5 or 2 + 1.5 = 3.5. The unchanged rows keep scale 2 and y -7.
INSTANTIATE_TEST_SUITE_P(Table, ArrowBesideTheTarget,
                         ::testing::Values(ArrowCase{"BubbleBelow", false, 3, -1, 1},
                                           ArrowCase{"BubbleAbove", false, 1, 1, 3},
                                           ArrowCase{"BubbleElsewhereUnchanged", false, 2, 2, -7},
                                           ArrowCase{"HighlightBelow", true, 3, -1, 0.5f},
                                           ArrowCase{"HighlightAbove", true, 1, 1, 3.5f},
                                           ArrowCase{"HighlightElsewhereUnchanged", true, 0, 2, -7}),
                         testing_support::CaseName());

TEST_F(TutorialTest, TheNextButtonAppearsOneSecondAfterEachBubble) {
  registry->ShowDialogue(CharacterDialogue::Guider, "one", true, 1, nullptr);
  StepFrames(30, kStepFrameNs);
  // A second bubble half-way starts its own second.
  registry->ShowDialogue(CharacterDialogue::Guider, "two", true, 1, nullptr);
  // By now 30 + 59 = 89 frames have passed since the first bubble. Had its 60-frame wait kept
  // running, the button would already show, so the second bubble must have replaced it.
  StepFrames(59, kStepFrameNs);
  EXPECT_FALSE(NextShown()) << "59 frames after the second bubble";
  StepFrames(1, kStepFrameNs);
  EXPECT_TRUE(NextShown());
}

TEST_F(TutorialTest, NextEndsTheBubbleAndTakesBackOnlyTheCanvasItGaveTheTarget) {
  engine::GameObject* plain = Control("Plain");
  registry->ShowDialogue(CharacterDialogue::Guider, "here", true, 1, plain);
  const ui::Canvas* lifted = plain->GetComponent<ui::Canvas>();
  ASSERT_NE(lifted, nullptr);
  // Without overrideSorting a nested canvas keeps its parent's sorting, and the layer and order
  // below would have no effect.
  EXPECT_TRUE(lifted->overrideSorting);
  EXPECT_EQ(lifted->sortingLayerName, "Effect");
  EXPECT_EQ(lifted->sortingOrder, 111);
  EXPECT_TRUE(Speech()->hasHighlight);
  EXPECT_EQ(Speech()->currentElementUI.Get(), plain);
  RunFor(1.0);
  ASSERT_TRUE(PressNext());
  EXPECT_EQ(plain->GetComponent<ui::Canvas>(), nullptr);
  EXPECT_TRUE(Speech()->isFinish);
  EXPECT_FALSE(SpeechShown());

  // A target with a canvas of its own is pointed at but keeps its canvas as it was.
  engine::GameObject* own = Control("Own");
  // This canvas belongs to the control, not to the panel. Removing or re-sorting it would damage
  // the control's own setup, so the same pointer and order 5 must survive the bubble.
  auto* canvas = own->AddComponent<ui::Canvas>();
  canvas->sortingOrder = 5;
  registry->ShowDialogue(CharacterDialogue::Guider, "there", true, 1, own);
  EXPECT_TRUE(LogContains("not lifted"));
  EXPECT_EQ(canvas->sortingOrder, 5);
  // Calling Next directly avoids the one-second wait for the button, which is not under test here.
  Speech()->Next();
  EXPECT_EQ(own->GetComponent<ui::Canvas>(), canvas);
}

TEST_F(TutorialTest, SkipWithNoManagerRegisteredIsLoggedAndChangesNothing) {
  // The fixture makes no manager, and the test means something only while that holds, so it is
  // checked first.
  ASSERT_FALSE(TutorialManager::instance);
  registry->ShowDialogue(CharacterDialogue::Guider, "hi", true, 1, nullptr);
  engine::GameObject* skip = Speech()->gameObject()->Find("SkipButton");
  ASSERT_NE(skip, nullptr);
  // The press itself succeeds because the button is live; only its effect is missing, so the panel
  // stays up.
  EXPECT_TRUE(Press(skip));
  EXPECT_TRUE(LogContains("no tutorial manager is registered"));
  EXPECT_TRUE(SpeechShown());
}

TEST_F(TutorialTest, AHighlightLiftsItsControlUntilPressedThenPutsItBack) {
  engine::GameObject* plain = Control("Plain");
  ui::Button* button = plain->GetComponent<ui::Button>();
  // Counts are compared with this starting value, so listeners the control already has do not
  // matter.
  const int listenersBefore = button->onClick.listenerCount();
  registry->ShowFocus(plain, 1);
  ASSERT_TRUE(FocusShown());
  ASSERT_NE(plain->GetComponent<ui::Canvas>(), nullptr);
  EXPECT_EQ(plain->GetComponent<ui::Canvas>()->sortingLayerName, "Effect");
  // A nested canvas needs a raycaster of its own to receive pointer events, so the highlighter
  // adds one along with the canvas.
  EXPECT_NE(plain->GetComponent<ui::GraphicRaycaster>(), nullptr);
  EXPECT_FALSE(Focus()->isAlreadyHasCanvas);
  EXPECT_EQ(button->onClick.listenerCount(), listenersBefore + 1);

  // Pressing the highlighted control is what ends the highlight. The same press must undo all
  // three additions: the canvas, the raycaster and the listener. A listener left behind would fire
  // on later presses.
  ASSERT_TRUE(Press(plain));
  EXPECT_TRUE(Focus()->isFinish);
  EXPECT_FALSE(FocusShown());
  EXPECT_EQ(plain->GetComponent<ui::Canvas>(), nullptr);
  EXPECT_EQ(plain->GetComponent<ui::GraphicRaycaster>(), nullptr);
  EXPECT_EQ(button->onClick.listenerCount(), listenersBefore);
}

// Unlike the speech panel, the highlighter does re-sort a canvas the control already has. It must
// remember the old layer and order, here "UI" and 5, and restore them without removing the canvas.
TEST_F(TutorialTest, AControlWithItsOwnCanvasGetsItsLayerAndOrderBackWhenPressed) {
  engine::GameObject* own = Control("Own");
  auto* canvas = own->AddComponent<ui::Canvas>();
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = 5;
  registry->ShowFocus(own, 1);
  EXPECT_TRUE(Focus()->isAlreadyHasCanvas);
  EXPECT_EQ(canvas->sortingLayerName, "Effect");
  EXPECT_EQ(canvas->sortingOrder, 111);
  ASSERT_TRUE(Press(own));
  EXPECT_EQ(own->GetComponent<ui::Canvas>(), canvas);
  EXPECT_EQ(canvas->sortingLayerName, "UI");
  EXPECT_EQ(canvas->sortingOrder, 5);
}

TEST_F(TutorialTest, HighlightingNoControlDestroysTheHighlighterAndTheNextRequestMakesOne) {
  registry->ShowFocus(nullptr, 1);
  // Destruction is complete only after a frame, so the reference is checked after this step.
  Step();
  EXPECT_FALSE(registry->tutorialFocus);
  registry->HideCurrentFocus();  // nothing to hide, nothing made
  EXPECT_FALSE(registry->tutorialFocus);
  // The registry must treat the destroyed highlighter as absent and build a new one, not reuse the
  // dead reference.
  registry->ShowFocus(Control("Plain"), 1);
  EXPECT_TRUE(FocusShown());
}

// The highlighter is destroyed while its highlight still stands, so no press has removed its
// listener. Its own teardown must do that, or the button would call into a destroyed component.
TEST_F(TutorialTest, APressAfterTheHighlighterWentReachesNothing) {
  engine::GameObject* plain = Control("Plain");
  ui::Button* button = plain->GetComponent<ui::Button>();
  const int listenersBefore = button->onClick.listenerCount();
  registry->ShowFocus(plain, 1);
  engine::Destroy(Focus()->gameObject());
  Step();
  EXPECT_EQ(button->onClick.listenerCount(), listenersBefore);
  // The button still works as a control; only the highlighter's listener is gone.
  EXPECT_TRUE(Press(plain));
}

}  // namespace
