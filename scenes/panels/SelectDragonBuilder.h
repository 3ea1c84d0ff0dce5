#pragma once
// The pre-battle team selection (SelectDragon) under a parent: the child panel that the
// campaign screen and the arena screen each embed once. Its content (hidden until shown) holds
// the close button (the panel binds it to Back itself), the dragon list, the formation grid
// with its three campaign tabs, the row of enemy avatars with the avatar template (an image in
// its first child), the stamina, draw-token and vyre counters and the rig anchor. The owning
// screen adds its fight button.
#include <string_view>

namespace engine {
class GameObject;
}
class SelectDragon;

namespace scenes {

SelectDragon* BuildSelectDragon(std::string_view name, engine::GameObject* parent);

}  // namespace scenes
