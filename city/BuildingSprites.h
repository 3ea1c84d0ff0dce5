#pragma once
// The rows of the city store's two picture tables, set with the scene: a resource type's
// building and resource pictures with its harvest effect, and an element's building picture.
// The popups ask the Vyre row for the warehouse's picture.
#include "backend/records/CityEnums.h"
#include "backend/records/PlayerEnums.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace QV::Building {

struct ResourceBuildingSprite {
  QV::Building::ResourceType ResourceType = QV::Building::ResourceType::Vyre;
  engine::Sprite BuildingSprite;
  engine::Sprite ResourceSprite;
  engine::Ref<engine::GameObject> HarvestEffect;  // a template played on harvest
};

struct ElementalBuildingSprite {
  ::Element Element = ::Element::Fire;
  engine::Sprite BuildingSprite;
};

}  // namespace QV::Building
