#pragma once
// Register: the registration content of the sign-in panel. It signs a throw-away device in
// (the server functions need a session while no player is), asks the server to create the
// e-mail account ("signup") with the five fields (the e-mail lower-cased, the rest as
// typed), then signs the new account in by e-mail and opens hero creation's race choice with
// the sign-in panel hidden: no dragon fetch, no hub.
//
// The server decides every rule; the gateway shows its lines in the "Notification" box. A
// refused or unanswered sign-up keeps the content with everything typed in it; a throw-away
// sign-in that fails shows "REGISTER FAIL". An e-mail sign-in that fails after an accepted
// sign-up is only logged, and the gateway keeps the throw-away session. While a
// registration runs, another press does nothing. The password lives only in the inputs and
// in the running registration; it is never kept, shown or logged.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace ui {
class InputField;
}

class Register : public engine::Component {
 public:
  static constexpr const char* kFailTitle = "REGISTER FAIL";
  static constexpr const char* kRulesText =
      "Username & Password must have at least 8 characters. Check your email format and referrer code again";

  // The registration button: starts the registration and returns.
  void RegisterAccount();
  // Empties the five inputs and goes back to the sign-in form.
  void Cancel();
  // Waits one second `repetetionTimes` times, then ends (at once for 0 or less). Nothing in
  // the scene starts it.
  engine::Routine RepeatAfterEverySecond(int repetetionTimes);

  bool IsRegistering() const { return registering_; }
  // The lower-cased e-mail of the last registration, for the e-mail sign-in after it.
  const std::string& Email() const { return email; }

  // ---- scene references ----
  engine::Ref<ui::InputField> m_username;
  engine::Ref<ui::InputField> m_password;
  engine::Ref<ui::InputField> m_reEnterPassword;
  engine::Ref<ui::InputField> m_email;
  engine::Ref<ui::InputField> m_referrerCode;
  engine::Ref<engine::GameObject> m_loginContent;
  engine::Ref<engine::GameObject> m_registerContent;

 private:
  engine::Task<void> RunRegistration();
  // The e-mail sign-in of the account just made, and the hand-over to hero creation.
  engine::Task<void> SignInRegistered(std::string password);

  std::string email;
  bool registering_ = false;
};
