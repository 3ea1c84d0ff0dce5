#pragma once
// ScreenSize: the world width and height a camera centred on the origin sees: twice the x, or
// twice the y, of the world point of the viewport's top-right corner at depth 0.
namespace engine {
class Camera;
}

namespace QV::Building {

class ScreenSize {
 public:
  static float GetScreenWorldToWidth(const engine::Camera& camera);
  static float GetScreenWorldToHeight(const engine::Camera& camera);
};

}  // namespace QV::Building
