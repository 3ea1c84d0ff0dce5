#pragma once
// UI_FullIcon: the warehouse-full icon, over the warehouse while all three of its caps are
// reached; it follows the warehouse on screen as the map camera pans.
#include <any>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class Camera;
}
namespace ui {
class RectTransform;
}

namespace QV::Building {

class UI_FullIcon : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // Only for the warehouse (an IBuilding* that is a StorageController): shown over it.
  void ShowWith(const std::any& argument) override;

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<ui::RectTransform> m_canvasRect;
  engine::Vector3 _targetPosition;  // zero: nothing to follow

 protected:
  void LateUpdate() override;
};

}  // namespace QV::Building
