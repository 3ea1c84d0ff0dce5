#pragma once
// MemberPack: the starter-pack and membership panel. It shows the starter-pack offer (values
// and price from the held status), the membership offer, and after a granted purchase a
// confirmation of what the pack gave. The purchase itself starts at the store's purchase
// button; the purchase manager (IAPManager) takes it from there.
#include <string>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui

class MemberPack : public UIBase {
 public:
  void Show() override;
  // Hides the confirmation and the membership panel and disables the starter-pack offer;
  // the content stays shown.
  void Hide() override;
  void Back() override {}
  void Next() override {}

  void UpdateUI();
  void ShowStarterPackPanel();
  void ShowMembershipPackPanel();
  void EnableStaterPack(bool isEnable);
  void SetUpConfirmPopup();
  void SetAvaDragon(const std::string& symbol);
  void SetAvaSkill(const std::string& name);
  void OpenCSPopup();

  engine::Ref<engine::GameObject> m_content;
  engine::Ref<engine::GameObject> m_membershipPackPanel;
  engine::Ref<ui::CanvasGroup> m_starterPackCanvasGroup;
  engine::Ref<ui::Button> m_membershipPackButton;
  engine::Ref<ui::Button> m_CSButton;
  engine::Ref<ui::Button> m_starterPackButton;
  engine::Ref<ui::Button> m_starterPackCloseButton;
  engine::Ref<ui::Button> m_confiemButton;
  engine::Ref<engine::GameObject> m_confirmPopupContent;
  std::vector<engine::Sprite> m_avaDragonList;
  std::vector<engine::Sprite> m_avaSkillList;
  engine::Ref<ui::Image> m_dragon;
  engine::Ref<ui::Image> m_skill;
  engine::Ref<ui::Text> m_staminaValue;
  engine::Ref<ui::Text> m_goldValue;
  engine::Ref<ui::Text> m_ironValue;
  engine::Ref<ui::Text> m_woodValue;
  engine::Ref<ui::Text> m_price;
  engine::Ref<ui::Text> m_gold;
  engine::Ref<ui::Text> m_iron;
  engine::Ref<ui::Text> m_wood;
  engine::Ref<ui::Text> m_stamina;

 protected:
  void Start() override;

 private:
  // The starter-pack offer's own buttons do nothing: the store's purchase button buys.
  void OnStarterPackButton() {}
  void OnStarterPackCloseButton() {}
};
