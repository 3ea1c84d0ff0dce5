#include "platform/json/detail/FieldTable.h"

#include "platform/json/detail/Scalars.h"

namespace json::detail {

std::size_t FindKey(std::span<const FieldOptions> options, std::span<const std::uint16_t> byKey,
                    std::string_view key) noexcept {
  std::size_t low = 0;
  std::size_t high = byKey.size();
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    const std::size_t field = byKey[middle];
    const int order = options[field].key.compare(key);
    if (order == 0) return field;
    if (order < 0) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return kNoField;
}

std::size_t FindKeyIgnoringCase(std::span<const FieldOptions> options, std::string_view key) noexcept {
  for (std::size_t field = 0; field < options.size(); ++field) {
    if (EqualsIgnoringCase(options[field].key, key)) return field;
  }
  return kNoField;
}

}  // namespace json::detail
