#pragma once
// The player's account: the reply of "get_user_info" and one row of the "find_user" reply.
// Read and written with the general serializer (json::Deserialize / json::Serialize).
#include <boost/describe.hpp>

#include <cstdint>
#include <string>

struct UserInfo {
  std::int32_t draw = 0;
  std::int32_t vyre = 0;
  std::int32_t arena_ticket = 0;
  std::int32_t gold = 0;
  std::int32_t iron = 0;
  std::int32_t wood = 0;
  bool is_guest = false;
  std::string status;  // "ACTIVE" once the e-mail is verified
  std::string user_type;  // "MEMBERSHIP" for members
  std::string username;
  std::string email;
  std::string referral;
  std::string id;
  std::string redeem_referral_code;  // empty until a code is redeemed
  bool online = false;
  bool isLinkApple = false;
  bool isLinkGoogle = false;

  bool operator==(const UserInfo&) const = default;
};
BOOST_DESCRIBE_STRUCT(UserInfo, (),
                      (draw, vyre, arena_ticket, gold, iron, wood, is_guest, status, user_type, username, email,
                       referral, id, redeem_referral_code, online, isLinkApple, isLinkGoogle))
