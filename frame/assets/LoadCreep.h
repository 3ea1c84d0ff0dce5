#pragma once
// LoadCreep: the creep and boss catalogue. Builds one rig per monster id from the downloaded
// creep templates, hidden under the rig registry, and answers the monsters' avatars.
#include <string>
#include <vector>

#include "frame/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

class CreepBodyManager;

class LoadCreep : public Singleton<LoadCreep> {
 public:
  // Every creep or boss rig built, in build order.
  std::vector<engine::Ref<CreepBodyManager>> Creeps;
  std::vector<engine::Ref<CreepBodyManager>>& ListCreepsLoaded() { return Creeps; }

  // Scene-set: the creep and boss avatars.
  std::vector<engine::Sprite> AvatarCreep;

  // The rig of a stage monster, from the first template whose name contains the code's template
  // name (ignoring case), else the template at `index` (0 to 3) or the first one.
  void GenCreepBasedOnBolSymbol(const std::string& bol, int index, const std::string& id);
  // Walks the symbols and does nothing with them.
  void GenCreepBasedOnBolSymbol(const std::vector<std::string>& ListBolSymbolLoaded);
  // The object of the rig of that monster id (not a code); nullptr when none.
  engine::GameObject* GetCreepBasedOnBoSymbol(const std::string& id) const;

  // Empty sprites answer "none".
  engine::Sprite GetCreepAvatarBasedOnBoSymbol(const std::string& boSymbol) const;
  engine::Sprite GetRandomCreepAvatar() const;
  engine::Sprite GetCreepAvatarByName(const std::string& _name) const;

  // The word tables, as LoadDragon's: "FR" -> "Fire", "TK" -> "Tanker".
  std::string FindCreepTypeWithString(const std::string& symbol) const;
  std::string FindCreepClassWithString(const std::string& symbol) const;

  void LoadData() {}
  // Destroys every creep rig's object; subscribed to nothing.
  void OnUnloadCreepComplete();

 private:
  bool HasRigOf(const std::string& id) const;
};
