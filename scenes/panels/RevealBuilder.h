#pragma once
// The reveal widgets of hero creation: the five starter dragons (ReceiveDragon: five
// pictures in reveal order, "Dragon1" .. "Dragon5") and the starter skill (ReceiveSkill: its
// picture and name), each with the sprite list it picks from. The widgets wait at scale zero
// until SetAva.
#include <string_view>
#include <vector>

#include "platform/engine/Sprite.h"

namespace engine {
class GameObject;
}
class ReceiveDragon;
class ReceiveSkill;

namespace scenes {

ReceiveDragon* BuildReceiveDragon(std::string_view name, engine::GameObject* parent,
                                  std::vector<engine::Sprite> dragonSprites);
ReceiveSkill* BuildReceiveSkill(std::string_view name, engine::GameObject* parent,
                                std::vector<engine::Sprite> skillSprites);

}  // namespace scenes
