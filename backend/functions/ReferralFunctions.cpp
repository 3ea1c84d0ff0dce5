// The referral functions: read the referral state, claim the invited players' rewards, and
// redeem another player's code.
#include <exception>
#include <memory>

#include "backend/BackendConnection.h"
#include "backend/functions/AccountStatusReply.h"
#include "backend/records/ReferralRecords.h"
#include "backend/state/GameDataManager.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

using backend_functions::KeepStatusReply;
using backend_functions::StatusBox;
using engine::Log;

// Keeps the referral record and derives from it ReferralListID, the ids that
// ClaimAllUserReferralReward sends, so it has to succeed before that claim can cover the invited
// players. A reply without a readable record leaves both as they were.
engine::Task<bool> BackendConnection::GetUserReferral() {
  std::optional<std::string> reply = co_await SendDataServer2("get_user_referral", "");
  Log::Info("GetUserReferral: " + reply.value_or(""));
  try {
    std::optional<ReferralUser> read = json::JsonUtility::FromJson<ReferralUser>(reply);
    if (!read) {
      Log::Info("Error: the referral reply holds no record");
      co_return false;
    }
    GameDataManager* holder = GameDataManager::Instance();
    holder->referralUser = std::make_shared<ReferralUser>(std::move(*read));
    // Cleared before refilling, so a repeated fetch neither doubles an id nor keeps one from an
    // earlier reply.
    holder->ReferralListID.clear();
    for (const ReferralDetail& invited : holder->referralUser->invited_user)
      holder->ReferralListID.push_back(invited.id);
    co_return true;
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  co_return false;
}

engine::Task<bool> BackendConnection::ClaimAllUserReferralReward() {
  GameDataManager* holder = GameDataManager::Instance();
  ::ReferralListID request;
  // A copy, so the id added next does not end up in the holder's list.
  request.fromIds = holder->ReferralListID;
  // The player's own id goes last: invited a and b with own id c send a, b, c. With nobody invited
  // it is sent alone.
  request.fromIds.push_back(holder->id);
  const std::string payload = json::Serialize(request);
  Log::Info("ClaimAllUserReferralReward " + payload);
  std::optional<std::string> reply = co_await SendDataServer2("claim_user_referral_reward", payload);
  Log::Info("ClaimUserReferralRewar: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Always);
}

// Calls the same server operation as the claim of all, with a list of just this one id; the
// player's own id is not added.
engine::Task<bool> BackendConnection::ClaimUserReferralReward(std::string id) {
  ::ReferralListID request;
  request.fromIds.push_back(std::move(id));
  const std::string payload = json::Serialize(request);
  Log::Info("ClaimUserReferralReward " + payload);
  std::optional<std::string> reply = co_await SendDataServer2("claim_user_referral_reward", payload);
  Log::Info("ClaimUserReferralRewar: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Always);
}

// Sends the code exactly as given, without checking it here; the result is whatever
// KeepStatusReply makes of the reply.
engine::Task<bool> BackendConnection::UseReferralReward(std::string code) {
  RedeemReferral request;
  request.referral = std::move(code);
  const std::string payload = json::Serialize(request);
  Log::Info(payload);
  std::optional<std::string> reply = co_await SendDataServer2("user_redeem_referral", payload);
  Log::Info("UseReferralReward: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Always);
}
