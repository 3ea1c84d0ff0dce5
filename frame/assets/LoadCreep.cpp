#include "frame/assets/LoadCreep.h"

#include <random>

#include "frame/assets/CodeWords.h"
#include "frame/assets/CreepSymbol.h"
#include "frame/assets/SpriteLookup.h"
#include "frame/assets/TemplateLookup.h"
#include "frame/rigs/CreepBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/LoadManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/rig/SkeletonAnimation.h"

void LoadCreep::GenCreepBasedOnBolSymbol(const std::string& bol, int index, const std::string& id) {
  const std::string templateName = CreepSymbol::Parse(bol).TemplateName();
  const auto& templates = LoadManager::Instance()->ListCreep;
  engine::GameObject* chosen = template_lookup::FirstContaining(templates, templateName);
  if (chosen == nullptr) chosen = template_lookup::AtFallbackPosition(templates, index);
  if (chosen == nullptr) {
    engine::Log::Warning("No creep template for " + bol);
    return;
  }
  // Checked before copying: the copy would only be destroyed again, and the rig of an id keeps its look.
  if (HasRigOf(id)) return;
  SkeletonForUIManager* registry = SkeletonForUIManager::Instance();
  engine::GameObject* copy = engine::Instantiate(chosen, registry->gameObject());
  auto* rig = copy != nullptr ? copy->GetComponent<CreepBodyManager>() : nullptr;
  if (rig == nullptr) {
    engine::Log::Error("Creep template " + chosen->name() + " carries no CreepBodyManager");
    if (copy != nullptr) engine::Destroy(copy);
    return;
  }
  copy->SetName(templateName);
  // The first activation runs the rig's creation set-up.
  copy->SetActive(true);
  rig->Load(bol);
  rig->SetBolSymbol(bol);
  rig->SetID(id);
  Creeps.emplace_back(rig);
  rig->EnableCreep(false);
  registry->m_listCreep.emplace_back(rig);
}

void LoadCreep::GenCreepBasedOnBolSymbol(const std::vector<std::string>& ListBolSymbolLoaded) {
  static_cast<void>(ListBolSymbolLoaded);  // builds nothing: monsters are built per stage, by id
}

bool LoadCreep::HasRigOf(const std::string& id) const {
  for (const auto& rig : Creeps) {
    if (rig && rig->ID() == id) return true;
  }
  return false;
}

engine::GameObject* LoadCreep::GetCreepBasedOnBoSymbol(const std::string& id) const {
  for (const auto& rig : Creeps) {
    if (rig && rig->ID() == id) return rig->gameObject();
  }
  return nullptr;
}

engine::Sprite LoadCreep::GetCreepAvatarBasedOnBoSymbol(const std::string& boSymbol) const {
  return sprite_lookup::FindAvatar(AvatarCreep, CreepSymbol::Parse(boSymbol).AvatarName());
}

engine::Sprite LoadCreep::GetRandomCreepAvatar() const {
  if (AvatarCreep.empty()) return {};
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, AvatarCreep.size() - 1);
  return AvatarCreep[pick(generator)];
}

engine::Sprite LoadCreep::GetCreepAvatarByName(const std::string& _name) const {
  return sprite_lookup::FindAvatar(AvatarCreep, _name);
}

std::string LoadCreep::FindCreepTypeWithString(const std::string& symbol) const {
  return asset_codes::ElementWord(symbol);
}

std::string LoadCreep::FindCreepClassWithString(const std::string& symbol) const {
  return asset_codes::ClassWord(symbol);
}

void LoadCreep::OnUnloadCreepComplete() {
  for (const auto& rig : Creeps) {
    if (rig) engine::Destroy(rig->gameObject());
  }
}
