#pragma once
// TextSink: the output of a writer, with the punctuation of objects and arrays. Compact, or
// pretty with one member or element a line, indented by four spaces a level.
#include <boost/json/value.hpp>

#include <string>
#include <string_view>

namespace json::detail {

class TextSink {
 public:
  explicit TextSink(bool pretty) : pretty_(pretty) { text_.reserve(256); }

  std::string& text() noexcept { return text_; }
  std::string Take() && { return std::move(text_); }

  void OpenObject() { Open('{'); }
  void CloseObject() { Close('}'); }
  void OpenArray() { Open('['); }
  void CloseArray() { Close(']'); }

  // `key` is a wire key, which needs no escaping (the field tables check that).
  void Key(std::string_view key) {
    BeginItem();
    text_.push_back('"');
    text_.append(key);
    text_.append(pretty_ ? "\": " : "\":");
  }
  void QuotedKey(std::string_view key);  // any key, escaped as needed
  void BeginElement() { BeginItem(); }

  // A document value of any kind, as RawJson holds it.
  void Value(const boost::json::value& value);

 private:
  void Open(char c) {
    text_.push_back(c);
    ++depth_;
  }
  void Close(char c) {
    --depth_;
    const char last = text_.back();
    if (pretty_ && last != '{' && last != '[') NewLine();
    text_.push_back(c);
  }
  // Every item but the first of its container follows a comma.
  void BeginItem() {
    const char last = text_.back();
    if (last != '{' && last != '[') text_.push_back(',');
    if (pretty_) NewLine();
  }
  void NewLine();

  std::string text_;
  bool pretty_;
  int depth_ = 0;
};

}  // namespace json::detail
