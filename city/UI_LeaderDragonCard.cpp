/*
 * Draws one dragon and turns a button press into a call with the card itself. The card does not
 * mark itself when pressed; the receiver of onSelected decides that.
 */
#include "city/UI_LeaderDragonCard.h"

#include "backend/records/DragonInfo.h"
#include "frame/ui/PanelAccess.h"
#include "platform/ui/Button.h"

namespace QV::Building {

void UI_LeaderDragonCard::BindSelect() {
  if (ui::Button* button = selectButton.Get()) {
    // Clearing first keeps a repeated bind from raising onSelected twice per press.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = engine::Ref<UI_LeaderDragonCard>(this)] {
      UI_LeaderDragonCard* live = self.Get();
      // onSelected is read at the press, so it may be set or replaced after binding.
      if (live != nullptr && live->onSelected) live->onSelected(*live);
    });
  }
}

void UI_LeaderDragonCard::SetDragon(std::shared_ptr<DragonInfo> dragon) {
  Dragon = std::move(dragon);
  SetSprite(avatar, Dragon ? Dragon->Avatar : engine::Sprite{});
  SetText(nameText, Dragon ? Dragon->Name : "");
}

void UI_LeaderDragonCard::EnableCheckbox() { SetActive(checkbox, true); }
void UI_LeaderDragonCard::DisableCheckbox() { SetActive(checkbox, false); }
bool UI_LeaderDragonCard::IsChecked() const {
  const engine::GameObject* mark = checkbox.Get();
  return mark != nullptr && mark->activeSelf();
}

}  // namespace QV::Building
