#pragma once
// TutorialPopupsInScene: the panel registry's TutorialPopups over the lobby's speech panel
// (Dialogue) and highlighter (UI_TutorialFocus). A popup of another kind is left as it is
// (and logged). Installed once where "Game" is built.
#include "frame/ui/TutorialPopups.h"

class TutorialPopupsInScene final : public TutorialPopups {
 public:
  // Installs the process's one instance; a later call keeps it in place.
  static void Install();

  UIBase* DialogueOn(engine::GameObject& copy) override;
  UIBase* TutorialFocusOn(engine::GameObject& copy) override;
  void ShowDialogue(UIBase& dialogue, CharacterDialogue speaker, const std::string& message, bool isLeft,
                    int arrowPos, engine::GameObject* target) override;
  void HighlightUI(UIBase& focus, engine::GameObject* control, int arrowPos) override;
  void DisableCurrentHighlight(UIBase& focus) override;
};
