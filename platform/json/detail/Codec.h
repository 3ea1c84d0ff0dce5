#pragma once
// Which codec a walk follows, and the field options that reach a member's elements.
#include "platform/json/FieldOptions.h"

namespace json::detail {

enum class Codec { Serializer, Utility };

// As a template argument, so that each field's reader is made for its options.
enum Style : unsigned { kPlain = 0, kLenient = 1, kByName = 2 };

constexpr Style StyleOf(const FieldOptions& options) {
  unsigned style = kPlain;
  if (options.lenientNumber) style |= kLenient;
  if (options.enumByName) style |= kByName;
  return static_cast<Style>(style);
}

}  // namespace json::detail
