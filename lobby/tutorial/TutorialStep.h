#pragma once
// TutorialStep: one authored step of the tutorial, its mini-steps in order, and the search for
// the targets that only exist at run time.
//
// Play runs the mini-steps one by one: a speech bubble waits for the speech panel's next
// button, a highlight for a press on the highlighted control. A target that cannot be found
// (the screen not open, a list without the wanted entry) gives a bubble without an arrow or
// a highlight that removes the highlighter; a mini-step of an unknown kind is logged and
// passed over. Each wait is on the engine's scaled clock, and whatever was found before a
// wait is looked up again through its Ref after it, so a destroyed target is never touched.
#include <memory>
#include <vector>

#include "lobby/tutorial/TutorialMiniStep.h"
#include "lobby/tutorial/UIFocusType.h"
#include "platform/engine/Routine.h"

class TutorialStep {
 public:
  // Before a run-time target is looked for on a screen that may still be drawing, and after.
  static constexpr double kDialogueFindDelaySeconds = 0.25;
  static constexpr double kHighlightFindDelaySeconds = 0.5;

  // The mini-steps played in order; the routine ends after the last. The step is copied into
  // the routine, so the authored list may change while it plays.
  engine::Routine Play() const;
  // The control to point at for a run-time focus type; none for PreInit, for a screen that
  // is not open and for a list without the wanted entry.
  static engine::GameObject* FindUI(UIFocusType type);

  std::vector<std::shared_ptr<TutorialMiniStep>> miniSteps;
};
