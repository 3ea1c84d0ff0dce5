// UI_TeamFormation: the campaign save and the arena defence save.
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunningMark.h"

// Copies by value, since placements write straight into the hero record; without separate copies a
// refused save would have nothing to put back.
void UI_TeamFormation::KeepServerTeams() {
  const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  m_serverTeams = hero.teams;
  m_serverDefenseTeam = hero.pvpDefenseTeam;
}

void UI_TeamFormation::SaveFormation() {
  if (m_saving) return;
  // Not owned by the grid: a save whose screen goes away still puts refused teams back.
  engine::Spawn(RunSaveFormation());
}

engine::Task<void> UI_TeamFormation::RunSaveFormation() {
  // Tested after the wait: the grid may be destroyed while the server answers, and its members may
  // then be reached only through self.
  const engine::Ref<UI_TeamFormation> self(this);
  engine::RunningMark<UI_TeamFormation> saving(*this, &UI_TeamFormation::m_saving);
  BusyOverlayScope busy;
  // Held by the coroutine itself, so the refused branch can restore the hero's teams even when the
  // grid and its m_serverTeams are gone.
  const TeamFormation kept = m_serverTeams;

  const bool saved = co_await BackendConnection::Instance()->UpdateFormation(/*isShowPopupResult=*/true);
  busy.End();
  if (saved) {
    if (self) self->KeepServerTeams();
    co_return;
  }
  engine::Log::Info("SaveFormation: the teams were not saved; the ones the server keeps are put back");
  HeroManager::Instance()->PlayerHero().teams = kept;
  // The record is restored in any case, but the grid is reloaded only outside the arena, where it
  // shows a campaign team. The index is read now, so a tab switched during the wait stays the one
  // shown.
  if (self && !GameDataManager::Instance()->isInPvp) self->LoadFormation(currentTeamIndex);
}

void UI_TeamFormation::SaveDefensseFormation() {
  if (m_saving) return;
  engine::Spawn(RunSaveDefenseFormation());
}

engine::Task<void> UI_TeamFormation::RunSaveDefenseFormation() {
  const engine::Ref<UI_TeamFormation> self(this);
  engine::RunningMark<UI_TeamFormation> saving(*this, &UI_TeamFormation::m_saving);
  BusyOverlayScope busy;
  // Only the defence team is put back on refusal; campaign changes in the hero record are left
  // alone.
  const std::vector<std::string> kept = m_serverDefenseTeam;
  BackendConnection* gateway = BackendConnection::Instance();

  const bool saved =
      co_await gateway->UpdatePVPFormation(HeroManager::Instance()->PlayerHero().pvpDefenseTeam,
                                           /*isDefenseTeam=*/true, /*isShowPopupResult=*/true);
  if (saved) {
    if (self) self->KeepServerTeams();
  } else {
    engine::Log::Info(
        "SaveDefensseFormation: the defence team was not saved; the one the server keeps is put back");
    HeroManager::Instance()->PlayerHero().pvpDefenseTeam = kept;
    if (self && GameDataManager::Instance()->isInPvp && self->isDefensePVPTeam) self->LoadPVPFormation();
  }
  // The opponents come again whatever the save answered; the cards on screen stay as they are.
  co_await gateway->GetArenaOponentArena();
}
