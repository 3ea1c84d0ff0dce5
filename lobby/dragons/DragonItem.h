#pragma once
// DragonItem: a toggle-style dragon card (avatar, element, attack and current HP); a dragon
// with no HP left is blurred and cannot be picked. Any change of its toggle raises the
// process-wide OnSelectDragon with its dragon. No screen of the home scene makes one yet.
#include <memory>

#include "backend/records/DragonInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace ui

class DragonItem : public engine::Behaviour {
 public:
  static inline engine::Event<const DragonInfo&> OnSelectDragon;

  // Stores the dragon, redraws, and puts the toggle into the group.
  void SetDragonData(std::shared_ptr<DragonInfo> dragon, ui::ToggleGroup* group);
  void UpdateUI();
  void UpdateHP();
  void OnClickDragonToggle(bool isOn);
  void OnPointerEnter() {}
  void OnPointerExit() {}

  ui::Toggle* Toggle() const { return m_toggle.Get(); }
  const std::shared_ptr<DragonInfo>& DragonData() const { return m_dragonData; }

  engine::Ref<ui::Toggle> m_toggle;
  engine::Ref<ui::Image> m_avatar;
  engine::Ref<ui::Image> m_element;
  engine::Ref<engine::GameObject> m_blur;
  engine::Ref<engine::GameObject> m_elementFrame;
  engine::Ref<ui::Text> m_attackValue;
  engine::Ref<ui::Text> m_defenseValue;
  engine::Ref<ui::RectTransform> m_rect;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  // The blur, the element frame and the toggle for a dragon with or without HP left; answers
  // whether it lives.
  bool GateByHP();

  std::shared_ptr<DragonInfo> m_dragonData;
  bool m_listening = false;
};
