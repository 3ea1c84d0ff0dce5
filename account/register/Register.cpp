/*
 * Takes a new player from the form to the hero creation in three awaited steps: a throw-away
 * device sign-in, the sign-up, and an e-mail sign-in with the same credentials. Each step runs
 * only if the one before it succeeded. The flag registering_ spans all three and is lowered on
 * each exit where the panel still lives, so a failed attempt can be repeated.
 */
#include "account/register/Register.h"

#include <exception>
#include <string>
#include <utility>

#include "account/AccountReply.h"
#include "account/EmailText.h"
#include "account/InputText.h"
#include "account/Login.h"
#include "account/register/ThrowawayDeviceSession.h"
#include "backend/BackendConnection.h"
#include "backend/records/AccountRequests.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/net/Errors.h"

using account::Clear;
using account::TextOf;

namespace {

// Compared in full with the refusal's message: a wording that differs by one letter would be shown
// to the player as it stands instead of kRulesText.
constexpr const char* kTestnetOverRefusal = "Requested resource was not found.";

// The box of a throw-away sign-in that failed: a refusal's own message, except the one that
// says the device is unknown, which stands for the account rules; an unreached backend too.
std::string ThrowawayFailureText(const std::exception_ptr& error) {
  try {
    // Rethrown so the catch clauses can sort it by type. A refusal with a nonzero code and another
    // message returns that message; everything else falls through to the rules text.
    std::rethrow_exception(error);
  } catch (const net::ApiError& refusal) {
    // An error status without the backend's error record is a proxy's, not a refusal.
    if (refusal.code() != 0 && refusal.what() != std::string(kTestnetOverRefusal)) return refusal.what();
  } catch (...) {
  }
  return Register::kRulesText;
}

}  // namespace

void Register::RegisterAccount() {
  if (registering_) {
    engine::Log::Info("Register: a registration is already running; this press is ignored");
    return;
  }
  registering_ = true;
  engine::Spawn(RunRegistration(), engine::Ref<Register>(this));
}

engine::Task<void> Register::RunRegistration() {
  const engine::Ref<Register> self(this);
  try {
    co_await account::SignInThrowawayDevice();
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    if (!self) co_return;
    engine::Log::Warning("Register: the throw-away device sign-in failed");
    account::ShowAccountBox(kFailTitle, ThrowawayFailureText(error));
    HideBusyOverlay();
    registering_ = false;
    co_return;
  }
  if (!self) co_return;

  // The inputs are read after the device sign-in, so what is typed while it runs still counts.
  AccountProfile profile;
  profile.username = TextOf(m_username);
  profile.email = account::LowerCase(TextOf(m_email));
  profile.password = TextOf(m_password);
  profile.verify_password = TextOf(m_reEnterPassword);
  profile.referral = TextOf(m_referrerCode);
  // Both values are copied before the profile is moved into the request. The e-mail goes to a
  // member that SignInRegistered reads, while the password is passed on as a parameter.
  email = *profile.email;
  std::string password = *profile.password;

  bool answered = false;
  {
    BusyOverlayScope busy;
    try {
      answered = co_await BackendConnection::Instance()->SignUp(std::move(profile));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Register: the sign-up failed: ") + e.what());
      account::ShowAccountBox(kFailTitle, kRulesText);
    }
  }
  if (!self) co_return;
  // Comparing the optional with true covers two cases at once: an empty one and a false one both
  // differ from it and end the attempt.
  if (account::StoredReplyStatus(answered) != true) {
    // Refused (the server's lines are up) or not answered: everything typed stays.
    registering_ = false;
    co_return;
  }
  co_await SignInRegistered(std::move(password));
  if (!self) co_return;
  registering_ = false;
}

engine::Task<void> Register::SignInRegistered(std::string password) {
  const engine::Ref<Register> self(this);
  BackendConnection* gateway = BackendConnection::Instance();
  net::SessionPtr session;
  try {
    // Thrown so that a missing client and a failed sign-in share one catch; both leave session
    // null and stop at the test below.
    if (!gateway->Client) throw net::NetworkError("the backend client is not ready");
    session = co_await gateway->Client->AuthenticateEmailAsync(email, password, "", false);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Register: the e-mail sign-in after the sign-up failed: ") + e.what());
  }
  if (!self || !session) co_return;
  // The session and its two tokens are replaced together and before the hand-over, so the gateway
  // already holds the new account when the hero creation opens.
  gateway->Session = session;
  gateway->authToken = session->AuthToken;
  gateway->refreshToken = session->RefreshToken;
  // A new account has no hero: straight to the race choice, without the dragon fetch.
  if (Login* login = Panel<Login>()) {
    login->handOver->ShowHeroCreationAtRaceChoice();
    login->Hide();
  } else {
    engine::Log::Warning("Register: no sign-in panel to hand over from");
  }
}

void Register::Cancel() {
  // All five inputs, both passwords among them, are emptied before the sign-in content takes the
  // form's place.
  for (const auto* input : {&m_username, &m_password, &m_reEnterPassword, &m_email, &m_referrerCode}) Clear(*input);
  SetActive(m_registerContent, false);
  SetActive(m_loginContent, true);
}

engine::Routine Register::RepeatAfterEverySecond(int repetetionTimes) {
  for (int done = 0; done < repetetionTimes; ++done) co_await engine::WaitForSeconds(1);
}
