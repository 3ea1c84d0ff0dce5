#pragma once
// UIPositionAnimation: slides its object in on every enable. The object jumps to
// m_initPosition and each frame covers the fraction (scaled frame time x m_moveSpeed, at most
// all) of what is left to m_finishPosition: at speed 8 and 60 frames a second about 13 % of
// the rest, and a frame of 0.125 s or longer lands at once. The approach only nears the target,
// so within kArrivalDistance it snaps onto it; the slide ends one frame after arriving.
// Disabling the object or the component stops the slide where it is.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class RectTransform;
}

class UIPositionAnimation : public engine::Behaviour {
 public:
  static constexpr float kDefaultMoveSpeed = 8;
  static constexpr float kArrivalDistance = 0.01f;  // canvas units

  float GetSpeed() const { return m_moveSpeed; }
  void SetSpeed(float speed) { m_moveSpeed = speed; }
  // Whether the slide of the current enable is still running.
  bool IsSliding() const;

  engine::Vector2 m_initPosition;    // anchored position the slide starts from
  engine::Vector2 m_finishPosition;  // anchored position it ends on
  float m_moveSpeed = kDefaultMoveSpeed;
  engine::Ref<ui::RectTransform> m_ownedRectTransform;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Slide();

  engine::RoutineHandle m_slide;
};
