/*
 * Feeds one line list from two sources, history pages and live messages. Showing the panel rewinds
 * the cursor, joins the room and then loads the first page; scrolling to the top asks for the next
 * one. Live messages enter a locked queue and turn into lines in LateUpdate. The cursor steers the
 * history: an empty string asks for the first page, none stops further requests.
 */
#include "account/chat/UI_ChatHandlerSmall.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "account/chat/ChatItemController.h"
#include "account/chat/GlobalChatJoin.h"
#include "account/chat/UI_AdditionalPopup.h"
#include "account/chat/UI_ChatHandlerExpand.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/services/BadWordFilter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"

namespace QV::Chat {

void UI_ChatHandlerSmall::Awake() {
  lines.onLineClick = [this](ChatItemController& line) { OnChatItemClick(line); };
}

void UI_ChatHandlerSmall::Start() {
  _generalCursor = std::string();
}

// Loads history without joining the room, unlike Show, and so goes ahead only when the socket is
// already connected and the panel is visible.
void UI_ChatHandlerSmall::OnEnable() {
  // Enabling looks at the gateway only when there is one; it never makes one.
  if (!BackendConnection::Active()) return;
  BackendConnection* gateway = BackendConnection::Instance();
  if (gateway == nullptr || !gateway->Socket || !gateway->Socket->IsConnected()) return;
  if (!chatSmallObject || !chatSmallObject->activeInHierarchy()) return;
  engine::Spawn(LoadChatHistory(Constant::GlobalChatId), engine::Ref<UI_ChatHandlerSmall>(this));
}

void UI_ChatHandlerSmall::Show() {
  SetActive(chatSmallObject, true);
  // Must be reset before the spawn, because the load reads the cursor; Hide has deleted the old
  // lines, so paging has to begin anew.
  _generalCursor = std::string();
  engine::Spawn(OpenGlobalRoom(), engine::Ref<UI_ChatHandlerSmall>(this));
}

engine::Task<void> UI_ChatHandlerSmall::OpenGlobalRoom() {
  // The panel can be destroyed while the join is pending; without this check the next member call
  // would run on a dead object.
  engine::Ref<UI_ChatHandlerSmall> self(this);
  co_await JoinGlobalChat();
  if (!self) co_return;
  co_await LoadChatHistory(Constant::GlobalChatId);
}

void UI_ChatHandlerSmall::Hide() {
  DeleteChatAll();
  SetActive(chatSmallObject, false);
}

// The cursor moves only after a page with messages arrives, so a failed request or an empty page
// can be asked for again. For example, a reply with NextCursor "p2" makes the next call ask from
// "p2"; a reply with an empty NextCursor sets none, and later calls return at the first test.
engine::Task<void> UI_ChatHandlerSmall::LoadChatHistory(std::string roomId) {
  if (!_generalCursor) {
    engine::Log::Info("Limit message reached");
    co_return;
  }
  engine::Ref<UI_ChatHandlerSmall> self(this);
  net::ChannelMessageList page;
  try {
    page = co_await BackendConnection::Instance()->GetMessageHistory(roomId, kHistoryPage, false,
                                                                     *_generalCursor);
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Chat history failed: ") + e.what());
    co_return;
  }
  if (!self || page.Messages.empty()) co_return;
  _generalCursor = page.NextCursor.empty() ? std::nullopt : std::optional<std::string>(page.NextCursor);
  lines.PlaceHistoryPage(page.Messages, 2);
}

void UI_ChatHandlerSmall::OnValuedChanged() {
  if (!lines.scroll || !lines.scroll->gameObject()->activeInHierarchy()) return;
  if (lines.scroll->verticalNormalizedPosition() < 0.99f) return;
  engine::Spawn(LoadChatHistory(Constant::GlobalChatId), engine::Ref<UI_ChatHandlerSmall>(this));
}

void UI_ChatHandlerSmall::SendChatGlobal(ui::InputField* field) {
  if (field == nullptr) return;
  // The elapsed time is cut to whole seconds for the notice: with the 10 s delay, 3.7 s elapsed
  // becomes 3 and the player reads 7. The notice thus never announces 0 seconds. A refused send
  // leaves the field's text alone.
  const double elapsed = sendWait.ElapsedSeconds();
  if (elapsed < ChatSendWait::kDelaySeconds) {
    ShowDelayText(static_cast<int>(elapsed));
    return;
  }
  const std::string text = services::BadWordFilter::Current().ReplaceBadWords(field->text());
  BackendConnection::Instance()->SendChat(Constant::GlobalChatId, text);
  // Stored after the send, so a send that throws does not start the wait.
  sendWait.StoreSendNow();
}

void UI_ChatHandlerSmall::ShowDelayText(int elapsedSeconds) {
  lines.AddNotice(fmt::format("Please wait {0} seconds to send another chat",
                              ChatSendWait::kDelaySeconds - elapsedSeconds));
}

void UI_ChatHandlerSmall::DeleteText(ui::InputField* field) {
  if (field != nullptr) field->SetText("");
}

void UI_ChatHandlerSmall::DeleteChatAll() {
  lines.DeleteAll();
}

void UI_ChatHandlerSmall::OnChatItemClick(ChatItemController& line) {
  if (line.UserName == GameDataManager::Instance()->username) return;
  auto* popup = Panel<UI_AdditionalPopup>();
  if (popup == nullptr) return;
  // Copied because the popup's buttons run later, when the clicked line may already have been
  // deleted.
  const std::string userId = line.UserId;
  const std::string userName = line.UserName;
  engine::Ref<UI_ChatHandlerSmall> self(this);
  popup->OpenPopup(
      userName,
      [userId, userName] {
        if (auto* expanded = Panel<UI_ChatHandlerExpand>()) expanded->ShowExpandChat(userId, userName);
      },
      [self, userId, userName] {
        if (self) self->BlockUser(userId, userName);
      });
}

// The gateway gets both id and name, while the expanded window finds the tab to close by name
// alone.
void UI_ChatHandlerSmall::BlockUser(const std::string& userId, const std::string& userName) {
  BackendConnection::Instance()->BlockUser(userId, userName);
  if (auto* expanded = Panel<UI_ChatHandlerExpand>()) expanded->BlockUser(userName);
}

void UI_ChatHandlerSmall::ExpandChatPopup(const std::string& text) {
  // The result is dropped on purpose: messages left in the queue would become lines in a later
  // LateUpdate, after Hide has emptied the list.
  TakeReceived();
  SetActive(redNotice, false);
  if (auto* expanded = Panel<UI_ChatHandlerExpand>()) expanded->ShowWith(text);
  Hide();
}

void UI_ChatHandlerSmall::Update() {
  // Active() reads this copy instead of the game object, so its answer can be one frame old.
  active_.value.store(chatSmallObject && chatSmallObject->activeInHierarchy());
}

void UI_ChatHandlerSmall::LateUpdate() {
  // The count is read once: what arrives while the lines are made waits for the next frame.
  std::deque<net::ChannelMessage> received = TakeReceived();
  for (const net::ChannelMessage& message : received) lines.AddMessage(message);
}

void UI_ChatHandlerSmall::OnGeneralChatReceived(const net::ChannelMessage& message) {
  std::lock_guard lock(_globalChatQueue.mutex);
  _globalChatQueue.items.push_back(message);
}

// Empties the queue in one step under the lock; the caller owns the result and can build lines
// without holding up OnGeneralChatReceived.
std::deque<net::ChannelMessage> UI_ChatHandlerSmall::TakeReceived() {
  std::lock_guard lock(_globalChatQueue.mutex);
  return std::exchange(_globalChatQueue.items, {});
}

}  // namespace QV::Chat
