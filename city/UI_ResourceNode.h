#pragma once
// UI_ResourceNode: the top-bar counter of one resource. It shows the store's total of its
// resource, in red once the total has reached the warehouse's cap for it (gold, iron, wood;
// Vyre has no cap and is never red). The scene sets the counter's resource type; each redraw
// takes the store's current record again, since a user-info sync replaces it.
#include <cstdint>
#include <memory>

#include "city/ResourceInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class UI_ResourceNode : public engine::Behaviour {
 public:
  static constexpr std::int32_t kNoCap = -1;

  // Takes the store's total and cap of this counter's resource, then redraws.
  void UpdateResourceInfo();
  // Red at or above the cap, white otherwise; the amount as "12,500".
  void UpdateUI();
  void SetResourceInfo(std::shared_ptr<QV::Building::ResourceInfo> info);

  engine::Ref<ui::Image> resourceIcon;
  engine::Ref<ui::Text> resourceText;
  std::shared_ptr<QV::Building::ResourceInfo> ResourceInfo = std::make_shared<QV::Building::ResourceInfo>();
  std::int32_t ResourceCapacity = kNoCap;
};

}  // namespace QV::Building
