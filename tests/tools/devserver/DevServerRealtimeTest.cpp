/*
 * Drives the dev server's realtime socket with JSON frames and checks what each connected user
 * receives, with HTTP reads confirming what the server kept. A request carries a "cid" that its
 * answer repeats, while events, message copies and notifications are pushed to sockets without
 * being asked for. The small builders make the requests, and the frame collectors use a socket's
 * fixed frame order to prove that something was not sent. Most tests open their sockets first,
 * join a room, wait for the answer and only then send, since sending needs membership.
 */
#include <gtest/gtest.h>

#include "tests/tools/devserver/DevServerFixture.h"

namespace devserver_test {
namespace {

// The type decides how the target is read and what id the room gets. Type 1 takes a room name, so
// "General" becomes "2.General"; type 2 takes the other user's id and gives "4." followed by both
// ids.
boost::json::object Join(const std::string& cid, const std::string& target, int type, bool persistence = true) {
  return {{"cid", cid},
          {"channel_join", {{"target", target}, {"type", type}, {"persistence", persistence}, {"hidden", false}}}};
}

// The content is JSON text inside the frame's JSON, so "hi all" travels as the string
// {"message":"hi all"}. The channel id is the full one from the join answer, not the bare room
// name.
boost::json::object SendText(const std::string& cid, const std::string& channelId, const std::string& text) {
  return {{"cid", cid},
          {"channel_message_send",
           {{"channel_id", channelId}, {"content", boost::json::serialize(boost::json::object{{"message", text}})}}}};
}

boost::json::object Leave(const std::string& cid, const std::string& channelId) {
  return {{"cid", cid}, {"channel_leave", {{"channel_id", channelId}}}};
}

// Sorted so that a comparison does not depend on the order in which the server lists members.
// Expected lists of more than one user must be sorted too.
std::vector<std::string> PresenceUsers(const boost::json::value& presences) {
  std::vector<std::string> users;
  for (const boost::json::value& p : presences.as_array()) users.push_back(Text(p.as_object(), "user_id"));
  std::sort(users.begin(), users.end());
  return users;
}

// The frames a socket receives up to and including the answer with `cid`. The server writes
// a socket's frames in the order it made them, so whatever came of an earlier request, or of
// this one before its answer, is among them.
std::vector<boost::json::object> FramesThrough(TestSocket& socket, const std::string& cid) {
  std::vector<boost::json::object> frames;
  // The bound ends the loop even if unrelated frames keep arriving and the cid never does.
  for (int i = 0; i < 20; ++i) {
    std::optional<boost::json::object> frame = socket.Next();
    if (!frame) {
      ADD_FAILURE() << "no answer to cid " << cid;
      break;
    }
    frames.push_back(std::move(*frame));
    if (Text(frames.back(), "cid") == cid) break;
  }
  return frames;
}

// The frames before the answer of a fresh round trip.
std::vector<boost::json::object> FramesUntilRoundTrip(TestSocket& socket, const std::string& cid) {
  // Leaving a room that no test joins still gets an answer but touches no membership under test.
  // That answer marks the point by which any earlier frame must have arrived, so a test can show
  // absence without waiting for a timeout.
  socket.Send(Leave(cid, "2.round-trip"));
  std::vector<boost::json::object> frames = FramesThrough(socket, cid);
  // Drops the answer itself. The check matters because the list is empty when no frame came at
  // all, and pop_back on an empty vector is undefined.
  if (!frames.empty()) frames.pop_back();
  return frames;
}

class DevServerRealtime : public DevServerFixture {
 protected:
  // Both users are signed in anew for each test. Their ids are not known beforehand, so tests that
  // depend on the order of the two ids work it out themselves.
  SignedIn ann_ = SignInDevice("device-rt-ann", "ann");
  SignedIn bob_ = SignInDevice("device-rt-bob", "bob");
};

TEST_F(DevServerRealtime, TheUpgradeNeedsAValidSession) {
  // No credentials, an unknown token and the server key are all refused. The key is what a session
  // refresh is sent with, but it does not stand in for a user's session here.
  for (const std::string& header : {std::string(), Bearer("bogus"), BasicServerKey(kServerKey)}) {
    SCOPED_TRACE(header);
    // Starts at 0 so that an attempt that never got an HTTP answer cannot pass for a 401.
    unsigned status = 0;
    EXPECT_EQ(TestSocket::Open(endpoint(), header, "?status=true&lang=en", &status), nullptr);
    EXPECT_EQ(status, 401u);
  }
}

TEST_F(DevServerRealtime, ThreadedAMessageInGeneralReachesEveryMemberAndTheSenderGetsItsAck) {
  auto ann = OpenSocket(ann_);
  auto bob = OpenSocket(bob_);
  ASSERT_TRUE(ann && bob);

  ann->Send(Join("1", "General", 1));
  // All frames up to the answer are kept, rather than just the answer, so that an event sent ahead
  // of it would be noticed by the loop below.
  const std::vector<boost::json::object> annFrames = FramesThrough(*ann, "1");
  ASSERT_FALSE(annFrames.empty());
  // The joiner learns the members from its answer, not from an event about itself.
  for (const boost::json::object& frame : annFrames)
    EXPECT_FALSE(frame.contains("channel_presence_event")) << boost::json::serialize(frame);
  const std::optional<boost::json::object> annJoined = annFrames.back();
  ASSERT_TRUE(annJoined->contains("channel"));
  const boost::json::object& channel = annJoined->at("channel").as_object();
  EXPECT_EQ(Text(channel, "id"), "2.General");
  EXPECT_EQ(Text(channel, "room_name"), "General");
  EXPECT_EQ(Text(channel, "user_id_one"), "");
  EXPECT_EQ(PresenceUsers(channel.at("presences")), std::vector<std::string>{ann_.userId});
  const boost::json::object& self = channel.at("self").as_object();
  EXPECT_EQ(Text(self, "user_id"), ann_.userId);
  EXPECT_EQ(Text(self, "username"), "ann");
  EXPECT_FALSE(Text(self, "session_id").empty());
  EXPECT_TRUE(self.at("persistence").as_bool());

  bob->Send(Join("7", "General", 1));
  const auto bobJoined = bob->NextWith("channel");
  ASSERT_TRUE(bobJoined);
  std::vector<std::string> both{ann_.userId, bob_.userId};
  std::sort(both.begin(), both.end());
  // The join answer counts the joiner itself: Ann, first in, saw only her own id, and Bob now sees
  // both.
  EXPECT_EQ(PresenceUsers(bobJoined->at("channel").at("presences")), both);

  const auto joinEvent = ann->NextWith("channel_presence_event");
  ASSERT_TRUE(joinEvent);
  const boost::json::object& event = joinEvent->at("channel_presence_event").as_object();
  EXPECT_EQ(Text(event, "channel_id"), "2.General");
  EXPECT_EQ(PresenceUsers(event.at("joins")), std::vector<std::string>{bob_.userId});
  EXPECT_TRUE(event.at("leaves").as_array().empty());

  bob->Send(SendText("8", "2.General", "hi all"));
  std::optional<boost::json::object> ack;
  std::optional<boost::json::object> bobCopy;
  // The sender gets both an ack and a copy of the message, and the test accepts them in either
  // order. It reads until it has both, giving up after four frames.
  for (int i = 0; i < 4 && !(ack && bobCopy); ++i) {
    auto frame = bob->Next();
    ASSERT_TRUE(frame);
    if (frame->contains("channel_message_ack")) ack = frame;
    if (frame->contains("channel_message")) bobCopy = frame;
  }
  ASSERT_TRUE(ack && bobCopy);
  EXPECT_EQ(Text(*ack, "cid"), "8");
  // Only the ack answers the request. The sender's copy is the same push that the other members
  // get, so it has no cid and is tied to the ack by its message_id.
  EXPECT_FALSE(bobCopy->contains("cid"));
  const boost::json::object& acked = ack->at("channel_message_ack").as_object();
  EXPECT_EQ(Text(acked, "channel_id"), "2.General");
  EXPECT_EQ(Text(acked, "username"), "bob");
  EXPECT_EQ(Text(acked, "room_name"), "General");
  EXPECT_TRUE(acked.at("persistent").as_bool());
  EXPECT_EQ(acked.at("code").as_int64(), 0);

  const auto annCopy = ann->NextWith("channel_message");
  ASSERT_TRUE(annCopy);
  // Bob's and Ann's copies must agree with the ack on id and creation time, so a client can match
  // a copy to the message it sent.
  for (const boost::json::object* copy : std::vector<const boost::json::object*>{
           &bobCopy->at("channel_message").as_object(), &annCopy->at("channel_message").as_object()}) {
    EXPECT_EQ(Text(*copy, "message_id"), Text(acked, "message_id"));
    EXPECT_EQ(Text(*copy, "sender_id"), bob_.userId);
    EXPECT_EQ(Text(*copy, "username"), "bob");
    EXPECT_EQ(Text(*copy, "content"), R"({"message":"hi all"})");
    EXPECT_EQ(Text(*copy, "room_name"), "General");
    EXPECT_EQ(copy->at("create_time"), acked.at("create_time"));
  }

  // Persistent, so it is in the history.
  const boost::json::value history =
      Get("/v1/channels/2.General/messages?limit=10&forward=false", Bearer(ann_.token)).json();
  ASSERT_EQ(history.at("messages").as_array().size(), 1u);
  EXPECT_EQ(Text(history.at("messages").at(0).as_object(), "message_id"), Text(acked, "message_id"));
}

TEST_F(DevServerRealtime, ThreadedALeaverIsAnnouncedAndHearsNoMore) {
  auto ann = OpenSocket(ann_);
  auto bob = OpenSocket(bob_);
  ASSERT_TRUE(ann && bob);
  ann->Send(Join("1", "General", 1));
  ASSERT_TRUE(ann->NextWith("channel"));
  bob->Send(Join("1", "General", 1));
  ASSERT_TRUE(bob->NextWith("channel"));
  // Takes Bob's join event off Ann's socket. Otherwise the wait for a presence event after his
  // leave would find this one, whose "leaves" list is empty.
  ASSERT_TRUE(ann->NextWith("channel_presence_event"));

  bob->Send(Leave("2", "2.General"));
  const auto left = bob->Next();
  ASSERT_TRUE(left);
  // The whole frame is compared: a leave is answered by its cid and nothing more.
  EXPECT_EQ(boost::json::serialize(*left), R"({"cid":"2"})");
  const auto leaveEvent = ann->NextWith("channel_presence_event");
  ASSERT_TRUE(leaveEvent);
  EXPECT_EQ(PresenceUsers(leaveEvent->at("channel_presence_event").at("leaves")), std::vector<std::string>{bob_.userId});

  ann->Send(SendText("3", "2.General", "anyone?"));
  // Ann's ack is awaited before Bob's round trip starts, because frame order holds within one
  // socket and not between two. A copy meant for Bob would then come before his answer.
  ASSERT_TRUE(ann->NextWith("channel_message_ack"));
  for (const boost::json::object& frame : FramesUntilRoundTrip(*bob, "4"))
    EXPECT_FALSE(frame.contains("channel_message")) << boost::json::serialize(frame);
}

TEST_F(DevServerRealtime, ThreadedADirectJoinAsksTheConnectedOtherUserOnce) {
  auto ann = OpenSocket(ann_);
  auto bob = OpenSocket(bob_);
  ASSERT_TRUE(ann && bob);
  // The direct room's id lists the smaller user id first, whoever joins. Ids "a1" and "b2" would
  // give "4.a1.b2" from either side, which is how both users reach one room.
  const std::string lower = std::min(ann_.userId, bob_.userId);
  const std::string higher = std::max(ann_.userId, bob_.userId);

  ann->Send(Join("1", bob_.userId, 2));
  const auto joined = ann->NextWith("channel");
  ASSERT_TRUE(joined);
  const boost::json::object& channel = joined->at("channel").as_object();
  EXPECT_EQ(Text(channel, "id"), "4." + lower + "." + higher);
  EXPECT_EQ(Text(channel, "user_id_one"), lower);
  EXPECT_EQ(Text(channel, "user_id_two"), higher);
  EXPECT_EQ(Text(channel, "room_name"), "");

  const auto asked = bob->NextWith("notifications");
  ASSERT_TRUE(asked);
  const boost::json::array& list = asked->at("notifications").at("notifications").as_array();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].at("code").as_int64(), -1);
  EXPECT_EQ(Text(list[0].as_object(), "sender_id"), ann_.userId);
  EXPECT_FALSE(list[0].at("persistent").as_bool());

  // Bob answers by joining with Ann's id: the same room, and Ann, already in it, is not asked back.
  bob->Send(Join("2", ann_.userId, 2));
  const auto bobJoined = bob->NextWith("channel");
  ASSERT_TRUE(bobJoined);
  EXPECT_EQ(Text(bobJoined->at("channel").as_object(), "id"), Text(channel, "id"));
  // Bob's join has already been answered, so a request sent back to Ann would show up before her
  // round trip ends.
  for (const boost::json::object& frame : FramesUntilRoundTrip(*ann, "3"))
    EXPECT_FALSE(frame.contains("notifications")) << boost::json::serialize(frame);
  // Not listed: the request is only for a connected user.
  EXPECT_TRUE(Get("/v1/notifications", Bearer(bob_.token)).json().at("notifications").as_array().empty());

  ann->Send(SendText("4", Text(channel, "id"), "psst"));
  const auto delivered = bob->NextWith("channel_message");
  ASSERT_TRUE(delivered);
  const boost::json::object& message = delivered->at("channel_message").as_object();
  EXPECT_EQ(Text(message, "user_id_one"), lower);
  EXPECT_EQ(Text(message, "user_id_two"), higher);

  // The direct room's history is for its two users only.
  const std::string historyPath = "/v1/channels/" + Text(channel, "id") + "/messages?limit=5";
  EXPECT_EQ(Get(historyPath, Bearer(bob_.token)).json().at("messages").as_array().size(), 1u);
  const SignedIn eve = SignInDevice("device-rt-eve", "eve");
  const HttpResult foreign = Get(historyPath, Bearer(eve.token));
  // Eve has a valid session, so the refusal is about the room and not about her sign-in. The HTTP
  // status and the code in the body are both checked.
  EXPECT_EQ(foreign.status, 403u);
  EXPECT_EQ(foreign.code(), 7);
}

TEST_F(DevServerRealtime, ThreadedRequestsThatCannotBeDoneAnswerAnErrorWithTheirCid) {
  auto ann = OpenSocket(ann_);
  ASSERT_TRUE(ann);
  struct Case {
    const char* label;
    boost::json::object frame;
    int code;
  };
  // The rows run in order on one socket, and none of the joins succeeds, so Ann is in no room when
  // she tries to send. The row with plain "hi" as content expects 3 and not 7 although she has not
  // joined, so content is checked before membership. The last row shows that a frame may hold only
  // one operation beside its cid.
  const std::vector<Case> cases = {
      {"direct room with an unknown user", Join("1", "no-such-user", 2), 5},
      {"direct room with oneself", Join("2", ann_.userId, 2), 3},
      {"unknown channel type", Join("3", "General", 9), 3},
      {"empty room name", Join("4", "", 1), 3},
      {"send before joining", SendText("5", "2.General", "hi"), 7},
      {"content that is not an object",
       {{"cid", "6"}, {"channel_message_send", {{"channel_id", "2.General"}, {"content", "hi"}}}}, 3},
      {"unknown operation", {{"cid", "7"}, {"match_join", boost::json::object{}}}, 3},
      {"two operations", {{"cid", "8"}, {"channel_leave", {{"channel_id", "2.a"}}}, {"channel_join", {{"target", "a"}}}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ann->Send(c.frame);
    // Takes the very next frame, so a refused request must not push anything ahead of its error.
    const auto answer = ann->Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(Text(*answer, "cid"), Text(c.frame, "cid"));
    ASSERT_TRUE(answer->contains("error")) << boost::json::serialize(*answer);
    EXPECT_EQ(answer->at("error").at("code").as_int64(), c.code);
    EXPECT_FALSE(Text(answer->at("error").as_object(), "message").empty());
  }
}

TEST_F(DevServerRealtime, ThreadedAPushedNotificationArrivesOnEverySocketOfTheUser) {
  auto first = OpenSocket(ann_);
  auto second = OpenSocket(ann_);
  ASSERT_TRUE(first && second);
  devserver::Notification notification;
  notification.subject = "referral";
  notification.code = 2;
  notification.content = R"({"from":"bob"})";
  notification.senderId = bob_.userId;
  // The push is made on the server object and not by a client request, which is why the frames
  // carry no cid. The returned id must be the same on both sockets.
  const std::string id = server().PushNotification(ann_.userId, notification);
  for (TestSocket* socket : {first.get(), second.get()}) {
    const auto pushed = socket->NextWith("notifications");
    ASSERT_TRUE(pushed);
    EXPECT_FALSE(pushed->contains("cid"));
    const boost::json::value& record = pushed->at("notifications").at("notifications").at(0);
    EXPECT_EQ(Text(record.as_object(), "id"), id);
    EXPECT_EQ(Text(record.as_object(), "subject"), "referral");
    EXPECT_EQ(Text(record.as_object(), "content"), R"({"from":"bob"})");
    EXPECT_EQ(record.at("code").as_int64(), 2);
  }
}

TEST_F(DevServerRealtime, ThreadedHistoryPagesNewestFirstWithTheNextCursor) {
  auto ann = OpenSocket(ann_);
  ASSERT_TRUE(ann);
  ann->Send(Join("1", "General", 1));
  ASSERT_TRUE(ann->NextWith("channel"));
  for (int i = 0; i < 5; ++i) {
    ann->Send(SendText(std::to_string(10 + i), "2.General", "m" + std::to_string(i)));
    // Waiting for each ack before the next send fixes the order m0 to m4 that the paging below
    // relies on.
    ASSERT_TRUE(ann->NextWith("channel_message_ack"));
  }
  ann->Send(Join("2", "Quiet", 1, false));  // a room without persistence keeps no history
  ASSERT_TRUE(ann->NextWith("channel"));
  ann->Send(SendText("3", "2.Quiet", "gone"));
  // The message is still acknowledged in a room without persistence, so the empty history that
  // follows is not due to a refused send.
  ASSERT_TRUE(ann->NextWith("channel_message_ack"));
  EXPECT_TRUE(Get("/v1/channels/2.Quiet/messages", Bearer(bob_.token)).json().at("messages").as_array().empty());

  std::vector<std::string> seen;
  std::string cursor;
  // The first request has an empty cursor and each later one passes on the cursor it was given.
  // With two to a page the five messages come as m4 m3, m2 m1 and m0, so three pages hold them
  // all; the bound stops a cursor that never runs out.
  for (int page = 0; page < 5; ++page) {
    const HttpResult result =
        Get("/v1/channels/2.General/messages?limit=2&forward=false&cursor=" + cursor, Bearer(bob_.token));
    ASSERT_EQ(result.status, 200u) << result.body;
    const boost::json::object json = result.json().as_object();
    for (const boost::json::value& message : json.at("messages").as_array()) {
      const boost::json::value content = boost::json::parse(Text(message.as_object(), "content"));
      seen.push_back(Text(content.as_object(), "message"));
    }
    cursor = Text(json, "next_cursor");
    if (cursor.empty()) break;
  }
  // Comparing the full list catches a message repeated or skipped where two pages meet, as well as
  // a wrong order.
  EXPECT_EQ(seen, (std::vector<std::string>{"m4", "m3", "m2", "m1", "m0"}));

  const HttpResult forward = Get("/v1/channels/2.General/messages?limit=3&forward=true", Bearer(bob_.token));
  const boost::json::object json = forward.json().as_object();
  ASSERT_EQ(json.at("messages").as_array().size(), 3u);
  EXPECT_EQ(Text(json.at("messages").at(0).as_object(), "content"), R"({"message":"m0"})");
  // Read forward, the page starts at the oldest message and holds three of the five, so a cursor
  // for the remaining two must be given.
  EXPECT_FALSE(Text(json, "next_cursor").empty());
  // The bare room name is not a channel id: without its "2." prefix the request is rejected
  // instead of giving an empty history. A "forward" value other than a boolean is rejected too,
  // not replaced by a default.
  EXPECT_EQ(Get("/v1/channels/General/messages", Bearer(bob_.token)).status, 400u);
  EXPECT_EQ(Get("/v1/channels/2.General/messages?forward=maybe", Bearer(bob_.token)).status, 400u);
}

}  // namespace
}  // namespace devserver_test
