/*
 * Takes the socket from unconnected to joined in the global room; a failed connect ends the task
 * before any handler is registered or room joined.
 */
#include "account/chat/GlobalChatJoin.h"

#include <exception>
#include <string>

#include "backend/BackendConnection.h"
#include "frame/Constant.h"
#include "platform/engine/Log.h"

namespace QV::Chat {

engine::Task<void> JoinGlobalChat() {
  BackendConnection* gateway = BackendConnection::Instance();
  if (gateway == nullptr || !gateway->Socket) co_return;
  // The shared pointer keeps the socket alive through the wait, even if the gateway lets go of it
  // meanwhile.
  std::shared_ptr<net::Socket> socket = gateway->Socket;
  const bool connecting = !socket->IsConnected();
  if (connecting) {
    try {
      co_await socket->ConnectAsync(gateway->Session, true, 30, "en");
    } catch (const std::exception& e) {
      engine::Log::Info(std::string("Socket connect failed: ") + e.what());
      co_return;
    }
  }
  // Fetched again because the gateway may have gone away during the connect.
  gateway = BackendConnection::Instance();
  if (gateway == nullptr) co_return;
  gateway->ListenChannelMessage();
  // A new connection is in no room yet, whatever id an earlier one left.
  if (connecting || Constant::GlobalChatId == "0") {
    co_await gateway->JoinChat(Constant::GlobalChatZone, net::ChannelType::Room, true, false);
  }
}

}  // namespace QV::Chat
