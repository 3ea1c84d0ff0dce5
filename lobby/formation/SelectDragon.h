#pragma once
// SelectDragon: the pre-battle team selection, a child panel of the campaign and the arena
// screens. It places dragons in its formation grid; the owning screen's fight button saves
// the formation and starts the battle.
//
// Declared here with what the owning screens call; the panel's contents follow.
#include "frame/ui/UIBase.h"

class SelectDragon : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;
  void Next() override;
};
