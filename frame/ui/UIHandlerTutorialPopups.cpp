// The panel registry's tutorial popups: the speech panel and the highlighter.
#include "frame/ui/TutorialPopups.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/GameObject.h"

void UIHandler::ShowDialogue(CharacterDialogue characterDialogue, const std::string& message, bool isLeft,
                             int ArrowPos, engine::GameObject* targetUI) {
  UIBase* popup = MakeOrReusePopup(dialogue, kDialoguePath, [](engine::GameObject& copy) {
    return TutorialPopupsSeam::Get().DialogueOn(copy);
  });
  popup->gameObject()->SetActive(true);
  TutorialPopupsSeam::Get().ShowDialogue(*popup, characterDialogue, message, isLeft, ArrowPos, targetUI);
}

void UIHandler::ShowFocus(engine::GameObject* control, int arrowPos) {
  UIBase* popup = MakeOrReusePopup(tutorialFocus, kTutorialFocusPath, [](engine::GameObject& copy) {
    return TutorialPopupsSeam::Get().TutorialFocusOn(copy);
  });
  TutorialPopupsSeam::Get().HighlightUI(*popup, control, arrowPos);
  // Without a control the highlighter has destroyed itself; activating it would be undone
  // at the end of the frame anyway.
  popup->gameObject()->SetActive(true);
}

void UIHandler::HideCurrentFocus() {
  if (UIBase* popup = tutorialFocus.Get()) TutorialPopupsSeam::Get().DisableCurrentHighlight(*popup);
}
