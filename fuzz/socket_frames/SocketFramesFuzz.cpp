// The realtime socket's frames and the HTTP client's answer bodies, through the readers the
// client runs on them: the socket's push frames (channel messages, notifications, errors) and
// its request answers (the channel joined with its presences, a message's acknowledgement),
// the chat line a channel message becomes, and the sign-in, reply-record, list and refusal
// bodies. A reader either gives its record or throws net::MalformedReply (the refusal reader
// always gives one); anything else is a finding. A presence written to the join log must
// read back as the same record.
#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "account/chat/GlobalMessage.h"
#include "backend/records/ChatPresence.h"
#include "fuzz/common/ParserTable.h"
#include "platform/engine/Culture.h"
#include "platform/json/ReadError.h"
#include "platform/json/Serializer.h"
#include "platform/net/PushFrame.h"
#include "platform/net/WireRecords.h"
#include "platform/ui/RichTextEscape.h"

namespace {

namespace bj = boost::json;

// What a chat line shows of a channel message: its time, its sender and its text.
void ShowAsChatLine(const net::ChannelMessage& message) {
  const auto sent = std::chrono::system_clock::time_point(std::chrono::seconds(message.CreateTime));
  const std::string time = engine::Culture::Current().FormatShortTime(engine::LocalDateTime::FromTimePoint(sent));
  const std::string line =
      "[" + time + "]" + ui::EscapeRichText(message.Username) + ": " + ui::EscapeRichText(QV::Chat::MessageTextOf(message.Content));
  if (line.empty()) fuzz::Disagree("a chat line with nothing on it");
}

// The join log writes each member with the general serializer; what it wrote must read back.
void WriteToJoinLog(const net::UserPresence& presence) {
  const std::string written = json::Serialize(ChatPresence::From(presence));
  try {
    const std::optional<ChatPresence> again = json::Deserialize<ChatPresence>(written);
    if (!again || json::Serialize(*again) != written) fuzz::Disagree("a presence written does not read back the same");
  } catch (const json::ReadError&) {
    fuzz::Disagree("a presence written is no record the serializer reads");
  }
}

// A request's answer, read as the socket's join and write calls read theirs.
template <class Read>
void ReadAnswer(const bj::object& frame, std::string_view key, Read read) {
  const bj::value* record = frame.if_contains(key);
  if (record == nullptr || !record->is_object()) return;
  try {
    read(record->get_object());
  } catch (const net::MalformedReply&) {
  }
}

void SocketFrame(std::string_view text) {
  bj::object frame;
  try {
    frame = net::ParseObject(text);
  } catch (const net::MalformedReply&) {
    return;
  }
  if (frame.contains("cid")) {
    if (const bj::value* error = frame.if_contains("error"); error != nullptr && error->is_object()) {
      net::ReadErrorMessage(error->get_object());
      return;
    }
    ReadAnswer(frame, "channel", [](const bj::object& record) {
      const net::Channel channel = net::ReadChannel(record);
      for (const net::UserPresence& presence : channel.Presences) WriteToJoinLog(presence);
      WriteToJoinLog(channel.Self);
    });
    ReadAnswer(frame, "channel_message_ack", net::ReadChannelMessageAck);
    return;
  }
  try {
    const net::PushFrame push = net::ReadPushFrame(frame);
    if (push.channelMessage) ShowAsChatLine(*push.channelMessage);
  } catch (const net::MalformedReply&) {
  }
}

// An HTTP answer body read by `read`, as the HTTP client reads each.
template <auto Read>
void Body(std::string_view text) {
  try {
    Read(net::ParseObject(text));
  } catch (const net::MalformedReply&) {
  }
}

void RpcBody(std::string_view text) {
  try {
    const std::optional<net::Rpc> rpc = net::ReadRpc(net::ParseObject(text));
    if (rpc) rpc->ToString();
  } catch (const net::MalformedReply&) {
  }
}

void ChannelHistoryBody(std::string_view text) {
  try {
    for (const net::ChannelMessage& message : net::ReadChannelMessageList(net::ParseObject(text)).Messages) {
      ShowAsChatLine(message);
    }
  } catch (const net::MalformedReply&) {
  }
}

void RefusalBody(std::string_view text) {
  const net::ApiError refusal = net::ReadApiError(404, "Not Found", text);
  if (std::string(refusal.what()).empty()) fuzz::Disagree("a refusal without a message");
}

constexpr fuzz::Parser kParsers[] = {
    {"socket_frame", SocketFrame},
    {"session_body", Body<net::ReadSession>},
    {"rpc_body", RpcBody},
    {"friend_list_body", Body<net::ReadFriendList>},
    {"notification_list_body", Body<net::ReadNotificationList>},
    {"channel_history_body", ChannelHistoryBody},
    {"refusal_body", RefusalBody},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::ListParsersWhenAsked(kParsers);
  fuzz::DropLogLines();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ReadSelected(kParsers, data, size);
  return 0;
}
