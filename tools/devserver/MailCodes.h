#pragma once
// MailCodes: the codes the dev server "e-mails" (the password reset's and the e-mail
// verification's). No mail is sent: the last code of each address is kept here, where the
// test control POST /dev/mail-code and DevServer::MailCode read it. Addresses match ignoring
// case. Not synchronised; the server state's lock guards it.
#include <map>
#include <optional>
#include <string>

namespace devserver {

class MailCodes {
 public:
  static constexpr int kDigits = 6;

  // A new code of kDigits decimal digits for the address, replacing its earlier one.
  std::string Issue(const std::string& email);
  // The address's code, if one was issued and not used yet.
  std::optional<std::string> Last(const std::string& email) const;
  // Whether code is the address's code; a match uses it up.
  bool Take(const std::string& email, const std::string& code);

 private:
  std::map<std::string, std::string> codes_;  // lower-case address -> code
};

}  // namespace devserver
