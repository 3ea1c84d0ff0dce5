/*
 * Keeps each channel's messages in the order they were appended and lists them in pages. A cursor
 * is the number of messages before a boundary, so it keeps its place as Append adds at the end.
 */
#include "tools/devserver/ChannelHistory.h"

#include <algorithm>

#include "tools/devserver/Cursor.h"
#include "tools/devserver/Refusal.h"

namespace devserver {
namespace {

std::string BoundaryText(std::size_t boundary) { return std::to_string(boundary); }

}  // namespace

void ChannelHistory::Append(ChannelMessage message) {
  const std::string channelId = message.channelId;
  channels_[channelId].push_back(std::move(message));
}

HistoryPage ChannelHistory::List(const std::string& channelId, int limit, bool forward,
                                 const std::string& cursor) const {
  static const std::vector<ChannelMessage> kNone;
  auto it = channels_.find(channelId);
  const std::vector<ChannelMessage>& all = it == channels_.end() ? kNone : it->second;
  const std::size_t size = all.size();
  const std::size_t count = static_cast<std::size_t>(std::max(limit, 0));
  std::size_t boundary = forward ? 0 : size;
  if (!cursor.empty()) {
    const std::uint64_t parsed = ParseCursor(cursor);
    // Equal to size is allowed: it is the boundary after the newest message.
    if (parsed > size) throw Refusal::InvalidArgument("Invalid cursor.");
    boundary = static_cast<std::size_t>(parsed);
  }

  HistoryPage page;
  std::size_t first = 0;  // the page covers [first, last) of the history
  std::size_t last = 0;
  if (forward) {
    first = boundary;
    last = std::min(size, boundary + count);
    page.messages.assign(all.begin() + static_cast<std::ptrdiff_t>(first), all.begin() + static_cast<std::ptrdiff_t>(last));
    if (last < size) page.nextCursor = BoundaryText(last);
    if (first > 0) page.prevCursor = BoundaryText(first);
  } else {
    last = boundary;
    // Of 10 messages with limit 3 and no cursor this covers [7, 10), with nextCursor "7"; the
    // subtraction is guarded because size_t would wrap below zero.
    first = boundary > count ? boundary - count : 0;
    // Newest first: for [4, 7) of 10 the reverse offsets 3 to 6 give messages 6, 5, 4.
    page.messages.assign(all.rbegin() + static_cast<std::ptrdiff_t>(size - last),
                         all.rbegin() + static_cast<std::ptrdiff_t>(size - first));
    if (first > 0) page.nextCursor = BoundaryText(first);
    if (last < size) page.prevCursor = BoundaryText(last);
  }
  // In both directions this is the newer end of the page, so listing forward from it gives what
  // follows.
  page.cacheableCursor = BoundaryText(last);
  return page;
}

}  // namespace devserver
