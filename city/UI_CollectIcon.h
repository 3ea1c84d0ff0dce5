#pragma once
// UI_CollectIcon: the harvest icon over a resource or elemental building that holds enough
// to harvest. A tap collects through the building; when the server accepts, the icon hides,
// the collected amount rises as "+N" by 50 canvas units over 1 s while the building's harvest
// effect plays, and then the buildings are fetched again and redrawn (the icon shows again
// once a redraw finds enough). Its button is tinted red while the building is at its cap.
//
// A tap does nothing while a harvest runs or its rise plays. A refused harvest leaves the
// icon as it was, so another tap tries again. Disabling the icon cuts the rise short without
// its end (no resync).
#include <any>
#include <memory>

#include "backend/records/CityEnums.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace engine {
class Camera;
}
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

namespace QV::Building {

class IBuilding;

class UI_CollectIcon : public UIBase {
 public:
  static constexpr float kRise = 50.0f;            // canvas units
  static constexpr double kRiseSeconds = 1.0;

  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  // An IBuilding*: a resource building is followed, an elemental one placed over once; any
  // other argument only replaces the harvest effect (as for gold).
  void ShowWith(const std::any& argument) override;

  void Full();
  void UnFull();
  // The tap: harvest through the building, then the rise.
  engine::Task<void> OnButtonClick();

  // The building served; none once it is gone.
  IBuilding* TargetBuilding() const;

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Button> collectButton;
  engine::Ref<ui::Image> resourceImage;
  engine::Ref<engine::GameObject> harvestObject;
  engine::Ref<engine::GameObject> amountEarnNode;
  engine::Ref<ui::RectTransform> amountEarnTransform;
  engine::Ref<ui::Image> icon;
  engine::Ref<ui::Text> amountText;
  engine::Ref<engine::Camera> targetCamera;
  engine::Ref<ui::RectTransform> m_canvasRect;
  engine::Vector3 _targetPosition;  // zero: nothing to follow
  bool IsClick = false;             // a harvest was accepted; cleared by Show

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void ReplaceHarvestEffect(ResourceType type);
  void Rise(engine::Vector2 from);

  engine::Ref<engine::Component> targetBuilding_;
  bool harvesting_ = false;  // between the tap and the building's answer
};

}  // namespace QV::Building
