// UIFinishBattle: the ways out of the battle (Next, Replay) and the reset before a return.
#include <string>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "battle/ui/UIFinishBattle.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

namespace {

constexpr const char* kNotEnoughStamina = "Not Enought Stamina";

// The hero rig and the player's dragon rigs leave the screen with the battle.
void HidePlayerRigs() {
  if (!SkeletonForUIManager::Active()) return;
  SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
  rigs->DisableCharacterSkeleton();
  rigs->DisableDragonSkeleton();
}

}  // namespace

void UIFinishBattle::Start() {
  auto bind = [this](const engine::Ref<ui::Button>& button, void (UIFinishBattle::*action)()) {
    if (ui::Button* live = button.Get()) {
      live->onClick.AddListener([self = engine::Ref<UIFinishBattle>(this), action] {
        if (UIFinishBattle* panel = self.Get()) (panel->*action)();
      });
    }
  };
  bind(m_replayButton, &UIFinishBattle::ReplayBattle);
  bind(m_nextButton, &UIFinishBattle::NextBattle);
  bind(m_nextPVPButton, &UIFinishBattle::NextBattle);
  // An arena fight has no replay.
  if (GameDataManager::Instance()->isInPvp) {
    if (ui::Button* replay = m_replayButton.Get()) replay->interactable = false;
  }
}

void UIFinishBattle::NextBattle() {
  if (!BeginLeaving()) return;
  SoundsManager::Instance()->PlayButtonSound();
  ResetScene();
  RemoveCampaignExitListeners();
}

void UIFinishBattle::ReplayBattle() {
  if (m_leaving) return;  // a return home is already under way
  SoundsManager::Instance()->PlayButtonSound();
  HidePlayerRigs();
  if (HeroManager::Instance()->PlayerHero().Stamina <= kReplayStaminaFloor) {
    // Refused: the panel stays as it is, every button still bound.
    UIHandler::Instance()->ShowMessageBox(kNotEnoughStamina, kNotEnoughStamina);
    return;
  }
  BeginLeaving();
  RemoveCampaignExitListeners();
  SceneLoadManager::Instance()->Replay();
}

void UIFinishBattle::ResetScene() {
  GameDataManager* data = GameDataManager::Instance();
  if (data->arenaStage) data->arenaStage->StageDragonEnemies.clear();
  if (data->StageInfo) data->StageInfo->StageMonsters.clear();
  HidePlayerRigs();
  engine::Time::SetTimeScale(1);
  SceneLoadManager::Instance()->BackToHome();
}

void UIFinishBattle::RemoveCampaignExitListeners() {
  if (ui::Button* next = m_nextButton.Get()) next->onClick.RemoveAllListeners();
  if (ui::Button* replay = m_replayButton.Get()) replay->onClick.RemoveAllListeners();
}

bool UIFinishBattle::BeginLeaving() {
  if (m_leaving) return false;
  m_leaving = true;
  // The battle may have been sped up or paused; the lobby runs at normal speed.
  engine::Time::SetTimeScale(1);
  return true;
}
