/*
 * Drives e-mail verification through three coroutines that share one gateway. Enabling the panel
 * requests a code, a resend requests another and reports the result, and a confirmation sends the
 * typed code and applies the verdict to the GameDataManager. Resend and confirm each have their
 * own flag, raised before the spawn and lowered after the await, so one does not block the other.
 * After each of their awaits the panel's handle is tested before its members are used.
 */
#include "account/profile/VerifyEmail.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "account/AccountReply.h"
#include "account/BindClick.h"
#include "account/EmailText.h"
#include "account/InputText.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/GameConfig.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Text.h"

void VerifyEmail::Start() {
  account::BindClick(m_resendButton, this, &VerifyEmail::ResendCode);
  account::BindClick(m_confirmButton, this, &VerifyEmail::Confirm);
  account::BindClick(m_cancelButton, this, &VerifyEmail::Cancel);
  // Composed once, from the e-mail the holder has now.
  if (ui::Text* description = m_description.Get()) description->text += GameDataManager::Instance()->email;
}

// Cancel deactivates the game object, so the next opening enables it again and a new code is
// requested.
void VerifyEmail::OnEnable() {
  SendCode();
}

// ---- sending the code ----

void VerifyEmail::SendCode() {
  engine::Spawn(RunSendCode(), engine::Ref<VerifyEmail>(this));
}

// No handle to the panel is needed here: nothing after the await touches a member.
engine::Task<void> VerifyEmail::RunSendCode() {
  try {
    // The answer is not used: a code that did not go out is asked for again by RESEND.
    co_await BackendConnection::Instance()->SendCodeVerifyEmail();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("VerifyEmail: the code request failed: ") + e.what());
  }
}

void VerifyEmail::ResendCode() {
  if (resending_) {
    engine::Log::Info("VerifyEmail: a resend is already running; this press is ignored");
    return;
  }
  resending_ = true;
  engine::Spawn(RunResendCode(), engine::Ref<VerifyEmail>(this));
}

engine::Task<void> VerifyEmail::RunResendCode() {
  const engine::Ref<VerifyEmail> self(this);
  bool failed = false;
  try {
    const bool answered = co_await BackendConnection::Instance()->SendCodeVerifyEmail();
    if (!self) co_return;
    // The holder follows the gateway's answer, which is true whenever a reply came.
    GameDataManager::Instance()->status = answered ? kVerifiedStatus : kNotVerifiedStatus;
    // Only this call's envelope is shown: after a false answer the stored one is older.
    const auto& envelope = GameDataManager::Instance()->StatusRPC;
    // All three must hold: a false answer, an empty envelope or no active UIHandler counts as a
    // failure and leads to the box below.
    if (answered && envelope && UIHandler::Active()) {
      UIHandler::Instance()->ShowListMessageBox("Notification", envelope->message);
    } else {
      failed = true;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("VerifyEmail: the resend failed: ") + e.what());
    failed = true;
  }
  if (!self) co_return;
  resending_ = false;
  if (failed) account::ShowAccountBox(kFailTitle, kFailText);
}

// ---- confirming the code ----

void VerifyEmail::Confirm() {
  if (confirming_) {
    engine::Log::Info("VerifyEmail: a confirmation is already running; this press is ignored");
    return;
  }
  confirming_ = true;
  engine::Spawn(RunConfirm(), engine::Ref<VerifyEmail>(this));
}

engine::Task<void> VerifyEmail::RunConfirm() {
  const engine::Ref<VerifyEmail> self(this);
  BusyOverlayScope busy;
  bool failed = false;
  try {
    const bool answered =
        co_await BackendConnection::Instance()->VerifyEmail(account::LowerCase(account::TextOf(m_inputField)));
    if (!self) co_return;
    GameDataManager& holder = *GameDataManager::Instance();
    // Three outcomes: no value means no usable reply and counts as a failure, true is an accepted
    // code, false a refused one. A refusal is not a failure here, so it shows no box and closes
    // the panel.
    const std::optional<bool> accepted = account::StoredReplyStatus(answered);
    if (!accepted) {
      failed = true;
    } else if (*accepted) {
      // The guest keys name a device account that is an e-mail account now.
      engine::PlayerPrefs::DeleteKey(GameConfig::ACCOUNT_ID_LOCAL);
      engine::PlayerPrefs::DeleteKey(GameConfig::ID_KEY);
      // A failed save is only logged; the server has accepted the code, so the confirmation goes
      // on.
      if (!engine::PlayerPrefs::Save()) engine::Log::Warning("VerifyEmail: the forgotten guest keys are not on disk yet");
      if (onVerifyEmailSuccess.listenerCount() > 0) {
        // Listeners run before status and is_guest change, so they still read the old values. The
        // handler passed in drops the single errors; a false result is turned into one exception
        // for the catch below.
        const bool heard = onVerifyEmailSuccess.InvokeReporting([](const std::exception_ptr&) {});
        if (!heard) throw std::runtime_error("a listener of the verified e-mail failed");
      }
      holder.status = kVerifiedStatus;
      holder.is_guest = false;
    } else {
      holder.status = kNotVerifiedStatus;
      holder.is_guest = true;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("VerifyEmail: the confirmation failed: ") + e.what());
    failed = true;
  }
  if (!self) co_return;
  // The overlay comes down and the flag falls before the outcome is shown, so the failure box does
  // not appear under a running wait and CONFIRM works again.
  busy.End();
  confirming_ = false;
  if (failed) {
    account::ShowAccountBox(kFailTitle, kFailText);
    co_return;
  }
  Cancel();
}

void VerifyEmail::Cancel() {
  account::Clear(m_inputField);
  gameObject()->SetActive(false);
}
