#include "platform/json/detail/TextSink.h"

#include "platform/json/detail/NumberText.h"

namespace json::detail {

namespace bj = boost::json;

void TextSink::NewLine() {
  text_.push_back('\n');
  text_.append(static_cast<std::size_t>(depth_) * 4, ' ');
}

void TextSink::QuotedKey(std::string_view key) {
  BeginItem();
  AppendQuoted(text_, key);
  text_.append(pretty_ ? ": " : ":");
}

void TextSink::Value(const bj::value& value) {
  switch (value.kind()) {
    case bj::kind::null:
      text_.append("null");
      break;
    case bj::kind::bool_:
      text_.append(value.get_bool() ? "true" : "false");
      break;
    case bj::kind::int64:
      AppendInteger(text_, value.get_int64());
      break;
    case bj::kind::uint64:
      AppendInteger(text_, value.get_uint64());
      break;
    case bj::kind::double_:
      AppendDouble(text_, value.get_double());
      break;
    case bj::kind::string:
      AppendQuoted(text_, value.get_string());
      break;
    case bj::kind::array:
      OpenArray();
      for (const bj::value& element : value.get_array()) {
        BeginElement();
        Value(element);
      }
      CloseArray();
      break;
    case bj::kind::object:
      OpenObject();
      for (const bj::key_value_pair& member : value.get_object()) {
        QuotedKey(member.key());
        Value(member.value());
      }
      CloseObject();
      break;
  }
}

}  // namespace json::detail
