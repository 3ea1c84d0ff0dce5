/*
 * Puts a fee question on screen: SetInfo writes the fee into the message and binds the caller's
 * action to the confirm button, while Show and Hide just toggle the content node, so a new fee
 * needs a new SetInfo call.
 */
#include "city/UI_ConfirmWorker2.h"

#include <fmt/format.h>

#include <stdexcept>

#include "frame/ui/PanelAccess.h"
#include "platform/ui/Button.h"

namespace QV::Building {

void UI_ConfirmWorker2::Show() { SetActive(contentNode, true); }
void UI_ConfirmWorker2::Hide() { SetActive(contentNode, false); }
void UI_ConfirmWorker2::Back() { throw std::logic_error("UI_ConfirmWorker2::Back is not implemented"); }
void UI_ConfirmWorker2::Next() { throw std::logic_error("UI_ConfirmWorker2::Next is not implemented"); }

bool UI_ConfirmWorker2::IsShowContent() const {
  const engine::GameObject* content = contentNode.Get();
  // Reads the state in the hierarchy, so content switched on under an inactive parent counts as
  // not shown.
  return content != nullptr && content->activeInHierarchy();
}

std::string UI_ConfirmWorker2::GetMessage(int vyreCost) {
  return fmt::format(
      "Worker team 1 is working right now. Using worker team 2 will cost you {} <sprite index=0> . Do you want to "
      "proceed?",
      vyreCost);
}

void UI_ConfirmWorker2::SetInfo(int vyreCost, std::function<void()> confirmCallback) {
  SetText(messageText, GetMessage(vyreCost));
  ui::Button* button = confirmButton.Get();
  if (button == nullptr) return;
  // Cleared even when the new callback is empty, so an action from an earlier call cannot run.
  button->onClick.RemoveAllListeners();
  if (confirmCallback) button->onClick.AddListener(std::move(confirmCallback));
}

}  // namespace QV::Building
