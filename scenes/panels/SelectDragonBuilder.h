#pragma once
// The pre-battle team selection (SelectDragon) under a parent: the child panel that the
// campaign screen and the arena screen each embed once.
#include <string_view>

namespace engine {
class GameObject;
}
class SelectDragon;

namespace scenes {

SelectDragon* BuildSelectDragon(std::string_view name, engine::GameObject* parent);

}  // namespace scenes
