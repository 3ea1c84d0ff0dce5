#pragma once
// The mail records: MailServer is read with the general serializer from
// "get_announcements_of_user" (a bare list) and with the engine's JSON utility from the claim
// reply; the three request payloads are written with the general serializer.
#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

// One reward of a mail: "DRAW" is draw tokens, "Stamina" stamina, anything else experience.
struct MailReward {
  std::string type;
  std::int32_t amount = 0;

  bool operator==(const MailReward&) const = default;
};
BOOST_DESCRIBE_STRUCT(MailReward, (), (type, amount))

struct MailServer {
  std::string announcement_id;
  bool seen = false;
  std::string create_at;
  std::vector<MailReward> list_rewards;  // absent or null reads as no reward
  bool claimed = false;
  std::string id;
  std::string user_id;
  std::string title;
  std::string content;

  bool HasRewards() const { return !list_rewards.empty(); }
  // Finished: a seen mail without rewards or a mail whose rewards are claimed. These make
  // the log tab and are what "delete_announcement" clears; the rest is the inbox.
  bool IsFinished() const { return HasRewards() ? claimed : seen; }

  bool operator==(const MailServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(MailServer, (),
                      (announcement_id, seen, create_at, list_rewards, claimed, id, user_id, title, content))

// Payload of "get_announcements_of_user": the first hundred mails.
struct MailRequestServer {
  std::int32_t page = 1;
  std::int32_t pageSize = 100;

  bool operator==(const MailRequestServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(MailRequestServer, (), (page, pageSize))

// Payload of "claim_reward_from_announcement".
struct MailServerID {
  std::vector<std::string> id;

  bool operator==(const MailServerID&) const = default;
};
BOOST_DESCRIBE_STRUCT(MailServerID, (), (id))

// Payload of "seen_announcement" and "delete_announcement".
struct MailUpdateStatusServer {
  std::string id;

  bool operator==(const MailUpdateStatusServer&) const = default;
};
BOOST_DESCRIBE_STRUCT(MailUpdateStatusServer, (), (id))
