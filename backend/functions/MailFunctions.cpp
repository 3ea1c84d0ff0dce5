// The mail functions: fetch the mailbox, mark a mail seen, claim rewards and delete mails.
// The claim and the deletion call the backend client themselves: the claim lets its error
// reach the mailbox, the deletion answers which mails the server said it deleted.
#include <exception>

#include "backend/BackendConnection.h"
#include "backend/records/MailRecords.h"
#include "backend/records/StatusRPC.h"
#include "backend/state/GameDataManager.h"
#include "frame/JsonHelper.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/ReadError.h"
#include "platform/json/Serializer.h"
#include "platform/net/Errors.h"

using engine::Log;

namespace {

std::string SeenOrDeleteRequest(const MailServer& mail) {
  MailUpdateStatusServer request;
  request.id = mail.id;
  return json::Serialize(request);
}

}  // namespace

engine::Task<bool> BackendConnection::FetchMailServer() {
  std::optional<std::string> reply =
      co_await SendDataServer2("get_announcements_of_user", json::Serialize(MailRequestServer{}));
  Log::Info(reply.value_or(""));
  try {
    GameDataManager* holder = GameDataManager::Instance();
    if (reply == "null") {
      holder->mails.clear();
      co_return true;
    }
    std::optional<std::vector<MailServer>> mails = json::Deserialize<std::vector<MailServer>>(reply);
    if (!mails) {
      Log::Info("Error: the mail reply holds no mail list");
      co_return false;
    }
    holder->mails = std::move(*mails);
    co_return true;
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  co_return false;
}

engine::Task<bool> BackendConnection::UpdateSeenMail(MailServer mail) {
  std::string request;
  try {
    request = SeenOrDeleteRequest(mail);
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
    co_return false;
  }
  // The reply is not read: a failed call looks the same to the mailbox.
  co_await SendDataServer2("seen_announcement", request);
  co_return true;
}

engine::Task<std::vector<MailServer>> BackendConnection::ClaimMail(std::vector<MailServer> mail) {
  MailServerID request;
  for (const MailServer& one : mail) request.id.push_back(one.id);
  std::optional<net::Rpc> reply = co_await client().RpcAsync(Session, "claim_reward_from_announcement",
                                                             json::Serialize(request), NoRetry());
  Log::Info("ClaimMail response : " + (reply ? reply->ToString() : std::string()));
  if (!reply || !reply->Payload) throw json::ReadError("the claim reply carries no payload");
  co_return JsonHelper::FromJson<MailServer>("{\"Items\":" + *reply->Payload + "}");
}

engine::Task<std::vector<std::string>> BackendConnection::DeleteAllMails(std::vector<MailServer> mails) {
  std::vector<std::string> deleted;
  for (const MailServer& mail : mails) {
    // One after another: each call is awaited before the next is made, and a failed one does
    // not stop the rest. A mail counts as deleted only on the server's "status": true, so
    // the mailbox never drops a mail the server may still hold.
    try {
      std::optional<net::Rpc> reply = co_await client().RpcAsync(Session, "delete_announcement",
                                                                 SeenOrDeleteRequest(mail), NoRetry());
      Log::Info("DeleteMail response : " + (reply ? reply->ToString() : std::string()));
      const std::optional<StatusRPC> status =
          reply && reply->Payload ? json::JsonUtility::FromJson<StatusRPC>(*reply->Payload) : std::nullopt;
      if (status && status->status) {
        deleted.push_back(mail.id);
      } else {
        Log::Info("DeleteMail: " + mail.id + " not confirmed deleted");
      }
    } catch (const net::ApiError& e) {
      Log::Info(std::string("Exception : ") + e.what());
    } catch (const std::exception& e) {
      Log::Info(std::string("Error: ") + e.what());
    }
  }
  co_return deleted;
}
