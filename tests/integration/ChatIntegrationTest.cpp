// Two players against one dev server: the app's chat panels signed in as Ash, and a second
// client (Birch) on its own socket. They chat in the global room and in a direct room that
// Birch opens; a request from a player Ash has blocked on the server opens nothing.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "account/chat/ChatInboxInScene.h"
#include "account/chat/ChatItemController.h"
#include "account/chat/GlobalMessage.h"
#include "account/chat/ToggleRoomItemController.h"
#include "account/chat/UI_ChatHandlerExpand.h"
#include "account/chat/UI_ChatHandlerSmall.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/Scenes.h"
#include "scenes/panels/ChatBuilder.h"
#include "tests/support/DevServerGateway.h"
#include "tests/support/SavedValue.h"

namespace {

using QV::Chat::UI_ChatHandlerExpand;
using QV::Chat::UI_ChatHandlerSmall;

constexpr const char* kServerKey = "chat-key";

devserver::DevServer::Options ServerOptions() {
  devserver::DevServer::Options options;
  options.serverKey = kServerKey;
  return options;
}

// A second player on a client and socket of its own, keeping what its socket receives.
struct OtherPlayer {
  std::shared_ptr<net::HttpClient> client;
  std::shared_ptr<net::Socket> socket;
  net::SessionPtr session;
  std::mutex mutex;
  std::vector<std::string> received;  // message texts, in arrival order

  std::vector<std::string> Received() {
    std::lock_guard lock(mutex);
    return received;
  }
};

class ChatIntegration : public testing_support::DevServerGateway {
 protected:
  ChatIntegration() : DevServerGateway(ServerOptions()) {
    QV::Chat::ChatInboxInScene::Install();
    scenes::RegisterAll(engine());
    engine().RegisterScene("ChatIntegration", [](engine::Scene&) {
      auto* canvas = engine::GameObject::Create("Canvas");
      scenes::BuildChat(canvas, nullptr);
      canvas->AddComponent<UIHandler>();
    });
    engine().LoadScene("ChatIntegration");
    Step();
    CreateGateway();
    SignInAs("1000000000000001", "Ash");
    GameDataManager::Instance()->id = gateway->Session->UserId;
    GameDataManager::Instance()->username = "Ash";
    small = Panel<UI_ChatHandlerSmall>();
    expanded = Panel<UI_ChatHandlerExpand>();
  }
  // The other players' sockets close while the engine still runs their completions.
  void TearDown() override {
    for (auto& other : others) {
      if (other->socket && other->socket->IsConnected()) {
        auto close = other->socket->CloseAsync();
        Finish(close);
      }
    }
    DevServerGateway::TearDown();
  }

  OtherPlayer& Connect(const std::string& deviceId, const std::string& name) {
    auto other = std::make_unique<OtherPlayer>();
    other->client = std::make_shared<net::HttpClient>("http", "127.0.0.1", server->port(), kServerKey);
    auto signIn = other->client->AuthenticateDeviceAsync(deviceId, name, true);
    EXPECT_TRUE(Finish(signIn));
    other->session = signIn.Result();
    other->socket = other->client->NewSocket();
    OtherPlayer* raw = other.get();
    other->socket->ReceivedChannelMessage.Add([raw](const net::ChannelMessage& message) {
      std::lock_guard lock(raw->mutex);
      raw->received.push_back(QV::Chat::MessageTextOf(message.Content));
    });
    auto connect = other->socket->ConnectAsync(other->session, true, 30, "en");
    EXPECT_TRUE(Finish(connect));
    others.push_back(std::move(other));
    return *raw;
  }

  template <class T>
  T Await(engine::Task<T> task) {
    EXPECT_TRUE(Finish(task));
    return task.Result();
  }

  static bool HasLine(const QV::Chat::ChatLineList& lines, const std::string& ending) {
    engine::GameObject* parent = lines.parent.Get();
    for (int i = 0; i < parent->childCount(); ++i) {
      const std::string text =
          parent->GetChild(i)->GetComponent<QV::Chat::ChatItemController>()->textChat->PlainText();
      if (text.ends_with(ending)) return true;
    }
    return false;
  }

  QV::Chat::ToggleRoomItemController* TabNamed(const std::string& name) const {
    for (auto* tab : expanded->ListToggle())
      if (tab->RoomName == name) return tab;
    return nullptr;
  }

  testing_support::SavedValue<std::string> globalChatId{Constant::GlobalChatId};
  std::vector<std::unique_ptr<OtherPlayer>> others;
  UI_ChatHandlerSmall* small = nullptr;
  UI_ChatHandlerExpand* expanded = nullptr;
};

TEST_F(ChatIntegration, TwoPlayersChatInTheGlobalAndADirectRoomAndABlockedRequestIsIgnored) {
  OtherPlayer& birch = Connect("2000000000000002", "Birch");
  const net::Channel general =
      Await(birch.socket->JoinChatAsync("General", net::ChannelType::Room, true, false));
  Await(birch.socket->WriteChatMessageAsync(general.Id, R"({"message":"before Ash came"})"));

  // Ash opens the chat: the socket connects, the global room is joined, its history shows.
  small->Show();
  ASSERT_TRUE(PumpUntil([&] { return HasLine(small->lines, "Birch: before Ash came"); }));
  EXPECT_EQ(Constant::GlobalChatId, general.Id);
  Step();  // the panel's shown flag, which routes the global room to it

  Await(birch.socket->WriteChatMessageAsync(general.Id, R"({"message":"<b>hello</b> Ash"})"));
  ASSERT_TRUE(PumpUntil([&] { return HasLine(small->lines, "Birch: <b>hello</b> Ash"); }));

  auto* input = small->chatSmallObject->Find("ChatInput")->GetComponent<ui::InputField>();
  input->SetText("hi Birch");
  small->SendChatGlobal(input);
  ASSERT_TRUE(PumpUntil([&] {
    const auto got = birch.Received();
    return !got.empty() && got.back() == "hi Birch";
  }));

  // Birch opens a direct room: Ash's window gets its tab.
  small->ExpandChatPopup("");
  const net::Channel direct = Await(
      birch.socket->JoinChatAsync(gateway->Session->UserId, net::ChannelType::DirectMessage, true, false));
  ASSERT_TRUE(PumpUntil([&] { return TabNamed("Birch") != nullptr; }));
  QV::Chat::ToggleRoomItemController* tab = TabNamed("Birch");
  EXPECT_EQ(tab->DirectChatId, direct.Id);
  tab->Toggle()->SetIsOn(true);
  Step();
  Await(birch.socket->WriteChatMessageAsync(direct.Id, R"({"message":"just us"})"));
  ASSERT_TRUE(PumpUntil([&] { return HasLine(expanded->lines, "Birch: just us"); }));
  expanded->expandChatField->SetText("yes");
  expanded->SendChatExpand(expanded->expandChatField.Get());
  ASSERT_TRUE(PumpUntil([&] {
    const auto got = birch.Received();
    return !got.empty() && got.back() == "yes";
  }));

  // Cedar is on Ash's block list on the server: the request opens nothing.
  OtherPlayer& cedar = Connect("3000000000000003", "Cedar");
  net::HttpClient ashOnTheSide("http", "127.0.0.1", server->port(), kServerKey);
  auto block = ashOnTheSide.BlockFriendsAsync(gateway->Session, {cedar.session->UserId}, {"Cedar"});
  ASSERT_TRUE(Finish(block));
  Await(cedar.socket->JoinChatAsync(gateway->Session->UserId, net::ChannelType::DirectMessage, true, false));
  ASSERT_TRUE(PumpUntil([&] { return LogContains("Chat request from a blocked player ignored"); }));
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(TabNamed("Cedar"), nullptr);
  EXPECT_EQ(expanded->ListToggle().size(), 2u);
}

}  // namespace
