#pragma once
// What a server function handler is given, and the handler's shape. A handler answers the
// reply payload, or nullopt for a reply record without one; it refuses by throwing Refusal.
// Any other exception answers 500 code 13, and only the path is logged.
// Handlers run on the server's I/O threads with no server lock held, so a stateful handler
// guards its own state and may call back into DevServer (PushNotification, ...).
#include <functional>
#include <optional>
#include <string>

namespace devserver {

struct CallContext {
  std::string functionId;
  std::string userId;
  std::string username;
  std::optional<std::string> payload;  // none and "" are different calls
};

using ServerFunction = std::function<std::optional<std::string>(const CallContext&)>;

}  // namespace devserver
