#pragma once
// Small dragon and creep templates for the catalogue's tests: a root with the rig component and
// one skeleton (with its renderer) named after the template. Each template carries a tag, which
// its copies keep, so a test can tell which template a rig was copied from. Avatar and
// element sprites are told apart by name alone.
#include <string>

#include "platform/engine/Sprite.h"

namespace engine {
class GameObject;
}

namespace catalogue_testing {

engine::GameObject* DragonTemplate(const std::string& name, const std::string& tag = "");
engine::GameObject* CreepTemplate(const std::string& name, const std::string& tag = "");

engine::Sprite SpriteNamed(std::string name);

}  // namespace catalogue_testing
