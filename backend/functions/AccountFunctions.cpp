// The account functions: hero creation, e-mail verification, password change and reset,
// guest upgrade, registration and account deletion. Each sends one call through
// SendDataServer2 and keeps its reply in GameDataManager.
#include <exception>
#include <memory>

#include "backend/BackendConnection.h"
#include "backend/functions/AccountStatusReply.h"
#include "backend/records/AccountRequests.h"
#include "backend/records/HeroCreationRecords.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonUtility.h"
#include "platform/json/Serializer.h"

using backend_functions::KeepStatusReply;
using backend_functions::StatusBox;
using engine::Log;

engine::Task<bool> BackendConnection::CreateAccount(HeroRace race) {
  const std::string payload = json::Serialize(HeroType::For(race));
  Log::Info("fetch hero create: json = " + payload);
  std::optional<std::string> reply = co_await SendDataServer2("create_user_hero_dragon", payload);
  Log::Info("fetch hero create: " + reply.value_or(""));
  try {
    std::optional<::DataForGuest> created = json::JsonUtility::FromJson<::DataForGuest>(reply);
    // Without starter dragons the hero screens have nothing to show: a failure, and the
    // previous record stays.
    if (!created) {
      Log::Info("Error: the hero creation reply holds no starter dragons");
      co_return false;
    }
    GameDataManager::Instance()->DataForGuest = std::make_shared<::DataForGuest>(std::move(*created));
    co_return true;
  } catch (const std::exception& e) {
    Log::Info(std::string("Error: ") + e.what());
  }
  co_return false;
}

engine::Task<bool> BackendConnection::SendCodeVerifyEmail() {
  std::optional<std::string> reply = co_await SendDataServer2("send_code", "");
  Log::Info("SendCodeVerifyEmail: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Never);
}

engine::Task<bool> BackendConnection::VerifyEmail(std::string code) {
  VerifyCode request;
  request.verify_code = std::move(code);
  std::optional<std::string> reply = co_await SendDataServer2("verify_email", json::Serialize(request));
  Log::Info("VerifyEmail: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Always);
}

engine::Task<bool> BackendConnection::ChangePass(::ChangePass changePass) {
  std::optional<std::string> reply = co_await SendDataServer2("change_password", json::Serialize(changePass));
  Log::Info("ChangePass: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Always);
}

engine::Task<bool> BackendConnection::UpdateProfileForGuest(AccountProfile profile) {
  std::optional<std::string> reply =
      co_await SendDataServer2("update_user_info_for_guest", json::Serialize(profile));
  Log::Info("UpdateProfile: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Always);
}

engine::Task<bool> BackendConnection::ResetPass(ResetPassword profile) {
  const std::string payload = json::Serialize(profile);
  Log::Info(MaskSecrets(payload));
  std::optional<std::string> reply = co_await SendDataServer2("forgot_password", payload);
  Log::Info("ResetPass: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Always);
}

engine::Task<bool> BackendConnection::SendCode(::SendCode profile) {
  const std::string payload = json::Serialize(profile);
  Log::Info(MaskSecrets(payload));
  std::optional<std::string> reply = co_await SendDataServer2("send_code_by_email", payload);
  Log::Info("SendCode: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::WhenRefused);
}

engine::Task<bool> BackendConnection::SignUp(AccountProfile profile) {
  const std::string payload = json::Serialize(profile);
  Log::Info(MaskSecrets(payload));
  std::optional<std::string> reply = co_await SendDataServer2("signup", payload);
  Log::Info("SignUp: " + reply.value_or(""));
  co_return KeepStatusReply(reply, StatusBox::Always);
}

engine::Task<bool> BackendConnection::DeleteAccount() {
  std::optional<std::string> reply = co_await SendDataServer2("delete_account", "");
  Log::Info("DeleteAccount: " + reply.value_or(""));
  // "" is the helper's failure answer: the account is still there, so say nothing and let
  // the settings popup keep the player signed in.
  if (reply && reply->empty()) co_return false;
  // What the backend answered is not read: any reply means the call went through.
  UIHandler::Instance()->ShowMessageBox("Notification", "Account was deleted.");
  co_return true;
}
