/*
 * Plays one authored step as a routine and records in isPlayingTutorial that it has begun.
 * PlayTutorial checks the index, sets the flag and starts PlayToEnd, which waits for the step and
 * then calls DoneTutorial. The flag falls at the step's end or on a skip, whichever comes first.
 */
#include "lobby/tutorial/TutorialManager.h"

#include <string>

#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"

// Guards the unchecked indexing in PlayToEnd and PlayTest: with three steps, 0 to 2 pass, while 3
// and -1 are refused.
bool TutorialManager::HasStep(int stepID) const {
  if (stepID >= 0 && static_cast<std::size_t>(stepID) < tutorialSteps.size()) return true;
  engine::Log::Warning("no tutorial step " + std::to_string(stepID) + " among " +
                       std::to_string(tutorialSteps.size()));
  return false;
}

void TutorialManager::PlayTutorial(int stepID) {
  if (!HasStep(stepID)) return;
  isPlayingTutorial = true;
  StartRoutine(PlayToEnd(stepID));
}

engine::Routine TutorialManager::PlayToEnd(int stepID) {
  co_await tutorialSteps[static_cast<std::size_t>(stepID)].Play();
  DoneTutorial(stepID);
}

void TutorialManager::PlayTest() {
  if (!HasStep(testStep)) return;
  StartRoutine(tutorialSteps[static_cast<std::size_t>(testStep)].Play());
}

void TutorialManager::DoneTutorial(int /*ID*/) {
  isPlayingTutorial = false;
}

void TutorialManager::SkipTutorial() {
  if (UIHandler::Active()) SetActive(UIHandler::Instance()->dialogue, false);
  isPlayingTutorial = false;
}

void TutorialManager::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::Q)) SkipTutorial();
}
