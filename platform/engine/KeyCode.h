#pragma once
// KeyCode: the keys game code asks Input about, and their names for the front end.
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  KeypadEnter,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

// "Tab", "Return", "Alpha1", "Q"; "None" for None and "Unknown" for a value outside the enum.
std::string_view KeyCodeName(KeyCode key);
// Any KeyCodeName, in any case; a single digit means its Alpha key and a single letter its
// letter key. nullopt for anything else, "None" included.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

}  // namespace engine
