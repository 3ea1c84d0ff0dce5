/*
 * Checks how one channel's history is cut into pages by cursors. The tests share a history of five
 * messages, call List with a limit, a direction and a cursor, and compare the ids and cursors it
 * answers. A cursor is the number of messages older than its boundary, so one cursor can be read
 * in either direction.
 */
#include <gtest/gtest.h>

#include "tools/devserver/ChannelHistory.h"
#include "tools/devserver/Refusal.h"

namespace devserver {
namespace {

// Five messages m0..m4 in one channel; the cursors are boundaries between them.
ChannelHistory FiveMessages() {
  ChannelHistory history;
  for (int i = 0; i < 5; ++i) {
    ChannelMessage message;
    message.channelId = "2.General";
    message.messageId = "m" + std::to_string(i);
    history.Append(message);
  }
  // Appended last and to another channel, this message would turn up in the pages of 2.General if
  // List ignored the channel id.
  ChannelMessage elsewhere;
  elsewhere.channelId = "2.Other";
  elsewhere.messageId = "x";
  history.Append(elsewhere);
  return history;
}

std::string Ids(const HistoryPage& page) {
  std::string ids;
  for (const ChannelMessage& message : page.messages) ids += (ids.empty() ? "" : ",") + message.messageId;
  return ids;
}

struct PageCase {
  int limit;
  bool forward;
  const char* cursor;
  const char* ids;
  const char* next;
  const char* prev;
  const char* cacheable;
};

TEST(DevServerChannelHistory, PagesWalkBothWaysFromTheirCursors) {
  const ChannelHistory history = FiveMessages();
  // Backward from 3 with limit 2 lists m2 and m1, stops at boundary 1 (next) and repeats 3 as
  // prev. The cacheable cursor is the page's newer edge in both directions, so it stays filled
  // when next is empty.
  const std::vector<PageCase> cases = {
      {2, true, "", "m0,m1", "2", "", "2"},
      {2, true, "2", "m2,m3", "4", "2", "4"},
      {2, true, "4", "m4", "", "4", "5"},
      {2, true, "5", "", "", "5", "5"},
      {10, true, "", "m0,m1,m2,m3,m4", "", "", "5"},
      {2, false, "", "m4,m3", "3", "", "5"},
      {2, false, "3", "m2,m1", "1", "3", "3"},
      {2, false, "1", "m0", "", "1", "1"},
      {2, false, "0", "", "", "0", "0"},
      {10, false, "", "m4,m3,m2,m1,m0", "", "", "5"},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(std::string(c.forward ? "forward" : "backward") + " from '" + c.cursor + "' limit " +
                 std::to_string(c.limit));
    const HistoryPage page = history.List("2.General", c.limit, c.forward, c.cursor);
    EXPECT_EQ(Ids(page), c.ids);
    EXPECT_EQ(page.nextCursor, c.next);
    EXPECT_EQ(page.prevCursor, c.prev);
    EXPECT_EQ(page.cacheableCursor, c.cacheable);
  }
}

TEST(DevServerChannelHistory, APrevCursorReadTheOtherWayGivesThePageBefore) {
  const ChannelHistory history = FiveMessages();
  const HistoryPage newest = history.List("2.General", 2, false, "");
  const HistoryPage older = history.List("2.General", 2, false, newest.nextCursor);
  EXPECT_EQ(Ids(older), "m2,m1");
  // The older page began at boundary 3, so reading forward from there gives m3 and m4, oldest
  // first.
  const HistoryPage back = history.List("2.General", 2, true, older.prevCursor);
  EXPECT_EQ(Ids(back), "m3,m4");
}

TEST(DevServerChannelHistory, AnEmptyChannelHasNoPagesAndForeignCursorsAreRefused) {
  const ChannelHistory history = FiveMessages();
  const HistoryPage empty = history.List("2.Nobody", 10, false, "");
  EXPECT_TRUE(empty.messages.empty());
  EXPECT_EQ(empty.nextCursor, "");
  EXPECT_EQ(empty.prevCursor, "");
  // With five messages the valid cursors are 0 to 5, so 6 is the first one past the end.
  for (const char* cursor : {"6", "-1", "abc", "2x"}) {
    SCOPED_TRACE(cursor);
    EXPECT_THROW(history.List("2.General", 2, true, cursor), Refusal);
  }
}

}  // namespace
}  // namespace devserver
