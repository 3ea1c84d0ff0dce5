// The version function: the latest app versions, the starter-pack switch and the
// environment for older builds, asked once at start-up by the game-data holder.
#include <exception>
#include <memory>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonUtility.h"
#include "platform/net/Errors.h"

using engine::Log;

namespace {

constexpr const char* kVersionFunction = "get_lastest_version";

// Logs the reply and keeps its record; "" and "null" keep the record held before.
bool StoreVersionReply(const std::optional<std::string>& reply) {
  const std::string text = reply.value_or("");
  Log::Info("GetGameVersion: " + text);
  try {
    std::optional<LastestVersion> version = json::JsonUtility::FromJson<LastestVersion>(text);
    if (version)
      GameDataManager::Instance()->lastestVersion = std::make_shared<LastestVersion>(std::move(*version));
    return true;
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  return false;
}

}  // namespace

engine::Task<bool> BackendConnection::GetGameVersion() {
  std::optional<std::string> reply = co_await SendDataServer2(kVersionFunction, "");
  co_return StoreVersionReply(reply);
}

engine::Task<bool> BackendConnection::GetGameVersion(net::SessionPtr session) {
  if (session == Session) co_return co_await GetGameVersion();
  // SendDataServer2's call and log lines, on the given session.
  Log::Info("Session " + (session ? session->ToString() : std::string()) + "\n ID " + kVersionFunction +
            "\n jsonContent ");
  std::optional<std::string> reply = std::string();
  try {
    std::optional<net::Rpc> rpc =
        co_await client().RpcAsync(session, kVersionFunction, std::string(), NoRetry());
    if (rpc) reply = rpc->Payload;
  } catch (const net::ApiError& e) {
    Log::Info(std::string("Exception : ") + e.what());
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  co_return StoreVersionReply(reply);
}
