#pragma once
// SliderSpeedItem: one unit's avatar on the battle screen's turn-order bar. The director binds
// a free item (empty TargetID) to each unit and activates it; each turn the battle screen moves
// every item to its unit's speed. An item that reaches the end of the bar (its speed is the
// turn's highest) shrinks away, hands its avatar to the screen's "next to act" image and raises
// onNameSpeedValueChange with the unit's name and speed. Moves run on scaled time.
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class RectTransform;
}  // namespace ui

class SliderSpeedItem : public engine::Behaviour {
 public:
  static constexpr double kMoveSeconds = 0.5;

  // Raised with the name and speed of the unit about to act. It is process-wide: a listener
  // that reaches a component removes itself when that component goes.
  static inline engine::Event<std::string, float> onNameSpeedValueChange;

  engine::Ref<ui::RectTransform> m_rect;  // the item on the bar; its object moves and scales
  engine::Ref<ui::Image> m_avatar;
  float m_speed = 0;       // the position value last set
  float m_newSpeed = 0;    // the unshifted speed last set (kept, not read)
  std::string m_targetID;  // empty: free
  std::string m_targetName;

  ui::Image* Avatar() const { return m_avatar.Get(); }
  // Copies the sprite of the given image into the item's own.
  void SetAvatar(const ui::Image* image);
  float Speed() const { return m_speed; }
  void SetSpeed(float speed) { m_speed = speed; }
  const std::string& TargetID() const { return m_targetID; }
  void SetTargetID(std::string id) { m_targetID = std::move(id); }
  const std::string& TargetName() const { return m_targetName; }
  void SetTargetName(std::string name) { m_targetName = std::move(name); }

  // Grows the item to scale 1 and moves it to currentSpeed / maxSpeed of the bar's length over
  // 0.5 s (the start of the bar when maxSpeed is 0 or less). When the move ends with currentSpeed
  // equal to maxSpeed the item shrinks to 0 over 0.5 s, selectedTurnAva takes its avatar and
  // the event is raised.
  void SetupPos(float currentSpeed, float maxSpeed, float lenghSliderValue, ui::Image* selectedTurnAva,
                float newSpeed);

 private:
  void ReachedTheEnd(const engine::Ref<ui::Image>& selectedTurnAva);
};
