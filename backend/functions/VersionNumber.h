#pragma once
// VersionNumber: a build version of two to four non-negative integers joined by dots
// ("1.0.5"), as the version reply and the build carry it. Versions compare component by
// component from the left (major, minor, build, revision); an absent component is less
// than any present one, so 1.2 is older than 1.2.0.
#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

class VersionNumber {
 public:
  // None for any text that is not two to four dot-joined decimal integers (each within int).
  static std::optional<VersionNumber> Parse(std::string_view text);
  // As Parse, throwing std::invalid_argument that names `what` and the text instead of none.
  static VersionNumber Require(std::string_view text, std::string_view what);

  std::string ToString() const;

  friend std::strong_ordering operator<=>(const VersionNumber&, const VersionNumber&) = default;
  friend bool operator==(const VersionNumber&, const VersionNumber&) = default;

 private:
  static constexpr int kAbsent = -1;
  std::array<int, 4> components_{kAbsent, kAbsent, kAbsent, kAbsent};
};
