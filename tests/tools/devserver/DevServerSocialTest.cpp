/*
 * Checks the friend list with its blocks, paging and online flag, and the stored notifications
 * with their cursor. Each fixture signs in its users first and has a List helper that fetches a
 * page and reduces it to the values worth comparing. Friendships and most notifications are set up
 * by calling the server object directly, while the user's own actions and the results go over
 * HTTP. Many tests look at a second user's list too, since a change on one side may or may not
 * show on the other.
 */
#include <gtest/gtest.h>

#include "tests/tools/devserver/DevServerFixture.h"
#include "tools/devserver/FriendGraph.h"

namespace devserver_test {
namespace {

// A friend list answer as (username, state) pairs, and its cursor.
struct FriendRows {
  // The number is the state as sent by the server: 0 for mutual friends, 1 for an invite sent, 2
  // for one received and 3 for a blocked user.
  std::vector<std::pair<std::string, int>> rows;
  std::string cursor;
};

class DevServerFriends : public DevServerFixture {
 protected:
  // Besides collecting the rows, this checks the member types of every entry, so each test that
  // lists friends also covers the answer's format.
  FriendRows List(const SignedIn& user, const std::string& query) {
    const HttpResult result = Get("/v1/friends" + query, Bearer(user.token));
    EXPECT_EQ(result.status, 200u) << result.body;
    FriendRows list;
    const boost::json::value json = result.json();
    // Without this check, at() would throw on an error body. The failed status check has already
    // been recorded, so an empty list can't pass for a good answer.
    if (!json.is_object()) return list;
    for (const boost::json::value& entry : json.at("friends").as_array()) {
      const boost::json::object& user_ = entry.at("user").as_object();
      list.rows.emplace_back(Text(user_, "username"), static_cast<int>(entry.at("state").as_int64()));
      EXPECT_TRUE(user_.at("id").is_string());
      EXPECT_TRUE(user_.at("display_name").is_string());
      EXPECT_TRUE(user_.at("online").is_bool());
      EXPECT_TRUE(entry.at("update_time").is_int64());
    }
    list.cursor = Text(json.as_object(), "cursor");
    return list;
  }

  // These run in order of declaration once the base fixture is constructed, so the four accounts
  // exist before any test body starts.
  SignedIn ann_ = SignInDevice("device-ann", "ann");
  SignedIn bob_ = SignInDevice("device-bob", "bob");
  SignedIn cat_ = SignInDevice("device-cat", "cat");
  SignedIn dan_ = SignInDevice("device-dan", "dan");
};

using Rows = std::vector<std::pair<std::string, int>>;

// Ids are handled before usernames, which puts bob ahead of cat. "CAT" finds "cat", as names are
// matched ignoring case.
TEST_F(DevServerFriends, BlockingByIdOrNameListsTheUsersAsBlockedInThatOrder) {
  const HttpResult blocked =
      Post("/v1/friends/block", {{"ids", {bob_.userId}}, {"usernames", {"CAT"}}}, Bearer(ann_.token));
  EXPECT_EQ(blocked.status, 200u);
  EXPECT_EQ(blocked.body, "{}");
  EXPECT_EQ(List(ann_, "?state=3&limit=10").rows, (Rows{{"bob", 3}, {"cat", 3}}));
  // Blocking is one-sided.
  EXPECT_TRUE(List(bob_, "").rows.empty());
}

// The block replaces ann's mutual entry, so bob goes from state 0 to 3 in her list instead of
// appearing twice, and ann disappears from his.
TEST_F(DevServerFriends, BlockingAFriendEndsTheFriendshipOnTheOtherSide) {
  server().SetFriendship(ann_.userId, bob_.userId, devserver::kFriendMutual);
  EXPECT_EQ(List(bob_, "").rows, (Rows{{"ann", 0}}));
  Post("/v1/friends/block", {{"ids", {bob_.userId}}}, Bearer(ann_.token));
  EXPECT_EQ(List(ann_, "").rows, (Rows{{"bob", 3}}));
  EXPECT_TRUE(List(bob_, "").rows.empty());
}

// The first request names bob, who exists, before the unknown id. The empty list at the end shows
// that the whole request was dropped and bob wasn't blocked on the way. An unknown user gives 404,
// while blocking oneself or sending a string for the list gives 400.
TEST_F(DevServerFriends, AnUnknownOrSelfTargetIsRefusedAndChangesNothing) {
  const HttpResult unknown =
      Post("/v1/friends/block", {{"ids", {bob_.userId, "no-such-user"}}}, Bearer(ann_.token));
  EXPECT_EQ(unknown.status, 404u);
  EXPECT_EQ(unknown.code(), 5);
  EXPECT_EQ(Post("/v1/friends/block", {{"usernames", {"nobody"}}}, Bearer(ann_.token)).status, 404u);
  EXPECT_EQ(Post("/v1/friends/block", {{"ids", {ann_.userId}}}, Bearer(ann_.token)).status, 400u);
  EXPECT_EQ(Post("/v1/friends/block", {{"ids", "not a list"}}, Bearer(ann_.token)).status, 400u);
  EXPECT_TRUE(List(ann_, "").rows.empty());
}

TEST_F(DevServerFriends, TheListFiltersByStateAndPagesWithItsCursor) {
  server().SetFriendship(ann_.userId, bob_.userId, devserver::kFriendMutual);
  server().SetFriendship(ann_.userId, cat_.userId, devserver::kFriendInviteSent);
  server().SetFriendship(ann_.userId, dan_.userId, devserver::kFriendInviteReceived);
  Post("/v1/friends/block", {{"usernames", {"bob"}}}, Bearer(cat_.token));  // not in ann's list

  // With three entries and a limit of 2, the first page holds bob and cat and brings a cursor. The
  // second page holds dan, and its empty cursor marks the end.
  const FriendRows first = List(ann_, "?limit=2");
  EXPECT_EQ(first.rows, (Rows{{"bob", 0}, {"cat", 1}}));
  ASSERT_FALSE(first.cursor.empty());
  const FriendRows second = List(ann_, "?limit=2&cursor=" + first.cursor);
  EXPECT_EQ(second.rows, (Rows{{"dan", 2}}));
  EXPECT_EQ(second.cursor, "");

  EXPECT_EQ(List(ann_, "?state=0").rows, (Rows{{"bob", 0}}));
  // An empty cursor is accepted and means the start of the list.
  EXPECT_EQ(List(ann_, "?state=1&limit=5&cursor=").rows, (Rows{{"cat", 1}}));
  EXPECT_EQ(List(ann_, "?state=2").rows, (Rows{{"dan", 2}}));
  // SetFriendship writes both sides: an invite received by ann from dan is an invite sent, state
  // 1, in dan's list.
  EXPECT_EQ(List(dan_, "").rows, (Rows{{"ann", 1}}));

  // States end at 3, and limits of 0 and 1001 are out of range. The cursor "99" is refused even
  // though it is a number. The loop variable is a std::string so that it can be appended to the
  // path.
  for (const std::string query : {"?state=4", "?state=x", "?limit=0", "?limit=1001", "?cursor=abc", "?cursor=99"}) {
    SCOPED_TRACE(query);
    const HttpResult result = Get("/v1/friends" + query, Bearer(ann_.token));
    EXPECT_EQ(result.status, 400u);
    EXPECT_EQ(result.code(), 3);
  }
}

// Bob is removed by id and cat by name in a single request. For a friend both lists lose the
// entry, while for a blocked user the block itself goes.
TEST_F(DevServerFriends, DeletingRemovesTheFriendFromBothListsAndLiftsABlock) {
  server().SetFriendship(ann_.userId, bob_.userId, devserver::kFriendMutual);
  Post("/v1/friends/block", {{"ids", {cat_.userId}}}, Bearer(ann_.token));
  const HttpResult deleted =
      Post("/v1/friends/delete", {{"ids", {bob_.userId}}, {"usernames", {"cat"}}}, Bearer(ann_.token));
  EXPECT_EQ(deleted.status, 200u);
  EXPECT_EQ(deleted.body, "{}");
  EXPECT_TRUE(List(ann_, "").rows.empty());
  EXPECT_TRUE(List(bob_, "").rows.empty());
}

TEST_F(DevServerFriends, ThreadedAFriendWithASocketShowingItsStatusIsOnline) {
  server().SetFriendship(ann_.userId, bob_.userId, devserver::kFriendMutual);
  server().SetFriendship(ann_.userId, cat_.userId, devserver::kFriendMutual);
  // Each call fetches the list again, so it sees the present state. A friend who isn't listed is
  // reported as a failure, as the returned false alone would pass for offline.
  const auto online = [&](const std::string& username) {
    const boost::json::value json = Get("/v1/friends", Bearer(ann_.token)).json();
    for (const boost::json::value& entry : json.at("friends").as_array())
      if (Text(entry.at("user").as_object(), "username") == username)
        return entry.at("user").at("online").as_bool();
    ADD_FAILURE() << username << " not listed";
    return false;
  };
  EXPECT_FALSE(online("bob"));
  // The second argument says whether the socket shows its user as online. Both sockets are held in
  // locals so that they stay open during the checks below.
  auto bobSocket = OpenSocket(bob_, true);
  auto catSocket = OpenSocket(cat_, false);
  ASSERT_TRUE(bobSocket && catSocket);
  EXPECT_TRUE(online("bob"));
  EXPECT_FALSE(online("cat"));  // connected with status=false
}

// ---- notifications ----------------------------------------------------------

class DevServerNotifications : public DevServerFixture {
 protected:
  // Returns the subjects in listed order and the cacheable cursor of that page, which the next
  // call can pass on.
  std::pair<std::vector<std::string>, std::string> List(const std::string& query) {
    const HttpResult result = Get("/v1/notifications" + query, Bearer(user_.token));
    EXPECT_EQ(result.status, 200u) << result.body;
    std::vector<std::string> subjects;
    const boost::json::value json = result.json();
    if (!json.is_object()) return {};
    for (const boost::json::value& n : json.at("notifications").as_array())
      subjects.push_back(Text(n.as_object(), "subject"));
    return {subjects, Text(json.as_object(), "cacheable_cursor")};
  }

  // Returns the id the server gave the notification, which is what the delete endpoint takes. With
  // persistent false it isn't stored for later listing.
  std::string Push(const std::string& subject, bool persistent = true) {
    devserver::Notification notification;
    notification.subject = subject;
    notification.code = 1;
    notification.content = R"({"ref":"x"})";
    notification.senderId = sender_.userId;
    notification.persistent = persistent;
    return server().PushNotification(user_.userId, notification);
  }

  SignedIn user_ = SignInDevice("device-mail", "mia");
  SignedIn sender_ = SignInDevice("device-sender", "sam");
};

using Subjects = std::vector<std::string>;

TEST_F(DevServerNotifications, PushedOnesAreListedWithTheirRecordAndCanBeDeleted) {
  const std::string first = Push("one");
  Push("two");
  const HttpResult viaHttp =
      Post("/dev/notify",
           {{"user_id", user_.userId}, {"code", 2}, {"subject", "three"}, {"content", "{}"}, {"sender_id", "system"}},
           "");
  ASSERT_EQ(viaHttp.status, 200u);
  const std::string third = Text(viaHttp.json().as_object(), "id");
  Push("fleeting", false);  // pushed only, never listed

  const boost::json::value json = Get("/v1/notifications?limit=10", Bearer(user_.token)).json();
  const boost::json::array& all = json.at("notifications").as_array();
  // Four were sent, but the one that isn't persistent must not be counted.
  ASSERT_EQ(all.size(), 3u);
  const boost::json::object& record = all[0].as_object();
  EXPECT_EQ(Text(record, "id"), first);
  EXPECT_EQ(Text(record, "subject"), "one");
  EXPECT_EQ(Text(record, "content"), R"({"ref":"x"})");
  EXPECT_EQ(record.at("code").as_int64(), 1);
  EXPECT_EQ(Text(record, "sender_id"), sender_.userId);
  EXPECT_TRUE(record.at("create_time").is_int64());
  EXPECT_TRUE(record.at("persistent").as_bool());
  EXPECT_EQ(all[2].at("code").as_int64(), 2);

  // An id that matches nothing is passed over and the others are still deleted, unlike blocking,
  // where one unknown user refuses the whole request.
  const HttpResult deleted = Post("/v1/notifications/delete", {{"ids", {first, third, "unknown-id"}}}, Bearer(user_.token));
  EXPECT_EQ(deleted.status, 200u);
  EXPECT_EQ(List("").first, (Subjects{"two"}));
  // Another user's list is their own.
  EXPECT_TRUE(Get("/v1/notifications", Bearer(sender_.token)).json().at("notifications").as_array().empty());
}

// With a limit of 2, the first page is a and b, and its cursor leads to c. Asking again from there
// gives an empty page and the same cursor, so a client can keep it. Once d is pushed, that kept
// cursor finds d alone.
TEST_F(DevServerNotifications, TheCacheableCursorPagesAndThenFindsOnlyNewOnes) {
  for (const char* subject : {"a", "b", "c"}) Push(subject);
  const auto [page1, cursor1] = List("?limit=2");
  EXPECT_EQ(page1, (Subjects{"a", "b"}));
  const auto [page2, cursor2] = List("?limit=2&cursor=" + cursor1);
  EXPECT_EQ(page2, (Subjects{"c"}));
  const auto [page3, cursor3] = List("?limit=2&cursor=" + cursor2);
  EXPECT_TRUE(page3.empty());
  EXPECT_EQ(cursor3, cursor2);
  Push("d");
  EXPECT_EQ(List("?cursor=" + cursor3).first, (Subjects{"d"}));
  EXPECT_EQ(Get("/v1/notifications?cursor=zz", Bearer(user_.token)).status, 400u);
  EXPECT_EQ(Get("/v1/notifications?limit=101", Bearer(user_.token)).status, 400u);
}

// The same mistake shows in two ways: as a 404 over HTTP and as an exception when the server
// object is called directly.
TEST_F(DevServerNotifications, NotifyingAnUnknownUserIsRefused) {
  EXPECT_EQ(Post("/dev/notify", {{"user_id", "nobody"}, {"subject", "x"}}, "").status, 404u);
  EXPECT_THROW(server().PushNotification("nobody", {}), std::invalid_argument);
}

}  // namespace
}  // namespace devserver_test
