#pragma once
// UI_ChatHandlerExpand: the expanded chat window, one tab per room: the global room and
// direct rooms with one other player each. The selected tab's room fills the lines (history
// page by page, live messages); sends go to it, with the 10-s wait on the global room only
// (a direct send restarts that wait too).
//
// A direct room is always joined with the other player's known user id (from the clicked
// line, the find-user row or the request), and a room already in a tab is selected rather
// than opened twice. More than 6 children in the tab container refuse new rooms, requests
// from other players included.
#include <any>
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "account/chat/ChatLineList.h"
#include "account/chat/ChatSendWait.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Task.h"
#include "platform/net/Types.h"

struct UserInfo;

namespace ui {
class InputField;
class Toggle;
}  // namespace ui

namespace QV::Chat {

class ToggleRoomItemController;

class UI_ChatHandlerExpand : public UIBase {
 public:
  static constexpr const char* kSendTimeKey = "TimeDelayChat_Expand";
  static constexpr int kMaxChildren = 6;
  static constexpr const char* kLimitText =
      "You already have 6 conversation windows, please quit one to open new window";

  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::GameObject> tabTemplate;  // carries a ToggleRoomItemController and its toggle
  engine::Ref<engine::GameObject> toggleParent;
  ChatLineList lines;  // chatParent, the line template, chatExpand and the two colours
  engine::Ref<ui::InputField> expandChatField;
  ChatSendWait sendWait{kSendTimeKey};

  void Show() override;
  // An empty text: Show, then the global room's tab (the one there, or a new one first),
  // selected. Anything else: Show only.
  void ShowWith(const std::any& argument) override;
  void Hide() override;
  void Back() override;  // not implemented: throws
  void Next() override;  // not implemented: throws

  engine::Task<void> LoadChatHistory(std::string roomId);
  void DeleteChatAll();
  void DeleteToggleAll();
  void SendChatExpand(ui::InputField* field);
  void ShowDelayText(int elapsedSeconds);
  void OnValuedChanged();
  void DeleteText(ui::InputField* field);
  // A private chat from the user popup, with the clicked line's user.
  void ShowExpandChat(const std::string& userId, const std::string& userName);
  // A private chat with a find-user result.
  void FindUserCompleted(const UserInfo& userInfo);
  // A direct room another player opened (the gateway joined it already).
  void OnRequestChatNotify(const net::Channel& channel);
  void OnDirectChatReceived(const net::ChannelMessage& message);
  void OnToggleValueChanged(ui::Toggle* toggle);
  // Closes the tab of that player, when there is one.
  void BlockUser(const std::string& userName);
  void NewChatClick();
  void BlockListClick();

  bool ExceedLimitChatRoom() const;
  int ToggleCount() const { return toggleCount_.value.load(); }
  std::string CurrentActiveRoomId();
  std::vector<ToggleRoomItemController*> ListToggle() const;
  std::deque<net::ChannelMessage> TakeReceived();

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  ToggleRoomItemController* AddTab(const std::string& roomName, const std::string& roomId, bool global);
  ToggleRoomItemController* TabOfChannel(const std::string& channelId) const;
  void AddGlobalTab();
  engine::Task<void> OpenDirectRoom(std::string userId, std::string userName);
  void ShowLimitBox();

  struct Queue {
    std::mutex mutex;
    std::deque<net::ChannelMessage> items;
    std::string activeRoomId;  // CurrentActiveRoomId, read with the queue
    Queue() = default;
    Queue(const Queue&) {}
  };
  struct Count {
    std::atomic<int> value{0};
    Count() = default;
    Count(const Count&) {}
  };
  Queue _expandChatQueue;
  Count toggleCount_;
  std::optional<std::string> _expandChatCursor;
};

}  // namespace QV::Chat
