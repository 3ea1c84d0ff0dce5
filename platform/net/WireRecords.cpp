/*
 * Turns parsed JSON into the client's record structs. Small typed readers fetch one member each:
 * they return its value, fall back to a default when it is absent or null, or throw MalformedReply
 * through Wrong. The record readers are built from these, and the list readers hand a record
 * reader to ListOf, so one bad element fails the whole list. ReadErrorMessage and ReadApiError are
 * the tolerant pair: they run on an error that is already being reported, so a misfit there
 * becomes a default instead of an exception.
 */
#include "platform/net/WireRecords.h"

#include <boost/json.hpp>
#include <chrono>
#include <cmath>
#include <limits>

namespace net {
namespace {

namespace json = boost::json;

// Folds an absent member and a null one into nullptr, which is how the readers below give both the
// same default. The pointer refers into `object` and must not outlive it or a change to it.
const json::value* Member(const json::object& object, std::string_view key) {
  const json::value* value = object.if_contains(key);
  return value && !value->is_null() ? value : nullptr;
}

// Never returns, so a reader with a result, such as IntegerOf, can end in this call without a
// return after it.
[[noreturn]] void Wrong(std::string_view key, std::string_view kind) {
  throw MalformedReply("\"" + std::string(key) + "\" is not " + std::string(kind));
}

std::string TextOf(const json::object& object, std::string_view key) {
  const json::value* value = Member(object, key);
  if (!value) return "";
  if (!value->is_string()) Wrong(key, "text");
  return std::string(value->get_string());
}

// Members that carry JSON as text; a server that sends the JSON itself is read as its text.
std::string JsonTextOf(const json::object& object, std::string_view key) {
  const json::value* value = Member(object, key);
  if (!value) return "";
  // The text {"a":1} sent as a string and the same object sent as JSON both come out as {"a":1}. A
  // bare number or boolean is neither form and ends in Wrong.
  if (value->is_string()) return std::string(value->get_string());
  if (value->is_object() || value->is_array()) return json::serialize(*value);
  Wrong(key, "JSON text");
}

// Boost.JSON stores a number by how it was written: 12 parses as int64, 1.2e1 as double. Each form
// is tried in turn, and both of these give 12. An absent member gives 0, which callers cannot tell
// from a 0 that was sent.
std::int64_t IntegerOf(const json::object& object, std::string_view key) {
  const json::value* value = Member(object, key);
  if (!value) return 0;
  if (value->is_int64()) return value->get_int64();
  // A uint64 above 9223372036854775807 would not survive the cast, so it skips this branch, is not
  // a double either, and ends in Wrong.
  if (value->is_uint64() &&
      value->get_uint64() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return static_cast<std::int64_t>(value->get_uint64());
  }
  if (value->is_double()) {
    const double d = value->get_double();
    // Accepts 3.0 and refuses 3.5. The bound lies just below 2^63 (about 9.223e18), because
    // casting a double outside the int64 range is undefined behaviour. NaN fails the first test
    // and infinity the second.
    if (std::trunc(d) == d && std::fabs(d) < 9.2e18) return static_cast<std::int64_t>(d);
  }
  Wrong(key, "an integer");
}

// Unix seconds the system clock can hold as a time point (about the years 1678 to 2262): the
// client shows these times on its clock, and a time beyond them would overflow on the way.
std::int64_t TimeOf(const json::object& object, std::string_view key) {
  // On a clock that counts 64-bit nanoseconds this is 9223372036. The cast truncates, so the limit
  // itself still converts back to a time point without overflow.
  constexpr std::int64_t kLimit =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::duration::max()).count();
  const std::int64_t value = IntegerOf(object, key);
  if (value < -kLimit || value > kLimit) Wrong(key, "a time the clock can hold");
  return value;
}

int IntOf(const json::object& object, std::string_view key) {
  const std::int64_t value = IntegerOf(object, key);
  // With a 32-bit int, 3000000000 passes IntegerOf and is refused here; the cast below would
  // otherwise change its value.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    Wrong(key, "a small integer");
  return static_cast<int>(value);
}

bool BoolOf(const json::object& object, std::string_view key) {
  const json::value* value = Member(object, key);
  if (!value) return false;
  if (!value->is_bool()) Wrong(key, "true or false");
  return value->get_bool();
}

// The nullptr for an absent list is what ListOf turns into an empty vector; the pointer refers
// into `object`.
const json::array* ArrayOf(const json::object& object, std::string_view key) {
  const json::value* value = Member(object, key);
  if (!value) return nullptr;
  if (!value->is_array()) Wrong(key, "a list");
  return &value->get_array();
}

const json::object& ObjectIn(const json::value& value, std::string_view what) {
  if (!value.is_object()) Wrong(what, "an object");
  return value.get_object();
}

// `read` maps one JSON object to a Record and may be a lambda or one of the Read functions. The
// order of the list is kept. An element that is not an object, null included, throws under the
// list's key, while an absent list and [] both give an empty vector.
template <class Record, class Read>
std::vector<Record> ListOf(const json::object& object, std::string_view key, Read read) {
  std::vector<Record> records;
  if (const json::array* array = ArrayOf(object, key)) {
    records.reserve(array->size());
    for (const json::value& item : *array) records.push_back(read(ObjectIn(item, key)));
  }
  return records;
}

}  // namespace

// Parsing through the error_code overload turns a syntax error into MalformedReply rather than
// Boost's own exception. The returned object goes on using `storage`; a storage_ptr that only
// points at a memory resource does not own it, so that resource must outlive the object.
json::object ParseObject(std::string_view text, json::storage_ptr storage) {
  boost::system::error_code error;
  json::value value = json::parse(text, error, std::move(storage));
  if (error) throw MalformedReply("the answer is not JSON");
  if (!value.is_object()) throw MalformedReply("the answer is not a JSON object");
  // The move is needed because get_object() gives a reference into a local: a plain return would
  // copy the whole tree, and into the default storage instead of the caller's.
  return std::move(value.get_object());
}

Session ReadSession(const json::object& body) {
  Session session;
  session.AuthToken = TextOf(body, "token");
  // TextOf gives "" for a missing, null or empty token, so this one test refuses all three.
  if (session.AuthToken.empty()) throw MalformedReply("the session has no token");
  session.RefreshToken = TextOf(body, "refresh_token");
  session.UserId = TextOf(body, "user_id");
  session.Username = TextOf(body, "username");
  session.Created = BoolOf(body, "created");
  session.CreateTime = IntegerOf(body, "create_time");
  session.ExpireTime = IntegerOf(body, "expire_time");
  session.RefreshExpireTime = IntegerOf(body, "refresh_expire_time");
  return session;
}

std::optional<Rpc> ReadRpc(const json::object& body) {
  if (body.empty()) return std::nullopt;
  // Checked through Member because TextOf would turn a missing id into ""; an id that is present
  // but empty is accepted.
  const json::value* id = Member(body, "id");
  if (!id) throw MalformedReply("the reply record has no id");
  Rpc rpc;
  rpc.Id = TextOf(body, "id");
  // Assigned only when the member is there, so a record without a payload keeps the field's
  // default instead of receiving "".
  if (const json::value* payload = Member(body, "payload")) {
    if (!payload->is_string()) Wrong("payload", "text");
    rpc.Payload = std::string(payload->get_string());
  }
  return rpc;
}

FriendList ReadFriendList(const json::object& body) {
  FriendList list;
  list.Friends = ListOf<Friend>(body, "friends", [](const json::object& record) {
    Friend f;
    // A record without a user still yields a Friend, whose user fields keep their defaults.
    if (const json::value* user = Member(record, "user")) {
      const json::object& u = ObjectIn(*user, "user");
      f.user.Id = TextOf(u, "id");
      f.user.Username = TextOf(u, "username");
      f.user.DisplayName = TextOf(u, "display_name");
      f.user.Online = BoolOf(u, "online");
    }
    f.State = IntOf(record, "state");
    f.UpdateTime = TimeOf(record, "update_time");
    return f;
  });
  list.Cursor = TextOf(body, "cursor");
  return list;
}

NotificationList ReadNotificationList(const json::object& body) {
  NotificationList list;
  list.Notifications = ListOf<Notification>(body, "notifications", ReadNotification);
  list.CacheableCursor = TextOf(body, "cacheable_cursor");
  return list;
}

ChannelMessageList ReadChannelMessageList(const json::object& body) {
  ChannelMessageList list;
  list.Messages = ListOf<ChannelMessage>(body, "messages", ReadChannelMessage);
  list.NextCursor = TextOf(body, "next_cursor");
  list.PrevCursor = TextOf(body, "prev_cursor");
  list.CacheableCursor = TextOf(body, "cacheable_cursor");
  return list;
}

Notification ReadNotification(const json::object& record) {
  Notification n;
  n.Id = TextOf(record, "id");
  n.Subject = TextOf(record, "subject");
  n.Content = JsonTextOf(record, "content");
  n.Code = IntOf(record, "code");
  n.SenderId = TextOf(record, "sender_id");
  n.CreateTime = TimeOf(record, "create_time");
  n.Persistent = BoolOf(record, "persistent");
  return n;
}

ChannelMessage ReadChannelMessage(const json::object& record) {
  ChannelMessage m;
  m.ChannelId = TextOf(record, "channel_id");
  m.MessageId = TextOf(record, "message_id");
  m.Code = IntOf(record, "code");
  m.SenderId = TextOf(record, "sender_id");
  m.Username = TextOf(record, "username");
  m.Content = JsonTextOf(record, "content");
  m.CreateTime = TimeOf(record, "create_time");
  m.UpdateTime = TimeOf(record, "update_time");
  m.Persistent = BoolOf(record, "persistent");
  m.RoomName = TextOf(record, "room_name");
  m.GroupId = TextOf(record, "group_id");
  m.UserIdOne = TextOf(record, "user_id_one");
  m.UserIdTwo = TextOf(record, "user_id_two");
  return m;
}

UserPresence ReadPresence(const json::object& record) {
  UserPresence p;
  p.UserId = TextOf(record, "user_id");
  p.SessionId = TextOf(record, "session_id");
  p.Username = TextOf(record, "username");
  p.Persistence = BoolOf(record, "persistence");
  p.Status = TextOf(record, "status");
  return p;
}

Channel ReadChannel(const json::object& record) {
  Channel c;
  c.Id = TextOf(record, "id");
  // The id is the one member a channel must have; everything else may be absent.
  if (c.Id.empty()) throw MalformedReply("the channel has no id");
  c.Presences = ListOf<UserPresence>(record, "presences", ReadPresence);
  // Without "self" the field stays as constructed; a "self" that is no object throws.
  if (const json::value* self = Member(record, "self")) c.Self = ReadPresence(ObjectIn(*self, "self"));
  c.RoomName = TextOf(record, "room_name");
  c.GroupId = TextOf(record, "group_id");
  c.UserIdOne = TextOf(record, "user_id_one");
  c.UserIdTwo = TextOf(record, "user_id_two");
  return c;
}

ChannelMessageAck ReadChannelMessageAck(const json::object& record) {
  ChannelMessageAck a;
  a.ChannelId = TextOf(record, "channel_id");
  a.MessageId = TextOf(record, "message_id");
  a.Code = IntOf(record, "code");
  a.Username = TextOf(record, "username");
  a.CreateTime = TimeOf(record, "create_time");
  a.Persistent = BoolOf(record, "persistent");
  a.RoomName = TextOf(record, "room_name");
  return a;
}

// Avoids TextOf, which would throw on a message that is not text; here that reads as "", and
// ReadApiError then uses its fallback.
std::string ReadErrorMessage(const json::object& error) {
  const json::value* message = Member(error, "message");
  return message && message->is_string() ? std::string(message->get_string()) : "";
}

// Status 503 with no reason and an HTML body gives code 0 and "HTTP 503". The body
// {"code":"x","message":"no"} gives code 0 and "no".
ApiError ReadApiError(int status, std::string_view reason, std::string_view body) {
  std::string fallback = reason.empty() ? "HTTP " + std::to_string(status) : std::string(reason);
  boost::system::error_code error;
  const json::value value = json::parse(body, error);
  if (error || !value.is_object()) return ApiError(status, 0, fallback);
  const json::object& object = value.get_object();
  int code = 0;
  // A code of the wrong kind or out of int range costs only the code; the message is still read
  // below.
  try {
    code = IntOf(object, "code");
  } catch (const MalformedReply&) {
    code = 0;
  }
  std::string message = ReadErrorMessage(object);
  return ApiError(status, code, message.empty() ? fallback : message);
}

}  // namespace net
