#pragma once
// LobbyRecuitDragon: a recruit screen that adds dragons on the client alone: each press of
// its chest button takes the next dragon of the scene-set catalogue (DragonManager's
// ListOfDragon), shows it in the result popup and appends it to the player hero's dragons in
// memory, without a server call, at most 10 per screen instance. Two tabs: the shop (the
// chest) and the player's dragons, where the catalogue's first dragon is shown with its rig,
// name, class, stats, body-part rarities and pictures, element icon and element mark.
//
// Nothing in the game opens it; a scene may. A catalogue without the next dragon recruits
// nothing; an unknown rarity or element leaves its label or mark empty, with a log line.
#include <memory>
#include <vector>

#include "backend/records/DragonInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

class DragonRecuitItem;
class DragonRecuitPopup;

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class LobbyRecuitDragon : public UIBase {
 public:
  static constexpr int kMostPerScreen = 10;
  static constexpr float kRigScale = 0.8f;

  // Declared for the hero flags, which listen; nothing raises it.
  static inline engine::Event<> OnRecuitedDragon;

  void Show() override;
  void Hide() override;
  // Hides the dragon rigs and the content and shows the hub.
  void Back() override;
  // Not supported by this screen: throws std::logic_error.
  void Next() override;

  void OnSelectShopToggle();
  void OnSelectDragonToggle();
  void ClickShopToggle() {}
  void ClickDragonToggle() {}
  void CheckingDragonAmout();
  void OnSelectDragonRecuitItem(DragonRecuitItem& card);
  void UpdateUI(const DragonInfo& dragon);
  void UpdateDragonRarity(const DragonInfo& dragon);
  void EnableElementSelectionIcon(Element element);
  void OnOpenChest1Dragon();

  int Recruited() const { return CountDragon; }
  const std::shared_ptr<DragonInfo>& Shown() const { return m_dragonInfo; }

  // Scene-set.
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<engine::GameObject> m_shopContent;
  engine::Ref<engine::GameObject> m_dragonContent;
  engine::Ref<engine::GameObject> m_shopBorder;
  engine::Ref<engine::GameObject> m_dragonBorder;
  std::vector<engine::Ref<engine::GameObject>> m_dragonItemList;
  engine::Ref<ui::Image> m_dragonAvatar;
  engine::Ref<engine::GameObject> m_dragonStat;
  engine::Ref<ui::Text> m_dragonNameText;
  engine::Ref<ui::Text> m_dragonClassText;
  engine::Ref<ui::Text> m_attackText;
  engine::Ref<ui::Text> m_HPText;
  engine::Ref<ui::Text> m_dodgeText;
  engine::Ref<ui::Text> m_critText;
  engine::Ref<ui::Text> m_bodypart_1;
  engine::Ref<ui::Text> m_bodypart_2;
  engine::Ref<ui::Text> m_bodypart_4;
  engine::Ref<ui::Text> m_bodypart_5;
  engine::Color m_colorCommon{1, 1, 1, 1};
  engine::Color m_colorUncommon{1, 1, 1, 1};
  engine::Color m_colorRare{1, 1, 1, 1};
  engine::Color m_colorEpic{1, 1, 1, 1};
  engine::Color m_colorLegendary{1, 1, 1, 1};
  engine::Color m_colorMythical{1, 1, 1, 1};
  engine::Ref<ui::Image> m_horns;
  engine::Ref<ui::Image> m_chest;
  engine::Ref<ui::Image> m_claws;
  engine::Ref<ui::Image> m_tail;
  engine::Ref<ui::Image> m_elementIcon;
  engine::Ref<engine::GameObject> m_fireElementSelectionIcon;
  engine::Ref<engine::GameObject> m_earthElementSelectionIcon;
  engine::Ref<engine::GameObject> m_thunderElementSelectionicon;
  engine::Ref<engine::GameObject> m_waterElementSelectionIcon;
  engine::Ref<ui::Image> m_background;
  engine::Sprite m_hot;
  engine::Sprite m_cold;
  engine::Ref<ui::RectTransform> m_rect;
  engine::Ref<ui::Button> m_chest1DragonButton;
  engine::Ref<ui::Button> m_backButton;
  engine::Ref<DragonRecuitPopup> m_dragonRecuitPopup;

 protected:
  // Wires the chest and back buttons once.
  void Start() override;

 private:
  void ShowRarity(const engine::Ref<ui::Text>& label, Rare rarity) const;

  std::shared_ptr<DragonInfo> m_dragonInfo;
  // Dragons recruited on this screen instance.
  int CountDragon = 0;
};
