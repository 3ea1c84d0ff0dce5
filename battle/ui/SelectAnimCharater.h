#pragma once
// SelectAnimCharater: the selection arrow over a unit, in the battle's overlay canvas. It is
// placed over the target's local position taken as a world point (the overlay placement of
// OverlayPlacement.h), raised by the height of the target's collider plus half a unit, and
// shown exactly while the target is active in the hierarchy. No scene holds one yet.
#include <memory>

#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace tween {
class Tween;
}
namespace ui {
class RectTransform;
}

class SelectAnimCharater : public engine::Behaviour {
 public:
  static constexpr float kRaiseAboveCollider = 0.5f;

  void Show();
  void Hide();
  // A null target changes nothing.
  void SetTarget(engine::GameObject* target);
  void SetPos();
  void JumpYoyo() {}

  engine::Ref<ui::RectTransform> m_canvasRect;
  engine::Ref<ui::RectTransform> m_rect;
  engine::Ref<engine::GameObject> m_target;
  engine::Ref<engine::BoxCollider2D> m_boxCollider2D;
  float m_timeJump = 0;
  float m_posPlusY = 0;
  std::shared_ptr<tween::Tween> m_tween;
  float currentPosY = 0;
  float newPosY = 0;
};
