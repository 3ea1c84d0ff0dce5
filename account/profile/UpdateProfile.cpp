/*
 * Turns the guest form into one upgrade request and writes the outcome to the shared
 * GameDataManager. A press sets confirming_ and spawns the coroutine, which reads the inputs,
 * awaits the gateway and then sorts the result into accepted, refused or unanswered. The first two
 * update is_guest and close through Cancel.
 */
#include "account/profile/UpdateProfile.h"

#include <exception>
#include <optional>
#include <string>

#include "account/AccountReply.h"
#include "account/BindClick.h"
#include "account/EmailText.h"
#include "account/InputText.h"
#include "account/settings/UI_Setting_Popup.h"
#include "backend/BackendConnection.h"
#include "backend/records/AccountRequests.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"

using account::TextOf;

void UpdateProfile::Start() {
  account::BindClick(m_confirm, this, &UpdateProfile::Confirm);
  account::BindClick(m_cancel, this, &UpdateProfile::Cancel);
}

void UpdateProfile::Confirm() {
  if (confirming_) {
    engine::Log::Info("UpdateProfile: an upgrade is already running; this press is ignored");
    return;
  }
  confirming_ = true;
  engine::Spawn(RunConfirm(), engine::Ref<UpdateProfile>(this));
}

engine::Task<void> UpdateProfile::RunConfirm() {
  const engine::Ref<UpdateProfile> self(this);
  BusyOverlayScope busy;
  AccountProfile profile;
  profile.username = TextOf(m_username);
  profile.email = account::LowerCase(TextOf(m_email));
  profile.password = TextOf(m_password);
  profile.verify_password = TextOf(m_verifyPass);
  profile.referral = TextOf(m_referral);
  bool answered = false;
  try {
    // A throw leaves answered false, so an error takes the same path as a call without an answer.
    answered = co_await BackendConnection::Instance()->UpdateProfileForGuest(std::move(profile));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UpdateProfile: the upgrade failed: ") + e.what());
  }
  if (!self) co_return;
  busy.End();
  confirming_ = false;
  const std::optional<bool> accepted = account::StoredReplyStatus(answered);
  // Without the server's answer nothing is known of the account: the panel stays with what
  // was typed, for another try.
  if (!accepted) co_return;
  // The optional holds a value here: accepted true gives is_guest false, a refusal gives true, and
  // both close the panel.
  GameDataManager::Instance()->is_guest = !*accepted;
  Cancel();
}

void UpdateProfile::Cancel() {
  // RunConfirm sets is_guest before it calls Cancel, so this redraw comes after the change.
  if (UI_Setting_Popup* setting = m_setting.Get()) setting->UpdateUI();
  for (const auto* input : {&m_username, &m_email, &m_password, &m_verifyPass, &m_referral}) account::Clear(*input);
  gameObject()->SetActive(false);
}
