#pragma once
// Payloads of the account functions, written with the general serializer (json::Serialize);
// every key is the field name, in declaration order.
#include <boost/describe.hpp>
#include <optional>
#include <string>

// "signup" and "update_user_info_for_guest". A member the form left unset is sent as null
// (a registration without a referral code sends "referral":null).
struct AccountProfile {
  std::optional<std::string> username;
  std::optional<std::string> email;
  std::optional<std::string> password;
  std::optional<std::string> verify_password;
  std::optional<std::string> referral;

  bool operator==(const AccountProfile&) const = default;
};
BOOST_DESCRIBE_STRUCT(AccountProfile, (), (username, email, password, verify_password, referral))

// "send_code_by_email".
struct SendCode {
  std::string email;

  bool operator==(const SendCode&) const = default;
};
BOOST_DESCRIBE_STRUCT(SendCode, (), (email))

// "forgot_password".
struct ResetPassword {
  std::string verify_code;
  std::string new_password;
  std::string verify_password;
  std::string email;

  bool operator==(const ResetPassword&) const = default;
};
BOOST_DESCRIBE_STRUCT(ResetPassword, (), (verify_code, new_password, verify_password, email))

// "change_password".
struct ChangePass {
  std::string old_password;
  std::string new_password;
  std::string verify_password;

  bool operator==(const ChangePass&) const = default;
};
BOOST_DESCRIBE_STRUCT(ChangePass, (), (old_password, new_password, verify_password))

// "verify_email".
struct VerifyCode {
  std::string verify_code;

  bool operator==(const VerifyCode&) const = default;
};
BOOST_DESCRIBE_STRUCT(VerifyCode, (), (verify_code))
