/*
 * Filters the text entering a field and runs its focus periods. Set passes a whole new value
 * through Validated, which offers Validate one code point at a time with the text accepted so far,
 * then stores the result and may raise onValueChanged. Focus starts in BeginFocus and ends in
 * DeactivateInputField, and both change focus_ before any listener runs.
 */
#include "platform/ui/InputField.h"

#include "platform/text/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RaiseSafely.h"

namespace ui {
namespace {

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
bool IsLower(char32_t c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpper(char32_t c) {
  return c >= 'A' && c <= 'Z';
}
bool IsAsciiLetter(char32_t c) {
  return IsLower(c) || IsUpper(c);
}
bool IsAsciiAlphanumeric(char32_t c) {
  return IsAsciiLetter(c) || IsDigit(c);
}
bool Contains(std::u32string_view s, char32_t c) {
  return s.find(c) != std::u32string_view::npos;
}

// As a decimal, "1-2.5.0" becomes "12.50": the late '-' and the second '.' are dropped.
char32_t ValidateNumber(std::u32string_view accepted, char32_t next, bool decimal) {
  if (IsDigit(next)) return next;
  if (next == '-' && accepted.empty()) return next;
  if (decimal && next == '.' && !Contains(accepted, '.')) return next;
  return 0;
}

// Letters beyond ASCII (other scripts) are taken as they are: they have no case to fix here.
char32_t ValidateName(std::u32string_view accepted, char32_t next) {
  const char32_t previous = accepted.empty() ? U'\0' : accepted.back();
  const bool afterBreak = previous == ' ' || previous == '\'';
  if (IsAsciiLetter(next)) {
    const bool startsWord = accepted.empty() || previous == ' ';
    // "o'NEIL  mc" becomes "O'Neil Mc"; a letter right after the apostrophe keeps the case it was
    // typed in.
    if (IsLower(next) && startsWord) return next - 'a' + 'A';
    if (IsUpper(next) && !startsWord && previous != '\'') return next - 'A' + 'a';
    return next;
  }
  if (next >= 0x80) return next;
  if (next == '\'') return !Contains(accepted, '\'') && !afterBreak ? next : 0;
  if (next == ' ') return !accepted.empty() && !afterBreak ? next : 0;
  return 0;
}

// "a..b@c@d" becomes "a.b@cd".
char32_t ValidateEmail(std::u32string_view accepted, char32_t next) {
  static constexpr std::u32string_view kSpecials = U"!#$%&'*+-/=?^_`{|}~";
  if (IsAsciiAlphanumeric(next) || Contains(kSpecials, next)) return next;
  if (next == '@') return Contains(accepted, '@') ? 0 : next;
  if (next == '.') return !accepted.empty() && accepted.back() == '.' ? 0 : next;
  return 0;
}

}  // namespace

char32_t InputField::Validate(std::u32string_view accepted, char32_t next) const {
  // 0 is the answer for a dropped character, so it cannot be kept as text.
  if (next == 0) return 0;
  switch (contentType) {
    case ContentType::Standard:
    case ContentType::Autocorrected:
    case ContentType::Password:
      return next;
    case ContentType::IntegerNumber:
      return ValidateNumber(accepted, next, false);
    case ContentType::DecimalNumber:
      return ValidateNumber(accepted, next, true);
    case ContentType::Pin:
      return IsDigit(next) ? next : 0;
    case ContentType::Alphanumeric:
      return IsAsciiAlphanumeric(next) ? next : 0;
    case ContentType::Name:
      return ValidateName(accepted, next);
    case ContentType::EmailAddress:
      return ValidateEmail(accepted, next);
    case ContentType::Custom:
      return customValidator ? customValidator(accepted, next) : next;
  }
  return 0;
}

std::string InputField::Validated(std::string_view value) const {
  const std::u32string typed = text::Utf8ToCodePoints(value);
  std::u32string accepted;
  accepted.reserve(typed.size());
  const auto limit = static_cast<std::size_t>(characterLimit > 0 ? characterLimit : 0);
  for (char32_t next : typed) {
    // Only kept characters count: with a limit of 3, "1a23" in an IntegerNumber field gives "123".
    if (limit > 0 && accepted.size() >= limit) break;
    if (const char32_t kept = Validate(accepted, next); kept != 0) accepted.push_back(kept);
  }
  return text::CodePointsToUtf8(accepted);
}

void InputField::Set(std::string_view value, bool notify) {
  std::string next = Validated(value);
  // Compared after validation, so setting "12x" over "12" in an IntegerNumber field raises
  // nothing.
  if (next == text_) return;
  text_ = std::move(next);
  if (notify) RaiseSafely(onValueChanged, *this, "onValueChanged", text_);
}

void InputField::SetText(std::string_view value) {
  Set(value, true);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  Set(value, false);
}

std::string InputField::DisplayText() const {
  if (contentType == ContentType::Password || contentType == ContentType::Pin) {
    // Counts code points, so a two-byte letter shows one '*'.
    return std::string(text::CountCodePoints(text_), '*');
  }
  return text_;
}

void InputField::BeginFocus() {
  if (focus_.on) return;
  focus_.on = true;
  RaiseSafely(onSelect, *this, "onSelect", text_);
}

bool InputField::ActivateInputField() {
  if (!usable()) return false;
  if (focus_.on) return true;
  // Through the EventSystem, so the field that had the selection loses it (and its focus).
  EventSystem* events = EventSystem::current();
  // During a running selection change the request would only be refused with a warning, so it is
  // not made.
  if (events != nullptr && events->currentSelectedGameObject() != gameObject() &&
      !events->alreadySelecting()) {
    events->SetSelectedGameObject(gameObject());
  }
  // Selecting normally focuses through OnSelect. This covers the other cases: no EventSystem, a
  // field already selected, or a change in progress. usable() is asked again because listeners may
  // have disabled the field.
  if (!focus_.on && usable()) BeginFocus();
  return focus_.on;
}

void InputField::DeactivateInputField() {
  if (!focus_.on) return;
  // Cleared first, so an onEndEdit listener that disables the field does not end the period twice.
  focus_.on = false;
  RaiseSafely(onEndEdit, *this, "onEndEdit", text_);
  RaiseSafely(onDeselect, *this, "onDeselect", text_);
}

bool InputField::Type(std::string_view typed) {
  // Activation comes first, so a read-only field still gains focus.
  if (!ActivateInputField() || readOnly) return false;
  SetText(typed);
  return true;
}

bool InputField::Submit() {
  if (!usable()) return false;
  if (focus_.on) {
    DeactivateInputField();
  } else {
    // Without a focus period there is no onDeselect to raise.
    RaiseSafely(onEndEdit, *this, "onEndEdit", text_);
  }
  return true;
}

void InputField::OnSelect() {
  if (usable()) BeginFocus();
}

void InputField::OnDeselect() {
  DeactivateInputField();
}

void InputField::OnDisable() {
  // usable() is not consulted, so a field being disabled can still end its period.
  DeactivateInputField();
}

}  // namespace ui
