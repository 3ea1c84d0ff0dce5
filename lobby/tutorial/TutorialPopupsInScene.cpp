/*
 * Joins the panel registry's popup interface to the lobby's own panels. The two lookups return a
 * concrete panel as a UIBase, and the remaining calls cast that UIBase back to its concrete type
 * and forward to it. No state is held between calls.
 */
#include "lobby/tutorial/TutorialPopupsInScene.h"

#include <memory>

#include "lobby/tutorial/Dialogue.h"
#include "lobby/tutorial/UI_TutorialFocus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void TutorialPopupsInScene::Install() {
  static const std::shared_ptr<TutorialPopupsInScene> instance = std::make_shared<TutorialPopupsInScene>();
  // The static pointer keeps the instance alive until the process ends. Comparing addresses makes
  // a repeated call do nothing, while another implementation installed in between is replaced by
  // this one again.
  if (&TutorialPopupsSeam::Get() != instance.get()) TutorialPopupsSeam::Install(instance);
}

UIBase* TutorialPopupsInScene::DialogueOn(engine::GameObject& copy) {
  return copy.GetComponent<Dialogue>();
}

UIBase* TutorialPopupsInScene::TutorialFocusOn(engine::GameObject& copy) {
  return copy.GetComponent<UI_TutorialFocus>();
}

void TutorialPopupsInScene::ShowDialogue(UIBase& dialogue, CharacterDialogue speaker,
                                         const std::string& message, bool isLeft, int arrowPos,
                                         engine::GameObject* target) {
  if (auto* panel = dynamic_cast<Dialogue*>(&dialogue)) {
    panel->ShowDialogue(speaker, message, isLeft, arrowPos, target);
  } else {
    engine::Log::Warning("the speech panel is no Dialogue");
  }
}

void TutorialPopupsInScene::HighlightUI(UIBase& focus, engine::GameObject* control, int arrowPos) {
  if (auto* highlighter = dynamic_cast<UI_TutorialFocus*>(&focus)) {
    highlighter->HighlightUI(control, arrowPos);
  } else {
    engine::Log::Warning("the highlighter is no UI_TutorialFocus");
  }
}

void TutorialPopupsInScene::DisableCurrentHighlight(UIBase& focus) {
  if (auto* highlighter = dynamic_cast<UI_TutorialFocus*>(&focus)) highlighter->DisableCurrentHighlight();
}
