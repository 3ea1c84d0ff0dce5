#pragma once
// UI_HUD: the lobby's top bar: the hero's stamina over "50", the draw tokens and the vyre
// tokens, sized by the screen's shape. A panel of the persistent registry, shown and
// refreshed by the hub; the stamina group shows only once the player has a hero. Values the
// server has not sent yet (no hero answer, no user info) are left as the bar shows them.
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
class Text;
}  // namespace ui

class UI_HUD : public UIBase {
 public:
  // Camera aspects (width over height) from this one on get the full-size bar.
  static constexpr float kFullSizeAspect = 1.6f;

  // Lays the bar out, then writes the values.
  void Show() override;
  // Hides the three groups.
  void Hide() override;
  // Not supported by this panel: both throw std::logic_error.
  void Back() override;
  void Next() override;

  void RefreshInfomationText();

  engine::Ref<ui::RectTransform> m_HUD;
  engine::Ref<engine::GameObject> m_staminaBar;
  engine::Ref<engine::GameObject> m_drawToken;
  engine::Ref<engine::GameObject> m_vyreToken;
  engine::Ref<ui::Text> m_staminaText;
  engine::Ref<ui::Text> m_totalStaminaText;
  engine::Ref<ui::Text> m_tokenText;
  engine::Ref<ui::Text> m_tokenVyreText;

 private:
  void LayOut();
};
