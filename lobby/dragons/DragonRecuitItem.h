#pragma once
// DragonRecuitItem: a dragon's card in a dragon list: avatar, rarity stars, the bonus frame
// of a dragon with an attack bonus (else the plain frame), element and class badges, a
// selection mark and an info button that opens the dragon detail popup. A click on the card
// plays the button sound and raises OnSelectToggleDragonItem; what it means is the screen's.
#include <array>
#include <memory>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class UI_ElementIcon;

namespace ui {
class Button;
class Image;
}  // namespace ui

class DragonRecuitItem : public engine::Behaviour {
 public:
  // Fills the card: avatar by body symbol, rarity + 1 stars, bonus icons or plain frame, badges.
  void SetInfo(std::shared_ptr<::DragonInfo> dragon);
  const std::shared_ptr<::DragonInfo>& DragonInfo() const { return m_dragonInfo; }

  // The card's whole object shown or hidden.
  void Enable(bool state);
  void EnableCheckbox();
  void DisableCheckbox();
  void ShowInfoButton(bool state);
  // The info button's action: the dragon detail popup for this card's dragon.
  void ShowPreviewInfo();
  // The card button's action.
  void OnClickOnDragon();
  // The card's pointer and drag events only report themselves.
  void OnPointerDown();
  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();

  // Scene-set.
  engine::Ref<ui::Image> m_avatar;
  engine::Ref<ui::Button> m_infoButton;
  engine::Ref<engine::GameObject> m_checkBox;
  engine::Ref<UI_ElementIcon> uI_Element;
  std::vector<engine::Ref<engine::GameObject>> m_star;  // six cover every rarity
  std::array<engine::Ref<engine::GameObject>, 3> bonusIcon;
  engine::Ref<engine::GameObject> oldFrame;

  // The card's own button, found on its object at creation.
  engine::Ref<ui::Button> m_button;

  engine::Event<DragonRecuitItem&> OnSelectToggleDragonItem;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<::DragonInfo> m_dragonInfo;
  // A card copied from a live card carries the copied listener already (re-pointed at the copy).
  bool m_listening = false;
};
