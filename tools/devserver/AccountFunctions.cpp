/*
 * Answers the account calls of the dev server: sign-up, turning a guest into an e-mail account,
 * mail codes, password changes and user info. Each handler reads its fields from the call's JSON
 * payload, checks them and works on the shared ServerState under its mutex. Passwords are hashed
 * with that mutex released, so some handlers lock twice and carry copies from one locked part to
 * the next. Refusals that a user can cause mostly come back as an ordinary answer with status
 * false, while a missing fixture or a lost account is thrown as a Refusal.
 */
#include "tools/devserver/AccountFunctions.h"

#include <boost/json.hpp>

#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/devserver/FixtureFiles.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/ServerState.h"

namespace devserver {
namespace {

namespace json = boost::json;

// Both limits are compared with size(), which counts bytes. The refusal texts spell out the 8, so
// they have to change together with these values.
constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kShortestUsername = 8;

// The answer's common shape: a list of lines and a status. A refusal made here is still a normal
// return value for the server, so the client has to look at "status".
std::string Envelope(bool status, const std::vector<std::string>& lines) {
  json::array message;
  for (const std::string& line : lines) message.emplace_back(line);
  return json::serialize(json::object{{"message", std::move(message)}, {"status", status}});
}

std::string Refused(const std::string& line) { return Envelope(false, {line}); }

// The payload's object; an absent or unreadable payload reads as {} (its fields are then
// missing, which the rules refuse in their own words).
json::object PayloadObject(const CallContext& call) {
  if (!call.payload) return {};
  boost::system::error_code ec;
  json::value value = json::parse(*call.payload, ec);
  return !ec && value.is_object() ? value.as_object() : json::object{};
}

// A text field; null, absent or another type read as "".
std::string Text(const json::object& payload, std::string_view key) {
  const json::value* value = payload.if_contains(key);
  return value != nullptr && value->is_string() ? std::string(value->as_string()) : std::string();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// One "@" with a name before it and a domain after it that holds a dot, no spaces.
bool LooksLikeEmail(const std::string& email) {
  const std::size_t at = email.find('@');
  if (at == 0 || at == std::string::npos || email.find('@', at + 1) != std::string::npos) return false;
  if (email.find_first_of(" \t\r\n") != std::string::npos) return false;
  const std::size_t dot = email.find('.', at + 2);
  return dot != std::string::npos && dot + 1 < email.size();
}

// The reason a new e-mail sign-in's fields are refused; empty when they are fine.
std::string ProfileProblem(const std::string& username, const std::string& email, const std::string& password,
                           const std::string& verify) {
  // The checks run in a fixed order and the first that fails gives the answer, so a user sees one
  // problem at a time.
  if (username.size() < kShortestUsername) return "The username must have at least 8 characters.";
  if (!LooksLikeEmail(email)) return "The e-mail address is not valid.";
  if (password.size() < kShortestPassword) return "The password must have at least 8 characters.";
  if (password != verify) return "The passwords do not match.";
  return {};
}

std::string NewPasswordProblem(const std::string& password, const std::string& verify) {
  if (password.size() < kShortestPassword) return "The password must have at least 8 characters.";
  if (password != verify) return "The passwords do not match.";
  return {};
}

// A refusal of the store (a taken e-mail or name) as the envelope's line.
template <class Change>
std::string Answering(Change change, const std::vector<std::string>& accepted) {
  // Only a Refusal becomes an envelope; other exceptions pass through to the caller. The change
  // runs inside this call, under the lock that the handler already holds.
  try {
    change();
  } catch (const Refusal& refusal) {
    return Refused(refusal.what());
  }
  return Envelope(true, accepted);
}

// Holds no data but the reference to the state, so one object can serve all handlers, and the
// state has to outlive it. The handlers are const because they change the state and not this
// object.
class AccountFunctions {
 public:
  explicit AccountFunctions(ServerState& state) : state_(state) {}

  std::string SignUp(const CallContext& call) const {
    const json::object in = PayloadObject(call);
    const std::string username = Text(in, "username");
    const std::string email = Lower(Text(in, "email"));
    const std::string password = Text(in, "password");
    // Recorded before the checks, so a password that is then refused is recorded too.
    state_.issuedSecrets.Record("password", password);
    if (std::string problem = ProfileProblem(username, email, password, Text(in, "verify_password"));
        !problem.empty())
      return Refused(problem);
    // Hashing is slow on purpose, so it runs with the lock released.
    PasswordHash hash = HashPassword(password);
    std::lock_guard lock(state_.mutex);
    // The look-up and the Create below share one lock, so no other handler can take the e-mail
    // between them. Create may still refuse, and Answering turns that into an envelope.
    if (state_.accounts.FindByIdentity(Identity::Email, email) != nullptr) return Refused("Email is already in use.");
    return Answering([&] { state_.accounts.Create(Identity::Email, email, username, std::move(hash), ServerState::Now()); },
                     {"Your account was created.", "Please verify your e-mail."});
  }

  std::string UpgradeGuest(const CallContext& call) const {
    const json::object in = PayloadObject(call);
    const std::string username = Text(in, "username");
    const std::string email = Lower(Text(in, "email"));
    const std::string password = Text(in, "password");
    state_.issuedSecrets.Record("password", password);
    if (std::string problem = ProfileProblem(username, email, password, Text(in, "verify_password"));
        !problem.empty())
      return Refused(problem);
    {
      // Checked first in a short lock of its own, so an account that already has an e-mail is
      // refused before the slow hashing. The lock ends with this block and is taken again for the
      // change.
      std::lock_guard lock(state_.mutex);
      if (!Caller(call).email.empty()) return Refused("This account has an e-mail already.");
    }
    PasswordHash hash = HashPassword(password);
    std::lock_guard lock(state_.mutex);
    return Answering([&] { state_.accounts.AddEmailSignIn(call.userId, email, std::move(hash), username); },
                     {"Your account was upgraded.", "Sign in with your e-mail from now on."});
  }

  // Works from the e-mail in the payload and not from the caller's account, as someone who forgot
  // the password cannot sign in with it.
  std::string SendResetCode(const CallContext& call) const {
    const std::string email = Lower(Text(PayloadObject(call), "email"));
    std::lock_guard lock(state_.mutex);
    if (email.empty() || state_.accounts.FindByIdentity(Identity::Email, email) == nullptr)
      return Refused("No account uses this e-mail.");
    // The code is not part of the answer. It is recorded here, as there is no mail to read it
    // from.
    state_.issuedSecrets.Record("mail_code", state_.mailCodes.Issue(email));
    return Envelope(true, {"A verification code was sent to your e-mail."});
  }

  std::string ResetPassword(const CallContext& call) const {
    const json::object in = PayloadObject(call);
    const std::string email = Lower(Text(in, "email"));
    const std::string password = Text(in, "new_password");
    state_.issuedSecrets.Record("password", password);
    // The password's rules come before the code, so a typing mistake in the new password does not
    // get as far as Take.
    if (std::string problem = NewPasswordProblem(password, Text(in, "verify_password")); !problem.empty())
      return Refused(problem);
    std::string userId;
    {
      std::lock_guard lock(state_.mutex);
      const Account* account = state_.accounts.FindByIdentity(Identity::Email, email);
      // An unknown e-mail stops before Take and gives the same line as a wrong code, so the answer
      // does not tell which of the two it was.
      if (account == nullptr || !state_.mailCodes.Take(email, Text(in, "verify_code")))
        return Refused("The code is not valid.");
      // The id is copied because the account pointer may only be used under this lock, which is
      // released for the hashing. The password is then set by that id.
      userId = account->id;
    }
    PasswordHash hash = HashPassword(password);
    std::lock_guard lock(state_.mutex);
    state_.accounts.SetPassword(userId, std::move(hash));
    return Envelope(true, {"Your password was reset."});
  }

  // Unlike SendResetCode this ignores the payload: the code goes to the e-mail of the caller's own
  // account, and a guest, who has none, is refused.
  std::string SendVerificationCode(const CallContext& call) const {
    std::lock_guard lock(state_.mutex);
    const Account& account = Caller(call);
    if (account.email.empty()) return Refused("This account has no e-mail.");
    state_.issuedSecrets.Record("mail_code", state_.mailCodes.Issue(account.email));
    return Envelope(true, {"A verification code was sent to " + account.email + "."});
  }

  std::string VerifyEmail(const CallContext& call) const {
    const std::string code = Text(PayloadObject(call), "verify_code");
    std::lock_guard lock(state_.mutex);
    const Account& account = Caller(call);
    // The code is looked up under the account's own e-mail, so a code issued for another address
    // does not verify this one. A guest is refused before Take is called.
    if (account.email.empty() || !state_.mailCodes.Take(account.email, code)) return Refused("The code is not valid.");
    state_.accounts.MarkEmailVerified(account.id);
    return Envelope(true, {"Your e-mail is verified."});
  }

  std::string ChangePassword(const CallContext& call) const {
    const json::object in = PayloadObject(call);
    const std::string password = Text(in, "new_password");
    state_.issuedSecrets.Record("password", password);
    std::optional<PasswordHash> stored;
    {
      std::lock_guard lock(state_.mutex);
      // Copied out under the lock, so that the slow comparison and hashing can run without it.
      stored = Caller(call).password;
    }
    // An account without a password, such as a guest's, gets the same refusal as a wrong old
    // password. The rules for the new password are looked at only after this check.
    if (!stored || !Matches(*stored, Text(in, "old_password"))) return Refused("The current password is wrong.");
    if (std::string problem = NewPasswordProblem(password, Text(in, "verify_password")); !problem.empty())
      return Refused(problem);
    PasswordHash hash = HashPassword(password);
    std::lock_guard lock(state_.mutex);
    state_.accounts.SetPassword(call.userId, std::move(hash));
    return Envelope(true, {"Your password was changed."});
  }

  // The fixture's user info with the account's own kind: a guest until it has an e-mail (then
  // its e-mail and name), and "ACTIVE" only once its e-mail was verified.
  std::optional<std::string> UserInfo(const CallContext& call) const {
    const std::optional<std::string> fixture = ReadFixture(state_.fixtures, call.functionId);
    if (!fixture) throw Refusal::NotFound("Requested resource was not found.");
    boost::system::error_code ec;
    json::value info = json::parse(*fixture, ec);
    // A fixture that is not a JSON object goes out unchanged, without the caller's own data.
    if (ec || !info.is_object()) return fixture;
    json::object& fields = info.as_object();
    std::lock_guard lock(state_.mutex);
    const Account& account = Caller(call);
    // The fixture supplies the remaining fields; these are overwritten from the account. A guest
    // gets is_guest true and "NOT_VERIFIED", and keeps whatever e-mail and name the fixture holds,
    // since those two are replaced only for an account with an e-mail.
    fields["is_guest"] = account.email.empty();
    // Only a confirmed code verifies an e-mail; a guest has none to verify.
    fields["status"] = account.emailVerified ? "ACTIVE" : "NOT_VERIFIED";
    if (!account.email.empty()) {
      fields["email"] = account.email;
      fields["username"] = account.username;
    }
    return json::serialize(info);
  }

 private:
  // The caller holds the lock. A session outlives no account, so a missing one is internal.
  const Account& Caller(const CallContext& call) const {
    const Account* account = state_.accounts.Find(call.userId);
    if (account == nullptr) throw Refusal::Internal("The session's account is gone.");
    // The reference is good only while the lock is held. Handlers that need something after
    // releasing it copy it first, as ChangePassword does with the stored hash.
    return *account;
  }

  ServerState& state_;
};

}  // namespace

// Enters the handlers in the state's function table under the names that clients call. Each entry
// shares ownership of the one AccountFunctions object, which therefore lives as long as an entry
// does.
void RegisterAccountFunctions(ServerState& state) {
  const auto functions = std::make_shared<AccountFunctions>(state);
  auto install = [&](const char* id, std::string (AccountFunctions::*handler)(const CallContext&) const) {
    // The pointer and the handler are captured by value because the entry outlives this function
    // and its locals. The plain string is wrapped in an optional to fit the table's type.
    state.functions[id] = [functions, handler](const CallContext& call) -> std::optional<std::string> {
      return ((*functions).*handler)(call);
    };
  };
  install("signup", &AccountFunctions::SignUp);
  install("update_user_info_for_guest", &AccountFunctions::UpgradeGuest);
  install("send_code_by_email", &AccountFunctions::SendResetCode);
  install("forgot_password", &AccountFunctions::ResetPassword);
  install("send_code", &AccountFunctions::SendVerificationCode);
  install("verify_email", &AccountFunctions::VerifyEmail);
  install("change_password", &AccountFunctions::ChangePassword);
  // Registered by hand because UserInfo already returns an optional, which does not match the
  // handler type that `install` takes.
  state.functions["get_user_info"] = [functions](const CallContext& call) { return functions->UserInfo(call); };
}

}  // namespace devserver
