// The campaign's way into scene "Battle": the stamina floor, the team save and the battle
// start in that order with the selected map and stage, the scene load 0.4 s after the start,
// and a refused step that leaves the player where they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/Loading.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "frame/ui/UI_Progressing.h"
#include "lobby/CampaignFight.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/net/Session.h"
#include "platform/ui/Text.h"
#include "scenes/panels/LoadingBuilder.h"
#include "scenes/templates/MessageBoxTemplate.h"
#include "tests/support/CaseNames.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeClient.h"

namespace {

using engine::GameObject;

// Names the server call that the fake client refuses, the team save or the battle start; None lets
// both through.
enum class Refused { None, Save, Start };

struct FightCase {
  const char* name;
  int stamina;
  Refused refused;
  const char* calls;  // the server functions called, in order
  // Expected both as the task's result and as whether scene "Battle" is loaded.
  bool battleLoads;
  const char* box;  // "title|text" or ""
};
QV_PRINT_CASE(FightCase, c.name)

class CampaignFight : public testing_support::EngineTest, public ::testing::WithParamInterface<FightCase> {
 protected:
  CampaignFight() {
    savedFactory = BackendConnection::clientFactory();
    // Replaced before the gateway is created below, so the gateway gets the fake client whatever
    // endpoint it asks for. The function captures this fixture, so the destructor has to put the
    // saved one back before the fixture is gone.
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    engine::Resources::Register("UI/MessageBox", scenes::BuildMessageBoxTemplate);
    // The scene only counts its loads: no battle is built, and a second load would show as well.
    engine().RegisterScene("Battle", [this](engine::Scene&) { ++battleLoads; });

    auto* data = GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    // Map 1 and stage 10 come back as M1 and ST10 in the level_id the battle start sends.
    data->currentMap = 1;
    data->currentStage = 10;
    GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    auto* gateway = GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    session->ExpireTime = 2000000000;
    // The session is set directly, so no sign-in is needed and Calls() lists nothing but the
    // fight's own calls.
    gateway->Session = session;
    GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();

    GameObject* canvas = GameObject::Create("Canvas");
    loading = scenes::BuildLoading(canvas)->GetComponent<Loading>();
    GameObject* overlayObject = GameObject::Create("Progressing", canvas);
    overlay = overlayObject->AddComponent<UI_Progressing>();
    overlay->content = GameObject::Create("Content", overlayObject);
    overlay->content->SetActive(false);
    canvas->AddComponent<UIHandler>();
    Step();
  }
  ~CampaignFight() override { BackendConnection::clientFactory() = savedFactory; }

  // Joins the function names with commas in call order; no call at all gives an empty string.
  std::string Calls() const {
    std::string out;
    for (const auto& call : client->rpcCalls()) out += (out.empty() ? "" : ",") + call.id;
    return out;
  }
  static std::string Box() {
    MessageBox* box = UIHandler::Instance()->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + "|" + box->messageText->text;
  }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  Loading* loading = nullptr;
  UI_Progressing* overlay = nullptr;
  int battleLoads = 0;
};

TEST_P(CampaignFight, SavesStartsAndLoadsTheBattleOnlyWhenEveryStepHolds) {
  const FightCase& c = GetParam();
  HeroManager::Instance()->PlayerHero().Stamina = c.stamina;
  if (c.refused == Refused::Save) {
    client->RefuseTo("update_formation_of_user", "busy");
  } else {
    client->ReplyTo("update_formation_of_user", "{}");
  }
  if (c.refused == Refused::Start) {
    client->RefuseTo("start_battle", "no such stage");
  } else {
    client->ReplyTo("start_battle", R"({"Result":{"IsWin":true,"EXPReward":"120"},"ListOfBattleTurn":[]})");
  }

  engine::Task<bool> fight = lobby::OpenBattleScene(2);
  fight.Start();
  // Checked right after Start, before any frame has run, so the overlay has to be up from the
  // first server call on. With 4 stamina the fight ends before that call, and the overlay stays
  // hidden.
  EXPECT_EQ(overlay->content->activeSelf(), c.stamina >= lobby::kFightStaminaFloor)
      << "shown for the server calls";
  ASSERT_TRUE(RunUntil([&] { return fight.IsDone(); }, 2.0));
  EXPECT_EQ(fight.Result(), c.battleLoads);
  EXPECT_EQ(Calls(), c.calls);
  EXPECT_FALSE(overlay->content->activeSelf());
  EXPECT_EQ(Box(), c.box);
  // Gives a requested scene load time to happen, and in the refused rows shows that none follows
  // later.
  RunFor(0.1);
  EXPECT_EQ(battleLoads, c.battleLoads ? 1 : 0);
  if (c.battleLoads) {
    // The teamIndex is the 2 passed to OpenBattleScene.
    EXPECT_EQ(client->rpcCalls().back().payload,
              R"({"level_id":"WC1_M1_ST10","teamIndex":2,"battleMode":"PVE"})");
  }
}

// 5 and 4 stamina lie on either side of the floor. The refused rows have 20, so stamina cannot be
// what stops them, and the missing start_battle in SaveRefused shows that a failed save ends the
// way there.
INSTANTIATE_TEST_SUITE_P(
    Table, CampaignFight,
    ::testing::Values(
        FightCase{"EnoughStamina", 5, Refused::None, "update_formation_of_user,start_battle", true, ""},
        FightCase{"TooLittleStamina", 4, Refused::None, "", false, "Not Enough Stamina|Not Enough Stamina"},
        FightCase{"SaveRefused", 20, Refused::Save, "update_formation_of_user", false, ""},
        FightCase{"StartRefused", 20, Refused::Start, "update_formation_of_user,start_battle", false, ""}),
    testing_support::CaseName());

// Shares the fixture with the table but runs without a parameter, so GetParam must not be called
// here.
TEST_F(CampaignFight, TheBattleLoadsFourTenthsOfASecondAfterTheStartAnswered) {
  HeroManager::Instance()->PlayerHero().Stamina = 20;
  client->ReplyTo("update_formation_of_user", "{}");
  client->ReplyTo("start_battle", R"({"Result":{"IsWin":true},"ListOfBattleTurn":[]})");
  engine::Task<bool> fight = lobby::OpenBattleScene(1);
  fight.Start();
  // The stored win is the sign that the start has answered, and the wait is measured from here.
  // Nothing may load after 0.35 s, and the scene has to be there after 0.45 s, which brackets the
  // 0.4 s.
  ASSERT_TRUE(RunUntil([&] { return GameDataManager::Instance()->Battle->Result.IsWin; }, 1.0));
  EXPECT_TRUE(loading->m_content->activeSelf()) << "the loading screen covers the wait";
  RunFor(0.35);
  EXPECT_EQ(battleLoads, 0);
  RunFor(0.1);
  EXPECT_EQ(battleLoads, 1);
}

}  // namespace
