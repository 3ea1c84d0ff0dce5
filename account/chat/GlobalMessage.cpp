/*
 * Extracts the text from a message's JSON content; a parse exception is logged and becomes an
 * empty string, so callers can draw the line regardless.
 */
#include "account/chat/GlobalMessage.h"

#include <exception>
#include <optional>

#include "platform/engine/Log.h"
#include "platform/json/Serializer.h"

namespace QV::Chat {

std::string MessageTextOf(const std::string& content) {
  try {
    std::optional<GlobalMessage> read = json::Deserialize<GlobalMessage>(content);
    return read ? read->message : std::string();
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Chat content unreadable: ") + e.what());
  }
  return {};
}

}  // namespace QV::Chat
