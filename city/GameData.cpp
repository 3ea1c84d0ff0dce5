// GameData: registration and the reads. The server operations are in GameDataSync.cpp.
#include "city/GameData.h"

#include <boost/describe/enum_to_string.hpp>

#include "platform/engine/Ref.h"

namespace QV::Building {
namespace {

// The reference is a function-local static, so it is built on the first call and does not depend
// on the initialisation order of other globals. Awake fills it, OnDestroy empties it and Instance
// reads it.
engine::Ref<GameData>& Registered() {
  static engine::Ref<GameData> live;
  return live;
}

// A linear search in list order, so with duplicate codes the earliest record wins. It dereferences
// each entry up to the match, so the lists must not hold null pointers.
template <class List>
typename List::value_type FirstWithCode(const List& list, const std::string& buildingCode) {
  for (const auto& record : list) {
    if (record->BuildingCode == buildingCode) return record;
  }
  return nullptr;
}

}  // namespace

GameData* GameData::Instance() {
  return Registered().Get();
}

void GameData::Awake() {
  // The latest store to wake replaces an earlier registration.
  Registered() = engine::Ref<GameData>(this);
}

void GameData::OnDestroy() {
  // Clears the registration only when it is still this object's. If a newer store has already
  // woken, an unconditional reset would leave Instance() empty while that store is live.
  if (Registered().Get() == this) Registered() = {};
}

std::shared_ptr<ResourceInfo> GameData::GetResourceInfo(ResourceType resourceType) const {
  switch (resourceType) {
    case ResourceType::Vyre:
      return VyreAmount;
    case ResourceType::Gold:
      return GoldAmount;
    case ResourceType::Iron:
      return IronAmount;
    case ResourceType::Wood:
      return WoodAmount;
  }
  // Reached only by a value outside the four enumerators, for example a number cast to the enum,
  // so callers with unchecked input must test for null.
  return nullptr;
}

std::optional<BuildingInfoServer> GameData::GetBuildingInfoServer(BuildingType type,
                                                                  const std::string& buildingCode) const {
  if (buildingCode.empty()) {
    // Rows compare their kind by its member name, so a value that names none matches no row.
    const char* name = boost::describe::enum_to_string(type, nullptr);
    if (name == nullptr) return std::nullopt;
    for (const BuildingInfoServer& row : _listBuildingInfoServer) {
      if (row.building_type == type) return row;
    }
    return std::nullopt;
  }
  // With a code given, `type` is not read at all, so a row of another type can be returned.
  for (const BuildingInfoServer& row : _listBuildingInfoServer) {
    if (row.building_code == buildingCode) return row;
  }
  return std::nullopt;
}

std::shared_ptr<ResourceUserBuildingData> GameData::GetResourceUserBuildingData(
    const std::string& buildingCode) const {
  // Callers must tell two misses apart: an empty list gives a blank record, while an unknown code
  // in a filled list gives null. Writes to the blank record never reach the store.
  if (_listResourceUserBuildings.empty()) return std::make_shared<ResourceUserBuildingData>();
  return FirstWithCode(_listResourceUserBuildings, buildingCode);
}

std::shared_ptr<ElementalUserBuildingData> GameData::GetElementalUserBuildingData(
    const std::string& buildingCode) const {
  if (_listElementalUserBuildings.empty()) return std::make_shared<ElementalUserBuildingData>();
  return FirstWithCode(_listElementalUserBuildings, buildingCode);
}

// The pointer refers into the vector and is valid only until the table is changed. The three
// getters below use it at once and return the picture or reference by value.
const ResourceBuildingSprite* GameData::SpriteRow(ResourceType resourceType) const {
  for (const ResourceBuildingSprite& row : _listBuildingSprite) {
    if (row.ResourceType == resourceType) return &row;
  }
  return nullptr;
}

engine::Sprite GameData::GetBuildingSprite(ResourceType resourceType) const {
  const ResourceBuildingSprite* row = SpriteRow(resourceType);
  return row != nullptr ? row->BuildingSprite : engine::Sprite{};
}

engine::Sprite GameData::GetResourceSprite(ResourceType resourceType) const {
  const ResourceBuildingSprite* row = SpriteRow(resourceType);
  return row != nullptr ? row->ResourceSprite : engine::Sprite{};
}

engine::Ref<engine::GameObject> GameData::GetHarvestEffect(ResourceType resourceType) const {
  const ResourceBuildingSprite* row = SpriteRow(resourceType);
  return row != nullptr ? row->HarvestEffect : engine::Ref<engine::GameObject>{};
}

// Does the same search over the elemental table, where the first row of an element wins.
engine::Sprite GameData::GetElementBuildingSprite(::Element element) const {
  for (const ElementalBuildingSprite& row : _listElementalBuildingSprites) {
    if (row.Element == element) return row.BuildingSprite;
  }
  return engine::Sprite{};
}

}  // namespace QV::Building
