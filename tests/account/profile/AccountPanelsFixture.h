/*
 * Builds a working settings popup over a fake client, so that a test can press the panels' real
 * buttons and look at what was sent and what was left behind. The constructor does the whole
 * setup: it swaps the client factory, creates the holder, gateway, overlay and popup, and finds
 * the three panels. A derived test then scripts a reply on the shared client, fills a panel,
 * presses its button and runs the engine until the panel is idle. The destructor undoes the two
 * process-wide changes, the popups seam and the client factory.
 */
#pragma once
// The fixture of the account panel tests: the settings popup made by the panel registry from
// its real template (so its three account panels are the ones a player opens), a scripted
// backend, the busy overlay and the message box, and a check that no secret reached either
// log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountPopupsInstalled.h"
#include "account/profile/ChangePassword.h"
#include "account/profile/UpdateProfile.h"
#include "account/profile/VerifyEmail.h"
#include "account/settings/UI_Setting_Popup.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace account_panels_test {

// Joins the lines with commas inside the message array: {"A","B"} with true gives
// {"message":["A","B"],"status":true}, and no lines give an empty array. The lines are inserted
// without escaping, so a quote or backslash in one would break the JSON.
inline std::string Envelope(bool status, const std::vector<std::string>& lines) {
  std::string text = R"({"message":[)";
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? ",\"" : "\"") + lines[i] + "\"";
  return text + R"(],"status":)" + (status ? "true" : "false") + "}";
}

// Only the guest flag and the status vary; the e-mail matches the address the constructor puts in
// the holder.
inline std::string UserInfo(bool guest, const std::string& status) {
  return std::string(R"({"is_guest":)") + (guest ? "true" : "false") + R"(,"status":")" + status +
         R"(","username":"rider","email":"rider@example.com","referral":"R1","id":"u-1"})";
}

class AccountPanelsFixture : public testing_support::EngineTest {
 protected:
  AccountPanelsFixture() {
    scenes::RegisterAll(engine());
    savedFactory_ = BackendConnection::clientFactory();
    // The factory hands out the same shared client each time, so a reply scripted later in a test
    // still reaches the gateway. It is replaced before the gateway component is created. The
    // lambda captures this, which is why the destructor has to put the saved factory back.
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    auto* canvas = engine::GameObject::Create("Canvas");
    auto* overlayObject = engine::GameObject::Create("Progressing", canvas);
    overlayObject->AddComponent<ui::RectTransform>();
    overlay = overlayObject->AddComponent<UI_Progressing>();
    overlay->content = engine::GameObject::Create("Content", overlayObject);
    // Busy() reads this object's active flag, so it starts switched off.
    overlay->content->SetActive(false);
    canvas->AddComponent<UIHandler>();
    AccountPopupsInstalled::Install();
    // Scripted before the first steps, so the answer is in place when the user info is asked for.
    client->ReplyTo("get_user_info", UserInfo(true, "NOT_VERIFIED"));
    Step();
    Step();
    // The session and the account values are set by hand, with no login, and before the settings
    // are shown, so the popup is drawn for a guest.
    gateway->Session = std::make_shared<net::Session>();
    holder->email = "rider@example.com";
    holder->is_guest = true;
    UIHandler::Instance()->ShowSetting(1);
    popup = UIHandler::Instance()->gameObject()->GetComponentInChildren<UI_Setting_Popup>();
    RunFor(0.1);
    updateProfile = popup->m_updateProfilePanel->GetComponent<UpdateProfile>();
    changePassword = popup->m_changePassPanel->GetComponent<ChangePassword>();
    verifyEmail = popup->m_verifyMailPanel->GetComponent<VerifyEmail>();
  }
  ~AccountPanelsFixture() override {
    // Both settings outlive the fixture, so they are reset here before its members are destroyed.
    AccountPopupsSeam::Install(nullptr);
    BackendConnection::clientFactory() = savedFactory_;
  }

  static void Type(const engine::Ref<ui::InputField>& input, const std::string& text) { input->SetText(text); }

  // The message box as shown now: "title / text", or "" when none is.
  std::string Box() const {
    const MessageBox* box = UIHandler::Instance()->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + " / " + box->messageText->text;
  }
  void CloseBox() { UIHandler::Instance()->HideMessageBox(); }
  bool Busy() const { return overlay->content->activeSelf(); }

  // Keeps the order of sending, so element 0 is the first request with that id; the calls are
  // returned as copies.
  std::vector<testing_support::FakeClient::RpcCall> CallsTo(const std::string& id) const {
    std::vector<testing_support::FakeClient::RpcCall> found;
    for (const auto& call : client->rpcCalls())
      if (call.id == id) found.push_back(call);
    return found;
  }

  ::testing::AssertionResult NotLogged(const std::string& text) const {
    // The search is for an exact substring, case included, so a text sent in another case needs a
    // check of its own.
    for (const auto& line : logLines()) {
      if (line.text.find(text) != std::string::npos) return ::testing::AssertionFailure() << "logged: " << line.text;
    }
    for (const auto& line : stdoutLines()) {
      if (line.find(text) != std::string::npos) return ::testing::AssertionFailure() << "printed: " << line;
    }
    return ::testing::AssertionSuccess();
  }

  // Initialised before the constructor body runs, which lets the factory lambda return it from the
  // start.
  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  GameDataManager* holder = nullptr;
  BackendConnection* gateway = nullptr;
  UI_Progressing* overlay = nullptr;
  UI_Setting_Popup* popup = nullptr;
  UpdateProfile* updateProfile = nullptr;
  ChangePassword* changePassword = nullptr;
  VerifyEmail* verifyEmail = nullptr;

 private:
  BackendConnection::ClientFactory savedFactory_;
};

}  // namespace account_panels_test
