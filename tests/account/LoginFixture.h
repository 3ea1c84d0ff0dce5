#pragma once
// The fixture of the sign-in panel tests: the panel as the home scene builds it, under a
// panel registry with the busy overlay and the message box, a gateway on a scripted client,
// a fake clock for the session expiry, and a hand-over that records where it led.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "account/Login.h"
#include "account/LoginHandOver.h"
#include "backend/BackendConnection.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Settings.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/panels/LoginPanelBuilder.h"
#include "tests/account/SessionCheckClient.h"
#include "tests/support/EngineTest.h"

namespace login_test {

// Where the sign-in panel handed the player over, in order: a stand-in for the screens a
// sign-in leads to, so the sign-in tests pin the decision, not the screens themselves.
class RecordingHandOver final : public LoginHandOver {
 public:
  void ShowHeroCreation() override { calls.push_back("SelectCharacter.Show"); }
  void ShowHeroCreationAtRaceChoice() override { calls.push_back("SelectCharacter.ClosePopupContent"); }
  void ShowHub() override { calls.push_back("LobbyMainMenu.Show"); }
  std::vector<std::string> calls;
};

// The dev server's dragon list of the fixture player (twelve dragons).
inline std::string FixtureDragons() {
  std::ifstream file(std::filesystem::path(QV_DEVSERVER_FIXTURES) / "get_user_dragons.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

struct Box {
  std::string title;
  std::string text;
  bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& box, std::ostream* out) {
  *out << "{\"" << box.title << "\", \"" << box.text << "\"}";
}

class LoginFixture : public testing_support::EngineTest {
 protected:
  static constexpr std::int64_t kNow = 1'800'000'000;

  LoginFixture() {
    scenes::RegisterAll(engine());
    savedFactory_ = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    canvas = engine::GameObject::Create("Canvas");
    auto* overlayObject = engine::GameObject::Create("Progressing", canvas);
    overlay = overlayObject->AddComponent<UI_Progressing>();
    overlay->content = engine::GameObject::Create("Content", overlayObject);
    overlay->content->SetActive(false);
    login = scenes::BuildLoginPanel(canvas);
    registry = canvas->AddComponent<UIHandler>();
    login->handOver = handOver;
    login->now = [this] { return clockNow; };
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    client->refreshedExpireTime = kNow + 3600;
    Step();
  }
  ~LoginFixture() override { BackendConnection::clientFactory() = savedFactory_; }

  testing_support::FakeClient& fake() { return client->fake; }
  // What the dragon fetch answers; without it the fetch fails, so a sign-in is not completed.
  void ReplyDragons(std::string reply = FixtureDragons()) {
    fake().ReplyTo("get_user_dragons", std::move(reply));
  }

  // The settings as the next start would read them from the file.
  engine::Settings SettingsOnDisk() const { return engine::Settings(dataDir() / "settings.json"); }

  // Runs frames until the sign-in that was started has ended.
  void FinishSignIn() {
    ASSERT_TRUE(RunUntil([&] { return !login->IsSignInRunning(); }, 5.0));
    Step();
  }

  bool OverlayShown() const { return overlay->content->activeSelf(); }
  bool PanelShown() const { return login->gameObject()->activeSelf(); }

  // The message box as it is shown now; empty when none is shown.
  Box ShownBox() const {
    MessageBox* box = registry->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return {};
    return {box->titleText ? box->titleText->text : "", box->messageText ? box->messageText->text : ""};
  }

  // A signed-in session of the gateway that expires at expireTime.
  net::SessionPtr SignedInSession(std::int64_t expireTime) {
    auto session = std::make_shared<net::Session>();
    session->AuthToken = "old-auth";
    session->RefreshToken = "old-refresh";
    session->UserId = "u-1";
    session->ExpireTime = expireTime;
    session->RefreshExpireTime = expireTime + 86400;
    gateway->Session = session;
    gateway->authToken = "old-auth";
    gateway->refreshToken = "old-refresh";
    return session;
  }

  std::shared_ptr<SessionCheckClient> client = std::make_shared<SessionCheckClient>();
  std::shared_ptr<RecordingHandOver> handOver = std::make_shared<RecordingHandOver>();
  std::int64_t clockNow = kNow;
  engine::GameObject* canvas = nullptr;
  UI_Progressing* overlay = nullptr;
  Login* login = nullptr;
  UIHandler* registry = nullptr;
  BackendConnection* gateway = nullptr;

 private:
  BackendConnection::ClientFactory savedFactory_;
};

}  // namespace login_test
