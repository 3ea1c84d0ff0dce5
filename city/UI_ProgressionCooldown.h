#pragma once
// UI_ProgressionCooldown: the countdown icon over an upgrading building: a ring filled by the
// share of the upgrade done and the time left, counted down once a second until it hides
// below 0. Over a resource building or the warehouse it follows the building's world point
// through the map camera after every frame; over an elemental building it sits at the
// building's upgrade-timer anchor.
//
// The time left starts from the device's local clock against the server's end time and then
// counts whole seconds on the engine's clock.
#include <cstdint>
#include <functional>
#include <string>

#include "frame/ui/UIBase.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace engine {
class Camera;
}
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace QV::Building {

class UI_ProgressionCooldown : public UIBase {
 public:
  // ShowWith arguments. A resource building or the warehouse: its world position, followed.
  struct FollowedBuilding {
    engine::Vector3 worldPosition;
  };
  // An elemental building: the world position of its upgrade-timer anchor; not followed.
  struct UpgradeTimerAnchor {
    engine::Vector3 worldPosition;
  };

  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // A FollowedBuilding or an UpgradeTimerAnchor; any other argument does nothing.
  void ShowWith(const std::any& argument) override;

  // Restarts the countdown to `destination`; the ring shows (multiplier - time left) / multiplier.
  void SetInfo(const engine::LocalDateTime& destination, std::int32_t multiplier);
  // "01h 02m 05s", "59m 59s", "00m 00s" (also for a time already past).
  static std::string TimeText(std::int32_t seconds);

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Image> fillImage;
  engine::Ref<ui::Text> countText;
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<ui::RectTransform> m_canvasRect;
  std::int32_t TimeLeft = -1;       // seconds; -1 when idle
  engine::Vector3 _targetPosition;  // zero: nothing to follow

  // The device's local clock; tests put a fake in its place.
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  engine::Routine RunCountdown();
};

}  // namespace QV::Building
