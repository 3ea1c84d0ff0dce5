#pragma once
// ConstructButtonController: the construct slots of one resource type in the resource zone.
// The player's level decides how many are shown (1 below level 10, 2 below 20, 3 from 20;
// twice as many for gold); slots only ever appear, so the number shown at the scene's start
// stays until the scene is loaded again.
#include <vector>

#include "backend/records/CityEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class ConstructButtonController : public engine::Behaviour {
 public:
  // How many slots a level opens for a type.
  static int SlotsFor(ResourceType type, int userLevel);

  // Shows the first SlotsFor slots (a list shorter than that shows all it has, with a log line).
  void UnlockConstructButton(int userLevel);

  QV::Building::ResourceType resourceType = QV::Building::ResourceType::Gold;
  std::vector<engine::Ref<engine::GameObject>> constructNode;
};

}  // namespace QV::Building
