#pragma once
// GameData: the state store of scene "Building", alive only while that scene is (apart from
// the process-wide GameDataManager). It keeps the player's four totals, the player's
// buildings split by kind (resource buildings, elemental buildings, one warehouse), the static
// building table and the scene's two picture tables, and runs the city's server calls,
// turning their replies into its own records. It raises no change events: callers redraw
// after each operation.
//
// Failure policy: every failed call answers false and leaves the store as it was. Only a spend
// or harvest refused with a message reaches the player, as the city's "Notice" box; a failed
// call (no answer, or a failure envelope without a message) is a log line. A buildings reply
// is read whole before it replaces anything, so a bad record leaves the city as it was.
//
// The totals exist from the start at 0, so a spend or a redraw before the first user-info
// sync reads 0. Every server operation re-checks the store after its wait: the scene may be
// unloaded while a call runs, and whoever awaits the operation then gets false.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/CityEnums.h"
#include "backend/records/CityRecords.h"
#include "backend/records/PlayerEnums.h"
#include "backend/records/ReplyEnvelopes.h"
#include "city/BuildingSprites.h"
#include "city/ElementalUserBuildingData.h"
#include "city/ResourceInfo.h"
#include "city/ResourceUserBuildingData.h"
#include "city/StorageUserBuildingData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Task.h"

namespace QV::Building {

class GameData : public engine::Behaviour {
 public:
  using ResourceList = std::vector<std::shared_ptr<ResourceUserBuildingData>>;
  using ElementalList = std::vector<std::shared_ptr<ElementalUserBuildingData>>;

  // The live store; none outside scene "Building".
  static GameData* Instance();

  // ---- server operations (main thread; each answers whether it took effect) ----
  // Appends the rows of the building table (never cleared: the scene calls it once, on a new
  // store). Both arguments are ignored.
  engine::Task<bool> SyncBuildingInfo(BuildingType type, std::string buildingCode);
  // Replaces the four totals by new records from the user info.
  engine::Task<bool> SyncUserInfo();
  // Rebuilds both building lists (and the warehouse when the reply has one). A record that
  // cannot be read throws std::invalid_argument, with the store unchanged.
  engine::Task<bool> SyncUserBuildingData();
  // A building action; the server checks and deducts the cost. On acceptance the four
  // totals are set from the reply and the top-bar counters redrawn.
  engine::Task<bool> SpendUserResource(SpendAction action, std::string userBuildingId,
                                       std::string buildingCode);
  // A harvest, answered as a spend.
  engine::Task<bool> CollectUserResource(std::string userBuildingId);
  // The leader dragon of an elemental building: the reply's status, no box, no totals.
  engine::Task<bool> ChooseDragonLeader(std::string userDragonId, std::string userBuildingId);

  // ---- reads ----
  // The total of that type; none for a value that names no resource.
  std::shared_ptr<ResourceInfo> GetResourceInfo(ResourceType resourceType) const;
  // With an empty code: the first row of that type. With a code: the first row of that code,
  // whatever its type. None when no row matches.
  std::optional<BuildingInfoServer> GetBuildingInfoServer(BuildingType type,
                                                          const std::string& buildingCode) const;
  // With no resource buildings at all, a new blank record that is not kept; otherwise the
  // first record of that code, or none.
  std::shared_ptr<ResourceUserBuildingData> GetResourceUserBuildingData(
      const std::string& buildingCode) const;
  // The same over the elemental buildings.
  std::shared_ptr<ElementalUserBuildingData> GetElementalUserBuildingData(
      const std::string& buildingCode) const;
  std::shared_ptr<StorageUserBuildingData> GetStorageUserBuildingData() const { return _storageUserBuilding; }

  // The pictures of the first table row of that type or element; empty when the scene set none.
  engine::Sprite GetBuildingSprite(ResourceType resourceType) const;
  engine::Sprite GetResourceSprite(ResourceType resourceType) const;
  engine::Ref<engine::GameObject> GetHarvestEffect(ResourceType resourceType) const;
  engine::Sprite GetElementBuildingSprite(::Element element) const;

  const ResourceList& ListResourceUserBuildings() const { return _listResourceUserBuildings; }
  const ElementalList& ListElementalUserBuildings() const { return _listElementalUserBuildings; }

  // ---- scene data ----
  std::vector<ResourceBuildingSprite> _listBuildingSprite;
  std::vector<ElementalBuildingSprite> _listElementalBuildingSprites;

  // ---- the player's totals ----
  std::shared_ptr<ResourceInfo> VyreAmount =
      std::make_shared<ResourceInfo>(ResourceInfo{ResourceType::Vyre, 0});
  std::shared_ptr<ResourceInfo> GoldAmount =
      std::make_shared<ResourceInfo>(ResourceInfo{ResourceType::Gold, 0});
  std::shared_ptr<ResourceInfo> IronAmount =
      std::make_shared<ResourceInfo>(ResourceInfo{ResourceType::Iron, 0});
  std::shared_ptr<ResourceInfo> WoodAmount =
      std::make_shared<ResourceInfo>(ResourceInfo{ResourceType::Wood, 0});

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The reply of a spend or a harvest.
  bool ApplyResourceReply(const UserResourceReply& reply);
  const ResourceBuildingSprite* SpriteRow(ResourceType resourceType) const;

  ResourceList _listResourceUserBuildings;
  ElementalList _listElementalUserBuildings;
  std::shared_ptr<StorageUserBuildingData> _storageUserBuilding = std::make_shared<StorageUserBuildingData>();
  std::vector<BuildingInfoServer> _listBuildingInfoServer;
};

}  // namespace QV::Building
