#pragma once
// A dragon's element and class badges (UI_ElementIcon) as the dragon screens and cards show
// them: a child with the two badge images and the sprite of every element and class.
#include <string_view>

namespace engine {
class GameObject;
}
class UI_ElementIcon;

namespace scenes {

UI_ElementIcon* AddElementBadges(std::string_view name, engine::GameObject* parent);

}  // namespace scenes
