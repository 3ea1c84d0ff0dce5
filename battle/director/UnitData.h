#pragma once
// The few things the director reads from a unit view whatever its kind: the unit's id, name
// and avatar, whether the slot holds a rig, and the view on a slot object. Overloads, so the
// director's walks over the three slot lists share one shape.
#include <string>
#include <vector>

#include "battle/units/Dragon.h"
#include "battle/units/DragonEnemy.h"
#include "battle/units/Monster.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace battle::unit_data {

inline const std::string& UnitID(const Dragon& view) { return view.DragonData().ID; }
inline const std::string& UnitID(const DragonEnemy& view) { return view.DragonData().ID; }
inline const std::string& UnitID(const Monster& view) { return view.MonsterData().ID; }

inline const std::string& UnitName(const Dragon& view) { return view.DragonData().Name; }
inline const std::string& UnitName(const DragonEnemy& view) { return view.DragonData().Name; }
inline const std::string& UnitName(const Monster& view) { return view.MonsterData().Name; }

inline const engine::Sprite& UnitAvatar(const Dragon& view) { return view.DragonData().Avatar; }
inline const engine::Sprite& UnitAvatar(const DragonEnemy& view) { return view.DragonData().Avatar; }
inline const engine::Sprite& UnitAvatar(const Monster& view) { return view.MonsterData().Avatar; }

inline bool HoldsRig(const Dragon& view) { return view.DragonBodyManager() != nullptr; }
inline bool HoldsRig(const DragonEnemy& view) { return view.DragonBodyManager() != nullptr; }
inline bool HoldsRig(const Monster& view) { return view.CreepBodyManager() != nullptr; }

inline engine::GameObject* RigObject(const Dragon& view) {
  return view.DragonBodyManager() != nullptr ? view.DragonBodyManager()->gameObject() : nullptr;
}
inline engine::GameObject* RigObject(const DragonEnemy& view) {
  return view.DragonBodyManager() != nullptr ? view.DragonBodyManager()->gameObject() : nullptr;
}
inline engine::GameObject* RigObject(const Monster& view) {
  return view.CreepBodyManager() != nullptr ? view.CreepBodyManager()->gameObject() : nullptr;
}

// The view on a slot object; none for an empty Ref or a slot without its view.
template <class View>
View* ViewOn(const engine::Ref<engine::GameObject>& slot) {
  engine::GameObject* object = slot.Get();
  return object != nullptr ? object->GetComponent<View>() : nullptr;
}

// The first slot whose unit has this id; none when no slot matches.
template <class View>
engine::GameObject* SlotWithID(const std::vector<engine::Ref<engine::GameObject>>& slots, const std::string& id) {
  for (const auto& slot : slots) {
    View* view = ViewOn<View>(slot);
    if (view != nullptr && UnitID(*view) == id) return slot.Get();
  }
  return nullptr;
}

}  // namespace battle::unit_data
