/*
 * Runs a chat window with a tab for each open room. Selecting a tab clears the lines and loads
 * that room's history, and scrolling to the top loads older pages. Live direct messages take
 * another path: OnDirectChatReceived queues those of the active room under a mutex, and LateUpdate
 * takes the queue and draws it. _expandChatCursor tells LoadChatHistory where to go on: an empty
 * string asks for the first page, a token for the next, and nullopt means there is no more.
 */
#include "account/chat/UI_ChatHandlerExpand.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "account/chat/ChatItemController.h"
#include "account/chat/ToggleRoomItemController.h"
#include "account/chat/UI_AdditionalPopup.h"
#include "account/chat/UI_FindUserPopup.h"
#include "account/chat/UI_FriendsList.h"
#include "backend/BackendConnection.h"
#include "backend/records/UserInfo.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/services/BadWordFilter.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace QV::Chat {

void UI_ChatHandlerExpand::Start() {
  _expandChatCursor = std::string();
}

void UI_ChatHandlerExpand::Show() {
  SetActive(content, true);
  _expandChatCursor = std::string();
}

void UI_ChatHandlerExpand::ShowWith(const std::any& argument) {
  Show();
  // The pointer form of any_cast gives null on another type instead of throwing, so only an empty
  // std::string selects the global tab; anything else just shows the window.
  const auto* text = std::any_cast<std::string>(&argument);
  if (text != nullptr && text->empty()) {
    ToggleRoomItemController* tab = TabOfChannel(Constant::GlobalChatId);
    if (tab == nullptr) tab = AddTab(Constant::GlobalChatZone, Constant::GlobalChatId, true);
    if (tab != nullptr && tab->Toggle() != nullptr) tab->Toggle()->SetIsOn(true);
  }
}

void UI_ChatHandlerExpand::Hide() {
  // The result is dropped on purpose: messages still queued must not appear when the window is
  // next shown.
  TakeReceived();
  DeleteChatAll();
  DeleteToggleAll();
  SetActive(content, false);
}

void UI_ChatHandlerExpand::Back() {
  throw std::logic_error("UI_ChatHandlerExpand::Back is not implemented");
}

void UI_ChatHandlerExpand::Next() {
  throw std::logic_error("UI_ChatHandlerExpand::Next is not implemented");
}

// roomId is taken by value because the task outlives the caller's string, whose tab may be closed
// during the wait.
engine::Task<void> UI_ChatHandlerExpand::LoadChatHistory(std::string roomId) {
  if (!_expandChatCursor) {
    engine::Log::Info("Limit chat reached");
    co_return;
  }
  engine::Ref<UI_ChatHandlerExpand> self(this);
  net::ChannelMessageList page;
  try {
    page = co_await BackendConnection::Instance()->GetMessageHistory(roomId, 30, false, *_expandChatCursor);
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Chat history failed: ") + e.what());
    co_return;
  }
  if (!self || page.Messages.empty()) co_return;
  // A page without a next cursor is the last one; later calls then stop at the check at the top
  // until the cursor is reset.
  _expandChatCursor = page.NextCursor.empty() ? std::nullopt : std::optional<std::string>(page.NextCursor);
  // With a limit of 1 only an empty list is filled from the bottom and scrolled; once a line is
  // shown, the page goes above it.
  lines.PlaceHistoryPage(page.Messages, 1);
}

void UI_ChatHandlerExpand::DeleteChatAll() {
  lines.DeleteAll();
}

void UI_ChatHandlerExpand::DeleteToggleAll() {
  // ListToggle returns its own vector, so the loop is not disturbed when ClickCloseChat takes each
  // tab out of toggleParent; walking the children by index would skip tabs.
  for (ToggleRoomItemController* tab : ListToggle()) tab->ClickCloseChat();
}

void UI_ChatHandlerExpand::SendChatExpand(ui::InputField* field) {
  if (field == nullptr) return;
  const std::string text = services::BadWordFilter::Current().ReplaceBadWords(field->text());
  ToggleRoomItemController* selected = nullptr;
  for (ToggleRoomItemController* tab : ListToggle())
    if (tab->Toggle() != nullptr && tab->Toggle()->isOn()) selected = tab;
  if (selected == nullptr) return;
  // Only the global room makes the player wait; a direct room goes straight to the send.
  if (selected->DirectChatId == Constant::GlobalChatId) {
    const double elapsed = sendWait.ElapsedSeconds();
    if (elapsed < ChatSendWait::kDelaySeconds) {
      // The cast drops the fraction: after 3.7 s it passes 3, and the notice asks for 7 more
      // seconds.
      ShowDelayText(static_cast<int>(elapsed));
      return;
    }
  }
  BackendConnection::Instance()->SendChat(selected->DirectChatId, text);
  sendWait.StoreSendNow();
}

void UI_ChatHandlerExpand::ShowDelayText(int elapsedSeconds) {
  lines.AddNotice(fmt::format("Please wait {0} seconds to send another chat",
                              ChatSendWait::kDelaySeconds - elapsedSeconds));
}

void UI_ChatHandlerExpand::OnValuedChanged() {
  if (!lines.scroll || !lines.scroll->gameObject()->activeInHierarchy()) return;
  // 1 is the top of the list, so older messages are requested only within the last hundredth of
  // the scroll range.
  if (lines.scroll->verticalNormalizedPosition() < 0.99f) return;
  for (ToggleRoomItemController* tab : ListToggle()) {
    if (tab->Toggle() != nullptr && tab->Toggle()->isOn()) {
      engine::Spawn(LoadChatHistory(tab->DirectChatId), engine::Ref<UI_ChatHandlerExpand>(this));
      return;
    }
  }
}

void UI_ChatHandlerExpand::DeleteText(ui::InputField* field) {
  if (field != nullptr) field->SetText("");
}

bool UI_ChatHandlerExpand::ExceedLimitChatRoom() const {
  // Counts all children of toggleParent, not only tabs. The comparison is strict, so at exactly
  // kMaxChildren one more room may still be opened.
  return toggleParent && toggleParent->childCount() > kMaxChildren;
}

void UI_ChatHandlerExpand::ShowLimitBox() {
  if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox("Notice", kLimitText);
}

void UI_ChatHandlerExpand::ShowExpandChat(const std::string& userId, const std::string& userName) {
  if (ExceedLimitChatRoom()) {
    ShowLimitBox();
    return;
  }
  Show();
  if (auto* popup = Panel<UI_AdditionalPopup>()) popup->Hide();
  // The global tab is added without being selected; OpenDirectRoom selects the direct one once its
  // join has finished.
  AddGlobalTab();
  engine::Spawn(OpenDirectRoom(userId, userName), engine::Ref<UI_ChatHandlerExpand>(this));
}

void UI_ChatHandlerExpand::FindUserCompleted(const UserInfo& userInfo) {
  // A room already open under this name is neither joined again nor selected.
  for (ToggleRoomItemController* tab : ListToggle())
    if (tab->RoomName == userInfo.username) return;
  engine::Spawn(OpenDirectRoom(userInfo.id, userInfo.username), engine::Ref<UI_ChatHandlerExpand>(this));
}

engine::Task<void> UI_ChatHandlerExpand::OpenDirectRoom(std::string userId, std::string userName) {
  engine::Ref<UI_ChatHandlerExpand> self(this);
  std::optional<net::Channel> channel =
      co_await BackendConnection::Instance()->JoinChat(userId, net::ChannelType::DirectMessage, true, false);
  if (!self || !channel) co_return;
  // A join can return a channel that already has a tab. Reusing it keeps one tab per channel,
  // which TabOfChannel relies on as it returns the first match.
  ToggleRoomItemController* tab = TabOfChannel(channel->Id);
  if (tab == nullptr) tab = AddTab(userName, channel->Id, false);
  if (tab != nullptr && tab->Toggle() != nullptr) tab->Toggle()->SetIsOn(true);
}

void UI_ChatHandlerExpand::OnRequestChatNotify(const net::Channel& channel) {
  const std::string& self = GameDataManager::Instance()->id;
  // The other player is the first presence with a different id; if there is none, the tab would
  // have no name and the request is dropped.
  auto other = std::find_if(channel.Presences.begin(), channel.Presences.end(),
                            [&](const net::UserPresence& presence) { return presence.UserId != self; });
  if (other == channel.Presences.end()) return;
  if (TabOfChannel(channel.Id) != nullptr) return;
  if (ExceedLimitChatRoom()) {
    engine::Log::Info("Chat request from " + other->Username + " ignored: too many conversation windows");
    return;
  }
  // The tab is added unselected, so a request from someone else does not interrupt the
  // conversation being read.
  AddTab(other->Username, channel.Id, false);
}

void UI_ChatHandlerExpand::OnDirectChatReceived(const net::ChannelMessage& message) {
  if (ToggleCount() == 0) return;
  std::lock_guard lock(_expandChatQueue.mutex);
  // Messages for other rooms are not queued; selecting such a tab loads its history from the
  // server instead.
  if (message.ChannelId != _expandChatQueue.activeRoomId) return;
  _expandChatQueue.items.push_back(message);
}

void UI_ChatHandlerExpand::OnToggleValueChanged(ui::Toggle* toggle) {
  // The listener also runs when a toggle goes off. Ignoring that makes a tab change clear and load
  // once, for the new tab only.
  if (toggle == nullptr || !toggle->isOn()) return;
  auto* tab = toggle->GetComponent<ToggleRoomItemController>();
  if (tab == nullptr) return;
  // What is queued belongs to the room being left and would otherwise be drawn among the new
  // room's lines.
  TakeReceived();
  DeleteChatAll();
  // Must come before the load, which reads the cursor; a token or nullopt left by the former room
  // would ask for the wrong page or none.
  _expandChatCursor = std::string();
  engine::Spawn(LoadChatHistory(tab->DirectChatId), engine::Ref<UI_ChatHandlerExpand>(this));
}

void UI_ChatHandlerExpand::BlockUser(const std::string& userName) {
  for (ToggleRoomItemController* tab : ListToggle()) {
    // RoomName holds the name unescaped, so it can be compared directly with the user name.
    if (tab->RoomName == userName) {
      tab->ClickCloseChat();
      return;
    }
  }
}

void UI_ChatHandlerExpand::NewChatClick() {
  if (ExceedLimitChatRoom()) {
    ShowLimitBox();
    return;
  }
  if (auto* popup = Panel<UI_FindUserPopup>()) popup->Show();
}

void UI_ChatHandlerExpand::BlockListClick() {
  if (auto* blockList = Panel<UI_FriendsList>()) blockList->ShowBlockList();
}

std::string UI_ChatHandlerExpand::CurrentActiveRoomId() {
  // The id is copied under the lock because Update can rewrite it.
  std::lock_guard lock(_expandChatQueue.mutex);
  return _expandChatQueue.activeRoomId;
}

std::vector<ToggleRoomItemController*> UI_ChatHandlerExpand::ListToggle() const {
  std::vector<ToggleRoomItemController*> tabs;
  if (!toggleParent) return tabs;
  // Children without a ToggleRoomItemController are skipped, so toggleParent may hold other
  // objects beside the tabs.
  for (int i = 0; i < toggleParent->childCount(); ++i)
    if (auto* tab = toggleParent->GetChild(i)->GetComponent<ToggleRoomItemController>()) tabs.push_back(tab);
  return tabs;
}

ToggleRoomItemController* UI_ChatHandlerExpand::TabOfChannel(const std::string& channelId) const {
  for (ToggleRoomItemController* tab : ListToggle())
    if (tab->DirectChatId == channelId) return tab;
  return nullptr;
}

void UI_ChatHandlerExpand::AddGlobalTab() {
  if (TabOfChannel(Constant::GlobalChatId) == nullptr)
    AddTab(Constant::GlobalChatZone, Constant::GlobalChatId, true);
}

ToggleRoomItemController* UI_ChatHandlerExpand::AddTab(const std::string& roomName, const std::string& roomId,
                                                       bool global) {
  if (!tabTemplate || !toggleParent) return nullptr;
  engine::GameObject* go = engine::Instantiate(tabTemplate.Get(), toggleParent.Get());
  go->SetName("Tab");
  go->SetActive(true);
  if (global) {
    go->SetAsFirstSibling();
  } else {
    // Places the tab just before the child that was last. With three children the new one makes
    // four, so it goes to index 2 and the former last moves to 3. max covers a container that was
    // empty, where 1 - 2 would be negative.
    go->SetSiblingIndex(std::max(0, toggleParent->childCount() - 2));
  }
  auto* tab = go->GetComponent<ToggleRoomItemController>();
  if (tab == nullptr) return nullptr;
  tab->InitContent(roomName, roomId);
  if (ui::Toggle* toggle = tab->Toggle()) {
    // The tabs are one group, so one is selected at a time.
    if (auto* group = toggleParent->GetComponent<ui::ToggleGroup>()) toggle->SetGroup(group);
    // The listener holds Refs, so an event that arrives after the window or the tab is destroyed
    // does nothing.
    engine::Ref<UI_ChatHandlerExpand> self(this);
    engine::Ref<ui::Toggle> ref(toggle);
    toggle->onValueChanged.AddListener([self, ref](bool) {
      if (self && ref) self->OnToggleValueChanged(ref.Get());
    });
  }
  return tab;
}

// Copies the child count and the selected room's id out of the scene each frame, so
// OnDirectChatReceived can filter without walking the tabs. A tab change reaches that filter at
// the next Update.
void UI_ChatHandlerExpand::Update() {
  if (!toggleParent) return;
  toggleCount_.value.store(toggleParent->childCount());
  for (ToggleRoomItemController* tab : ListToggle()) {
    if (tab->Toggle() != nullptr && tab->Toggle()->isOn()) {
      std::lock_guard lock(_expandChatQueue.mutex);
      _expandChatQueue.activeRoomId = tab->DirectChatId;
      return;
    }
  }
}

void UI_ChatHandlerExpand::LateUpdate() {
  // While the window is hidden the queue is left untouched.
  if (!content || !content->activeInHierarchy()) return;
  // The queue is taken whole and drawn after the lock is released, so building lines does not hold
  // up a message being received.
  std::deque<net::ChannelMessage> received = TakeReceived();
  for (const net::ChannelMessage& message : received) {
    lines.AddMessage(message);
    lines.ScrollToBottom();
  }
}

std::deque<net::ChannelMessage> UI_ChatHandlerExpand::TakeReceived() {
  std::lock_guard lock(_expandChatQueue.mutex);
  // Returns the messages and leaves an empty queue in one step under the lock, so none is drawn
  // twice or lost in between.
  return std::exchange(_expandChatQueue.items, {});
}

}  // namespace QV::Chat
