#pragma once
// The result panel's tests: the battle canvas with its panel registry and the result panel
// built by its builder, the game-data holder with a selected campaign stage and an arena
// stage, the player hero, the hero rig and one player dragon rig on screen, and a home scene
// "Game" whose loads are counted while the lobby's part of each return is recorded.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/records/CampaignModels.h"
#include "backend/records/PlayerEnums.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "battle/ui/UIFinishBattle.h"
#include "frame/rigs/CharacterAnimManager.h"
#include "frame/rigs/DragonBodyManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/services/CloudAnalytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/FinishBattleBuilder.h"
#include "scenes/templates/MessageBoxTemplate.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingLobby.h"
#include "tests/support/RigFixtures.h"

namespace finish_battle_test {

inline constexpr const char* kStageId = "WC1_M2_ST3";

class FinishBattleTest : public testing_support::EngineTest {
 protected:
  FinishBattleTest() {
    engine::Resources::Register("UI/MessageBox", scenes::BuildMessageBoxTemplate);
    SceneLoadManager::SetLobbyScreens(std::make_shared<testing_support::RecordingLobby>(lobbyCalls));
    engine().RegisterScene("Game", [this](engine::Scene&) { ++homeLoads; });

    data = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    data->StageInfo = std::make_shared<StageInfo>();
    data->StageInfo->StageID = kStageId;
    data->StageInfo->StageMonsters.resize(2);
    data->arenaStage->StageDragonEnemies.resize(3);
    engine::GameObject::Create("HeroManager")->AddComponent<HeroManager>();
    Hero().Stamina = 20;

    SkeletonForUIManager* rigs =
        engine::GameObject::Create("SkeletonForUIManager")->AddComponent<SkeletonForUIManager>();
    heroRig = testing_support::MakeHeroRig(HeroRace::Elf, rigs->gameObject());
    rigs->m_listCharacter.emplace_back(heroRig);
    rigs->SetCharacter(HeroRace::Elf);
    rigs->EnableCharacterSkeleton(engine::Vector3::one());
    dragonRig = testing_support::MakeDragonRig({}, rigs->gameObject());
    rigs->m_listDragon.emplace_back(dragonRig);
    dragonRig->EnableDragon(true);
  }
  ~FinishBattleTest() override { SceneLoadManager::SetLobbyScreens(nullptr); }

  // The battle canvas with the result panel; its first frame binds the buttons.
  void BuildPanel() {
    auto* canvas = engine::GameObject::Create("Canvas");
    panel = scenes::BuildFinishBattle(canvas)->GetComponent<UIFinishBattle>();
    canvas->AddComponent<UIHandler>();
    Step();
  }

  static HeroInfo& Hero() { return HeroManager::Instance()->PlayerHero(); }
  static std::vector<services::AnalyticsEvent> Sent() { return services::CloudAnalytics::Current().events(); }
  static float ScaleOf(const engine::Ref<engine::GameObject>& object) {
    return object->transform().localScale().x;
  }
  float StarScale(std::size_t index) const {
    return panel->m_starList.at(index)->gameObject()->transform().localScale().x;
  }
  static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
  template <class C>
  static bool Shown(const engine::Ref<C>& part) {
    return part->gameObject()->activeSelf();
  }
  // "title|text" of the message box shown, or "" when none is.
  static std::string Box() {
    MessageBox* box = UIHandler::Instance()->messageBoxPanel();
    if (box == nullptr || !box->gameObject()->activeInHierarchy()) return "";
    return box->titleText->text + "|" + box->messageText->text;
  }
  bool PlayerRigsShown() const {
    return heroRig->gameObject()->activeSelf() || dragonRig->gameObject()->activeSelf();
  }

  GameDataManager* data = nullptr;
  UIFinishBattle* panel = nullptr;
  CharacterAnimManager* heroRig = nullptr;
  DragonBodyManager* dragonRig = nullptr;
  testing_support::Calls lobbyCalls;
  int homeLoads = 0;
};

}  // namespace finish_battle_test
