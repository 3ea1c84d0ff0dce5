/*
 * Runs the password form as one guarded coroutine. A press sets confirming_, the three typed texts
 * go to the gateway in one request, and the flag falls again once the call has returned or thrown.
 * A returned call ends in Cancel, a thrown one in the failure box.
 */
#include "account/profile/ChangePassword.h"

#include <exception>
#include <string>

#include "account/AccountReply.h"
#include "account/BindClick.h"
#include "account/InputText.h"
#include "backend/BackendConnection.h"
#include "backend/records/AccountRequests.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"

using account::TextOf;

void ChangePassword::Start() {
  account::BindClick(m_confirm, this, &ChangePassword::Confirm);
  account::BindClick(m_cancel, this, &ChangePassword::Cancel);
}

void ChangePassword::Confirm() {
  if (confirming_) {
    engine::Log::Info("ChangePassword: a change is already running; this press is ignored");
    return;
  }
  confirming_ = true;
  engine::Spawn(RunConfirm(), engine::Ref<ChangePassword>(this));
}

engine::Task<void> ChangePassword::RunConfirm() {
  // The panel can be destroyed while the request is out; this handle is tested after the await,
  // before a member is touched.
  const engine::Ref<ChangePassword> self(this);
  BusyOverlayScope busy;
  ::ChangePass request;
  request.old_password = TextOf(m_currentPass);
  request.new_password = TextOf(m_newPass);
  request.verify_password = TextOf(n_newPassAgain);
  bool failed = false;
  try {
    // Whatever it answers, the server's lines (if any) are up and the panel closes.
    co_await BackendConnection::Instance()->ChangePass(std::move(request));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("ChangePassword: the change failed: ") + e.what());
    // Only noted here: the box waits until the panel is known to live and the overlay is down.
    failed = true;
  }
  if (!self) co_return;
  busy.End();
  confirming_ = false;
  if (failed) {
    account::ShowAccountBox(kFailTitle, kFailText);
    co_return;
  }
  Cancel();
}

void ChangePassword::Cancel() {
  for (const auto* input : {&m_currentPass, &m_newPass, &n_newPassAgain}) account::Clear(*input);
  gameObject()->SetActive(false);
}
