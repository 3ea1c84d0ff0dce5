#pragma once
// The authored mini-steps of a tutorial step. A step holds both kinds in one list, each entry
// keeping its concrete kind: a speech bubble (TutMiniStep_Dialogue) or a highlighted control
// the player must press (TutMiniStep_ShowHighlight).
#include <string>

#include "frame/ui/CharacterDialogue.h"
#include "lobby/tutorial/UIFocusType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct TutorialMiniStep {
  virtual ~TutorialMiniStep() = default;
};

struct TutMiniStep_Dialogue : TutorialMiniStep {
  CharacterDialogue characterDialogue = CharacterDialogue::Guider;
  std::string message;
  engine::Ref<engine::GameObject> targetUI;  // optional: the control the arrow points at
  UIFocusType uIFocusType = UIFocusType::PreInit;
  int arrowPos = 1;
  bool isLeft = false;  // the speaker stands on the left
};

struct TutMiniStep_ShowHighlight : TutorialMiniStep {
  engine::Ref<engine::GameObject> targetUI;
  UIFocusType uIFocusType = UIFocusType::PreInit;
  int arrowPos = 1;
};
