/*
 * Sorts a pushed frame by the first key it finds, in the order "channel_message", "notifications",
 * "error", and fills only the matching part of the PushFrame. A frame with both a message and an
 * error therefore yields just the message. With none of these keys the result stays empty.
 */
#include "platform/net/PushFrame.h"

#include <boost/json/value.hpp>

#include "platform/net/WireRecords.h"

namespace net {

namespace json = boost::json;

namespace {

std::vector<Notification> ReadNotifications(const json::value& push) {
  const json::object* wrapper = push.if_object();
  const json::value* list = wrapper ? wrapper->if_contains("notifications") : nullptr;
  if (!list || !list->is_array()) throw MalformedReply("\"notifications\" holds no list");
  std::vector<Notification> notifications;
  for (const json::value& item : list->get_array()) {
    // One bad item drops the whole list, including the notifications already read.
    if (!item.is_object()) throw MalformedReply("a notification is not an object");
    notifications.push_back(ReadNotification(item.get_object()));
  }
  return notifications;
}

}  // namespace

PushFrame ReadPushFrame(const json::object& frame) {
  PushFrame push;
  if (const json::value* message = frame.if_contains("channel_message")) {
    if (!message->is_object()) throw MalformedReply("\"channel_message\" is not an object");
    push.channelMessage = ReadChannelMessage(message->get_object());
  } else if (const json::value* notifications = frame.if_contains("notifications")) {
    push.notifications = ReadNotifications(*notifications);
  } else if (const json::value* error = frame.if_contains("error")) {
    // Unlike the other two, an error of the wrong shape does not throw but gets a fixed text.
    push.error = error->is_object() ? ReadErrorMessage(error->get_object()) : "the server reported an error";
  }
  return push;
}

}  // namespace net
