/*
 * Picks a template from a list by exact name, by contained name or by position, testing each entry
 * for being alive before its name is read.
 */
#include "frame/assets/TemplateLookup.h"

#include <ranges>

#include "frame/assets/NameMatching.h"

namespace template_lookup {

engine::GameObject* FirstNamed(const TemplateList& templates, std::string_view name) {
  for (const auto& entry : templates) {
    if (entry && entry->name() == name) return entry.Get();
  }
  return nullptr;
}

engine::GameObject* FirstContaining(const TemplateList& templates, std::string_view name) {
  for (const auto& entry : templates) {
    if (entry && asset_names::ContainsIgnoringCase(entry->name(), name)) return entry.Get();
  }
  return nullptr;
}

engine::GameObject* LastContaining(const TemplateList& templates, std::string_view name) {
  // Walking backwards lets the template that finished loading last win when several names match.
  // An empty name matches the last live template.
  for (const auto& entry : std::views::reverse(templates)) {
    if (entry && asset_names::ContainsIgnoringCase(entry->name(), name)) return entry.Get();
  }
  return nullptr;
}

engine::GameObject* AtFallbackPosition(const TemplateList& templates, int index) {
  if (templates.empty()) return nullptr;
  // With six templates, index 2 gives the third, while 4 or -1 gives the first. If the first is
  // gone as well, the answer is nullptr.
  if (index >= 0 && index <= 3 && static_cast<std::size_t>(index) < templates.size() && templates[index]) {
    return templates[index].Get();
  }
  return templates.front().Get();
}

}  // namespace template_lookup
