// The tutorial manager playing authored steps through the real popups: a bubble and a
// highlight played through by presses, the waits before run-time targets are looked for, the
// key Q, and the steps, indices and mini-steps it passes over.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "lobby/tutorial/TutorialManager.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tests/lobby/tutorial/TutorialFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using tutorial_test::TutorialTest;

// Makes a bubble spoken by Guider on the left, the side that has an authored entry for that
// speaker. With no target the bubble comes without an arrow. The default PreInit type plays with
// the target given here, while the run-time types wait before looking for one.
std::shared_ptr<TutMiniStep_Dialogue> Bubble(const std::string& message, engine::GameObject* target = nullptr,
                                             UIFocusType type = UIFocusType::PreInit) {
  auto step = std::make_shared<TutMiniStep_Dialogue>();
  step->characterDialogue = CharacterDialogue::Guider;
  step->message = message;
  step->isLeft = true;
  step->targetUI = target;
  step->uIFocusType = type;
  return step;
}

// With a null target the highlight still plays, but it ends with the highlighter removed, which
// the wait cases below rely on.
std::shared_ptr<TutMiniStep_ShowHighlight> Highlight(engine::GameObject* target,
                                                     UIFocusType type = UIFocusType::PreInit) {
  auto step = std::make_shared<TutMiniStep_ShowHighlight>();
  step->targetUI = target;
  step->uIFocusType = type;
  return step;
}

// The manager starts with no steps, so each test authors its own first. The pointer is to a
// component of an engine object; the fixture never deletes it.
class Tutorial : public TutorialTest {
 protected:
  Tutorial() { manager = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>(); }

  // Appends one step per call, so the index passed to PlayTutorial is the order of the Author
  // calls, counted from 0.
  void Author(std::vector<std::shared_ptr<TutorialMiniStep>> miniSteps) {
    TutorialStep step;
    step.miniSteps = std::move(miniSteps);
    manager->tutorialSteps.push_back(std::move(step));
  }
  // The placeholder makes a comparison fail with readable text when no panel was made, rather than
  // dereferencing null.
  std::string Said() const { return Speech() != nullptr ? Speech()->textContent->text : "<no panel>"; }

  TutorialManager* manager = nullptr;
};

TEST_F(Tutorial, ABubbleAndAHighlightArePlayedThroughByPresses) {
  engine::GameObject* fight = Control("Fight");
  engine::GameObject* back = Control("Back");
  Author({Bubble("Press fight", fight), Highlight(back), Bubble("Done")});
  manager->PlayTutorial(0);
  EXPECT_TRUE(manager->isPlayingTutorial);
  ASSERT_TRUE(SpeechShown());
  EXPECT_EQ(Said(), "Press fight");
  // The bubble lifts its target by giving it a canvas, so the canvas is the sign that the lift
  // happened.
  EXPECT_NE(fight->GetComponent<ui::Canvas>(), nullptr);

  // The next button appears one second after the bubble, so that time must pass before the press.
  RunFor(1.0);
  ASSERT_TRUE(PressNext());
  // The canvas goes within the press itself. The move to the next mini-step needs a frame, hence
  // the Step that follows.
  EXPECT_EQ(fight->GetComponent<ui::Canvas>(), nullptr);
  Step();
  ASSERT_TRUE(FocusShown());
  EXPECT_EQ(Focus()->currentElementUI.Get(), back);
  EXPECT_FALSE(SpeechShown()) << "the highlight leaves the speech panel alone";

  Step();
  EXPECT_TRUE(FocusShown()) << "only a press ends the highlight";
  ASSERT_TRUE(Press(back));
  Step();
  EXPECT_EQ(Said(), "Done");
  EXPECT_TRUE(manager->isPlayingTutorial);
  RunFor(1.0);
  ASSERT_TRUE(PressNext());
  Step();
  EXPECT_FALSE(manager->isPlayingTutorial) << "the end of the step ends the tutorial";
}

TEST_F(Tutorial, ABubbleTakesDownAStandingHighlightFirst) {
  engine::GameObject* back = Control("Back");
  TutorialStep step;
  step.miniSteps = {Bubble("After")};
  registry->ShowFocus(back, 1);
  // Runs the step's routine directly, without PlayTutorial. No frame passes before the checks, so
  // the old highlight must go and the bubble must show in the routine's first run.
  manager->StartRoutine(step.Play());
  EXPECT_FALSE(FocusShown());
  EXPECT_EQ(back->GetComponent<ui::Canvas>(), nullptr);
  EXPECT_EQ(Said(), "After");
}

// How long a mini-step of each focus type takes to show itself when its screen is not open:
// the bubble without an arrow, the highlight by removing the highlighter.
struct WaitCase {
  const char* name;
  bool highlight;
  UIFocusType type;
  // At 60 frames a second, 15 is a quarter of a second and 30 is two such waits. With 0 there is
  // no early check, only the one after a single frame.
  int framesToShow;  // frames of 1/60 s
};
QV_PRINT_CASE(WaitCase, c.name)

class RunTimeTargetWaits : public Tutorial, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RunTimeTargetWaits, ShowTheMiniStepAfterItsWait) {
  const WaitCase& c = GetParam();
  if (c.highlight) {
    // Success is read as the highlighter being gone, which would hold from the start if none had
    // been made.
    registry->ShowFocus(Control("Earlier"), 1);  // the highlighter stands, to see it go
    Author({Highlight(nullptr, c.type)});
  } else {
    Author({Bubble("Found?", nullptr, c.type)});
  }
  manager->PlayTutorial(0);
  auto shown = [&] { return c.highlight ? !registry->tutorialFocus : SpeechShown(); };
  if (c.framesToShow > 0) {
    // For 30 frames this runs 29 and expects nothing yet; the single frame below completes the
    // wait. Together they pin the wait to the exact frame.
    StepFrames(c.framesToShow - 1, kStepFrameNs);
    EXPECT_FALSE(shown()) << "one frame early";
  }
  StepFrames(1, kStepFrameNs);
  EXPECT_TRUE(shown());
  if (c.highlight) {
    EXPECT_TRUE(LogContains("found no control"));
  } else {
    EXPECT_FALSE(Speech()->arrow->activeSelf());
  }
}

// The same focus type can wait differently by popup: FormationSlot_1 takes 15 frames for a bubble
// and none for a highlight.
INSTANTIATE_TEST_SUITE_P(
    Table, RunTimeTargetWaits,
    ::testing::Values(WaitCase{"BubbleOnACardWaitsTwice", false, UIFocusType::DragonItemSelect_1, 30},
                      WaitCase{"BubbleOnASkillCellWaitsTwice", false, UIFocusType::SkillSlot, 30},
                      WaitCase{"BubbleOnASlotWaitsOnce", false, UIFocusType::FormationSlot_1, 15},
                      WaitCase{"BubbleOnTheSkillTabWaitsOnce", false, UIFocusType::TabSkill, 15},
                      WaitCase{"HighlightOfASkillSlotWaits", true, UIFocusType::SkillSlotOfDragon, 30},
                      WaitCase{"HighlightOfAFittingCardWaits", true, UIFocusType::DragonCanEquipSkill, 30},
                      WaitCase{"HighlightOfASlotAtOnce", true, UIFocusType::FormationSlot_1, 0}),
    testing_support::CaseName());

TEST_F(Tutorial, QHidesTheBubbleAndClearsTheFlagButTheStepWaitsOn) {
  engine::GameObject* back = Control("Back");
  Author({Bubble("Hello"), Highlight(back)});
  manager->PlayTutorial(0);
  // The key is only fed here; the manager reacts to it during the next frame.
  engine::Input::FeedKeyDown(engine::KeyCode::Q);
  Step();
  EXPECT_FALSE(SpeechShown());
  EXPECT_FALSE(manager->isPlayingTutorial);
  RunFor(2.0);
  EXPECT_FALSE(FocusShown()) << "the step is still waiting on its bubble";
  // The panel is hidden, so the bubble is ended by calling Next directly. The waiting step then
  // goes on to its highlight, although the playing flag was cleared.
  Speech()->Next();
  Step();
  EXPECT_TRUE(FocusShown());
}

TEST_F(Tutorial, StepsAndMiniStepsItCannotPlayAreLoggedAndPassedOver) {
  // Derives from the base mini-step but is neither a bubble nor a highlight, so the manager finds
  // no way to play it.
  struct UnknownKind : TutorialMiniStep {};
  Author({});
  Author({std::make_shared<UnknownKind>(), nullptr, Bubble("Still here")});
  // Two steps are authored, so 0 and 1 are the valid indices and 5 must be refused before the flag
  // is set.
  manager->PlayTutorial(5);
  EXPECT_TRUE(LogContains("no tutorial step 5 among 2"));
  EXPECT_FALSE(manager->isPlayingTutorial);

  manager->PlayTutorial(0);
  Step();
  EXPECT_TRUE(LogContains("without mini-steps"));
  EXPECT_FALSE(manager->isPlayingTutorial) << "an empty step ends at once";

  manager->PlayTest();  // step 1
  EXPECT_TRUE(LogContains("no known kind"));
  // No frame has passed since PlayTest, so the unknown and null mini-steps are passed over in the
  // same run that shows the bubble.
  EXPECT_EQ(Said(), "Still here");
  EXPECT_FALSE(manager->isPlayingTutorial) << "a test play sets no flag";

  // A negative index must be refused like one past the end, not used to reach into the list.
  manager->testStep = -1;
  manager->PlayTest();
  EXPECT_TRUE(LogContains("no tutorial step -1"));
}

}  // namespace
