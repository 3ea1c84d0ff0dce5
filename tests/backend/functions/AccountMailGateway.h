#pragma once
// The fixture of the account, starter-pack, referral and mail function tests: a gateway on a
// scripted fake client with a signed-in session, the game-data holder, and a panel registry
// that can make the message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/UIHandler.h"
#include "scenes/Scenes.h"
#include "tests/backend/functions/ScriptedGatewayTest.h"

namespace account_mail_test {

using gateway_test::Outcome;

inline const char* kMalformed = R"({"status": tru)";

class AccountMailGateway : public gateway_test::ScriptedGatewayTest {
 protected:
  AccountMailGateway() {
    scenes::RegisterAll(engine());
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

  void Script(const std::string& id, Outcome outcome, const std::string& reply = "") {
    ScriptOutcome(id, outcome, reply, kMalformed);
  }

  // "title|text" of the box shown, or "" when none is.
  std::string Box() const { return ShownBox("|"); }

  // The text the gateway logs for the reply of `outcome`: the reply itself, "null", the
  // malformed text, or "" for the answers without a text.
  static std::string LoggedReply(Outcome outcome, const std::string& reply) {
    if (outcome == Outcome::Reply) return reply;
    if (outcome == Outcome::Null) return "null";
    if (outcome == Outcome::Malformed) return kMalformed;
    return "";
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

  UIHandler* registry = nullptr;
  GameDataManager* holder = nullptr;
  BackendConnection* gateway = nullptr;
};

}  // namespace account_mail_test
