/*
 * Looks the building up anew on each tap, nearest object first and then in component order, so a
 * building on the tapped object wins over one on its parent.
 */
#include "city/BuildingTapArea.h"

#include "city/IBuilding.h"
#include "platform/engine/GameObject.h"

namespace QV::Building {

IBuilding* BuildingTapArea::Target() const {
  for (const engine::GameObject* go = gameObject(); go != nullptr; go = go->parent()) {
    for (const auto& component : go->components()) {
      if (auto* building = dynamic_cast<IBuilding*>(component.get())) return building;
    }
  }
  return nullptr;
}

void BuildingTapArea::OnMouseUpAsButton() {
  if (IBuilding* building = Target()) building->PointerClickHandler(PointerClick{gameObject()});
}

}  // namespace QV::Building
