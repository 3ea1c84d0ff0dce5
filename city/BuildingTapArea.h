#pragma once
// BuildingTapArea: the object of the map a player taps to reach a building: it carries the
// collider the pointer hits and hands the tap to the first building (IBuilding) on itself or
// an ancestor, with itself as the object under the pointer.
#include "platform/engine/Component.h"

namespace QV::Building {

class IBuilding;

class BuildingTapArea : public engine::Behaviour {
 public:
  // The building the taps go to; none when no ancestor holds one.
  IBuilding* Target() const;

 protected:
  void OnMouseUpAsButton() override;
};

}  // namespace QV::Building
