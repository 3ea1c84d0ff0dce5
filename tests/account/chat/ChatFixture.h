/*
 * Builds the chat panels in a scene of their own and gives tests the handles to drive them and
 * read them back. The constructor swaps the gateway's client factory for one that returns the
 * shared fake, and only then builds the panels and the gateway. Tests script or inspect that fake,
 * open a panel, let virtual time run and compare the visible lines, tabs and recorded calls. The
 * destructor puts the factory back.
 */
#pragma once
// ChatFixture: the chat's panels as the "Game" scene builds them (scenes::BuildChat), over a
// gateway on a scripted fake client and socket, signed in as "u-1" / "Ash", with the device
// clock fixed at kNow and the global room joined as "2.General".
#include <memory>
#include <string>
#include <vector>

#include "account/chat/ChatInboxInScene.h"
#include "account/chat/ChatItemController.h"
#include "account/chat/ToggleRoomItemController.h"
#include "account/chat/UI_AdditionalPopup.h"
#include "account/chat/UI_ChatHandlerExpand.h"
#include "account/chat/UI_ChatHandlerSmall.h"
#include "account/chat/UI_FindUserPopup.h"
#include "account/chat/UI_FriendsList.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/Constant.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/panels/ChatBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"
#include "tests/support/SavedValue.h"

namespace chat_test {

inline constexpr engine::LocalDateTime kNow{2026, 12, 29, 15, 30, 0};

class ChatFixture : public testing_support::EngineTest {
 protected:
  ChatFixture() {
    savedFactory = BackendConnection::clientFactory();
    // The factory captures this and ignores its arguments, so it has to be in place before the
    // gateway is added and gone before the fixture is.
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    QV::Chat::ChatInboxInScene::Install();
    scenes::RegisterAll(engine());
    engine().RegisterScene("ChatTest", [](engine::Scene&) {
      auto* canvas = engine::GameObject::Create("Canvas");
      scenes::BuildChat(canvas, nullptr);
      canvas->AddComponent<UIHandler>();
    });
    engine().LoadScene("ChatTest");
    Step();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
    // The session is set directly on the gateway, so no sign-in request goes out. The same id goes
    // to GameDataManager below.
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    session->Username = "Ash";
    gateway->Session = session;
    GameDataManager::Instance()->id = "u-1";
    GameDataManager::Instance()->username = "Ash";
    small = Panel<QV::Chat::UI_ChatHandlerSmall>();
    expanded = Panel<QV::Chat::UI_ChatHandlerExpand>();
    // Both panels read the member now, which RunFor does not move; a test changes the device clock
    // by assigning it.
    small->sendWait.localNow = [this] { return now; };
    expanded->sendWait.localNow = [this] { return now; };
  }
  ~ChatFixture() override { BackendConnection::clientFactory() = savedFactory; }

  // The small panel shown, its room joined and its first history page in.
  void OpenSmallChat() {
    small->Show();
    // Replies come in as engine time runs, so the lines cannot be read straight after Show.
    RunFor(0.2);
  }

  static net::ChannelMessage Message(std::string sender, std::string name, std::string text,
                                     std::string channel = "2.General", std::string room = "General") {
    net::ChannelMessage m;
    m.ChannelId = std::move(channel);
    m.RoomName = std::move(room);
    m.SenderId = std::move(sender);
    m.Username = std::move(name);
    // The text is pasted into the JSON unescaped: one gives {"message":"one"}, and a quote in it
    // must arrive already written as \".
    m.Content = R"({"message":")" + text + R"("})";
    m.CreateTime = 1'800'000'000;
    return m;
  }

  // What the player reads on each line of a line list, top to bottom, without the time.
  static std::vector<std::string> Lines(const QV::Chat::ChatLineList& list) {
    std::vector<std::string> out;
    engine::GameObject* parent = list.parent.Get();
    for (int i = 0; i < parent->childCount(); ++i) {
      // A destroyed line can still be among the children, so it is skipped rather than read.
      if (parent->GetChild(i)->IsDestroyed()) continue;
      std::string text =
          parent->GetChild(i)->GetComponent<QV::Chat::ChatItemController>()->textChat->PlainText();
      // [x]Cedar: one becomes Cedar: one. Without a closing bracket find gives npos, npos + 1
      // wraps to 0, and the whole text stays.
      if (text.starts_with("[")) text = text.substr(text.find(']') + 1);  // the time depends on the zone
      out.push_back(text);
    }
    return out;
  }

  std::vector<std::string> TabNames() const {
    std::vector<std::string> out;
    for (auto* tab : expanded->ListToggle()) out.push_back(tab->RoomName);
    return out;
  }

  int Calls(const std::string& name) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise; the count runs from the fixture's start.
    for (const std::string& call : client->calls()) n += call == name;
    return n;
  }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  BackendConnection* gateway = nullptr;
  QV::Chat::UI_ChatHandlerSmall* small = nullptr;
  QV::Chat::UI_ChatHandlerExpand* expanded = nullptr;
  engine::LocalDateTime now = kNow;
  // Opening the chat writes the joined room's id to this static, which outlives a single test.
  testing_support::SavedValue<std::string> globalChatId{Constant::GlobalChatId};
};

}  // namespace chat_test
