#pragma once
// The online-gift records. The reply of "get_user_online_gifts" is a bare list of
// OnlineGiftItemResponse read with the general serializer (json::Deserialize); the client
// works on OnlineGiftItemServer, the same gift with its start as a time point. The reply of
// "claim_user_online_gifts" is a list of the same gifts.
#include <boost/describe.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/records/WireDateTime.h"

namespace QV::OnlineGift {

// Travels as its integer value.
enum class OnlineGiftStatus { Claimed = 0, Progressing = 1, Waiting = 2 };
BOOST_DESCRIBE_ENUM(OnlineGiftStatus, Claimed, Progressing, Waiting)

// What a gift is; a gift's name stays text, so nothing reads this.
enum class OnlineGiftItemName {
  gold = 0,
  wood = 1,
  iron = 2,
  stamina = 3,
  dragon_stone = 4,
  vyre_small_chest = 5,
  dragon_bodypart_rare_chest = 6,
};
BOOST_DESCRIBE_ENUM(OnlineGiftItemName, gold, wood, iron, stamina, dragon_stone, vyre_small_chest,
                    dragon_bodypart_rare_chest)

// One gift as the server sends it; general serializer.
struct OnlineGiftItemResponse {
  std::string start_at;  // empty or absent until the gift's delay starts
  std::int32_t amount = 0;
  std::int32_t order = 0;       // position in the row, from 1
  std::int32_t time_delay = 0;  // seconds from start_at until it may be claimed
  std::string name;
  OnlineGiftStatus status = OnlineGiftStatus::Claimed;

  bool operator==(const OnlineGiftItemResponse&) const = default;
};
BOOST_DESCRIBE_STRUCT(OnlineGiftItemResponse, (), (start_at, amount, order, time_delay, name, status))

// The client's gift: start_at parsed, none when the text was empty or unreadable.
struct OnlineGiftItemServer {
  std::optional<WireClock::time_point> start_at;
  std::int32_t amount = 0;
  std::int32_t order = 0;
  std::int32_t time_delay = 0;
  std::string name;
  OnlineGiftStatus status = OnlineGiftStatus::Claimed;

  static OnlineGiftItemServer From(const OnlineGiftItemResponse& gift);

  // Seconds since start_at; 0 without a start.
  double ElapsedSeconds(WireClock::time_point now) const;
  // time_delay less the elapsed time, which is first taken in single precision and cut
  // toward zero to whole seconds (10.9 s into a 60 s delay leaves 50).
  std::int32_t RemainingSeconds(WireClock::time_point now) const;
  // A started, progressing gift whose delay has passed.
  bool IsClaimable(WireClock::time_point now) const;
  // A started, progressing gift still counting down.
  bool IsCountingDown(WireClock::time_point now) const;

  bool operator==(const OnlineGiftItemServer&) const = default;
};

// The gifts of one reply, in the reply's order.
struct ResponseOnlineGiftServer {
  std::vector<OnlineGiftItemServer> data;

  static ResponseOnlineGiftServer From(const std::vector<OnlineGiftItemResponse>& reply);

  bool operator==(const ResponseOnlineGiftServer&) const = default;
};

}  // namespace QV::OnlineGift
