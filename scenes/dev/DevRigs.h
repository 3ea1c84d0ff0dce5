#pragma once
// The rigs and skill effects of the benches, copied from the game's content templates (the
// same ones the remote bundles serve), so a bench shows what a battle would, without a
// download. Each template is made, copied into the scene and dropped at once.
#include <string>
#include <string_view>

class CreepBodyManager;
class DragonBodyManager;
class SkillManager;
namespace engine {
class GameObject;
}

namespace scenes::dev {

// The dragon of the template named templateName ("FireDragonTanker1") under parent, inactive
// until shown, as the catalogue's copies are. Null for an unknown name.
DragonBodyManager* AddDragon(std::string_view templateName, engine::GameObject* parent);
// The creep of the template named templateName ("WoodCreepWarrior") under parent, active.
CreepBodyManager* AddCreep(std::string_view templateName, engine::GameObject* parent);
// The effect of the skill template named templateName ("DragonMagicArmor"), renamed
// objectName, under parent, active (so its halves read their clips on the first frame).
SkillManager* AddSkillEffect(std::string_view templateName, const std::string& objectName,
                             engine::GameObject* parent);

}  // namespace scenes::dev
