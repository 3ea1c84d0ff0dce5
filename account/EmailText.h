#pragma once
// The e-mail address of the e-mail sign-in as it is sent and kept: the typed text with every
// whitespace character taken out, wherever it stands (a pasted address often carries a
// space, a tab or a line break, and a phone keyboard may add a no-break space).
#include <string>
#include <string_view>

namespace account {

std::string RemoveWhitespace(std::string_view typed);

// The e-mail address of a registration, a guest upgrade or a password reset as it is sent:
// the typed text with its ASCII capitals lowered, nothing else changed. The verification
// code is lowered the same way.
std::string LowerCase(std::string_view typed);

}  // namespace account
