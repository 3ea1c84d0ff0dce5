/*
 * Checks how JSON replies and pushes turn into net records, and which ones are refused with
 * MalformedReply. The tests parse a literal with ParseObject and pass it to a reader; the
 * parameterized suites feed many bodies through one check. Together they show the line between a
 * member that may be missing and one that is required, of the wrong kind or out of range. The last
 * suite covers error bodies, where a misfit falls back to defaults instead of throwing.
 */
#include <gtest/gtest.h>

#include <boost/json/object.hpp>
#include <functional>
#include <string>

#include "platform/net/WireRecords.h"
#include "tests/support/CaseNames.h"

namespace {

using net::ParseObject;

// The values all differ, so two members read into each other's place would show.
TEST(WireRecords, SessionReadsEveryMember) {
  const net::Session s = net::ReadSession(
      ParseObject(R"({"token":"t1","refresh_token":"r1","user_id":"u1","username":"Ash","created":true,)"
                  R"("create_time":100,"expire_time":200,"refresh_expire_time":300})"));
  EXPECT_EQ(s.AuthToken, "t1");
  EXPECT_EQ(s.RefreshToken, "r1");
  EXPECT_EQ(s.UserId, "u1");
  EXPECT_EQ(s.Username, "Ash");
  EXPECT_TRUE(s.Created);
  EXPECT_EQ(s.CreateTime, 100);
  EXPECT_EQ(s.ExpireTime, 200);
  EXPECT_EQ(s.RefreshExpireTime, 300);
}

struct MisfitCase {
  const char* name;
  std::string body;
};
QV_PRINT_CASE(MisfitCase, c.name)

class SessionThatDoesNotFit : public ::testing::TestWithParam<MisfitCase> {};

// The bodies are well-formed JSON objects, so it is a member that gets them refused, not the
// parse.
TEST_P(SessionThatDoesNotFit, IsMalformed) {
  EXPECT_THROW(net::ReadSession(ParseObject(GetParam().body)), net::MalformedReply);
}

// The token must be present, a string and not empty. The other members are checked for their kind
// when they are there: a time has to be a whole number, so 1.5 is refused rather than cut to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SessionThatDoesNotFit,
    ::testing::Values(MisfitCase{"NoToken", R"({"user_id":"u1"})"},
                      MisfitCase{"EmptyToken", R"({"token":""})"},
                      MisfitCase{"TokenNotText", R"({"token":7})"},
                      MisfitCase{"ExpireTimeText", R"({"token":"t","expire_time":"soon"})"},
                      MisfitCase{"ExpireTimeFraction", R"({"token":"t","expire_time":1.5})"},
                      MisfitCase{"CreatedNotABool", R"({"token":"t","created":"yes"})"}),
    testing_support::CaseName());

// A presence may carry as little as a user id, as the second one does. A channel without an id is
// refused, and so is one whose presences are an object instead of an array.
TEST(WireRecords, ChannelReadsPresencesAndSelf) {
  const net::Channel c = net::ReadChannel(ParseObject(
      R"({"id":"2.General","room_name":"General","presences":[{"user_id":"u1","session_id":"s1","username":"Ash",)"
      R"("persistence":true,"status":"on"},{"user_id":"u2"}],"self":{"user_id":"u1","username":"Ash"}})"));
  EXPECT_EQ(c.Id, "2.General");
  EXPECT_EQ(c.RoomName, "General");
  ASSERT_EQ(c.Presences.size(), 2u);
  EXPECT_EQ(c.Presences[0].SessionId, "s1");
  EXPECT_TRUE(c.Presences[0].Persistence);
  EXPECT_EQ(c.Presences[0].Status, "on");
  EXPECT_EQ(c.Presences[1].UserId, "u2");
  EXPECT_EQ(c.Self.Username, "Ash");
  EXPECT_THROW(net::ReadChannel(ParseObject(R"({"room_name":"General"})")), net::MalformedReply);
  EXPECT_THROW(net::ReadChannel(ParseObject(R"({"id":"2.x","presences":{}})")), net::MalformedReply);
}

// The content may arrive as a string holding JSON or as JSON itself. The first is taken as its
// decoded text, the second is written back to text, and both give {"a":1}, so code that uses
// Content need not know which form was sent.
TEST(WireRecords, ContentSentAsJsonIsKeptAsItsText) {
  const net::Notification asText =
      net::ReadNotification(ParseObject(R"({"id":"n1","code":-1,"content":"{\"a\":1}","sender_id":"u2"})"));
  const net::Notification asJson =
      net::ReadNotification(ParseObject(R"({"id":"n1","code":-1,"content":{"a":1}})"));
  EXPECT_EQ(asText.Content, R"({"a":1})");
  EXPECT_EQ(asJson.Content, R"({"a":1})");
  EXPECT_EQ(asText.Code, -1);
  EXPECT_EQ(asText.SenderId, "u2");
}

TEST(WireRecords, ListsReadTheirItemsAndCursors) {
  const net::FriendList friends = net::ReadFriendList(ParseObject(
      R"({"friends":[{"user":{"id":"u2","username":"Bea","display_name":"B","online":true},"state":2,)"
      R"("update_time":5}],"cursor":"c1"})"));
  ASSERT_EQ(friends.Friends.size(), 1u);
  EXPECT_EQ(friends.Friends[0].user.DisplayName, "B");
  EXPECT_TRUE(friends.Friends[0].user.Online);
  EXPECT_EQ(friends.Friends[0].State, 2);
  EXPECT_EQ(friends.Cursor, "c1");

  const net::ChannelMessageList messages = net::ReadChannelMessageList(ParseObject(
      R"({"messages":[{"channel_id":"2.General","message_id":"m1","content":"{\"message\":\"hi\"}",)"
      R"("create_time":7,"persistent":true,"room_name":"General"}],"next_cursor":"n","prev_cursor":"p"})"));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Content, R"({"message":"hi"})");
  EXPECT_EQ(messages.NextCursor, "n");
  EXPECT_EQ(messages.PrevCursor, "p");

  // A missing list reads as an empty one, but a single item that is not an object refuses the
  // whole reply.
  EXPECT_TRUE(net::ReadNotificationList(ParseObject("{}")).Notifications.empty());
  EXPECT_THROW(net::ReadNotificationList(ParseObject(R"({"notifications":[1]})")), net::MalformedReply);
}

// The record times are Unix seconds that the chat lines and lists put on the system clock; a
// time it cannot hold refuses the record instead of overflowing there. The channel message
// is a push the fuzzer found (its create_time lies in the year 2549).
struct TimeCase {
  const char* name;
  // The record that was read is thrown away; only whether the reader throws matters.
  std::function<void(const boost::json::object&)> read;
  // Holds a bare T where the time goes, so it is not valid JSON until that is replaced. No other
  // capital T may stand before it, because the first one found is replaced: "create_time":T
  // becomes "create_time":0.
  std::string record;
};
QV_PRINT_CASE(TimeCase, c.name)

class RecordTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(RecordTime, BeyondTheClockIsMalformedAndAtItsEdgeReads) {
  const TimeCase& c = GetParam();
  const auto withTime = [&](const std::string& time) {
    std::string text = c.record;
    text.replace(text.find("T"), 1, time);
    return ParseObject(text);
  };
  // The edge is that of a signed 64-bit count of nanoseconds, whose maximum is
  // 9223372036854775807: 9223372036 seconds fit, 9223372037 do not, and the same holds below zero.
  // 9.2e18 would still fit a 64-bit integer as plain seconds, so checking the integer's range
  // alone would let it through.
  for (const char* beyond : {"18287073628", "9223372037", "-9223372037", "9.2e18"}) {
    EXPECT_THROW(c.read(withTime(beyond)), net::MalformedReply) << beyond;
  }
  for (const char* held : {"9223372036", "-9223372036", "0", "1766743200"}) {
    EXPECT_NO_THROW(c.read(withTime(held))) << held;
  }
}

// ChannelMessageUpdated has a valid create_time, so only its update_time can cause the refusal. In
// Friend and HistoryPage the time sits inside a list item, and one bad item refuses the whole
// list.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordTime,
    ::testing::Values(
        TimeCase{"ChannelMessageCreated", [](const auto& o) { net::ReadChannelMessage(o); },
                 R"({"channel_id":"2.General","message_id":"l-7","content":"{}","create_time":T})"},
        TimeCase{"ChannelMessageUpdated", [](const auto& o) { net::ReadChannelMessage(o); },
                 R"({"channel_id":"2.General","create_time":5,"update_time":T})"},
        TimeCase{"Notification", [](const auto& o) { net::ReadNotification(o); },
                 R"({"id":"n1","code":-1,"create_time":T})"},
        TimeCase{"MessageAck", [](const auto& o) { net::ReadChannelMessageAck(o); },
                 R"({"channel_id":"2.General","message_id":"m1","create_time":T})"},
        TimeCase{"Friend", [](const auto& o) { net::ReadFriendList(o); },
                 R"({"friends":[{"user":{"id":"u2"},"state":2,"update_time":T}]})"},
        TimeCase{"HistoryPage", [](const auto& o) { net::ReadChannelMessageList(o); },
                 R"({"messages":[{"message_id":"m1","create_time":T}]})"}),
    testing_support::CaseName());

struct RefusalCase {
  const char* name;
  int status;
  std::string body;
  // What the error should report, which is 0 when the body gives no usable code.
  int code;
  std::string message;
};
QV_PRINT_CASE(RefusalCase, c.name)

class ApiErrorBody : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ApiErrorBody, KeepsTheStatusAndTakesCodeAndMessage) {
  const RefusalCase& c = GetParam();
  // "Not Found" is passed for each case, whatever its status, so a message equal to it shows that
  // the fallback was used.
  const net::ApiError error = net::ReadApiError(c.status, "Not Found", c.body);
  EXPECT_EQ(error.statusCode(), c.status);
  EXPECT_EQ(error.code(), c.code);
  EXPECT_EQ(std::string(error.what()), c.message);
}

// Code and message are taken independently: a body with only a code keeps 16 and gets the fallback
// text, while one with a code of the wrong kind gets 0 and keeps "boom". A body that is empty or
// not JSON gives 0 and the fallback. The status comes from the call, not from the body.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApiErrorBody,
    ::testing::Values(RefusalCase{"Fits", 404, R"({"code":5,"message":"User account not found."})", 5,
                                  "User account not found."},
                      RefusalCase{"NotJson", 404, "<html>gone</html>", 0, "Not Found"},
                      RefusalCase{"Empty", 404, "", 0, "Not Found"},
                      RefusalCase{"NoMessage", 401, R"({"code":16})", 16, "Not Found"},
                      RefusalCase{"CodeOfTheWrongKind", 500, R"({"code":"x","message":"boom"})", 0, "boom"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
