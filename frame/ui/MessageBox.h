#pragma once
// MessageBox: the one modal message popup, made from the template "UI/MessageBox".
// OK runs the box's action, then destroys the box (without an action it just closes).
// A new message replaces the shown box's title, text and action and fades it in again.
#include <functional>
#include <string>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui

class MessageBox : public UIBase {
 public:
  static constexpr double kFadeSeconds = 0.5;

  void SetContent(const std::string& title, const std::string& message);
  void SetContent(const std::string& title, const std::string& message, std::function<void()> callback);
  // Appends each line and "\n" to the text already shown; OK only closes the box.
  void SetContent(const std::string& title, const std::vector<std::string>& message, std::function<void()> callback);
  void SetOKText(const std::string& text);
  void ClickOK();

  void Show() override;
  void Hide() override;
  void Back() override {}
  void Next() override {}

  engine::Ref<ui::Text> titleText;
  engine::Ref<ui::Text> messageText;
  engine::Ref<ui::Text> OKText;
  engine::Ref<ui::CanvasGroup> canvasGroup;
  engine::Ref<ui::Button> ok;
  std::function<void()> callBack;

 private:
  std::function<void()> HideAction();
};
