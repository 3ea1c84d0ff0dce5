#pragma once
// LoadDragon: the dragon catalogue. Builds one rig per dragon id from the downloaded dragon
// templates and hands it to the rig registry; answers avatars, element and part icons and auras.
// A rig built for an id serves that id for the rest of the process: a second build for the id
// changes nothing, even with another code.
#include <string>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "frame/Singleton.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

class DragonBodyManager;

class LoadDragon : public Singleton<LoadDragon> {
 public:
  // Every dragon rig built, player and enemy alike, in build order.
  std::vector<engine::Ref<DragonBodyManager>> Dragons;
  std::vector<engine::Ref<DragonBodyManager>>& ListDragonsLoaded() { return Dragons; }

  // Scene-set content.
  std::vector<engine::Sprite> AvatarDragon;
  std::vector<engine::Sprite> ElementDragon;  // named after an element word, any case
  // Fire, Earth, Water, Wood, Thunder.
  std::vector<engine::Ref<engine::GameObject>> AuraDragon;
  std::vector<engine::Sprite> DragonPartElement;  // "icon_" + element word in lower case
  std::vector<engine::Sprite> DragonPartClass;    // one per DragonClass, in value order

  // A player dragon's rig, from the template named exactly after the code; index is not read.
  void GenDragonBasedOnBolSymbol(const std::string& bol, int index, const std::string& id);
  // An enemy dragon's rig, from the last template whose name contains the code's template name
  // (ignoring case), else the template at `index` (0 to 3) or the first one.
  void GenDragonEnemyBasedOnBolSymbol(const std::string& bol, int index, const std::string& id);
  // The object of the rig of that id; nullptr when none.
  engine::GameObject* GetDragonBasedOnID(const std::string& id) const;

  // Empty sprites and nullptr answer "none".
  engine::Sprite GetAvatarDragonBasedOnBoSymbol(const std::string& bodySymbol) const;
  engine::GameObject* GetAuraByDragonType(Element _element) const;
  engine::Sprite FindDragonElementIcon(const std::string& element) const;
  engine::Sprite FindDragonPartElementIcon(const std::string& compare) const;
  // `compare` is a DragonClass member name, case ignored; a text naming no class answers none.
  engine::Sprite FindDragonPartClassIcon(const std::string& compare) const;

  // The word tables: "FR" -> "Fire", "TK" -> "Tanker", "C" -> "Common"; "" for anything else.
  std::string FindDragonTypeWithString(const std::string& symbol) const;
  std::string FindDragonClassWithString(const std::string& symbol) const;
  std::string GetDragonRareBasedOnBoSymbol(const std::string& bol) const;

  // Starts the dragon template download.
  void LoadData();
  // Destroys every rig's object; the list keeps its (now empty) entries.
  void OnUnloadDragonComplete();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Copies a template under the rig registry and makes it the rig of `id`; nullptr (and no copy)
  // when a rig of that id exists already.
  DragonBodyManager* BuildRig(engine::GameObject* chosen, const std::string& templateName,
                              const std::string& bol, const std::string& id);
  bool HasRigOf(const std::string& id) const;

  engine::ListenerId m_unloadListener = 0;
};
