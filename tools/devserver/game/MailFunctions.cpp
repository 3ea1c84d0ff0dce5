/*
 * Answers the mail, referral and account-deletion functions from per-player state held in memory.
 * RegisterMailFunctions makes one PlayerMail and hands it to its handlers, which parse the request
 * body first and then call a method. The method locks the mutex, gets the player's copy through
 * Mailbox or ReferralOf, changes or reads it, and returns the reply as JSON text. Those two
 * helpers seed the copy from the fixtures on first use. The private helpers take no lock
 * themselves, so they must be called with the mutex held.
 */
#include "tools/devserver/game/MailFunctions.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/FixtureFiles.h"
#include "tools/devserver/JsonFields.h"
#include "tools/devserver/Refusal.h"

namespace devserver {
namespace {

namespace json = boost::json;

// The text of a status envelope, the reply of the account and referral functions.
std::string StatusEnvelope(bool status, const std::string& line) {
  return json::serialize(json::object{{"message", json::array{json::string(line)}}, {"status", status}});
}

// to_time_t gives whole seconds, so the milliseconds are written as a fixed .000.
std::string UtcNow() {
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.000Z",
                     fmt::gmtime(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())));
}

// The fixture reply every player starts from; an empty value when the fixture is missing or
// is not of the expected kind.
json::value Seed(const std::filesystem::path& fixtures, const std::string& functionId) {
  const std::optional<std::string> text = ReadFixture(fixtures, functionId);
  // A missing fixture and one that does not parse both end as JSON null. Callers test the kind
  // they need and fall back to an empty state.
  if (!text) return {};
  boost::system::error_code ec;
  json::value value = json::parse(*text, ec);
  return ec ? json::value() : value;
}

// Gives an empty text for an entry that is not an object or has no text id, so a search for a real
// id passes over it.
std::string MailId(const json::value& mail) {
  if (!mail.is_object()) return {};
  const json::value* id = mail.as_object().if_contains("id");
  return id != nullptr && id->is_string() ? std::string(id->as_string()) : std::string();
}

// A list_rewards that is missing, is not a list or is empty counts as no rewards, and Claim then
// leaves the mail alone.
bool HasRewards(const json::object& mail) {
  const json::value* rewards = mail.if_contains("list_rewards");
  return rewards != nullptr && rewards->is_array() && !rewards->as_array().empty();
}

// Each player's mailbox and referral state, made from the fixtures on first use. Handlers
// run on the I/O threads, so every access holds the lock.
class PlayerMail {
 public:
  explicit PlayerMail(std::filesystem::path fixtures) : fixtures_(std::move(fixtures)) {}

  std::string Announcements(const std::string& userId, const json::object& request) {
    std::lock_guard lock(mutex_);
    const json::array& box = Mailbox(userId);
    // Pages count from 1 and a lower number reads as 1. The size defaults to 100 and is held
    // between 1 and 100.
    const std::int64_t page = std::max<std::int64_t>(1, OptionalInt(request, "page").value_or(1));
    const std::int64_t size =
        std::clamp<std::int64_t>(OptionalInt(request, "pageSize").value_or(100), 1, 100);
    json::array slice;
    // Page 2 with size 20 starts at index 20. In a box of 25 mails it yields the last 5, and page
    // 3 starts at 40 and yields none.
    for (std::size_t i = static_cast<std::size_t>((page - 1) * size);
         i < box.size() && slice.size() < static_cast<std::size_t>(size); ++i) {
      slice.push_back(box[i]);
    }
    // The backend's way of saying "no mail".
    return slice.empty() ? "null" : json::serialize(slice);
  }

  std::string Seen(const std::string& userId, const std::string& mailId) {
    std::lock_guard lock(mutex_);
    // Find throws for an unknown id, so the success reply is reached only when a mail was marked.
    Find(userId, mailId)["seen"] = true;
    return StatusEnvelope(true, "Seen.");
  }

  std::string Claim(const std::string& userId, const std::vector<std::string>& mailIds) {
    std::lock_guard lock(mutex_);
    json::array claimed;
    for (const std::string& mailId : mailIds) {
      json::object& mail = Find(userId, mailId);
      const json::value* done = mail.if_contains("claimed");
      // The claimed flag set below also covers an id listed twice in one request: its second turn
      // is skipped, so the reward is answered once.
      if (!HasRewards(mail) || (done != nullptr && done->is_bool() && done->as_bool())) continue;
      mail["claimed"] = true;
      mail["seen"] = true;
      // The mail is copied after both flags are set, so the reply shows it as claimed and seen.
      claimed.push_back(mail);
    }
    // When nothing new was claimed, this is an empty list and not a refusal.
    return json::serialize(claimed);
  }

  std::string Delete(const std::string& userId, const std::string& mailId) {
    std::lock_guard lock(mutex_);
    json::array& box = Mailbox(userId);
    // Called for its throw alone: an unknown id is refused here, where the erase below would
    // quietly remove nothing.
    Find(userId, mailId);
    box.erase(std::remove_if(box.begin(), box.end(),
                             [&](const json::value& mail) { return MailId(mail) == mailId; }),
              box.end());
    return StatusEnvelope(true, "Deleted.");
  }

  std::string Referral(const std::string& userId) {
    std::lock_guard lock(mutex_);
    // Sends just the state object; the redeemed code is kept beside it and stays out of the reply.
    return json::serialize(ReferralOf(userId).state);
  }

  std::string ClaimReferral(const std::string& userId, const std::vector<std::string>& fromIds) {
    std::lock_guard lock(mutex_);
    json::object& state = ReferralOf(userId).state;
    std::int64_t total = 0;
    // Walks the invited users and not fromIds, so an id repeated in the request still pays once.
    for (json::value& invited : state["invited_user"].as_array()) {
      json::object& row = invited.as_object();
      const std::string id(row["id"].as_string());
      if (std::find(fromIds.begin(), fromIds.end(), id) == fromIds.end()) continue;
      const std::int64_t reward = row["reward"].to_number<std::int64_t>();
      // A row with nothing pending is left as it is, and its last_claim keeps the time of the
      // earlier claim.
      if (reward <= 0) continue;
      // Moves the pending reward into the claimed sum: claimed 10 and reward 30 become 40 and 0.
      // Zeroing the reward makes a repeated claim find nothing.
      row["claimed"] = row["claimed"].to_number<std::int64_t>() + reward;
      row["reward"] = 0;
      row["last_claim"] = UtcNow();
      total += reward;
    }
    // Returns before the discount totals are touched, as no row has changed in this case.
    if (total == 0) return StatusEnvelope(false, "There is no reward to claim.");
    json::object& discount = state["discount"].as_object();
    discount["claimed"] = discount["claimed"].to_number<std::int64_t>() + total;
    // The claimable total stops at 0 if the rows add up to more than it held: 20 claimable with 30
    // claimed leaves 0.
    discount["claimable"] =
        std::max<std::int64_t>(0, discount["claimable"].to_number<std::int64_t>() - total);
    return StatusEnvelope(true, fmt::format("Claimed {} vyre.", total));
  }

  std::string Redeem(const std::string& userId, const std::string& code) {
    std::lock_guard lock(mutex_);
    ReferralState& referral = ReferralOf(userId);
    // Must come before the code is stored. An empty redeemed text means "none yet", so storing an
    // empty code would report success and still leave the player free to redeem.
    if (code.empty()) return StatusEnvelope(false, "Please enter a referral code.");
    if (!referral.redeemed.empty())
      return StatusEnvelope(false, "You have already redeemed a referral code.");
    referral.redeemed = code;
    return StatusEnvelope(true, "Referral code " + code + " applied.");
  }

  // A deleted account starts over with a fresh mailbox and referral state.
  void Forget(const std::string& userId) {
    std::lock_guard lock(mutex_);
    // With the entries gone, the player's next call seeds both from the fixtures again.
    mailboxes_.erase(userId);
    referrals_.erase(userId);
  }

 private:
  // The reply object as the client gets it, plus the one code the player has redeemed; empty while
  // there is none.
  struct ReferralState {
    json::object state;
    std::string redeemed;
  };

  // Needs the mutex held. The reference stays valid while other players are added, since std::map
  // does not move its elements.
  json::array& Mailbox(const std::string& userId) {
    auto it = mailboxes_.find(userId);
    if (it != mailboxes_.end()) return it->second;
    json::value seed = Seed(fixtures_, "get_announcements_of_user");
    // Without a usable fixture the player gets an empty box, which is stored like a seeded one.
    json::array box = seed.is_array() ? std::move(seed.as_array()) : json::array();
    for (json::value& mail : box) {
      // Players share one fixture, so its mails are readdressed to the player whose copy this is.
      if (mail.is_object()) mail.as_object()["user_id"] = userId;
    }
    return mailboxes_.emplace(userId, std::move(box)).first->second;
  }

  // Returns a reference into the stored box, so what Seen and Claim write lasts. It must not be
  // kept past an erase from that box.
  json::object& Find(const std::string& userId, const std::string& mailId) {
    for (json::value& mail : Mailbox(userId)) {
      if (MailId(mail) == mailId) return mail.as_object();
    }
    throw Refusal::NotFound("Announcement not found.");
  }

  ReferralState& ReferralOf(const std::string& userId) {
    auto it = referrals_.find(userId);
    if (it != referrals_.end()) return it->second;
    json::value seed = Seed(fixtures_, "get_user_referral");
    ReferralState fresh;
    if (seed.is_object()) fresh.state = std::move(seed.as_object());
    // operator[] adds a null for a missing key, so this one test covers both a missing and a
    // wrongly typed field. ClaimReferral relies on discount being an object and invited_user a
    // list.
    if (!fresh.state["discount"].is_object())
      fresh.state["discount"] = json::object{{"claimed", 0}, {"claimable", 0}};
    if (!fresh.state["invited_user"].is_array()) fresh.state["invited_user"] = json::array();
    return referrals_.emplace(userId, std::move(fresh)).first->second;
  }

  const std::filesystem::path fixtures_;
  // Guards both maps and the records in them.
  std::mutex mutex_;
  std::map<std::string, json::array> mailboxes_;
  std::map<std::string, ReferralState> referrals_;
};

json::object Request(const CallContext& call) {
  return ParseObjectBody(call.payload.value_or(""));
}

}  // namespace

void RegisterMailFunctions(DevServer& server) {
  // The handlers below hold copies of this shared_ptr, so they work on the same state and keep it
  // alive after this function returns.
  auto mail = std::make_shared<PlayerMail>(server.fixtures());
  server.RegisterFunction("get_announcements_of_user",
                          [mail](const CallContext& call) -> std::optional<std::string> {
                            return mail->Announcements(call.userId, Request(call));
                          });
  server.RegisterFunction("seen_announcement", [mail](const CallContext& call) -> std::optional<std::string> {
    return mail->Seen(call.userId, RequiredString(Request(call), "id", "Missing announcement id."));
  });
  server.RegisterFunction("claim_reward_from_announcement",
                          [mail](const CallContext& call) -> std::optional<std::string> {
                            return mail->Claim(call.userId, StringList(Request(call), "id"));
                          });
  server.RegisterFunction(
      "delete_announcement", [mail](const CallContext& call) -> std::optional<std::string> {
        return mail->Delete(call.userId, RequiredString(Request(call), "id", "Missing announcement id."));
      });
  server.RegisterFunction("get_user_referral", [mail](const CallContext& call) -> std::optional<std::string> {
    return mail->Referral(call.userId);
  });
  server.RegisterFunction("claim_user_referral_reward",
                          [mail](const CallContext& call) -> std::optional<std::string> {
                            return mail->ClaimReferral(call.userId, StringList(Request(call), "fromIds"));
                          });
  server.RegisterFunction(
      "user_redeem_referral", [mail](const CallContext& call) -> std::optional<std::string> {
        // A missing code becomes an empty text, which Redeem answers with its own message.
        return mail->Redeem(call.userId, OptionalString(Request(call), "referral").value_or(""));
      });
  server.RegisterFunction("delete_account", [mail](const CallContext& call) -> std::optional<std::string> {
    mail->Forget(call.userId);
    return StatusEnvelope(true, "Account was deleted.");
  });
}

}  // namespace devserver
