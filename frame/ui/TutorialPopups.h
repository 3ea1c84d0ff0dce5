#pragma once
// TutorialPopups: what the panel registry needs of the tutorial's two popups, the speech
// panel (Dialogue) and the highlighter (UI_TutorialFocus). Both classes belong to the lobby,
// above the frame: the registry finds them on a made copy and passes their calls on only
// through this seam, which lobby/tutorial/TutorialPopupsInScene installs where "Game" is
// built. Until then NoTutorialPopups finds neither, so the registry makes neither.
#include <string>

#include "frame/Seam.h"
#include "frame/ui/CharacterDialogue.h"

namespace engine {
class GameObject;
}
class UIBase;

class TutorialPopups {
 public:
  virtual ~TutorialPopups() = default;
  // The popup's component on a copy of its template; none when the copy holds none.
  virtual UIBase* DialogueOn(engine::GameObject& copy) = 0;
  virtual UIBase* TutorialFocusOn(engine::GameObject& copy) = 0;
  // Dialogue::ShowDialogue on a popup DialogueOn found; target may be none.
  virtual void ShowDialogue(UIBase& dialogue, CharacterDialogue speaker, const std::string& message,
                            bool isLeft, int arrowPos, engine::GameObject* target) = 0;
  // UI_TutorialFocus::HighlightUI and DisableCurrentHighlight on a popup TutorialFocusOn found.
  virtual void HighlightUI(UIBase& focus, engine::GameObject* control, int arrowPos) = 0;
  virtual void DisableCurrentHighlight(UIBase& focus) = 0;
};

class NoTutorialPopups final : public TutorialPopups {
 public:
  UIBase* DialogueOn(engine::GameObject& /*copy*/) override { return nullptr; }
  UIBase* TutorialFocusOn(engine::GameObject& /*copy*/) override { return nullptr; }
  void ShowDialogue(UIBase& /*dialogue*/, CharacterDialogue /*speaker*/, const std::string& /*message*/,
                    bool /*isLeft*/, int /*arrowPos*/, engine::GameObject* /*target*/) override {}
  void HighlightUI(UIBase& /*focus*/, engine::GameObject* /*control*/, int /*arrowPos*/) override {}
  void DisableCurrentHighlight(UIBase& /*focus*/) override {}
};

using TutorialPopupsSeam = Seam<TutorialPopups, NoTutorialPopups>;
