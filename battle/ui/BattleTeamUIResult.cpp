// BattleTeamUI: the hand-over to the result panel, the experience preview, the hero re-fetch
// and the level-up frame.
#include <cstddef>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/HeroManager.h"
#include "battle/ui/BattleTeamUI.h"
#include "battle/ui/UIFinishBattle.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/UiShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

const HeroInfo& Hero() {
  return HeroManager::Instance()->PlayerHero();
}

std::string NumberText(float value) {
  return engine::Culture::Current().FormatGeneral(value);
}

void FillOver(const engine::Ref<ui::Image>& bar, float fill, double seconds) {
  if (ui::Image* live = bar.Get()) tween::DOFillAmount(live, fill, seconds);
}

}  // namespace

void BattleTeamUI::ShowResult(const ResultBattle& result, bool isArena) {
  m_phase = Phase::ResultShown;
  const int levelBefore = Hero().Level;
  // Not owned by the screen: the hero holder takes the answer even when the battle has been
  // left meanwhile; SyncData's own continuation checks the screen after the wait.
  engine::Spawn(SyncData());
  SoundsManager* sounds = SoundsManager::Instance();
  sounds->SetBGMusicVolume(0);

  UIFinishBattle* finish = m_finishBattle.Get();
  if (finish == nullptr) engine::Log::Warning("BattleTeamUI: no result panel in the scene");
  int bonus = 0;
  if (result.IsWin) {
    sounds->PlayWinSound();
    if (finish != nullptr) isArena ? finish->WinPvP(result) : finish->Win(result);
    bonus = kWinExpPreviewBonus;
  } else {
    sounds->PlayLoseSound();
    if (finish != nullptr) isArena ? finish->LosePvP(result) : finish->Lose(result);
  }
  SetText(m_exp, result.EXPReward);
  SetText(m_expPVP, result.EXPReward);

  // A preview from the hero as it stands before the re-fetch; a win counts a few points more.
  const HeroInfo& hero = Hero();
  const float preview =
      ExpFraction(static_cast<float>(bonus + hero.Exp), static_cast<float>(hero.achieved_exp),
                  static_cast<float>(hero.Target_Exp));
  FillOver(m_expSlide, preview, kExpFillSeconds);
  FillOver(m_expSlidePVP, preview, kExpFillSeconds);
  SetText(m_level, std::to_string(hero.Level));
  SetText(m_levelPVP, std::to_string(hero.Level));

  // Real time, so the window is the same at every battle speed. Owned by the screen.
  tween::DelayedCall(
      kLevelUpWindowSeconds, [this, levelBefore] { ShowLevelUpIfRaised(levelBefore); }, /*unscaled=*/true,
      this);
}

engine::Task<void> BattleTeamUI::SyncData() {
  const engine::Ref<BattleTeamUI> self(this);
  co_await BackendConnection::Instance()->FetchDataHero();
  // The battle may have been left while the fetch ran.
  if (!self) co_return;
  UpdateExpSlider();
}

void BattleTeamUI::ShowLevelUpIfRaised(int levelBefore) {
  const HeroInfo& hero = Hero();
  // The level changes only through the re-fetch, so this holds only when it answered in time.
  if (hero.Level <= levelBefore) return;
  SetActive(m_panelFrame, false);
  SetActive(m_panelFramePvP, false);
  const auto index = static_cast<std::size_t>(UIFinishBattle::AvatarIndex(hero.race));
  if (index < m_listAvaSprite.size()) {
    SetSprite(m_ava, m_listAvaSprite[index]);
  } else {
    engine::Log::Warning("BattleTeamUI: no avatar for the hero's race at index " + std::to_string(index));
  }
  if (UIFinishBattle* finish = m_finishBattle.Get()) finish->DisableIcon();
  SetActive(m_levelUpFrame, true);
  SetText(m_levelValue, std::to_string(hero.Level));
  SetText(m_heathValue, NumberText(hero.Health));
  SetText(m_armorValue, NumberText(hero.Defense));
  SetText(m_attackValue, NumberText(hero.Attack));
}
