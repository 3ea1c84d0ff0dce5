#pragma once
// The e-mail address of the e-mail sign-in as it is sent and kept: the typed text with every
// whitespace character taken out, wherever it stands (a pasted address often carries a
// space, a tab or a line break, and a phone keyboard may add a no-break space).
#include <string>
#include <string_view>

namespace account {

std::string RemoveWhitespace(std::string_view typed);

}  // namespace account
