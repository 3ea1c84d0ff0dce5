#pragma once
// GlobalMessage: the content of every chat message, {"message": text} on the wire.
#include <boost/describe.hpp>
#include <string>

namespace QV::Chat {

struct GlobalMessage {
  std::string message;
};
BOOST_DESCRIBE_STRUCT(GlobalMessage, (), (message))

// The text of a channel message's content; "" when the content cannot be read.
std::string MessageTextOf(const std::string& content);

}  // namespace QV::Chat
