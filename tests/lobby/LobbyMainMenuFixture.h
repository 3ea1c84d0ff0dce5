#pragma once
// The hub's tests: the "Game" canvas with the busy overlay, the top bar, the online-gift page
// and the hub built by their builders, the gateway on a scripted fake client with a signed-in
// session, and replies for every call of the sync chain.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/GameDataManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/LobbyScreensInScene.h"
#include "lobby/MainMenuManager.h"
#include "lobby/PurchaseScreensInScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "scenes/panels/HubBuilder.h"
#include "scenes/panels/HudBuilder.h"
#include "scenes/panels/OnlineGiftBuilder.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"
#include "tests/support/RigFixtures.h"
#include "tests/support/SavedValue.h"

namespace hub_test {

inline const char* kUserInfo =
    R"({"draw":7,"vyre":12,"arena_ticket":3,"is_guest":true,"status":"ACTIVE","user_type":"NORMAL",)"
    R"("username":"rider","email":"","referral":"R1","id":"u-1","redeem_referral_code":"",)"
    R"("isLinkApple":false,"isLinkGoogle":false})";
inline const char* kNoGifts = "[]";

// A hero reply of the given race (its wire name, "Elf", "Orc"), level and stamina.
inline std::string HeroReply(const std::string& heroType, int level, int stamina) {
  return R"({"hero_name":"Vael","level":)" + std::to_string(level) + R"(,"hero_type":")" + heroType +
         R"(","hero_basic_bonus_stat":{"att":{"value":14.0},"def":{"value":9.5},"hp":{"value":220.0}},)"
         R"("abilities":[{"description":"Shadow Veil"}],"exp":340,"target_exp":800,"achieved_exp":100,)"
         R"("stamina":)" +
         std::to_string(stamina) + "}";
}

// kUserInfo with one value replaced (values written with their quotes).
inline std::string UserInfoWith(const std::string& from, const std::string& to) {
  std::string text = kUserInfo;
  text.replace(text.find(from), from.size(), to);
  return text;
}

class HubTest : public testing_support::EngineTest {
 protected:
  HubTest() {
    LobbyMainMenu::countTimeNs = 0;
    LobbyMainMenu::countTime = 0.0f;
    LobbyMainMenu::m_showTime = 1;  // the first-redraw offer has been made; tests that need it reset it
    engine::Screen::SetResolution(1920, 1080);
    scenes::RegisterAll(engine());
    savedFactory = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    holder = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    BuildOverlay(canvas);
    scenes::BuildHud(canvas);
    scenes::BuildOnlineGiftPage(canvas);
    hubObject = scenes::BuildHub(canvas);
    hub = hubObject->GetComponent<LobbyMainMenu>();
    registry = canvas->AddComponent<UIHandler>();
    // As the home scene does: the gift page and the purchase manager reach the hub through these.
    LobbyScreensInScene::Install();
    PurchaseScreensInScene::Install();
    engine::GameObject::Create("MainMenuManager")->AddComponent<MainMenuManager>();
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    ScriptChain();
    Step();
    socket = client->socket();  // the one the gateway made on its first frame
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    session->Username = "rider";
    session->AuthToken = "secret-auth";
    session->ExpireTime = 2000000000;
    gateway->Session = session;
  }
  ~HubTest() override { BackendConnection::clientFactory() = savedFactory; }

  void BuildOverlay(engine::GameObject* canvas) {
    auto* panel = engine::GameObject::Create("Progressing", canvas);
    panel->AddComponent<ui::RectTransform>();
    overlay = panel->AddComponent<UI_Progressing>();
    auto* content = engine::GameObject::Create("Content", panel);
    overlay->content = content;
    content->SetActive(false);
  }

  // Answers for every call the chain and the redraw make; a test replaces one with Reply,
  // Fail or Refuse, which take effect from the next call on.
  void ScriptChain() {
    Reply("get_user_info", kUserInfo);
    Reply("get_user_heros", "null");
    Reply("get_user_skills", "[]");
    Reply("get_user_dragons", "[]");
    Reply("get_announcements_of_user", "[]");
    Reply("get_starter_package_info", R"({"status":"success","messsage":"","data":{"bought":false}})");
    Reply("get_user_online_gifts", kNoGifts);
    Reply("get_user_referral", R"({"discount":{"claimed":0,"claimable":0},"invited_user":[]})");
  }
  void Reply(const std::string& id, std::string payload) {
    script_[id] = [id, payload](testing_support::FakeClient& c) { c.ReplyTo(id, payload); };
    Rescript();
  }
  void Fail(const std::string& id) {
    script_[id] = [id](testing_support::FakeClient& c) { c.FailTo(id); };
    Rescript();
  }
  void Refuse(const std::string& id, const std::string& message) {
    script_[id] = [id, message](testing_support::FakeClient& c) { c.RefuseTo(id, message); };
    Rescript();
  }
  // A fresh fake client with the current script, so that a replaced answer is the one used;
  // what the earlier clients were asked stays counted.
  void Rescript() {
    auto fresh = std::make_shared<testing_support::FakeClient>();
    for (const auto& [id, how] : script_) how(*fresh);
    fresh->notifications = client->notifications;
    for (const auto& call : client->rpcCalls()) pastRpcIds_.push_back(call.id);
    for (const auto& call : client->calls()) pastCalls_.push_back(call);
    client = fresh;
    if (gateway != nullptr) gateway->Client = fresh;
  }

  // A hero rig for every race, so that a fetched hero gets its race's figure and avatar
  // ("ElfAvatar", "OrcAvatar", ...).
  void AddHeroRigs() {
    SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
    for (HeroRace race : {HeroRace::Human, HeroRace::Elf, HeroRace::DarkElf, HeroRace::Orc}) {
      rigs->m_listCharacter.emplace_back(testing_support::MakeHeroRig(race, rigs->gameObject()));
    }
  }

  // Shows the hub and lets the chain its Show starts end.
  void ShowAndSettle() {
    const int before = CallsOf("get_user_online_gifts");
    hub->Show();
    ASSERT_TRUE(RunUntil([&] { return CallsOf("get_user_online_gifts") > before; }, 5.0));
    Settle();
  }

  // Runs the chain to its end.
  void Sync() {
    engine::Task<void> chain = hub->SyncData();
    chain.Start();
    ASSERT_TRUE(RunUntil([&] { return chain.IsDone(); }, 5.0));
    chain.Result();
    Settle();
  }
  // Lets the calls started without waiting (offer status, gifts, referral) end.
  void Settle() { RunFor(0.2); }

  bool OverlayShown() const { return overlay->content->activeSelf(); }
  std::vector<std::string> RpcIds() const {
    std::vector<std::string> ids = pastRpcIds_;
    for (const auto& call : client->rpcCalls()) ids.push_back(call.id);
    return ids;
  }
  int CallsOf(const std::string& id) const {
    const std::vector<std::string> ids = RpcIds();
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }
  // Every call of every client so far ("Rpc get_user_info", "ListNotifications", ...).
  bool Called(const std::string& name) const {
    std::vector<std::string> all = pastCalls_;
    all.insert(all.end(), client->calls().begin(), client->calls().end());
    return std::find(all.begin(), all.end(), name) != all.end();
  }
  // Presses OK on the box shown.
  void CloseBox() {
    ASSERT_NE(registry->messageBoxPanel(), nullptr);
    registry->messageBoxPanel()->ClickOK();
    Step();
  }
  // "title|text" of the box shown, or "" when none is.
  std::string Box() const {
    MessageBox* box = registry->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + "|" + box->messageText->text;
  }
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  // The gateway's socket, made from the client of its first frame.
  std::shared_ptr<testing_support::FakeSocket> socket;
  BackendConnection::ClientFactory savedFactory;
  // The hub's timers are process-wide; each test sets them and they are put back after it.
  testing_support::SavedValue<float> savedCountTime{LobbyMainMenu::countTime};
  testing_support::SavedValue<std::int64_t> savedCountTimeNs{LobbyMainMenu::countTimeNs};
  testing_support::SavedValue<int> savedShowTime{LobbyMainMenu::m_showTime};
  GameDataManager* holder = nullptr;
  UIHandler* registry = nullptr;
  UI_Progressing* overlay = nullptr;
  engine::GameObject* hubObject = nullptr;
  LobbyMainMenu* hub = nullptr;
  BackendConnection* gateway = nullptr;

 private:
  std::map<std::string, std::function<void(testing_support::FakeClient&)>> script_;
  std::vector<std::string> pastRpcIds_;
  std::vector<std::string> pastCalls_;
};

}  // namespace hub_test
