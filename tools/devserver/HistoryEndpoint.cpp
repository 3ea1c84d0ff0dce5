#include "tools/devserver/HistoryEndpoint.h"

#include "tools/devserver/Authentication.h"
#include "tools/devserver/ChannelAddress.h"
#include "tools/devserver/EndpointFault.h"
#include "tools/devserver/QueryValues.h"
#include "tools/devserver/Refusal.h"
#include "tools/devserver/WireRecords.h"

namespace devserver {
namespace {

constexpr int kDefaultLimit = 100;
constexpr int kMostLimit = 100;

ApiReply ListChannelMessagesNow(ServerState& state, const std::string& channelId, const ApiRequest& request,
                                const SessionUser& user) {
  const std::optional<ChannelAddress> address = ParseChannelId(channelId);
  if (!address) throw Refusal::InvalidArgument("Invalid channel ID.");
  if (address->IsDirect() && user.userId != address->userIdOne && user.userId != address->userIdTwo)
    throw Refusal::PermissionDenied("Not a member of this channel.");
  const int limit = QueryLimit(request.query, kDefaultLimit, kMostLimit);
  const bool forward = QueryBool(request.query, "forward", true);
  const std::string cursor = QueryText(request.query, "cursor");

  std::lock_guard lock(state.mutex);
  const HistoryPage page = state.history.List(address->id, limit, forward, cursor);
  boost::json::array messages;
  for (const ChannelMessage& message : page.messages) messages.push_back(ToJson(message));
  ApiReply reply;
  reply.body = boost::json::serialize(boost::json::object{
      {"messages", std::move(messages)},
      {"next_cursor", page.nextCursor},
      {"prev_cursor", page.prevCursor},
      {"cacheable_cursor", page.cacheableCursor},
  });
  return reply;
}

}  // namespace

ApiReply ListChannelMessages(ServerState& state, const std::string& channelId, const ApiRequest& request) {
  const SessionUser user = RequireSession(state, request.authorization);
  return AnswerWithFault(state, "channel/messages",
                         [&] { return ListChannelMessagesNow(state, channelId, request, user); });
}

}  // namespace devserver
