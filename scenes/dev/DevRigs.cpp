/*
 * Finds a content template by name, builds it, copies it under a bench's parent object and
 * destroys the original. One search serves dragons, creeps and skill effects, and the public
 * functions differ in the tables and builders they pass and in what they do to the copy. An
 * unknown name gives null and a logged warning.
 */
#include "scenes/dev/DevRigs.h"

#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkillManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "scenes/content/CreepTemplates.h"
#include "scenes/content/DragonTemplates.h"
#include "scenes/content/SkillTemplates.h"

namespace scenes::dev {
namespace {

// A live copy of the look named templateName, or null (with a warning) when no look has it.
template <class Rig, class Looks, class Build>
Rig* CopyOf(const Looks& looks, Build build, std::string_view templateName, engine::GameObject* parent) {
  // A linear search that builds nothing until a name matches; the first match wins and ends the
  // loop.
  for (const auto& look : looks) {
    if (look.TemplateName() != templateName) continue;
    engine::GameObject* made = build(look);
    engine::GameObject* copy = engine::Instantiate(made, parent);
    // The template is needed only as the source of the copy, so it goes right after Instantiate.
    // Destroying it before would leave nothing to copy, and keeping it would leave one more
    // template behind with each call.
    engine::DestroyImmediate(made);
    // Sets the name outright, so the copy carries the template's name whatever Instantiate called
    // it.
    copy->SetName(std::string(templateName));
    return copy->GetComponent<Rig>();
  }
  engine::Log::Warning("No content template " + std::string(templateName) + " for a bench");
  return nullptr;
}

}  // namespace

DragonBodyManager* AddDragon(std::string_view templateName, engine::GameObject* parent) {
  return CopyOf<DragonBodyManager>(content::DragonLooks(), content::BuildDragonTemplate, templateName,
                                   parent);
}

CreepBodyManager* AddCreep(std::string_view templateName, engine::GameObject* parent) {
  auto* creep =
      CopyOf<CreepBodyManager>(content::CreepLooks(), content::BuildCreepTemplate, templateName, parent);
  // The null check is needed because CopyOf returns null for an unknown name.
  if (creep != nullptr) creep->gameObject()->SetActive(true);
  return creep;
}

SkillManager* AddSkillEffect(std::string_view templateName, const std::string& objectName,
                             engine::GameObject* parent) {
  auto* effect =
      CopyOf<SkillManager>(content::SkillLooks(), content::BuildSkillTemplate, templateName, parent);
  if (effect != nullptr) {
    // Replaces the template name set by CopyOf, so two copies of one effect can have different
    // object names.
    effect->gameObject()->SetName(objectName);
    effect->gameObject()->SetActive(true);
  }
  return effect;
}

}  // namespace scenes::dev
