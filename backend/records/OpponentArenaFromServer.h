#pragma once
// The "get_arena_opponents" reply. Codec: engine JSON utility. The raw text of a successful
// reply is what the arena keeps as its opponent copy.
#include <boost/describe/class.hpp>

#include <string>

#include "backend/records/ArenaRecords.h"

struct OpponentArenaFromServer {  // engine JSON utility
  bool success = false;
  std::string error_message;
  int code = 0;  // not read
  ArenaOpponentList data;
};
BOOST_DESCRIBE_STRUCT(OpponentArenaFromServer, (), (success, error_message, code, data))
