#pragma once
// Look-ups of editor-set sprite lists by name. An empty sprite is "none".
#include <string_view>
#include <vector>

#include "platform/engine/Sprite.h"

namespace sprite_lookup {

// The first sprite whose name equals `name` ignoring case; none otherwise.
engine::Sprite FindNamed(const std::vector<engine::Sprite>& sprites, std::string_view name);
// An avatar by name: the first sprite whose name equals it ignoring case, else the first whose
// name contains it ignoring case, else none. Equality goes first because containment alone gives
// a Common dragon the Uncommon avatar ("commonfire..." lies inside "uncommonfire...").
engine::Sprite FindAvatar(const std::vector<engine::Sprite>& sprites, std::string_view name);

}  // namespace sprite_lookup
