/*
 * Keeps the clipboard text with a write counter, and lets an editor copy its selected range into
 * the current engine's clipboard.
 */
#include "platform/services/Clipboard.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"

namespace services {

Clipboard& Clipboard::Current() {
  return engine::Engine::Current().Service<Clipboard>();
}

void Clipboard::SetText(std::string text) {
  text_ = std::move(text);
  ++writes_;
}

void TextEditor::SelectAll() {
  selectStart_ = 0;
  selectEnd_ = text.size();
}

void TextEditor::Copy() const {
  // text is public and may have shrunk since SelectAll, so the stored end is clamped. Text added
  // later stays outside the selection.
  const std::size_t end = std::min(selectEnd_, text.size());
  if (selectStart_ >= end) return;
  Clipboard::Current().SetText(text.substr(selectStart_, end - selectStart_));
}

}  // namespace services
