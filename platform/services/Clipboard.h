#pragma once
// Clipboard: the system clipboard stand-in, one per engine (Engine::Service). The game writes
// a text to it directly, or through a TextEditor whose whole text it selects and copies; tests
// read back what it holds and how often it was written. Nothing leaves the process.
#include <cstddef>
#include <string>

namespace services {

class Clipboard {
 public:
  static Clipboard& Current();

  void SetText(std::string text);
  const std::string& text() const { return text_; }
  int writes() const { return writes_; }

 private:
  std::string text_;
  int writes_ = 0;
};

// A text editor object as the platform's copy command sees it: its text, the selected part
// and Copy, which puts the selection on the clipboard (nothing when none is selected).
class TextEditor {
 public:
  std::string text;

  void SelectAll();
  void Copy() const;

 private:
  std::size_t selectStart_ = 0;
  std::size_t selectEnd_ = 0;
};

}  // namespace services
