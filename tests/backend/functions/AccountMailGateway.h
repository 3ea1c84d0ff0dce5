#pragma once
// The fixture of the account, starter-pack, referral and mail function tests: a gateway on a
// scripted fake client with a signed-in session, the game-data holder, and a panel registry
// that can make the message box.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace account_mail_test {

// How the fake backend answers the one call of a case.
enum class Outcome {
  Reply,        // the case's reply text
  Empty,        // ""
  Null,         // "null"
  Malformed,    // text that is no JSON
  NoPayload,    // a reply record without a payload
  Refused,      // the backend refuses (an API error)
  Unreachable,  // a network error
};

inline const char* kMalformed = R"({"status": tru)";

class AccountMailGateway : public testing_support::EngineTest {
 protected:
  AccountMailGateway() {
    scenes::RegisterAll(engine());
    savedFactory = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    auto* canvas = engine::GameObject::Create("Canvas");
    registry = canvas->AddComponent<UIHandler>();
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    Step();
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    session->Username = "rider";
    session->AuthToken = "secret-auth";
    session->RefreshToken = "secret-refresh";
    session->ExpireTime = 2000000000;
    gateway->Session = session;
  }
  ~AccountMailGateway() override { BackendConnection::clientFactory() = savedFactory; }

  void Script(const std::string& id, Outcome outcome, const std::string& reply = "") {
    switch (outcome) {
      case Outcome::Reply:
        client->ReplyTo(id, reply);
        break;
      case Outcome::Empty:
        client->ReplyTo(id, "");
        break;
      case Outcome::Null:
        client->ReplyTo(id, "null");
        break;
      case Outcome::Malformed:
        client->ReplyTo(id, kMalformed);
        break;
      case Outcome::NoPayload:
        client->ReplyWithoutPayload(id);
        break;
      case Outcome::Refused:
        client->RefuseTo(id, "Requested resource was not found.", 404, 5);
        break;
      case Outcome::Unreachable:
        client->FailTo(id, "network unreachable");
        break;
    }
  }

  template <class T>
  T Await(engine::Task<T> task) {
    task.Start();
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 2.0));
    return task.Result();
  }
  void Await(engine::Task<void> task) {
    task.Start();
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, 2.0));
    task.Result();
  }

  // "title|text" of the box shown, or "" when none is.
  std::string Box() const {
    MessageBox* box = registry->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + "|" + box->messageText->text;
  }

  std::vector<std::string> LogTexts() const {
    std::vector<std::string> out;
    for (const auto& line : logLines()) out.push_back(line.text);
    return out;
  }
  // Whether `lines` appear in the log in this order (other lines may stand between).
  bool LogHasInOrder(const std::vector<std::string>& lines) const {
    std::size_t next = 0;
    for (const auto& text : LogTexts()) {
      if (next < lines.size() && text == lines[next]) ++next;
    }
    return next == lines.size();
  }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  UIHandler* registry = nullptr;
  GameDataManager* holder = nullptr;
  BackendConnection* gateway = nullptr;
};

}  // namespace account_mail_test
