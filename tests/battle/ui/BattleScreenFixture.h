#pragma once
// The battle screen's tests: the small battle field (camera, overlay canvas, sound player) with
// the battle screen and its result panel built by the real builder on the overlay, the panel
// registry, the game-data holder with a selected campaign stage, the player hero, and a gateway
// over a scripted client. The four static events are listened to for the whole test and the
// listeners removed with the fixture.
//
// ActAsDirector() stands in for the battle director, since these tests have no field: it answers the
// pause event with the time scale and cycles the speed factor 1 -> 2 -> 4 -> 1 on the speed
// event, as the director does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/CampaignModels.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "battle/ui/BattleTeamUI.h"
#include "frame/DragonDefine.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/Session.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/BattleScreenBuilder.h"
#include "tests/battle/BattleFieldFixture.h"
#include "tests/support/FakeClient.h"

namespace battle_screen_test {

inline constexpr const char* kStageId = "WC1_M2_ST7";
inline constexpr std::int64_t kIntroNs = 2'200'000'000;

// A hero reply of the given level; the other values are fixed. Tests that show the result
// script it (client->ReplyTo("get_user_heros", HeroReply(level))).
inline std::string HeroReply(int level) {
  return R"({"hero_name":"Vael","level":)" + std::to_string(level) +
         R"(,"hero_type":"Elf","hero_basic_bonus_stat":{"att":{"value":160.0},"def":{"value":85.5},)"
         R"("hp":{"value":1300.0}},"abilities":[],"exp":150,"target_exp":300,"achieved_exp":100,"stamina":30})";
}

class BattleScreenTest : public testing_support::BattleField {
 protected:
  BattleScreenTest() {
    savedFactory = BackendConnection::clientFactory();
    BackendConnection::clientFactory() = [this](const std::string&, const std::string&, int,
                                                const std::string&) { return client; };
    data = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    data->StageInfo = std::make_shared<StageInfo>();
    data->StageInfo->StageID = kStageId;
    data->currentStage = 7;
    engine::GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    HeroInfo& hero = Hero();
    hero.Name = "Elf";
    hero.race = HeroRace::Elf;
    hero.Level = 5;
    hero.Exp = 40;
    hero.achieved_exp = 0;
    hero.Target_Exp = 100;
    hero.Health = 1200.5f;
    hero.Defense = 80;
    hero.Attack = 150;
    gateway = engine::GameObject::Create("BackendConnection")->AddComponent<BackendConnection>();
    auto session = std::make_shared<net::Session>();
    session->UserId = "u-1";
    session->ExpireTime = 2000000000;
    gateway->Session = session;

    listeners.push_back(Subscription(BattleTeamUI::LoadBattleSceneSuccess, [this] { ++introEnds; }));
    listeners.push_back(Subscription(BattleTeamUI::OnDoubleSpeed, [this] { ++speedTaps; }));
    listeners.push_back(Subscription(BattleTeamUI::OnSkip, [this] { ++skips; }));
    pauseListener = BattleTeamUI::OnPause.AddListener([this](int factor) { pauses.push_back(factor); });
  }
  ~BattleScreenTest() override {
    for (auto& remove : listeners) remove();
    BattleTeamUI::OnPause.RemoveListener(pauseListener);
    if (directorPause) BattleTeamUI::OnPause.RemoveListener(*directorPause);
    BackendConnection::clientFactory() = savedFactory;
  }

  // The screen on the overlay canvas; its creation starts the versus intro.
  void BuildScreen() {
    field = engine::GameObject::Create("Field");
    screen = scenes::BuildBattleScreen(canvas->gameObject(), field)->GetComponent<BattleTeamUI>();
    canvas->gameObject()->AddComponent<UIHandler>();
  }
  void FinishIntro() { StepFrames(FramesToReach(kIntroNs, kStepFrameNs), kStepFrameNs); }
  void BuildAndFinishIntro() {
    BuildScreen();
    FinishIntro();
  }

  void ActAsDirector() {
    directorPause = BattleTeamUI::OnPause.AddListener(
        [](int factor) { engine::Time::SetTimeScale(static_cast<float>(factor)); });
    listeners.push_back(Subscription(BattleTeamUI::OnDoubleSpeed, [this] {
      const int now = DragonDefine::GetSpeedUp();
      const int next = now == 1 ? 2 : now == 2 ? 4 : 1;
      DragonDefine::SetSpeedUp(next);
      engine::Time::SetTimeScale(static_cast<float>(next));
      screen->UpdateSpeedUI(next);
    }));
  }

  static HeroInfo& Hero() { return HeroManager::Instance()->PlayerHero(); }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& part) {
    return part && part->gameObject()->activeSelf();
  }
  static bool AnalyticsSent(const std::string& name) {
    for (const auto& event : services::CloudAnalytics::Current().events()) {
      if (event.name == name) return true;
    }
    return false;
  }

  // Adds a listener to an event without arguments and answers how to remove it.
  static std::function<void()> Subscription(engine::Event<>& event, std::function<void()> listener) {
    const engine::ListenerId id = event.AddListener(std::move(listener));
    return [&event, id] { event.RemoveListener(id); };
  }

  std::shared_ptr<testing_support::FakeClient> client = std::make_shared<testing_support::FakeClient>();
  BackendConnection::ClientFactory savedFactory;
  GameDataManager* data = nullptr;
  BackendConnection* gateway = nullptr;
  engine::GameObject* field = nullptr;
  BattleTeamUI* screen = nullptr;
  int introEnds = 0;
  int speedTaps = 0;
  int skips = 0;
  std::vector<int> pauses;

 private:
  std::vector<std::function<void()>> listeners;
  engine::ListenerId pauseListener = 0;
  std::optional<engine::ListenerId> directorPause;
};

}  // namespace battle_screen_test
