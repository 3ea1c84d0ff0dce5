/*
 * Raises a control by altering its canvas or adding one, and keeps in its members what is needed
 * to undo that. HighlightUI sets the highlight up, the button's press leads to ClickTargetUI, and
 * that marks the highlight finished and calls DisableCurrentHighlight. A live currentElementUI
 * means that a highlight is standing.
 */
#include "lobby/tutorial/UI_TutorialFocus.h"

#include "lobby/tutorial/TutorialCanvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

void UI_TutorialFocus::HighlightUI(engine::GameObject* ui, int arrowPos) {
  // A highlight still standing (its step was left waiting) is put back before the next one.
  if (currentElementUI) DisableCurrentHighlight();
  currentElementUI = ui;
  // The highlighter is reused, so a true left from the last press would end the next step's wait
  // at once.
  isFinish = false;
  if (ui == nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  if (auto* own = ui->GetComponent<ui::Canvas>()) {
    isAlreadyHasCanvas = true;
    oldsortingOrder = own->sortingOrder;
    oldSortingLayerName = own->sortingLayerName;
    own->sortingLayerName = tutorial_canvas::kLayer;
    own->sortingOrder = tutorial_canvas::kOrder;
  } else {
    m_addedCanvas = ui->AddComponent<ui::Canvas>();
    tutorial_canvas::Lift(*m_addedCanvas);
    isAlreadyHasCanvas = false;
  }
  m_addedRaycaster = ui->AddComponent<ui::GraphicRaycaster>();
  if (auto* button = ui->GetComponent<ui::Button>()) {
    m_listenedButton = button;
    // The listener holds a Ref instead of a bare pointer, so a press after the highlighter is gone
    // does nothing.
    m_clickListener = button->onClick.AddListener([self = engine::Ref<UI_TutorialFocus>(this)] {
      if (UI_TutorialFocus* focus = self.Get()) focus->ClickTargetUI();
    });
  } else {
    engine::Log::Warning("the highlighted control has no button; no press can end its highlight");
  }
  engine::GameObject* arrowObject = arrow.Get();
  // Only 1 and 3 place the arrow; other values leave it where it was. For a control at y = 2, 1
  // puts it at 3.5 and 3 puts it, flipped, at 0.5.
  if (arrowObject == nullptr || (arrowPos != 3 && arrowPos != 1)) return;
  const float s = arrowPos == 3 ? -1.0f : 1.0f;
  arrowObject->transform().SetLocalScale({1, s, 1});
  const engine::Vector3 at = ui->transform().position();
  arrowObject->transform().SetPosition({at.x, at.y + kArrowOffset * s, at.z});
}

void UI_TutorialFocus::DisableCurrentHighlight() {
  engine::GameObject* control = currentElementUI.Get();
  // After an undo the reference is empty, so a second call does nothing.
  if (control == nullptr) return;
  if (isAlreadyHasCanvas) {
    if (auto* own = control->GetComponent<ui::Canvas>()) {
      own->sortingOrder = oldsortingOrder;
      own->sortingLayerName = oldSortingLayerName;
    }
  } else {
    // Removal is immediate because HighlightUI may go on to the same control in the same call; an
    // added canvas still present would be taken for the control's own.
    if (ui::GraphicRaycaster* raycaster = m_addedRaycaster.Get()) engine::DestroyImmediate(raycaster);
    if (ui::Canvas* canvas = m_addedCanvas.Get()) engine::DestroyImmediate(canvas);
  }
  m_addedRaycaster = nullptr;
  m_addedCanvas = nullptr;
  StopListening();
  currentElementUI = nullptr;
  gameObject()->SetActive(false);
}

// Runs inside the button's onClick, so the listener is removed while its own event is being
// raised.
void UI_TutorialFocus::ClickTargetUI() {
  isFinish = true;
  DisableCurrentHighlight();
}

void UI_TutorialFocus::OnDestroy() {
  StopListening();
  UIBase::OnDestroy();
}

void UI_TutorialFocus::StopListening() {
  if (ui::Button* button = m_listenedButton.Get()) button->onClick.RemoveListener(m_clickListener);
  m_listenedButton = nullptr;
  m_clickListener = 0;
}
