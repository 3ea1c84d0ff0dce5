/*
 * Turns a look code and an id into a rig: the code is parsed to a template name, a template is
 * picked from LoadManager's ListDragon, and a copy of it is loaded with the code and recorded in
 * Dragons. The player and enemy builds differ in how they pick the template and in which registry
 * list receives the rig. The look-up by id and the unload walk the same Dragons list and skip
 * entries whose rig is gone. The other look-ups read the sprite and aura lists or the shared word
 * tables.
 */
#include "frame/assets/LoadDragon.h"

#include <stdexcept>

#include "platform/json/EnumExtension.h"
#include "frame/assets/CodeWords.h"
#include "frame/assets/DragonBodySymbol.h"
#include "frame/assets/SpriteLookup.h"
#include "frame/assets/TemplateLookup.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/LoadManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Resources.h"
#include "platform/rig/SkeletonAnimation.h"

void LoadDragon::Start() {
  engine::Ref<LoadDragon> self(this);
  // The listener holds a Ref instead of this, so a call that comes after the catalogue is gone
  // finds the Ref empty and does nothing. The returned id is kept for OnDestroy.
  m_unloadListener = LoadManager::Instance()->onUnloadDragonComplete.AddListener([self] {
    if (LoadDragon* catalogue = self.Get()) catalogue->OnUnloadDragonComplete();
  });
}

void LoadDragon::OnDestroy() {
  // An id of 0 means Start has not subscribed, so there is nothing to remove.
  if (m_unloadListener != 0 && LoadManager::Active()) {
    LoadManager::Instance()->onUnloadDragonComplete.RemoveListener(m_unloadListener);
  }
  Singleton<LoadDragon>::OnDestroy();
}

void LoadDragon::GenDragonBasedOnBolSymbol(const std::string& bol, int /*index*/, const std::string& id) {
  const std::string templateName = DragonBodySymbol::Parse(bol).TemplateName();
  // An exact match with no fallback: when no template has the name, the result is a warning and no
  // rig, where the enemy build takes a substitute.
  engine::GameObject* chosen = template_lookup::FirstNamed(LoadManager::Instance()->ListDragon, templateName);
  if (chosen == nullptr) {
    engine::Log::Warning("No dragon template named " + templateName + " for " + bol);
    return;
  }
  // A null rig means either that the id already has one or that the copy failed. In both cases the
  // registry list stays as it is, so a repeated build adds no second entry.
  if (DragonBodyManager* rig = BuildRig(chosen, templateName, bol, id)) {
    SkeletonForUIManager::Instance()->m_listDragon.emplace_back(rig);
  }
}

void LoadDragon::GenDragonEnemyBasedOnBolSymbol(const std::string& bol, int index, const std::string& id) {
  const std::string templateName = DragonBodySymbol::Parse(bol).TemplateName();
  const auto& templates = LoadManager::Instance()->ListDragon;
  engine::GameObject* chosen = template_lookup::LastContaining(templates, templateName);
  if (chosen == nullptr) chosen = template_lookup::AtFallbackPosition(templates, index);
  if (chosen == nullptr) {
    engine::Log::Warning("No dragon template for " + bol);
    return;
  }
  // No rotation here: the registry and the battle turn enemy rigs themselves.
  if (DragonBodyManager* rig = BuildRig(chosen, templateName, bol, id)) {
    SkeletonForUIManager::Instance()->m_listDragonEnemies.emplace_back(rig);
  }
}

bool LoadDragon::HasRigOf(const std::string& id) const {
  // Entries emptied by the unload do not count, so an id whose rig was destroyed can be built
  // again.
  for (const auto& rig : Dragons) {
    if (rig && rig->ID() == id) return true;
  }
  return false;
}

DragonBodyManager* LoadDragon::BuildRig(engine::GameObject* chosen, const std::string& templateName,
                                        const std::string& bol, const std::string& id) {
  // Checked before copying: the copy would only be destroyed again.
  if (HasRigOf(id)) return nullptr;
  // `chosen` must not be null here, since its name also goes into the error text below; both
  // callers test it first.
  engine::GameObject* copy = engine::Instantiate(chosen, SkeletonForUIManager::Instance()->gameObject());
  auto* rig = copy != nullptr ? copy->GetComponent<DragonBodyManager>() : nullptr;
  if (rig == nullptr) {
    engine::Log::Error("Dragon template " + chosen->name() + " carries no DragonBodyManager");
    // Without this the unusable copy would stay behind under the registry's object.
    if (copy != nullptr) engine::Destroy(copy);
    return nullptr;
  }
  copy->SetName(templateName);
  rig->SetName(templateName);
  rig->Load(bol);
  rig->SetBolSymbol(bol);
  rig->SetID(id);
  Dragons.emplace_back(rig);
  return rig;
}

engine::GameObject* LoadDragon::GetDragonBasedOnID(const std::string& id) const {
  for (const auto& rig : Dragons) {
    if (rig && rig->ID() == id) return rig->gameObject();
  }
  return nullptr;
}

engine::Sprite LoadDragon::GetAvatarDragonBasedOnBoSymbol(const std::string& bodySymbol) const {
  return sprite_lookup::FindAvatar(AvatarDragon, DragonBodySymbol::Parse(bodySymbol).AvatarName());
}

engine::GameObject* LoadDragon::GetAuraByDragonType(Element _element) const {
  int position = -1;
  // The positions are spelled out so that the order of AuraDragon does not depend on the numeric
  // values of Element. An element not listed here keeps -1 and answers nullptr.
  switch (_element) {
    case Element::Fire:
      position = 0;
      break;
    case Element::Earth:
      position = 1;
      break;
    case Element::Water:
      position = 2;
      break;
    case Element::Wood:
      position = 3;
      break;
    case Element::Thunder:
      position = 4;
      break;
  }
  if (position < 0 || static_cast<std::size_t>(position) >= AuraDragon.size()) return nullptr;
  return AuraDragon[position].Get();
}

engine::Sprite LoadDragon::FindDragonElementIcon(const std::string& element) const {
  return sprite_lookup::FindNamed(ElementDragon, element);
}

engine::Sprite LoadDragon::FindDragonPartElementIcon(const std::string& compare) const {
  // `compare` is the bare element word: "Fire" becomes "icon_Fire" and, as case is ignored, finds
  // the sprite "icon_fire".
  return sprite_lookup::FindNamed(DragonPartElement, "icon_" + compare);
}

engine::Sprite LoadDragon::FindDragonPartClassIcon(const std::string& compare) const {
  DragonClass dragonClass{};
  // An unknown name makes ParseEnum throw; it is caught here so that the caller gets an empty
  // sprite and not an exception.
  try {
    dragonClass = EnumExtension::ParseEnum<DragonClass>(compare);
  } catch (const std::invalid_argument&) {
    engine::Log::Warning("No dragon class named \"" + compare + "\"");
    return {};
  }
  const auto position = static_cast<std::size_t>(dragonClass);
  // The numeric value of the class is the list position, so reordering DragonClass or the list
  // changes the icons. A list that is too short answers an empty sprite.
  return position < DragonPartClass.size() ? DragonPartClass[position] : engine::Sprite{};
}

std::string LoadDragon::FindDragonTypeWithString(const std::string& symbol) const {
  return asset_codes::ElementWord(symbol);
}

std::string LoadDragon::FindDragonClassWithString(const std::string& symbol) const {
  return asset_codes::ClassWord(symbol);
}

std::string LoadDragon::GetDragonRareBasedOnBoSymbol(const std::string& bol) const {
  return asset_codes::RarityWord(bol);
}

void LoadDragon::LoadData() {
  LoadManager::Instance()->LoadDragonFromRemoteCloud();
}

void LoadDragon::OnUnloadDragonComplete() {
  for (const auto& rig : Dragons) {
    if (rig) engine::Destroy(rig->gameObject());
  }
}
