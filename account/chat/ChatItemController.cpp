/*
 * Composes the rich text of a chat line, turning the colour into a hex tag and the sent time into
 * local short time.
 */
#include "account/chat/ChatItemController.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

#include "account/chat/GlobalMessage.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/ui/RichTextEscape.h"

namespace QV::Chat {
namespace {

int Channel255(float component) {
  const float clamped = component < 0 ? 0 : (component > 1 ? 1 : component);
  // Rounds to the nearest step: the green of kNoticeColor, 0.92156863 * 255, gives 235 or EB. The
  // clamp above keeps each channel to two hex digits.
  return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

std::string ColorHex(const engine::Color& colour) {
  return fmt::format("{:02X}{:02X}{:02X}", Channel255(colour.r), Channel255(colour.g), Channel255(colour.b));
}

void ChatItemController::InitContent(std::int64_t createTime, const std::string& userName,
                                     const std::string& content, const engine::Color& colour,
                                     const std::string& userId) {
  // The name is kept unescaped for later use by click handlers; only the copy put into the text is
  // escaped.
  UserName = userName;
  UserId = userId;
  const auto sent = std::chrono::system_clock::time_point(std::chrono::seconds(createTime));
  const std::string time =
      engine::Culture::Current().FormatShortTime(engine::LocalDateTime::FromTimePoint(sent));
  SetText(textChat, "[" + time + "]<color=#" + ColorHex(colour) + ">" + ui::EscapeRichText(userName) +
                        "</color>: " + ui::EscapeRichText(MessageTextOf(content)));
}

void ChatItemController::InitContent(const std::string& content, const engine::Color& colour) {
  // content goes in as it is, so tags in it take effect; text typed by players must be escaped by
  // the caller first.
  SetText(textChat, "<color=#" + ColorHex(colour) + ">" + content + "</color>");
}

}  // namespace QV::Chat
