#pragma once
// Inventory rows of a kind the client does not know. A row whose "type" names no
// InventoryType member loses that one member (and so reads as the record's default kind),
// with a log line naming the row, so that the reply's other rows still read instead of the
// whole reply failing.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace backend_functions {

// The reply text with the unknown "type" members removed from the rows of the named lists of
// the top-level object; a text that is not a JSON object comes back as it was, for the
// reader to refuse.
std::optional<std::string> WithoutUnknownInventoryKinds(const std::optional<std::string>& reply,
                                                        std::initializer_list<std::string_view> lists);

}  // namespace backend_functions
