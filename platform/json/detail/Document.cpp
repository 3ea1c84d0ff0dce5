#include "platform/json/detail/Document.h"

namespace json::detail {

void ThrowUnexpected(const std::exception& error) { throw ReadError(std::string("cannot read the text: ") + error.what()); }

}  // namespace json::detail
