/*
 * Fills the modal box with text and an action, fades it in and out through its canvas group, and
 * ends it on OK. ClickOK runs whatever callBack holds at that moment, so SetContent has to come
 * before the click. Show and Hide fade the same canvas group, so each first drops the fade still
 * running.
 */
#include "frame/ui/MessageBox.h"

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

std::function<void()> MessageBox::HideAction() {
  return [self = engine::Ref<MessageBox>(this)] {
    if (self) self->Hide();
  };
}

void MessageBox::SetContent(const std::string& title, const std::string& message) {
  SetContent(title, message, HideAction());
}

void MessageBox::SetContent(const std::string& title, const std::string& message, std::function<void()> callback) {
  SetText(titleText, title);
  SetText(messageText, message);
  callBack = std::move(callback);
}

void MessageBox::SetContent(const std::string& title, const std::vector<std::string>& message,
                            std::function<void()> /*callback*/) {
  SetText(titleText, title);
  if (messageText) {
    for (const std::string& line : message) messageText->text += line + "\n";
  }
  callBack = HideAction();
}

void MessageBox::SetOKText(const std::string& text) {
  SetText(OKText, text);
}

void MessageBox::ClickOK() {
  if (callBack) {
    // The action may replace callBack (a new message); run a copy.
    const auto action = callBack;
    action();
  }
  engine::Destroy(gameObject());
}

void MessageBox::Show() {
  ui::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) return;
  // A fade still running (a Hide that would deactivate the box at its end) is dropped.
  tween::Kill(group);
  group->SetAlpha(0);
  tween::DOFade(group, 1, kFadeSeconds);
}

void MessageBox::Hide() {
  engine::Log::Info("hide");
  ui::CanvasGroup* group = canvasGroup.Get();
  if (group == nullptr) {
    // Without a canvas group there is no fade whose end could switch the box off, so it goes off
    // at once.
    gameObject()->SetActive(false);
    return;
  }
  tween::Kill(group);
  // The object stays active until the fade ends after 0.5 s. The Ref covers a box destroyed before
  // then, as when ClickOK runs the default action and destroys the box right after it.
  tween::DOFade(group, 0, kFadeSeconds)->OnComplete([self = engine::Ref<MessageBox>(this)] {
    SetActive(self, false);
  });
}
