#pragma once
// MonsterItem: a campaign monster as a target toggle. A living monster can be toggled and
// shows its frame; a dead one (CurrentHP 0 or less) is blurred and cannot be toggled. Any
// change of the toggle raises OnSelectMonster with the item's monster. No scene holds one yet.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

struct MonsterInfo;

namespace ui {
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace ui

class MonsterItem : public engine::Behaviour {
 public:
  static inline engine::Event<std::shared_ptr<MonsterInfo>> OnSelectMonster;
  static inline engine::Event<std::shared_ptr<MonsterInfo>, bool> OnUpdateCardInfo;  // never raised

  ui::Toggle* Toggle() const { return m_toggle.Get(); }
  const std::shared_ptr<MonsterInfo>& MonsterData() const { return m_monsternData; }

  void SetMonsterData(std::shared_ptr<MonsterInfo> monsterInfo, ui::ToggleGroup* toggleGroup);
  void UpdateUI();
  void UpdateHpSlider();
  void OnClickMonsterToggle();
  void OnPointerEnter() {}
  void OnPointerExit() {}

  engine::Ref<ui::RectTransform> m_rect;
  engine::Ref<ui::Toggle> m_toggle;
  int m_movePosY = 50;          // kept for the scene; nothing reads it
  float m_timeMovePosY = 0.3f;  // kept for the scene; nothing reads it
  std::shared_ptr<MonsterInfo> m_monsternData;
  engine::Ref<ui::Image> m_avatar;
  engine::Ref<ui::Image> m_element;
  engine::Ref<engine::GameObject> m_blur;
  engine::Ref<engine::GameObject> m_elementFrame;
  engine::Ref<ui::Text> m_attackValue;
  engine::Ref<ui::Text> m_defenseValue;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  // Blur, frame and interactivity by whether the monster still lives.
  void ShowAliveState();
};
