#pragma once
// The referral records: the "get_user_referral" reply (ReferralUser, read with the engine's
// JSON utility, json::JsonUtility) and the payloads of "user_redeem_referral" and
// "claim_user_referral_reward" (written with the general serializer, json::Serialize).
#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Part of ReferralUser; engine's JSON utility.
struct Discount {
  std::int32_t claimed = 0;
  std::int32_t claimable = 0;  // above 0 enables claim-all

  bool operator==(const Discount&) const = default;
};
BOOST_DESCRIBE_STRUCT(Discount, (), (claimed, claimable))

// One invited player; engine's JSON utility.
struct ReferralDetail {
  std::int32_t reward = 0;  // unclaimed; above 0 makes the row claimable
  std::int32_t claimed = 0;
  std::string last_claim;   // a date-time whose first ten characters are the date
  std::string username;
  std::string id;
  std::string race;  // "Human", "Elf", "Dark Elf" or "Orc"

  // The date part of last_claim: its first ten characters, or all of a shorter text.
  std::string_view LastClaimDate() const;

  bool operator==(const ReferralDetail&) const = default;
};
BOOST_DESCRIBE_STRUCT(ReferralDetail, (), (reward, claimed, last_claim, username, id, race))

// Reply of "get_user_referral"; engine's JSON utility.
struct ReferralUser {
  Discount discount;
  std::vector<ReferralDetail> invited_user;

  bool operator==(const ReferralUser&) const = default;
};
BOOST_DESCRIBE_STRUCT(ReferralUser, (), (discount, invited_user))

// Payload of "claim_user_referral_reward"; general serializer.
struct ReferralListID {
  std::vector<std::string> fromIds;

  bool operator==(const ReferralListID&) const = default;
};
BOOST_DESCRIBE_STRUCT(ReferralListID, (), (fromIds))

// Payload of "user_redeem_referral"; general serializer.
struct RedeemReferral {
  std::string referral;

  bool operator==(const RedeemReferral&) const = default;
};
BOOST_DESCRIBE_STRUCT(RedeemReferral, (), (referral))
