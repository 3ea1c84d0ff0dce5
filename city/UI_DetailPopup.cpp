/*
 * Turns one building's server record into popup texts and progress rows. ShowWith opens the popup,
 * tells the building's kind by casting and hands it to one of three fill methods; it also checks
 * that the record exists, which the resource and elemental methods rely on when they dereference
 * it. The kinds share the same progressItems, so each method first sets how many rows are visible
 * and then overwrites them. SetProductionRow holds the clock logic for the two producing kinds.
 * GameData supplies descriptions and icons, and the methods still fill the rows when it is absent.
 */
#include "city/UI_DetailPopup.h"

#include <fmt/format.h>

#include <stdexcept>

#include "city/BuildingController.h"
#include "city/CameraController.h"
#include "city/ElementalBuildingController.h"
#include "city/GameData.h"
#include "city/StorageController.h"
#include "city/UI_ProgressBar.h"
#include "city/UI_ProgressItem.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LocalClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QV::Building {
namespace {

// Numbers as the texts write them: the culture's general form ("120.5", "500").
std::string General(float value) {
  return engine::Culture::Current().FormatGeneral(value);
}

std::string Formatted(std::string_view format, float a, float b) {
  // The format is chosen at run time, so fmt::runtime switches off the compile-time check and a
  // malformed format throws when used. The numbers go in as finished strings to keep the culture's
  // notation: 120.5 and 500 give "Wood Capacity: 120.5/500".
  return fmt::format(fmt::runtime(format), General(a), General(b));
}

struct ResourceTexts {
  const char* title;
  const char* capacity;
};

// The returned pointer refers to a static constant, so it stays valid after the call. Null means
// there are no texts for the type.
const ResourceTexts* TextsOf(ResourceType type) {
  static constexpr ResourceTexts kWood{"Lumber Mill \n<size=60%>Level {0}", "Wood Capacity: {0}/{1}"};
  static constexpr ResourceTexts kIron{"Iron Mine \n<size=60%>Level {0}", "Iron Capacity: {0}/{1}"};
  static constexpr ResourceTexts kGold{"Gold Foundry \n<size=60%>Level {0}", "Gold Capacity: {0}/{1}"};
  switch (type) {
    case ResourceType::Wood: return &kWood;
    case ResourceType::Iron: return &kIron;
    case ResourceType::Gold: return &kGold;
    case ResourceType::Vyre: return nullptr;
  }
  return nullptr;
}

// A total that has not been set counts as 0.
float Total(const std::shared_ptr<ResourceInfo>& info) {
  return info ? info->CurrentAmount : 0.0f;
}

}  // namespace

void UI_DetailPopup::Show() {
  SetActive(contentNode, true);
  CameraController::SetOpenPopup(_mainCamera.Get(), true);
}

void UI_DetailPopup::Hide() {
  SetActive(contentNode, false);
  CameraController::SetOpenPopup(_mainCamera.Get(), false);
}

void UI_DetailPopup::Back() {
  throw std::logic_error("UI_DetailPopup::Back is not implemented");
}

void UI_DetailPopup::Next() {
  throw std::logic_error("UI_DetailPopup::Next is not implemented");
}

void UI_DetailPopup::ShowWith(const std::any& argument) {
  Show();
  IBuilding* const* building = std::any_cast<IBuilding*>(&argument);
  // The popup is already open here, so a wrong argument or a null building leaves it showing its
  // earlier contents.
  if (building == nullptr || *building == nullptr) return;
  if (const auto* resource = dynamic_cast<const BuildingController*>(*building)) {
    if (resource->UserBuildingData) SetBuildingData(*resource);
  } else if (const auto* storage = dynamic_cast<const StorageController*>(*building)) {
    if (storage->UserBuildingData) SetStorageInfo(*storage->UserBuildingData);
  } else if (const auto* elemental = dynamic_cast<const ElementalBuildingController*>(*building)) {
    if (elemental->UserBuildingData) SetElementalBuildingData(*elemental);
  }
}

UI_ProgressItem* UI_DetailPopup::Row(std::size_t index) const {
  // Gives null both for an index past the list and for an empty slot, so callers need one check
  // for either.
  return index < progressItems.size() ? progressItems[index].Get() : nullptr;
}

void UI_DetailPopup::ShowRows(std::size_t count) {
  for (std::size_t i = 0; i < progressItems.size(); ++i) {
    // Rows are switched both ways because the previous building may have used a different number:
    // a count of 2 turns rows 0 and 1 on and row 2 off.
    if (UI_ProgressItem* row = Row(i)) row->gameObject()->SetActive(i < count);
  }
}

void UI_DetailPopup::SetProductionRow(std::size_t index, const std::string& text, bool full, int hours,
                                      const engine::LocalDateTime& nextSpawn) {
  UI_ProgressItem* row = Row(index);
  if (row == nullptr) return;
  if (full) {
    // A clock left from an earlier fill would go on writing over the full bar.
    row->StopAllRoutines();
    // Value and maximum are the same number, which is what makes the bar full.
    row->SetItemInfo(text, kFullRow, kFullRow);
    return;
  }
  const auto period = static_cast<float>(hours) * 3600.0f;
  const auto remaining = static_cast<float>(engine::SecondsBetween(localNow(), nextSpawn));
  // The row receives elapsed time, not time left: a 2-hour period is 7200 seconds, and with 1800
  // seconds to the next spawn the clock starts at 5400.
  row->SetCooldownInfoWithText(text, period - remaining, period);
}

void UI_DetailPopup::SetBuildingData(const BuildingController& building) {
  const ResourceUserBuildingData& record = *building.UserBuildingData;
  const GameData* store = GameData::Instance();
  const std::optional<BuildingInfoServer> row =
      store != nullptr ? store->GetBuildingInfoServer(record.BuildingType, "") : std::nullopt;
  ShowRows(2);
  // The capacity row shows the controller's CurrentAmount, while the production row below judges
  // fullness by the record's AvailableResource.
  const float stock = building.buildingResourceInfo.CurrentAmount;
  const auto cap = static_cast<float>(record.ResourceMaxCap);
  const ResourceType type = building.buildingResourceInfo.ResourceType;
  std::string titleText;
  // For a type without texts, the capacity row and description are left untouched, and the title
  // is written as an empty string further down.
  if (const ResourceTexts* texts = TextsOf(type)) {
    titleText = fmt::format(fmt::runtime(texts->title), record.BuildingLevel);
    if (UI_ProgressItem* capacity = Row(0)) capacity->SetItemInfo(Formatted(texts->capacity, stock, cap), stock, cap);
    SetText(buildingdescription, row ? row->description : std::string());
  }
  SetProductionRow(1, fmt::format("Production rate: {0} per hour", General(record.ProductivityRate)),
                   record.AvailableResource >= record.ResourceMaxCap, row ? row->spawn_resource_hour : 0,
                   record.NextSpawnTime);
  SetText(titlePopup, titleText);
  if (store != nullptr) SetSprite(buildingIcon, store->GetBuildingSprite(type));
}

void UI_DetailPopup::SetStorageInfo(const StorageUserBuildingData& record) {
  SetText(titlePopup, fmt::format("Warehouse \n<size=60%>Level {0}", record.BuildingLevel));
  ShowRows(3);
  const GameData* store = GameData::Instance();
  const float gold = store != nullptr ? Total(store->GoldAmount) : 0.0f;
  const float iron = store != nullptr ? Total(store->IronAmount) : 0.0f;
  const float wood = store != nullptr ? Total(store->WoodAmount) : 0.0f;
  // The order of this table decides the row: gold goes to row 0, iron to row 1 and wood to row 2.
  // Each entry pairs the player's total with the warehouse's cap for that resource.
  const struct {
    const char* format;
    float total;
    std::int32_t cap;
  } rows[] = {{"Gold Capacity: {0}/{1}", gold, record.StoreMaxCapGold},
              {"Iron Capacity: {0}/{1}", iron, record.StoreMaxCapIron},
              {"Wood Capacity: {0}/{1}", wood, record.StoreMaxCapWood}};
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto cap = static_cast<float>(rows[i].cap);
    if (UI_ProgressItem* item = Row(i)) item->SetItemInfo(Formatted(rows[i].format, rows[i].total, cap), rows[i].total, cap);
  }
  // Title and rows are already written at this point, with totals of 0; without a store just the
  // icon and description keep their earlier state.
  if (store == nullptr) return;
  // The warehouse picture is fetched under the Vyre type, so changing that sprite changes this
  // popup.
  SetSprite(buildingIcon, store->GetBuildingSprite(ResourceType::Vyre));
  const std::optional<BuildingInfoServer> row = store->GetBuildingInfoServer(BuildingType::WAREHOUSE, "");
  SetText(buildingdescription, row ? row->description : std::string());
}

void UI_DetailPopup::SetElementalBuildingData(const ElementalBuildingController& building) {
  const ElementalUserBuildingData& record = *building.UserBuildingData;
  const GameData* store = GameData::Instance();
  const std::optional<BuildingInfoServer> row =
      store != nullptr ? store->GetBuildingInfoServer(record.BuildingType, building.gameObject()->name()) : std::nullopt;
  ShowRows(3);
  SetText(titlePopup, fmt::format("{0} \n<size=60%>Level {1}", record.BuildingName, record.BuildingLevel));
  const auto bonus = static_cast<float>(record.AttBonus);
  // The bar's maximum is fixed at 20 and does not come from the record: a bonus of 5 is passed as
  // 5 of 20.
  if (UI_ProgressItem* attack = Row(0)) attack->SetItemInfo(fmt::format("Attack Bonus: {0}", record.AttBonus), bonus, 20);
  // The same hours feed both the text and the clock, so the two agree; a rate of 1.5 with 4 hours
  // reads "+1.5/4Hrs".
  const int hours = row ? row->spawn_vyre_hour : 0;
  SetProductionRow(1, fmt::format("Vyre production rate: +{0}/{1}Hrs", General(record.CurrentLevelVyre), hours),
                   record.AvailableVyre >= record.VyreTokenMaxCap, hours, record.NextSpawnTime);
  const float stored = building.BuildingResourceInfo.CurrentAmount;
  if (UI_ProgressItem* storage = Row(2))
    storage->SetItemInfo(Formatted("Vyre Storage: {0}/{1}", stored, record.VyreTokenMaxCap), stored,
                         record.VyreTokenMaxCap);
  // Experience has its own bar outside the shared rows, so ShowRows does not affect it.
  if (UI_ProgressBar* bar = progressLevel.Get())
    bar->SetFill("Exp: ", static_cast<float>(record.BuildingExp), static_cast<float>(record.MaxExp));
  if (store != nullptr) SetSprite(buildingIcon, store->GetElementBuildingSprite(building.BuildingElement));
  SetText(buildingdescription, row ? row->description : std::string());
}

}  // namespace QV::Building
