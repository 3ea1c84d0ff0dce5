#pragma once
// UI_ChatHandlerSmall: the small chat panel with the global room "General": the live lines,
// the room's history page by page as the player scrolls up, the input sent at most once every
// 10 s, the user popup of a line and the switch to the expanded window.
//
// The gateway hands it the global room's messages (on the main thread, through its dispatch)
// while its chat is shown; they wait in a locked queue and become lines after every frame.
#include <atomic>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "account/chat/ChatLineList.h"
#include "account/chat/ChatSendWait.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Task.h"
#include "platform/net/Types.h"

namespace ui {
class InputField;
}

namespace QV::Chat {

class ChatItemController;

class UI_ChatHandlerSmall : public UIBase {
 public:
  static constexpr const char* kSendTimeKey = "TimeDelayChat_Small";
  static constexpr int kHistoryPage = 30;

  engine::Ref<engine::GameObject> chatSmallObject;
  ChatLineList lines;  // chatParentGlobal, the line template, chatSmall and the two colours
  engine::Ref<engine::GameObject> redNotice;
  ChatSendWait sendWait{kSendTimeKey};

  void Show() override;
  void Hide() override;
  void Back() override {}
  void Next() override {}

  // The next history page of the global room (the first one after Show).
  engine::Task<void> LoadChatHistory(std::string roomId);
  // The scroll event: at the top (0.99 or more), the next older page.
  void OnValuedChanged();
  void SendChatGlobal(ui::InputField* field);
  void ShowDelayText(int elapsedSeconds);
  void DeleteText(ui::InputField* field);
  void DeleteChatAll();
  void OnChatItemClick(ChatItemController& line);
  void BlockUser(const std::string& userId, const std::string& userName);
  void ExpandChatPopup(const std::string& text);

  // Whether chatSmallObject is shown, as of the last frame.
  bool Active() const { return active_.value.load(); }
  void OnGeneralChatReceived(const net::ChannelMessage& message);
  // The messages received and not yet shown, oldest first.
  std::deque<net::ChannelMessage> TakeReceived();

  const std::optional<std::string>& generalCursor() const { return _generalCursor; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  engine::Task<void> OpenGlobalRoom();

  struct Queue {
    std::mutex mutex;
    std::deque<net::ChannelMessage> items;
    Queue() = default;
    Queue(const Queue&) {}  // a copied panel starts with an empty queue
  };
  Queue _globalChatQueue;
  struct Flag {
    std::atomic<bool> value{false};
    Flag() = default;
    Flag(const Flag&) {}
  };
  Flag active_;
  std::optional<std::string> _generalCursor;  // none: no older page (or not set up yet)
};

}  // namespace QV::Chat
