#pragma once
// One member of a chat channel as the gateway's join log writes it, with the general
// serializer (json::Serialize): the keys of the socket's presence record, in its order.
#include <boost/describe.hpp>
#include <string>

#include "platform/net/Types.h"

struct ChatPresence {
  std::string user_id;
  std::string session_id;
  std::string username;
  bool persistence = false;
  std::string status;

  // The texts with any ill-formed UTF-8 replaced, so the line written is valid JSON.
  static ChatPresence From(const net::UserPresence& presence);
};
BOOST_DESCRIBE_STRUCT(ChatPresence, (), (user_id, session_id, username, persistence, status))
