// The replies of the city, inventory, online-gift and mail functions.
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "backend/functions/GiftStart.h"
#include "backend/functions/InventoryRowKinds.h"
#include "backend/records/CityRecords.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/MailRecords.h"
#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/RpcResponse.h"
#include "backend/records/StatusRPC.h"
#include "city/ClientBuildingRecords.h"
#include "frame/JsonHelper.h"
#include "fuzz/gateway_replies/ReplyReading.h"
#include "platform/json/RawJson.h"

namespace gateway_fuzz {
namespace {

// ---- city ----

void UserBuildings(std::string_view text) {
  const std::optional<QV::Building::UserBuildingReply> reply = BySerializer<QV::Building::UserBuildingReply>(text);
  // Text that gave no reply, or a reply whose status is not set, has no buildings to convert.
  if (!reply || !reply->status) return;
  using QV::Building::BuildingType;
  for (const QV::Building::UserBuildingFromServer& from : reply->data) {
    // Converting is called once for each building, not once around the loop, which keeps one
    // building's conversion apart from the next.
    Converting([&] {
      switch (from.building_type) {
        // The three resource kinds share one conversion. The results are dropped, as only the run
        // through the conversion matters here.
        case BuildingType::RESOURCE_GOLD:
        case BuildingType::RESOURCE_IRON:
        case BuildingType::RESOURCE_WOOD:
          QV::Building::ToResourceUserBuildingData(from);
          break;
        case BuildingType::ATTACK:
          QV::Building::ToElementalUserBuildingData(from);
          break;
        case BuildingType::WAREHOUSE:
          QV::Building::ToStorageUserBuildingData(from);
          break;
        // A kind without a conversion above is passed over and is no finding.
        default:
          break;
      }
    });
  }
}

// ---- inventory, gifts, mail ----

void Inventory(std::string_view text) {
  // The filter works on the raw text first, and only what it leaves reaches the serializer.
  const std::optional<std::string> known =
      backend_functions::WithoutUnknownInventoryKinds(std::string(text), {"misc", "body_part", "skill"});
  // Disagree aborts and does not return, so known holds a text wherever it is dereferenced below.
  if (!known) Disagree("the unknown kinds taken out of a reply left no text");
  BySerializer<QV::Inventory::ResponseInventoryServer>(*known);
}

// The action's items; a body part's metadata is read again by the result popup.
void InventoryAction(std::string_view text) {
  const std::optional<std::string> known = backend_functions::WithoutUnknownInventoryKinds(std::string(text), {"data"});
  if (!known) Disagree("the unknown kinds taken out of a reply left no text");
  const std::optional<QV::Inventory::InventoryActionReply> reply = BySerializer<QV::Inventory::InventoryActionReply>(*known);
  if (!reply) return;
  for (const auto& item : reply->data) {
    // Null, a number or a list is skipped. The item's kind is not looked at, so any object is read
    // as metadata, turned back into text first because BySerializer takes text.
    if (!item.data.value().is_object()) continue;
    BySerializer<QV::Inventory::BodyPartMetadataServer>(json::Serialize(item.data));
  }
}

// Serves both the listing and the claim of online gifts in the table below.
void OnlineGifts(std::string_view text) {
  const auto gifts = BySerializer<std::vector<QV::OnlineGift::OnlineGiftItemResponse>>(text);
  if (!gifts) return;
  // One Converting call covers the gifts one by one, each with its start time, and then the list
  // as a whole.
  Converting([&] {
    for (const auto& gift : *gifts) {
      QV::OnlineGift::OnlineGiftItemServer::From(gift);
      backend_functions::ReadGiftStart(gift.start_at);
    }
    QV::OnlineGift::ResponseOnlineGiftServer::From(*gifts);
  });
}

// The claim's payload is read as the "Items" of a record made around it.
void MailClaim(std::string_view text) {
  // Only a ReadError counts as the expected refusal; another exception leaves the function and so
  // becomes a finding.
  try {
    // The text goes in unquoted and unchecked: [1] becomes {"Items":[1]}, while 1,"a":2 becomes an
    // object with two members.
    JsonHelper::FromJson<MailServer>("{\"Items\":" + std::string(text) + "}");
  } catch (const json::ReadError&) {
  }
}

// Row order matters, because ReadSelected picks by the first byte modulo the number of parsers:
// with these twelve rows alone, byte 14 gives 14 % 12 = 2, get_building_info. Adding or moving a
// row changes which parser a stored input reaches.
constexpr fuzz::Parser kParsers[] = {
    // city
    {"choose_dragon_leader", Serializer<QV::Building::DragonLeaderReply>},
    {"get_user_building_info", UserBuildings},
    {"get_building_info", Serializer<QV::Building::BuildingInfoReply>},
    {"spend_user_resource", Serializer<QV::Building::UserResourceReply>},
    {"collect_user_resource", Serializer<QV::Building::UserResourceReply>},
    // inventory, gifts, mail
    {"get_user_inventory", Inventory},
    {"start_user_inventory_actions", InventoryAction},
    {"get_user_online_gifts", OnlineGifts},
    {"claim_user_online_gifts", OnlineGifts},
    {"get_announcements_of_user", Serializer<std::vector<MailServer>>},
    {"claim_reward_from_announcement", MailClaim},
    {"delete_announcement", Utility<StatusRPC>},
};

}  // namespace

// The span only views kParsers, which has static storage, so it stays valid for the whole run.
std::span<const fuzz::Parser> CityAndInventoryReplies() { return kParsers; }

}  // namespace gateway_fuzz
