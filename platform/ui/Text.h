#pragma once
// Text: a label. The text keeps its rich-text tags exactly as written; PlainText gives
// what a reader would see.
#include <string>

#include "platform/ui/Graphic.h"

namespace ui {

class Text : public Graphic {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };

  std::string text;
  int fontSize = 14;
  Alignment alignment = Alignment::UpperLeft;
  bool supportRichText = true;

  // The text without its tags: <b>, <i>, <size=...>, <color=...> and their closings, a
  // value closed by '>' on the same line. Any other '<' ("<3", "<hello>", "unclosed <b") is
  // kept as written. Between <noparse> and </noparse> (or the end) nothing is a tag. With rich text off the text is shown as written, so it comes back
  // unchanged.
  std::string PlainText() const;
};

}  // namespace ui
