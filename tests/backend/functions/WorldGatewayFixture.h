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
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "scenes/Scenes.h"
#include "tests/backend/functions/ScriptedGatewayTest.h"

namespace world_test {

using gateway_test::kFailureMessage;
using gateway_test::kRefusalMessage;
using gateway_test::Outcome;

class WorldGateway : public gateway_test::ScriptedGatewayTest {
 public:
  WorldGateway() {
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

  void Script(const std::string& id, Outcome outcome, const std::string& goodReply) {
    ScriptOutcome(id, outcome, goodReply, "{\"oops\":");
  }

  // The shown box as "Title / text"; "" when none is shown.
  std::string Box() const { return ShownBox(" / "); }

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

  BackendConnection* gateway = nullptr;
  UI_Progressing* overlay = nullptr;
};

}  // namespace world_test
