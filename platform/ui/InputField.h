#pragma once
// InputField: a single line of text the player types into.
//
// Focus periods: the field gains focus when activated (or selected by the EventSystem)
// and loses it when deactivated, submitted, deselected or disabled. Each period raises
//   onSelect, then onValueChanged once per change, then onEndEdit, then onDeselect.
// Every text that enters the field, typed or set from code, passes the content type's
// validation and the character limit; readOnly only stops typing.
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace ui {

class InputField : public Selectable {
 public:
  enum class ContentType {
    Standard,       // anything
    Autocorrected,  // anything; correction is the keyboard's business
    IntegerNumber,  // digits, and '-' first
    DecimalNumber,  // digits, '-' first, one '.'
    Alphanumeric,   // ASCII letters and digits
    Name,           // letters, words capitalised, single spaces, one apostrophe
    EmailAddress,   // ASCII letters, digits, one '@', the address specials, no ".."
    Password,       // anything, shown masked
    Pin,            // digits only, shown masked
    Custom,         // whatever customValidator keeps (everything without one)
  };
  // Given the accepted text so far and the next character, answers the character to keep
  // (possibly changed) or 0 to drop it.
  using Validator = std::function<char32_t(std::u32string_view accepted, char32_t next)>;

  engine::Event<std::string> onValueChanged;
  engine::Event<std::string> onEndEdit;
  engine::Event<std::string> onSelect;
  engine::Event<std::string> onDeselect;

  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // in characters, not bytes; 0 or less means none
  bool readOnly = false;
  Validator customValidator;

  const std::string& text() const { return text_; }
  void SetText(std::string_view value);  // raises onValueChanged when the result differs
  void SetTextWithoutNotify(std::string_view value);
  // The text as shown: Password and Pin show one '*' per character.
  std::string DisplayText() const;

  bool isFocused() const { return focus_.on; }
  // Focuses the field, making it the EventSystem's selection when there is one. Answers
  // whether it is focused: not while inactive, disabled or not interactable.
  bool ActivateInputField();
  // Ends the focus period, if any (onEndEdit, then onDeselect).
  void DeactivateInputField();

  // The player types `typed` as the field's whole new content: focuses, then sets the text
  // through validation. Answers whether the field took it (not when unusable or read-only).
  bool Type(std::string_view typed);
  // The player confirms: raises onEndEdit and ends the focus period (once, not twice).
  // Answers false when the field is inactive, disabled or not interactable.
  bool Submit();

 protected:
  void OnSelect() override;
  void OnDeselect() override;
  void OnDisable() override;

 private:
  // A copy starts unfocused: focus belongs to the field the player is typing in.
  struct FocusFlag {
    bool on = false;
    FocusFlag() = default;
    FocusFlag(const FocusFlag&) {}
    FocusFlag& operator=(const FocusFlag&) { return *this; }
  };

  void Set(std::string_view value, bool notify);
  std::string Validated(std::string_view value) const;
  char32_t Validate(std::u32string_view accepted, char32_t next) const;
  void BeginFocus();
  bool usable() const { return isActiveAndEnabled() && IsInteractable(); }

  std::string text_;
  FocusFlag focus_;
};

}  // namespace ui
