// The settings popup's log-out and account deletion.
#include <exception>
#include <string>

#include "account/settings/UI_Setting_Popup.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "frame/GameConfig.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"

using engine::Log;

namespace {

// Whoever signs in next starts from an empty account, not from the last one's values.
void ForgetAccount(GameDataManager& holder) {
  // Empties the shared holder in place, so code that reads it after this sees no account and a
  // non-guest. A new per-account field in GameDataManager that LogOut should drop needs its own
  // line here.
  holder.id.clear();
  holder.email.clear();
  holder.username.clear();
  holder.referral.clear();
  holder.redeem_referral_code.clear();
  holder.status.clear();
  holder.user_type.clear();
  holder.is_guest = false;
  holder.isLinkGoogle = false;
  holder.isLinkApple = false;
}

}  // namespace

// Ends the session locally without awaiting anything. The gateway part is skipped when there is no
// gateway, but the local state is cleared and the scene reloaded either way.
void UI_Setting_Popup::LogOut() {
  if (BackendConnection::Active()) {
    BackendConnection& gateway = *BackendConnection::Instance();
    // Leaving the chat comes first: it needs the chat id, which is reset to "0" below, and comes
    // before the socket is closed.
    gateway.LeaveChat(Constant::GlobalChatId);
    gateway.RemoveChannelMessage();
    gateway.DisconnectSocket();
    gateway.Session.reset();
    gateway.authToken.clear();
    gateway.refreshToken.clear();
  }
  Constant::GlobalChatId = "0";
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->ResetData();
  ForgetAccount(*GameDataManager::Instance());
  SceneLoadManager::Lobby().ClearHeroFlags();
  // The home scene again, from its sign-in panel.
  engine::SceneManager::ReloadActiveScene();
}

void UI_Setting_Popup::DeleteAccount() {
  engine::Spawn(RunDeleteAccount(), engine::Ref<UI_Setting_Popup>(this));
}

engine::Task<void> UI_Setting_Popup::RunDeleteAccount() {
  const engine::Ref<UI_Setting_Popup> self(this);
  BusyOverlayScope busy;
  bool confirmed = false;
  // Shown when there is no gateway or the server answers false; an exception replaces it with its
  // own text.
  std::string failure = "Can't connect to the server!";
  try {
    if (BackendConnection::Active()) confirmed = co_await BackendConnection::Instance()->DeleteAccount();
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (!self) co_return;
  if (!confirmed) {
    busy.End();
    UIHandler::Instance()->ShowMessageBox("Delete Account Failed", failure);
    co_return;
  }
  // A membership account keeps its keys on the device.
  if (GameDataManager::Instance()->user_type != kMembershipUserType) {
    Log::Info("GetDeviceID delete acc");
    // The user type must be tested before LogOut, because ForgetAccount empties it and a
    // membership account would then lose its keys too.
    engine::PlayerPrefs::DeleteKey(GameConfig::ACCOUNT_ID_LOCAL);
    engine::PlayerPrefs::DeleteKey(GameConfig::ID_KEY);
    if (!engine::PlayerPrefs::Save())
      Log::Warning("DeleteAccount: the removed keys are not off the disk yet");
  }
  OnClosePopupDeleteAccount();
  busy.End();
  // Last, because it reloads the scene this popup was opened in.
  LogOut();
}
