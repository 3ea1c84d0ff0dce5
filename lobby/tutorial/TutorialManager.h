#pragma once
// TutorialManager: the scene component that holds the authored tutorial steps and plays one.
// Nothing in the game starts it or registers it as `instance` (which the speech panel's skip
// button addresses); tests and the development scene "Tutorial" start it with steps of their
// own. Skipping (the key Q, or a registered instance's skip button) hides the speech panel
// and clears the playing flag but leaves the step's routine waiting where it was. A step
// index outside the list is logged and nothing starts.
#include <vector>

#include "lobby/tutorial/TutorialStep.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class TutorialManager : public engine::Behaviour {
 public:
  // The manager the speech panel's skip button addresses; never assigned by the game.
  static inline engine::Ref<TutorialManager> instance;

  void PlayTutorial(int stepID);
  // Plays tutorialSteps[testStep] without the flag or the end call, for trying a step out.
  void PlayTest();
  void DoneTutorial(int ID);
  void SkipTutorial();

  std::vector<TutorialStep> tutorialSteps;
  int testStep = 1;
  bool isPlayingTutorial = false;

 protected:
  void Update() override;

 private:
  bool HasStep(int stepID) const;
  engine::Routine PlayToEnd(int stepID);
};
