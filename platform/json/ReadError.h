#pragma once
// ReadError: the one failure either JSON codec raises while reading. Its message is
// "path: reason", where the path leads from the top of the text to the value that failed
// (e.g. "ListOfBattleTurn[3].attacker"); a failure of the text as a whole has no path.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace json {

class ReadError : public std::runtime_error {
 public:
  explicit ReadError(std::string_view reason);
  ReadError(std::string_view path, std::string_view reason);

  std::string_view path() const noexcept;
  std::string_view reason() const noexcept;

  // The same failure as seen from the record or list that holds the failing value.
  ReadError UnderKey(std::string_view key) const;
  ReadError UnderIndex(std::size_t index) const;

 private:
  std::size_t pathLength_ = 0;
};

}  // namespace json
