#pragma once
// UI_ConfirmWorker2: asks whether to pay a fee in Vyre for worker team 2 while team 1 is
// busy. The upgrade popup shows it with the fee and its own upgrade action, which becomes the
// confirm button's only action; that action hides this popup once the server has answered.
// Its close control is scene data; the camera is left alone.
#include <functional>
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace QV::Building {

class UI_ConfirmWorker2 : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // The message for the fee; the confirm button keeps only confirmCallback (none when empty).
  void SetInfo(int vyreCost, std::function<void()> confirmCallback);
  static std::string GetMessage(int vyreCost);
  bool IsShowContent() const;

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Text> messageText;
  engine::Ref<ui::Button> confirmButton;
};

}  // namespace QV::Building
