#pragma once
// CharacterDialogueInfo: one authored speaker of the speech panel, its avatar and name.
#include <string>

#include "frame/ui/CharacterDialogue.h"
#include "platform/engine/Sprite.h"

struct CharacterDialogueInfo {
  CharacterDialogue characterDialogue = CharacterDialogue::Guider;
  engine::Sprite avatar;
  std::string characterName;
};
