/*
 * Creates, places and removes the lines of a chat panel. Messages and notices both start in
 * NewLine, which copies the template and binds the click, and are then filled by one of the
 * InitContent overloads. Without a template or a parent nothing is added and callers get null.
 */
#include "account/chat/ChatLineList.h"

#include "account/chat/ChatItemController.h"
#include "backend/state/GameDataManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace QV::Chat {
namespace {

ChatItemController* NewLine(const ChatLineList& lines) {
  if (!lines.lineTemplate || !lines.parent) return nullptr;
  engine::GameObject* go = engine::Instantiate(lines.lineTemplate.Get(), lines.parent.Get());
  go->SetName("Line");
  go->SetActive(true);
  auto* line = go->GetComponent<ChatItemController>();
  if (line != nullptr && line->button && lines.onLineClick) {
    line->button->onClick.AddListener(
        [click = lines.onLineClick, self = engine::Ref<ChatItemController>(line)] {
          // The line can be deleted while its button still holds this listener, so the Ref is
          // checked before the click is passed on.
          if (ChatItemController* live = self.Get()) click(*live);
        });
  }
  return line;
}

}  // namespace

int ChatLineList::count() const {
  return parent ? parent->childCount() : 0;
}

ChatItemController* ChatLineList::AddMessage(const net::ChannelMessage& message, bool atTop) {
  ChatItemController* line = NewLine(*this);
  if (line == nullptr) return nullptr;
  if (atTop) line->gameObject()->SetAsFirstSibling();
  const bool mine = message.SenderId == GameDataManager::Instance()->id;
  line->InitContent(message.CreateTime, message.Username, message.Content, mine ? myChat : otherChat,
                    message.SenderId);
  return line;
}

void ChatLineList::AddNotice(const std::string& text) {
  ChatItemController* line = NewLine(*this);
  if (line == nullptr) return;
  if (line->button) engine::DestroyImmediate(line->button.Get());
  line->InitContent(text, kNoticeColor);
}

void ChatLineList::PlaceHistoryPage(const std::vector<net::ChannelMessage>& newestFirst, int firstPageBelow) {
  if (count() < firstPageBelow) {
    // Walks the page backwards: for newest-first {m3, m2, m1} the lines become m1, m2, m3, with
    // the newest at the bottom.
    for (auto it = newestFirst.rbegin(); it != newestFirst.rend(); ++it) {
      AddMessage(*it);
      ScrollToBottom();
    }
    return;
  }
  // Each older message goes on top, so the page ends up oldest first above the lines shown.
  for (const net::ChannelMessage& message : newestFirst) AddMessage(message, true);
}

void ChatLineList::ScrollToBottom() {
  // 0 is the bottom of the scroll range and 1 the top.
  if (scroll) scroll->SetVerticalNormalizedPosition(0);
}

void ChatLineList::DeleteAll() {
  // The loop below relies on immediate destruction: with a deferred Destroy the child count would
  // not fall and the loop would not end.
  if (!parent) return;
  while (parent->childCount() > 0) engine::DestroyImmediate(parent->GetChild(0));
}

}  // namespace QV::Chat
