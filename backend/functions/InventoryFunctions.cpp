// The gateway's inventory, online-gift and find-user operations, and the holder's inventory
// fetch. They hand the parsed reply back to the caller and store nothing.
#include <exception>
#include <map>
#include <stdexcept>

#include "backend/BackendConnection.h"
#include "backend/functions/GiftStart.h"
#include "backend/functions/InventoryRowKinds.h"
#include "backend/records/InventoryRecords.h"
#include "backend/records/InventoryType.h"
#include "backend/records/OnlineGiftRecords.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/UserInfo.h"
#include "backend/records/WireDateTime.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/json/Serializer.h"
#include "platform/text/Utf8.h"

using engine::Log;
using QV::Inventory::InventoryActionReply;
using QV::Inventory::ResponseInventoryServer;
using QV::OnlineGift::OnlineGiftItemResponse;
using QV::OnlineGift::OnlineGiftItemServer;
using QV::OnlineGift::ResponseOnlineGiftServer;

namespace {

// The message of the refusal envelope when a failed call left no error text to pass on.
constexpr const char* kNoReplyMessage = "No reply from the server.";

// A gift as the client keeps it, its start read as an ISO-8601 date-time and taken to the
// device's local time (the list and the claim alike). A start that is given but is no
// date-time fails the whole reply rather than turning into a gift that never starts.
OnlineGiftItemServer ToClientGift(const OnlineGiftItemResponse& gift) {
  OnlineGiftItemServer out = OnlineGiftItemServer::From(gift);
  const std::optional<backend_functions::GiftStart> start = backend_functions::ReadGiftStart(gift.start_at);
  out.start_at = start ? std::optional<WireClock::time_point>(start->moment) : std::nullopt;
  return out;
}

}  // namespace

engine::Task<std::optional<ResponseInventoryServer>> BackendConnection::GetUserInventory() {
  const std::optional<std::string> answer = co_await FetchDataServer("get_user_inventory");
  const std::optional<std::string> reply =
      backend_functions::WithoutUnknownInventoryKinds(answer, {"misc", "body_part", "skill"});
  try {
    co_return json::Deserialize<ResponseInventoryServer>(reply);
  } catch (const std::exception& e) {
    Log::Info(e.what());
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox("Failed", e.what());
  }
  co_return std::nullopt;
}

engine::Task<InventoryActionReply> BackendConnection::StartInventoryAction(
    std::string action, QV::Inventory::InventoryType type, QV::Inventory::MiscMetadataServer data) {
  try {
    const QV::Inventory::SendInventoryAction request{std::move(action),
                                                     QV::Inventory::InventoryTypeName(type), std::move(data)};
    const std::optional<std::string> answer =
        co_await SendDataServer2("start_user_inventory_actions", json::Serialize(request));
    const std::optional<std::string> reply = backend_functions::WithoutUnknownInventoryKinds(answer, {"data"});
    std::optional<InventoryActionReply> envelope = json::Deserialize<InventoryActionReply>(reply);
    if (envelope) co_return *envelope;
    co_return InventoryActionReply::Failure(kNoReplyMessage);
  } catch (const std::exception& e) {
    Log::Stdout(e.what());
    co_return InventoryActionReply::Failure(e.what());
  }
}

engine::Task<std::optional<ResponseOnlineGiftServer>> BackendConnection::GetUserOnlineGift() {
  std::optional<std::string> reply = co_await FetchDataServer("get_user_online_gifts");
  try {
    std::optional<std::vector<OnlineGiftItemResponse>> gifts =
        json::Deserialize<std::vector<OnlineGiftItemResponse>>(reply);
    if (!gifts) co_return std::nullopt;
    ResponseOnlineGiftServer page;
    for (const OnlineGiftItemResponse& gift : *gifts) page.data.push_back(ToClientGift(gift));
    co_return page;
  } catch (const std::exception& e) {
    Log::Info(e.what());
  }
  co_return std::nullopt;
}

engine::Task<std::optional<OnlineGiftItemServer>> BackendConnection::ClaimUserOnlineGift() {
  std::optional<std::string> reply = co_await FetchDataServer("claim_user_online_gifts");
  try {
    std::optional<std::vector<OnlineGiftItemResponse>> gifts =
        json::Deserialize<std::vector<OnlineGiftItemResponse>>(reply);
    if (!gifts) co_return std::nullopt;
    if (gifts->empty()) {
      Log::Info("Claim online gift failed: the reply holds no gift.");
      co_return std::nullopt;
    }
    co_return ToClientGift(gifts->front());
  } catch (const std::exception& e) {
    Log::Info(e.what());
  }
  co_return std::nullopt;
}

engine::Task<std::optional<std::vector<UserInfo>>> BackendConnection::FindUserInfo(std::string keyword) {
  // The serializer copies text as it is; a server's parser refuses broken UTF-8.
  const std::string request =
      json::Serialize(std::map<std::string, std::string>{{"username", text::ReplaceIllFormedUtf8(keyword)}});
  std::optional<std::string> reply = co_await SendDataServer2("find_user", request);
  try {
    co_return json::Deserialize<std::vector<UserInfo>>(reply);
  } catch (const std::exception& e) {
    Log::Stdout(e.what());
  }
  co_return std::nullopt;
}

void GameDataManager::GetUserInventory(std::function<void(ResponseInventoryServer)> actionOnSucceed,
                                       std::function<void()> actionOnError) {
  auto fetch = [](std::function<void(ResponseInventoryServer)> onSucceed,
                  std::function<void()> onError) -> engine::Task<void> {
    std::optional<ResponseInventoryServer> inventory;
    {
      BusyOverlayScope busy;
      BackendConnection* gateway = BackendConnection::Instance();
      // A failed refresh of the user info does not stop the inventory fetch.
      co_await gateway->FetchUserInfo();
      inventory = co_await gateway->GetUserInventory();
    }
    if (inventory) {
      if (onSucceed) onSucceed(std::move(*inventory));
    } else if (onError) {
      onError();
    }
  };
  engine::Spawn(fetch(std::move(actionOnSucceed), std::move(actionOnError)),
                engine::Ref<GameDataManager>(this));
}
