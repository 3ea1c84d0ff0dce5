/*
 * Plays a step as nested coroutines. Play hands a copy of the step to PlayCopy, which awaits one
 * routine per mini-step; that routine settles its target, shows the popup through the panel
 * registry and then waits for the panel's isFinish. The panel is fetched again at each check
 * instead of being held across a wait.
 */
#include "lobby/tutorial/TutorialStep.h"

#include <string>

#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/tutorial/Dialogue.h"
#include "lobby/tutorial/TutorialTargets.h"
#include "lobby/tutorial/UI_TutorialFocus.h"
#include "platform/engine/Log.h"

namespace {

// The focus types whose target sits on a screen that may still be drawing when the
// mini-step starts: those are looked for only after a short wait.
bool FoundAfterAWait(UIFocusType type) {
  return type == UIFocusType::DragonItemSelect_1 || type == UIFocusType::SkillSlot ||
         type == UIFocusType::SkillSlotOfDragon || type == UIFocusType::DragonCanEquipSkill;
}

// The scene's registry; none (never made on demand) when the scene has none.
UIHandler* Registry() {
  return UIHandler::Active() ? UIHandler::Instance() : nullptr;
}

Dialogue* SpeechPanel() {
  UIHandler* registry = Registry();
  return registry != nullptr ? dynamic_cast<Dialogue*>(registry->dialogue.Get()) : nullptr;
}

UI_TutorialFocus* Highlighter() {
  UIHandler* registry = Registry();
  return registry != nullptr ? dynamic_cast<UI_TutorialFocus*>(registry->tutorialFocus.Get()) : nullptr;
}

// The step is taken by value, so the coroutine frame owns its message and target while it is
// suspended.
engine::Routine PlayDialogue(TutMiniStep_Dialogue step) {
  if (UIHandler* registry = Registry()) {
    // Clearing comes before the waits below, so the previous bubble is not left standing while the
    // next target is looked for.
    registry->HideCurrentFocus();
    SetActive(registry->dialogue, false);
  }
  engine::Ref<engine::GameObject> target;
  if (step.uIFocusType == UIFocusType::PreInit) {
    target = step.targetUI;
  } else if (FoundAfterAWait(step.uIFocusType)) {
    // With the delay at 0.25 s, SkillSlot shows its bubble after 0.5 s, searching halfway.
    // TabSkill is searched at once and shown after 0.25 s, and PreInit is shown without a wait.
    co_await engine::WaitForSeconds(TutorialStep::kDialogueFindDelaySeconds);
    target = TutorialStep::FindUI(step.uIFocusType);
    co_await engine::WaitForSeconds(TutorialStep::kDialogueFindDelaySeconds);
  } else {
    target = TutorialStep::FindUI(step.uIFocusType);
    co_await engine::WaitForSeconds(TutorialStep::kDialogueFindDelaySeconds);
  }
  UIHandler::Instance()->ShowDialogue(step.characterDialogue, step.message, step.isLeft, step.arrowPos,
                                      target.Get());
  // A missing panel counts as not finished, so the routine keeps waiting.
  co_await engine::WaitUntil([] {
    const Dialogue* panel = SpeechPanel();
    return panel != nullptr && panel->isFinish;
  });
}

engine::Routine PlayHighlight(TutMiniStep_ShowHighlight step) {
  engine::Ref<engine::GameObject> target;
  if (step.uIFocusType == UIFocusType::PreInit) {
    target = step.targetUI;
  } else {
    if (FoundAfterAWait(step.uIFocusType)) {
      // Unlike a bubble, a highlight waits only before the search: SkillSlot is looked for after
      // 0.5 s, TabSkill at once, and the result is used straight away.
      co_await engine::WaitForSeconds(TutorialStep::kHighlightFindDelaySeconds);
    }
    target = TutorialStep::FindUI(step.uIFocusType);
  }
  if (target.Get() == nullptr) {
    engine::Log::Warning("a tutorial highlight found no control; no press can end it");
  }
  UIHandler::Instance()->ShowFocus(target.Get(), step.arrowPos);
  co_await engine::WaitUntil([] {
    const UI_TutorialFocus* focus = Highlighter();
    return focus != nullptr && focus->isFinish;
  });
}

// Copying the step copies its list of shared pointers, not the mini-steps behind them. Adding or
// removing entries in the authored list has no effect here, but an edit to a mini-step not yet
// begun is still seen.
engine::Routine PlayCopy(TutorialStep step) {
  for (const std::shared_ptr<TutorialMiniStep>& miniStep : step.miniSteps) {
    if (auto* dialogue = dynamic_cast<const TutMiniStep_Dialogue*>(miniStep.get())) {
      co_await PlayDialogue(*dialogue);
    } else if (auto* highlight = dynamic_cast<const TutMiniStep_ShowHighlight*>(miniStep.get())) {
      co_await PlayHighlight(*highlight);
    } else {
      // An empty pointer fails both casts and ends here too.
      engine::Log::Warning("a tutorial mini-step of no known kind was passed over");
    }
  }
}

}  // namespace

// Not a coroutine itself: the warning is logged at the call, and the copy is made before Play
// returns, so the TutorialStep need not outlive the routine.
engine::Routine TutorialStep::Play() const {
  if (miniSteps.empty()) engine::Log::Warning("a tutorial step without mini-steps was played");
  return PlayCopy(*this);
}

engine::GameObject* TutorialStep::FindUI(UIFocusType type) {
  UIHandler* registry = Registry();
  if (registry == nullptr) return nullptr;
  return tutorial_targets::Find(*registry->gameObject(), type);
}
