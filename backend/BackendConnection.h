#pragma once
// BackendConnection: the one connection to the game backend. It owns the backend client,
// its realtime socket and the current session, and calls every server function through
// one of three helpers. A call is made exactly once; the helpers never throw and never
// show anything: they log and answer "" (or false) on failure.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/Singleton.h"
#include "platform/engine/Task.h"
#include "platform/net/Client.h"
#include "platform/net/Socket.h"

class BackendConnection : public Singleton<BackendConnection> {
 public:
  // Makes the backend client from an endpoint; the app's default makes the HTTP client,
  // tests put a scripted fake here.
  using ClientFactory =
      std::function<std::shared_ptr<net::Client>(const std::string& scheme, const std::string& host, int port,
                                                  const std::string& serverKey)>;
  static ClientFactory& clientFactory();

  std::shared_ptr<net::Client> Client;
  std::shared_ptr<net::Socket> Socket;
  net::SessionPtr Session;
  std::string authToken;
  std::string refreshToken;

  // ---- the three call helpers ----
  // The reply's payload; "" on failure or without a reply record; nullopt when the reply
  // carries no payload.
  engine::Task<std::optional<std::string>> FetchDataServer(std::string ID);
  // True for any reply; false on failure.
  engine::Task<bool> SendDataServer(std::string ID, std::string jsonContent);
  // As FetchDataServer, with a payload (operations without data pass "").
  engine::Task<std::optional<std::string>> SendDataServer2(std::string ID, std::string jsonContent);

  // ---- realtime socket, chat and friends ----
  void ConnectSocket();
  // No channel on a socket error (logged as a warning); other errors reach the caller.
  engine::Task<std::optional<net::Channel>> JoinChat(std::string target, net::ChannelType type, bool persistent,
                                                     bool hidden);
  engine::Task<net::ChannelMessageList> GetMessageHistory(std::string channelId, int limit, bool forward,
                                                          std::string cursor);
  void SendChat(std::string channelId, std::optional<std::string> content);
  void BlockUser(std::string userId, std::string username);
  engine::Task<void> UnblockUser(std::string userId, std::string username);
  engine::Task<net::FriendList> GetFriendList(std::string cursor, std::optional<int> state, int limit);
  void LeaveChat(std::string id);
  // Registers OnChannelMessage and OnNotification with the socket (once, however often called).
  void ListenChannelMessage();
  void RemoveChannelMessage();
  // The handling of incoming socket events, on the main thread (ListenChannelMessage's
  // handlers post them here from the socket's thread).
  void OnChannelMessage(const net::ChannelMessage& message);
  void OnNotification(const net::Notification& notification);

  // ---- server functions, by family (each family's bodies live in backend/functions/) ----
  // [player functions: begin]
  // [player functions: end]
  // [account, starter-pack, referral and mail functions: begin]
  // [account, starter-pack, referral and mail functions: end]
  // [inventory, gift, find-user, campaign, arena and city functions: begin]
  // [inventory, gift, find-user, campaign, arena and city functions: end]

  // The retry setting every helper call carries: one attempt, no delay.
  static net::RetryConfiguration NoRetry();
  // The payload with the values of password, verification-code and receipt-payload keys masked.
  static std::string MaskSecrets(const std::string& payload);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  net::Client& client() const;  // throws NetworkError before the first frame
  // The text helpers' one call: "" on any failure (logged by kind), the payload otherwise.
  engine::Task<std::optional<std::string>> CallForText(std::string ID, std::optional<std::string> payload,
                                                       bool logReply);
  std::optional<net::HandlerId> channelMessageHandler_;
  std::optional<net::HandlerId> notificationHandler_;
};
