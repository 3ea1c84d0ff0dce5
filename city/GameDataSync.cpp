// GameData: the server operations and how their replies change the store.
#include <cctype>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "backend/BackendConnection.h"
#include "backend/records/CityRecords.h"
#include "backend/records/RpcResponse.h"
#include "backend/records/UserInfo.h"
#include "city/ClientBuildingRecords.h"
#include "city/GameData.h"
#include "city/UI_BuildingSceneController.h"
#include "frame/ui/MessageBox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/json/RawJson.h"

namespace QV::Building {
namespace {

using engine::Log;

// The server's explanation as the player reads it: the first letter upper-cased.
std::string AsShown(std::string message) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes. "not enough gold" becomes "Not enough gold"; an empty
  // message is left alone, as it has no first letter.
  if (!message.empty()) message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
  return message;
}

// The city's own message box, found in the scene's UI root; a scene without one shows nothing.
void ShowNotice(const std::string& message) {
  UI_BuildingSceneController* root = UI_BuildingSceneController::Instance();
  MessageBox* box = root != nullptr ? root->GetUI<MessageBox>() : nullptr;
  if (box == nullptr) {
    Log::Warning("The city has no message box for: " + message);
    return;
  }
  box->gameObject()->SetActive(true);
  box->Show();
  box->SetContent("Notice", AsShown(message));
}

}  // namespace

engine::Task<bool> GameData::SyncBuildingInfo(BuildingType /*type*/, std::string /*buildingCode*/) {
  // Taken before the wait so that it can tell afterwards whether this object still exists. No
  // member may be touched after a co_await until `self` has been tested; the other operations
  // follow the same pattern.
  const engine::Ref<GameData> self(this);
  std::optional<BuildingInfoReply> reply = co_await BackendConnection::Instance()->GetBuildingInfo();
  if (!self || !reply || !reply->status) co_return false;
  // Rows are added behind the existing ones and lookups take the first match, so after a second
  // call the older rows would still be the ones found.
  _listBuildingInfoServer.insert(_listBuildingInfoServer.end(), reply->data.begin(), reply->data.end());
  co_return true;
}

engine::Task<bool> GameData::SyncUserInfo() {
  const engine::Ref<GameData> self(this);
  std::optional<UserInfo> info = co_await BackendConnection::Instance()->GetUserInfo();
  if (!self || !info) co_return false;
  // Each total becomes a new record instead of being changed in place, so code that kept an
  // earlier pointer must fetch it again. A float holds every whole number exactly only up to
  // 16,777,216; larger totals may be rounded.
  VyreAmount =
      std::make_shared<ResourceInfo>(ResourceInfo{ResourceType::Vyre, static_cast<float>(info->vyre)});
  GoldAmount =
      std::make_shared<ResourceInfo>(ResourceInfo{ResourceType::Gold, static_cast<float>(info->gold)});
  IronAmount =
      std::make_shared<ResourceInfo>(ResourceInfo{ResourceType::Iron, static_cast<float>(info->iron)});
  WoodAmount =
      std::make_shared<ResourceInfo>(ResourceInfo{ResourceType::Wood, static_cast<float>(info->wood)});
  co_return true;
}

engine::Task<bool> GameData::SyncUserBuildingData() {
  const engine::Ref<GameData> self(this);
  std::optional<UserBuildingReply> reply = co_await BackendConnection::Instance()->FetchUserBuilding();
  if (!self || !reply || !reply->status) co_return false;

  // Built aside: a record that cannot be read throws before anything of the store changes.
  ResourceList resources;
  ElementalList elementals;
  // Starts as the current warehouse, so a reply without one puts the same record back.
  std::shared_ptr<QV::Building::StorageUserBuildingData> storage = _storageUserBuilding;
  for (const UserBuildingFromServer& from : reply->data) {
    switch (from.building_type) {
      case BuildingType::RESOURCE_GOLD:
      case BuildingType::RESOURCE_IRON:
      case BuildingType::RESOURCE_WOOD:
        resources.push_back(ToResourceUserBuildingData(from));
        break;
      case BuildingType::ATTACK:
        elementals.push_back(ToElementalUserBuildingData(from));
        break;
      case BuildingType::WAREHOUSE:
        storage = ToStorageUserBuildingData(from);  // with several, the last one stays
        break;
      default:
        break;  // a number that names no kind
    }
  }
  // Nothing waits or throws from here on, as these are plain moves of vectors and a shared
  // pointer. Both lists and the warehouse therefore change together, and no other main-thread code
  // sees a mix of old and new.
  _listElementalUserBuildings = std::move(elementals);
  _listResourceUserBuildings = std::move(resources);
  _storageUserBuilding = std::move(storage);
  co_return true;
}

// The strings are taken by value because the coroutine outlives the caller's expression; a
// reference could dangle during the wait.
engine::Task<bool> GameData::SpendUserResource(SpendAction action, std::string userBuildingId,
                                               std::string buildingCode) {
  const engine::Ref<GameData> self(this);
  UserResourceReply reply = co_await BackendConnection::Instance()->SpendUserResource(
      action, std::move(userBuildingId), std::move(buildingCode));
  // False here says only that the store is gone. The server may still have carried out the spend.
  if (!self) co_return false;
  co_return ApplyResourceReply(reply);
}

engine::Task<bool> GameData::CollectUserResource(std::string userBuildingId) {
  const engine::Ref<GameData> self(this);
  UserResourceReply reply =
      co_await BackendConnection::Instance()->CollectUserResource(std::move(userBuildingId));
  if (!self) co_return false;
  // Shares the spend's reply handling, so a harvest also sets all four totals to the server's
  // figures instead of adding the collected amount locally.
  co_return ApplyResourceReply(reply);
}

engine::Task<bool> GameData::ChooseDragonLeader(std::string userDragonId, std::string userBuildingId) {
  const engine::Ref<GameData> self(this);
  DragonLeaderReply reply = co_await BackendConnection::Instance()->ChooseDragonLeader(
      std::move(userDragonId), std::move(userBuildingId));
  // Tests `self` only for the answer, since no member is read after the wait.
  co_return self&& reply.status;
}

// Sorts a reply into three outcomes: accepted, which sets the totals; failed without a message,
// which is only logged; and refused with a message, which is shown and logged. The amounts are
// read only when accepted.
bool GameData::ApplyResourceReply(const UserResourceReply& reply) {
  if (reply.status) {
    // In place: the counters hold these very records.
    GoldAmount->SetValue(reply.data.gold);
    IronAmount->SetValue(reply.data.iron);
    WoodAmount->SetValue(reply.data.wood);
    VyreAmount->SetValue(reply.data.vyre);
    // Comes after all four amounts are set, so one redraw covers them. Without a scene root the
    // totals are still updated and the result stays true.
    if (UI_BuildingSceneController* root = UI_BuildingSceneController::Instance()) root->UpdateResourceNode();
    return true;
  }
  if (reply.message.empty()) {
    // The gateway answers a failed call (no answer, "null", unreadable) with this envelope.
    Log::Info("Spend Action: no answer from the server");
    return false;
  }
  ShowNotice(reply.message);
  Log::Info("Spend Action: " + reply.message);
  return false;
}

}  // namespace QV::Building
