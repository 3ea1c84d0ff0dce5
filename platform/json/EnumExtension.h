#pragma once
// EnumExtension::ParseEnum<T>: the member of a described enumeration whose name equals the
// text with case ignored. Anything else (an empty text, a number, padding, another name)
// is an argument error raised to the caller. It reads the member names as they are, not the
// wire names of EnumWireNames.h: a caller with a wire name of its own (the race's "Dark Elf")
// checks that first.
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/json/detail/Scalars.h"

namespace json {

class EnumExtension {
 public:
  template <class T>
  static T ParseEnum(std::string_view value) {
    std::optional<T> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto member) {
      if (!found && detail::EqualsIgnoringCase(member.name, value)) found = member.value;
    });
    if (!found) throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found.");
    return *found;
  }
};

}  // namespace json

// The system calls it by its own name.
using json::EnumExtension;
