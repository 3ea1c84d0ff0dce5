#pragma once
// The dev server's paging cursors are positions written as decimal text; they are opaque to
// the client, which only hands them back.
#include <cstdint>
#include <string>

namespace devserver {

// Refused (400 code 3 "Invalid cursor.") for anything but decimal digits.
std::uint64_t ParseCursor(const std::string& cursor);

}  // namespace devserver
