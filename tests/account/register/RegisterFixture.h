#pragma once
// The fixture of the registration and password-reset tests: the sign-in panel as the home
// scene builds it (LoginFixture), with its registration and reset contents, the game-data
// holder the gateway keeps the server's envelopes in, and a check that no secret reached
// either log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/register/Register.h"
#include "account/register/ResetPass.h"
#include "backend/state/GameDataManager.h"
#include "platform/ui/InputField.h"
#include "tests/account/LoginFixture.h"

namespace login_test {

// The account functions' status envelope.
inline std::string Envelope(bool status, const std::vector<std::string>& lines) {
  std::string text = R"({"message":[)";
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? ",\"" : "\"") + lines[i] + "\"";
  return text + R"(],"status":)" + (status ? "true" : "false") + "}";
}

// The list box's text for the server's lines.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class RegisterFixture : public LoginFixture {
 protected:
  RegisterFixture() {
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    form = login->m_registerContent->GetComponent<Register>();
    reset = login->GetComponent<ResetPass>();
    Step();
  }

  static void Type(const engine::Ref<ui::InputField>& input, const std::string& text) { input->SetText(text); }

  // Whether text appears in no line of either log.
  ::testing::AssertionResult NotLogged(const std::string& text) const {
    for (const auto& line : logLines()) {
      if (line.text.find(text) != std::string::npos) return ::testing::AssertionFailure() << "logged: " << line.text;
    }
    for (const auto& line : stdoutLines()) {
      if (line.find(text) != std::string::npos) return ::testing::AssertionFailure() << "printed: " << line;
    }
    return ::testing::AssertionSuccess();
  }

  // The calls of one server function, in order.
  std::vector<testing_support::FakeClient::RpcCall> CallsTo(const std::string& id) {
    std::vector<testing_support::FakeClient::RpcCall> found;
    for (const auto& call : fake().rpcCalls())
      if (call.id == id) found.push_back(call);
    return found;
  }

  GameDataManager* holder = nullptr;
  Register* form = nullptr;
  ResetPass* reset = nullptr;
};

}  // namespace login_test
