/*
 * Shows a user's name and two buttons whose actions are replaced each time OpenPopup runs. Show
 * and Hide switch contentObject, not the component's own object.
 */
#include "account/chat/UI_AdditionalPopup.h"

#include <stdexcept>

#include "frame/ui/PanelAccess.h"
#include "platform/ui/RichTextEscape.h"
#include "platform/ui/Button.h"

namespace QV::Chat {
namespace {

// Clearing comes first, so a popup reused for a second user does not also run the first user's
// action. An empty action stops after the clearing, since calling an empty std::function throws.
void Bind(const engine::Ref<ui::Button>& button, std::function<void()> action, UI_AdditionalPopup* popup) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  if (!action) return;
  button->onClick.AddListener([action = std::move(action), self = engine::Ref<UI_AdditionalPopup>(popup)] {
    action();
    // The action may destroy the popup, so the Ref is tested before hiding it.
    if (UI_AdditionalPopup* live = self.Get()) live->Hide();
  });
}

}  // namespace

void UI_AdditionalPopup::Show() {
  SetActive(contentObject, true);
}

void UI_AdditionalPopup::Hide() {
  SetActive(contentObject, false);
}

void UI_AdditionalPopup::Back() {
  throw std::logic_error("UI_AdditionalPopup::Back is not implemented");
}

void UI_AdditionalPopup::Next() {
  throw std::logic_error("UI_AdditionalPopup::Next is not implemented");
}

void UI_AdditionalPopup::OpenPopup(const std::string& userName, std::function<void()> privateChatAction,
                                   std::function<void()> blockAction) {
  Show();
  SetText(userNameText, ui::EscapeRichText(userName));
  Bind(privateChatClick, std::move(privateChatAction), this);
  Bind(blockClick, std::move(blockAction), this);
}

}  // namespace QV::Chat
