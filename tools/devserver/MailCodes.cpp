#include "tools/devserver/MailCodes.h"

#include <cctype>

#include "tools/devserver/SecureRandom.h"

namespace devserver {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

std::string MailCodes::Issue(const std::string& email) {
  std::string code;
  // A byte's remainder by 10 leans a little toward the low digits; a test code needs no more.
  for (char byte : RandomBytes(kDigits)) code += static_cast<char>('0' + static_cast<unsigned char>(byte) % 10);
  codes_[Lower(email)] = code;
  return code;
}

std::optional<std::string> MailCodes::Last(const std::string& email) const {
  auto it = codes_.find(Lower(email));
  if (it == codes_.end()) return std::nullopt;
  return it->second;
}

bool MailCodes::Take(const std::string& email, const std::string& code) {
  auto it = codes_.find(Lower(email));
  if (it == codes_.end() || code.empty() || it->second != code) return false;
  codes_.erase(it);
  return true;
}

}  // namespace devserver
