#pragma once
// ChatLineList: the lines of one chat panel: the line template, the container the lines go
// into, the scroll view over them and the panel's two colours. Both chat panels fill theirs
// the same way; only their thresholds and texts differ.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/net/Types.h"

namespace ui {
class ScrollRect;
}

namespace QV::Chat {

class ChatItemController;

struct ChatLineList {
  engine::Ref<engine::GameObject> lineTemplate;  // carries a ChatItemController
  engine::Ref<engine::GameObject> parent;
  engine::Ref<ui::ScrollRect> scroll;
  engine::Color myChat;
  engine::Color otherChat;
  // What a click on a message line does; bound on each line made (the template has none).
  std::function<void(ChatItemController&)> onLineClick;

  int count() const;
  // A message line at the end of the lines (or at the top), coloured by its sender.
  ChatItemController* AddMessage(const net::ChannelMessage& message, bool atTop = false);
  // A notice line at the end, its button removed; not scrolled into view.
  void AddNotice(const std::string& text);
  // A history page (newest first): with fewer than firstPageBelow lines it is appended oldest
  // first, scrolling to the bottom after each; otherwise it goes above the lines shown.
  void PlaceHistoryPage(const std::vector<net::ChannelMessage>& newestFirst, int firstPageBelow);
  void ScrollToBottom();
  // Removes every line at once.
  void DeleteAll();
};

}  // namespace QV::Chat
