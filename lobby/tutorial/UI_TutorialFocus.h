#pragma once
// UI_TutorialFocus: the tutorial's highlighter ("UI/UI_TutorialFocus"), made once by the
// panel registry. It lifts one control above its dimmer and listens to that control's button
// until it is pressed (isFinish), then puts the control back as it was: a canvas of its own
// gets its old layer and order again, an added canvas and raycaster are removed. The press
// listener is attached once per highlight and removed with it, and also when the highlighter
// goes first, so a press never reaches a destroyed highlighter. Highlighting no control
// destroys the highlighter; the registry makes a new one on the next request.
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Canvas;
class GraphicRaycaster;
}  // namespace ui

class UI_TutorialFocus : public UIBase {
 public:
  // How far from the control the arrow stands, in world units.
  static constexpr float kArrowOffset = 1.5f;

  void HighlightUI(engine::GameObject* ui, int arrowPos);
  void DisableCurrentHighlight();
  // The highlighted control's press.
  void ClickTargetUI();

  void Show() override { gameObject()->SetActive(true); }
  void Hide() override { gameObject()->SetActive(false); }
  void Back() override {}
  void Next() override {}

  // Scene-set.
  engine::Ref<engine::GameObject> arrow;

  engine::Ref<engine::GameObject> currentElementUI;
  bool isFinish = false;
  bool isAlreadyHasCanvas = false;
  int oldsortingOrder = 0;
  std::string oldSortingLayerName;

 protected:
  void OnDestroy() override;

 private:
  void StopListening();

  engine::Ref<ui::Canvas> m_addedCanvas;
  engine::Ref<ui::GraphicRaycaster> m_addedRaycaster;
  engine::Ref<ui::Button> m_listenedButton;
  engine::ListenerId m_clickListener = 0;
};
