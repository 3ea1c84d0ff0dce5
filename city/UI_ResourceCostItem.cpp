/*
 * Shows, hides and fills a single cost line; whoever fills it may offer amounts of several
 * resources in turn, since SetData filters them by type.
 */
#include "city/UI_ResourceCostItem.h"

#include <stdexcept>

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"

namespace QV::Building {

void UI_ResourceCostItem::Show() {
  gameObject()->SetActive(true);
}

void UI_ResourceCostItem::Hide() {
  gameObject()->SetActive(false);
}

void UI_ResourceCostItem::Back() {
  throw std::logic_error("UI_ResourceCostItem::Back is not implemented");
}

void UI_ResourceCostItem::Next() {
  throw std::logic_error("UI_ResourceCostItem::Next is not implemented");
}

void UI_ResourceCostItem::SetData(QV::Building::ResourceType resourceType, float amount) {
  if (resourceType != ResourceType) return;
  // The amount follows the current culture's number format, so its decimal sign can differ between
  // devices.
  SetText(textAmount, engine::Culture::Current().FormatGeneral(amount));
}

}  // namespace QV::Building
