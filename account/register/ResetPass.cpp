/*
 * Runs the password reset of the sign-in panel as two guarded background tasks, one for the code
 * and one for the new password. A press checks a flag, starts its task and returns; the task
 * awaits the backend and moves the panel to its next step only when StoredReplyStatus gives true.
 * The code request stores the e-mail in m_email, and the later reset reads it from there, so the
 * two tasks must run in that order. After an await, a task checks that the panel still exists
 * before it touches a member.
 */
#include "account/register/ResetPass.h"

#include <exception>
#include <string>

#include "account/AccountReply.h"
#include "account/BindClick.h"
#include "account/EmailText.h"
#include "account/InputText.h"
#include "account/register/ThrowawayDeviceSession.h"
#include "backend/BackendConnection.h"
#include "backend/records/AccountRequests.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"

using account::Clear;
using account::TextOf;

void ResetPass::Start() {
  account::BindClick(m_confirmChangePassButton, this, &ResetPass::ChangePass);
}

void ResetPass::Show() {
  // Typed text from an earlier visit goes first. m_email and the two running flags are left as
  // they are, so a request still under way keeps blocking its button.
  Cancel();
  SetActive(m_popupChangeSuccessContent, false);
  SetActive(m_inputMailContent, true);
  SetActive(m_inputCodeContent, false);
}

void ResetPass::Cancel() {
  // The list holds addresses, so the loop reaches the member references without copying them.
  for (const auto* input : {&m_inputEmail, &m_inputCode, &m_newPass, &m_verifyNewPass}) Clear(*input);
}

// ---- the code step ----

void ResetPass::SendCode() {
  if (sendingCode_) {
    engine::Log::Info("ResetPass: a code request is already running; this press is ignored");
    return;
  }
  engine::Spawn(SendCodeAsync(), engine::Ref<ResetPass>(this));
}

// Wraps the request so that sendingCode_ is lowered in one place, whichever early co_return
// RunSendCode takes.
engine::Task<void> ResetPass::SendCodeAsync() {
  sendingCode_ = true;
  const engine::Ref<ResetPass> self(this);
  co_await RunSendCode();
  if (self) sendingCode_ = false;
}

engine::Task<void> ResetPass::RunSendCode() {
  const engine::Ref<ResetPass> self(this);
  m_email = account::LowerCase(TextOf(m_inputEmail));
  ::SendCode request;
  request.email = m_email;
  try {
    co_await account::SignInThrowawayDevice();
  } catch (...) {
    // Nothing is shown: the e-mail step stays for another try.
    engine::Log::Warning("ResetPass: the throw-away device sign-in failed");
    co_return;
  }
  // The panel may have been destroyed during the await; the same check follows the next one.
  if (!self) co_return;
  bool answered = false;
  try {
    answered = co_await BackendConnection::Instance()->SendCode(std::move(request));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ResetPass: the code request failed: ") + e.what());
  }
  if (!self) co_return;
  if (account::StoredReplyStatus(answered) == true) {
    SetActive(m_inputMailContent, false);
    SetActive(m_inputCodeContent, true);
  }
}

// ---- the password step ----

void ResetPass::ChangePass() {
  if (confirming_) {
    engine::Log::Info("ResetPass: a reset is already running; this press is ignored");
    return;
  }
  m_code = TextOf(m_inputCode);
  m_pass = TextOf(m_newPass);
  m_passAgain = TextOf(m_verifyNewPass);
  // Raised before the task is started, so a second press is refused however soon it comes.
  confirming_ = true;
  engine::Spawn(ConfirmChangePass(), engine::Ref<ResetPass>(this));
}

engine::Task<void> ResetPass::ConfirmChangePass() {
  const engine::Ref<ResetPass> self(this);
  BusyOverlayScope busy;
  ResetPassword request;
  request.verify_code = m_code;
  request.new_password = m_pass;
  request.verify_password = m_passAgain;
  request.email = m_email;
  // The passwords are in the request now; the panel keeps no copy.
  m_pass.clear();
  m_passAgain.clear();
  bool answered = false;
  bool failed = false;
  try {
    answered = co_await BackendConnection::Instance()->ResetPass(std::move(request));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ResetPass: the reset failed: ") + e.what());
    failed = true;
  }
  if (!self) co_return;
  // Overlay and flag are dropped before the outcome is handled, so the button works again on every
  // outcome below.
  busy.End();
  confirming_ = false;
  // Only an exception opens this box. An answer without a true status leaves the code step as it
  // is, since the gateway shows the server's line.
  if (failed) {
    account::ShowAccountBox(kFailTitle, kFailText);
    co_return;
  }
  if (account::StoredReplyStatus(answered) == true) {
    SetActive(m_inputCodeContent, false);
    SetActive(m_popupChangeSuccessContent, true);
  }
}
