#pragma once
// A signed-in gateway on a scripted fake client, in a scene with the panel registry (for
// the message box) and the busy overlay, for the tests of the inventory, online-gift,
// find-user, campaign, arena and city operations.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace world_test {

// How the fake client answers the operation's one function.
enum class Outcome { Good, Empty, Null, Malformed, Refusal, Failure };

inline const char* kRefusalMessage = "Requested resource was not found.";
inline const char* kFailureMessage = "network unreachable";

class WorldGateway : public testing_support::EngineTest {
 public:
  WorldGateway() {
    savedFactory = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    scenes::RegisterAll(engine());
    engine().RegisterScene("WorldTest", [this](engine::Scene&) {
      auto* canvas = engine::GameObject::Create("Canvas");
      canvas->AddComponent<UIHandler>();
      auto* busy = engine::GameObject::Create("Progressing", canvas);
      overlay = busy->AddComponent<UI_Progressing>();
      auto* content = engine::GameObject::Create("Content", busy);
      content->SetActive(false);
      overlay->content = content;
    });
    engine().LoadScene("WorldTest");
    Step();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    session->Username = "Ash";
    gateway->Session = session;
  }
  ~WorldGateway() override { BackendConnection::clientFactory() = savedFactory; }

  void Script(const std::string& id, Outcome outcome, const std::string& goodReply) {
    switch (outcome) {
      case Outcome::Good:
        client->ReplyTo(id, goodReply);
        break;
      case Outcome::Empty:
        client->ReplyTo(id, "");
        break;
      case Outcome::Null:
        client->ReplyTo(id, "null");
        break;
      case Outcome::Malformed:
        client->ReplyTo(id, "{\"oops\":");
        break;
      case Outcome::Refusal:
        client->RefuseTo(id, kRefusalMessage, 404, 5);
        break;
      case Outcome::Failure:
        client->FailTo(id, kFailureMessage);
        break;
    }
  }

  template <class T>
  T Await(engine::Task<T> task) {
    task.Start();
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 2.0));
    return task.Result();
  }

  // The shown box as "Title / text"; "" when none is shown.
  std::string Box() const {
    MessageBox* box = UIHandler::Active() ? UIHandler::Instance()->messageBoxPanel() : nullptr;
    if (box == nullptr || !box->gameObject()->activeSelf()) return "";
    return box->titleText->text + " / " + box->messageText->text;
  }

  bool StdoutContains(const std::string& text) const {
    for (const auto& line : stdoutLines()) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::optional<std::string>> Payloads() const {
    std::vector<std::optional<std::string>> out;
    for (const auto& call : client->rpcCalls()) out.push_back(call.payload);
    return out;
  }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  BackendConnection* gateway = nullptr;
  UI_Progressing* overlay = nullptr;
};

}  // namespace world_test
