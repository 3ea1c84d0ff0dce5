#pragma once
// UI_ResourceCostItem: one cost line of a city popup, for the one resource the scene gave it.
// The popups hand every line every resource, so each line writes only its own.
#include "backend/records/CityEnums.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class UI_ResourceCostItem : public UIBase {
 public:
  void Show() override;
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented

  // Writes the amount when resourceType is this line's; otherwise nothing.
  void SetData(QV::Building::ResourceType resourceType, float amount);

  QV::Building::ResourceType ResourceType = QV::Building::ResourceType::Gold;
  engine::Ref<ui::Image> resourceIcon;
  engine::Ref<ui::Text> textAmount;
};

}  // namespace QV::Building
