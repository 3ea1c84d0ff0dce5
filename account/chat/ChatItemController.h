#pragma once
// ChatItemController: one chat line, a component of the line template. A message line keeps
// its sender so a click can open the user popup; a notice line has no button.
//
// Names and messages come from other players: they are escaped before they enter the rich
// text, so what a player typed shows as typed and never as a colour, size or other tag.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace QV::Chat {

// A colour as six upper-case hex digits, RRGGBB (alpha dropped).
std::string ColorHex(const engine::Color& colour);
// The yellow of every notice line.
inline constexpr engine::Color kNoticeColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};

class ChatItemController : public engine::Behaviour {
 public:
  engine::Ref<ui::Text> textChat;
  engine::Ref<ui::Button> button;  // removed on a notice line
  std::string UserName;
  std::string UserId;

  // "[" short local time "]<color=#RRGGBB>" name "</color>: " message; createTime in Unix seconds.
  void InitContent(std::int64_t createTime, const std::string& userName, const std::string& content,
                   const engine::Color& colour, const std::string& userId);
  // A notice: one line in one colour. The sender stays as it was.
  void InitContent(const std::string& content, const engine::Color& colour);
};

}  // namespace QV::Chat
