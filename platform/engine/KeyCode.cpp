#include "platform/engine/KeyCode.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

// In enum order, so a key's name is found by its value.
constexpr std::array<std::string_view, 47> kNames = {
    "None",      "Backspace", "Tab",       "Return",     "Escape", "Space",  "KeypadEnter", "UpArrow",
    "DownArrow", "LeftArrow", "RightArrow", "Alpha0",    "Alpha1", "Alpha2", "Alpha3",      "Alpha4",
    "Alpha5",    "Alpha6",    "Alpha7",     "Alpha8",    "Alpha9", "A",      "B",           "C",
    "D",         "E",         "F",          "G",         "H",      "I",      "J",           "K",
    "L",         "M",         "N",          "O",         "P",      "Q",      "R",           "S",
    "T",         "U",         "V",          "W",         "X",      "Y",      "Z",
};
static_assert(kNames.size() == static_cast<std::size_t>(KeyCode::Z) + 1, "every key has a name");

// ASCII only: key names are, and the locale must not widen what matches.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
  const auto index = static_cast<std::size_t>(key);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (name.size() == 1) {
    const char c = Lower(name[0]);
    if (c >= '0' && c <= '9') return Offset(KeyCode::Alpha0, c - '0');
    if (c >= 'a' && c <= 'z') return Offset(KeyCode::A, c - 'a');
    return std::nullopt;
  }
  // None is a name for output only: no key is fed or asked about as None.
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    if (SameIgnoringCase(name, kNames[i])) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

}  // namespace engine
