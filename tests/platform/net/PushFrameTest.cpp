// What a frame the server pushes unasked reads as: the one record the socket raises for it, or
// a MalformedReply that raises nothing of it.
#include <gtest/gtest.h>

#include <string>

#include "platform/net/PushFrame.h"
#include "platform/net/WireRecords.h"
#include "tests/support/CaseNames.h"

namespace {

struct FrameCase {
  const char* name;
  std::string frame;
  std::string messageId;      // the channel message's, "" for none
  std::size_t notifications;  // how many notifications
  std::string error;          // the error text, "" for none
};
QV_PRINT_CASE(FrameCase, c.name)

class PushFrameReads : public ::testing::TestWithParam<FrameCase> {};

TEST_P(PushFrameReads, TheRecordItCarries) {
  const FrameCase& c = GetParam();
  const net::PushFrame push = net::ReadPushFrame(net::ParseObject(c.frame));
  EXPECT_EQ(push.channelMessage ? push.channelMessage->MessageId : "", c.messageId);
  EXPECT_EQ(push.notifications.size(), c.notifications);
  EXPECT_EQ(push.error.value_or(""), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PushFrameReads,
    ::testing::Values(
        FrameCase{"ChannelMessage", R"({"channel_message":{"channel_id":"2.General","message_id":"m7"}})", "m7", 0, ""},
        FrameCase{"Notifications", R"({"notifications":{"notifications":[{"id":"n1"},{"id":"n2","code":-1}]}})", "", 2,
                  ""},
        FrameCase{"Error", R"({"error":{"code":3,"message":"not joined"}})", "", 0, "not joined"},
        FrameCase{"ErrorWithoutRecord", R"({"error":"boom"})", "", 0, "the server reported an error"},
        FrameCase{"PresenceEvent", R"({"channel_presence_event":{"channel_id":"2.General","joins":[]}})", "", 0, ""},
        FrameCase{"MessageBeforeError", R"({"channel_message":{"message_id":"m1"},"error":{"message":"x"}})", "m1",
                  0, ""}),
    testing_support::CaseName());

struct MisfitCase {
  const char* name;
  std::string frame;
};
QV_PRINT_CASE(MisfitCase, c.name)

class PushFrameThatDoesNotFit : public ::testing::TestWithParam<MisfitCase> {};

TEST_P(PushFrameThatDoesNotFit, IsMalformed) {
  EXPECT_THROW(net::ReadPushFrame(net::ParseObject(GetParam().frame)), net::MalformedReply);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PushFrameThatDoesNotFit,
    ::testing::Values(
        MisfitCase{"MessageNotAnObject", R"({"channel_message":[1]})"},
        MisfitCase{"NotificationsWithoutList", R"({"notifications":{"notifications":{}}})"},
        MisfitCase{"NotificationNotAnObject", R"({"notifications":{"notifications":[{"id":"n1"},7]}})"},
        // The fuzzer's frame: a chat line of it would have put the year 2549 on the clock.
        MisfitCase{"MessageTimeBeyondTheClock",
                   R"({"channel_message":{"channel_id":"2.General","message_id":"l-7","code":0,"sender_id":"u-2",)"
                   R"("username":"ember_rider","content":"{\"message\":\bhello <b>all</b>\"h",)"
                   R"("create_time":18287073628,"u`dater_id_one":"","useruser_id_one_id_two":""}})"}),
    testing_support::CaseName());

}  // namespace
