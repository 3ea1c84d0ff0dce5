#pragma once
// StatusRPC: the reply envelope of the account and referral functions.
// Codec: engine JSON utility. Without "status" it reads as a refusal.
#include <boost/describe/class.hpp>

#include <string>
#include <vector>

struct StatusRPC {  // engine JSON utility
  std::vector<std::string> message;  // one text per line to show
  bool status = false;
};
BOOST_DESCRIBE_STRUCT(StatusRPC, (), (message, status))
