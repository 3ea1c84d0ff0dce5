// The gateway's city operations. They hand the reply envelope back to the city store,
// store and show nothing, and write what they catch to the standard output. The three
// actions always answer an envelope so that the store can read its status.
#include <exception>

#include "backend/BackendConnection.h"
#include "backend/records/CityEnums.h"
#include "backend/records/CityRecords.h"
#include "backend/records/ReplyEnvelopes.h"
#include "backend/records/RpcResponse.h"
#include "platform/engine/Log.h"
#include "platform/json/RawJson.h"
#include "platform/json/Serializer.h"

using engine::Log;
using QV::Building::BuildingInfoReply;
using QV::Building::DragonLeaderReply;
using QV::Building::UserBuildingReply;
using QV::Building::UserResourceReply;

namespace {

// The envelope of a reply that must become one; a failed call, "" and "null" give the
// failure envelope with an empty message.
template <class Reply>
Reply EnvelopeOrFailure(const std::optional<std::string>& reply) {
  // An exception from the read is not caught here; it goes on to the calling action, whose own
  // catch answers the same empty failure.
  std::optional<Reply> envelope = json::Deserialize<Reply>(reply);
  return envelope ? std::move(*envelope) : Reply::Failure("");
}

}  // namespace

// Building the request, the call and the reading all sit inside the try, so whichever of them
// throws, the error is written out and the caller still gets an envelope.
engine::Task<DragonLeaderReply> BackendConnection::ChooseDragonLeader(std::string userDragonId,
                                                                      std::string userBuildingId) {
  try {
    const QV::Building::ChooseDragonLeaderSend request{std::move(userDragonId), std::move(userBuildingId)};
    std::optional<std::string> reply =
        co_await SendDataServer2("choose_dragon_leader", json::Serialize(request));
    co_return EnvelopeOrFailure<DragonLeaderReply>(reply);
  } catch (const std::exception& e) {
    Log::Stdout(e.what());
  }
  // Reached only after the catch, since the try block returns on its normal path.
  co_return DragonLeaderReply::Failure("");
}

// Nullopt stands both for a reply without data and for an exception; only the exception leaves a
// line on the standard output.
engine::Task<std::optional<UserBuildingReply>> BackendConnection::FetchUserBuilding() {
  try {
    std::optional<std::string> reply = co_await FetchDataServer("get_user_building_info");
    Log::Info("Fetch User Building: " + reply.value_or(""));
    // These three forms of "no data" are sorted out before parsing, so the dereference below has a
    // value and the serializer sees real text only.
    if (!reply || reply->empty() || *reply == "null") co_return std::nullopt;
    co_return json::Deserialize<UserBuildingReply>(*reply);
  } catch (const std::exception& e) {
    Log::Stdout(e.what());
  }
  co_return std::nullopt;
}

// Differs from FetchUserBuilding in passing the optional reply straight to the serializer, which
// decides what a missing text reads as.
engine::Task<std::optional<BuildingInfoReply>> BackendConnection::GetBuildingInfo() {
  try {
    std::optional<std::string> reply = co_await SendDataServer2("get_building_info", std::string());
    co_return json::Deserialize<BuildingInfoReply>(reply);
  } catch (const std::exception& e) {
    Log::Stdout(e.what());
  }
  co_return std::nullopt;
}

engine::Task<UserResourceReply> BackendConnection::SpendUserResource(QV::Building::SpendAction action,
                                                                     std::string userBuildingId,
                                                                     std::string buildingCode) {
  try {
    // The payload is built inside the try as well, so an exception from SpendPayload ends as a
    // failure envelope and no call is made.
    const std::string request =
        QV::Building::SpendPayload(action, std::move(userBuildingId), std::move(buildingCode));
    std::optional<std::string> reply = co_await SendDataServer2("spend_user_resource", request);
    co_return EnvelopeOrFailure<UserResourceReply>(reply);
  } catch (const std::exception& e) {
    Log::Stdout(e.what());
  }
  co_return UserResourceReply::Failure("");
}

// Takes the same path as SpendUserResource and answers the same envelope type, so the caller can
// handle both results alike.
engine::Task<UserResourceReply> BackendConnection::CollectUserResource(std::string userBuildingId) {
  try {
    std::optional<std::string> reply =
        co_await SendDataServer2("collect_user_resource", QV::Building::CollectPayload(userBuildingId));
    co_return EnvelopeOrFailure<UserResourceReply>(reply);
  } catch (const std::exception& e) {
    Log::Stdout(e.what());
  }
  co_return UserResourceReply::Failure("");
}
