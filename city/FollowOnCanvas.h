#pragma once
// Places a city panel over a world point: the point projected to the map camera's viewport,
// then onto the panel's canvas (its centre at the canvas's centre). The icons and countdowns
// over the map call it after every frame, so they stay over their building as the camera pans.
#include "platform/engine/Math.h"

namespace engine {
class Camera;
class Component;
}  // namespace engine
namespace ui {
class RectTransform;
}

namespace QV::Building {

// Nothing without a camera or with the origin as the point (a panel that follows nothing).
void FollowOnCanvas(engine::Component& panel, const engine::Camera* camera, const ui::RectTransform* canvas,
                    const engine::Vector3& worldPoint);

}  // namespace QV::Building
