#pragma once
// Look-ups of the downloaded template lists (in completion order) by the names the look codes
// build. Templates that are gone are skipped; nullptr answers "no template".
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace template_lookup {

using TemplateList = std::vector<engine::Ref<engine::GameObject>>;

// The first template whose name equals `name` exactly.
engine::GameObject* FirstNamed(const TemplateList& templates, std::string_view name);
// The first or the last template whose name contains `name`, ignoring case.
engine::GameObject* FirstContaining(const TemplateList& templates, std::string_view name);
engine::GameObject* LastContaining(const TemplateList& templates, std::string_view name);
// The template a build falls back to: the one at `index` when it is 0 to 3 and the list holds
// it, else the first one; nullptr for an empty list.
engine::GameObject* AtFallbackPosition(const TemplateList& templates, int index);

}  // namespace template_lookup
