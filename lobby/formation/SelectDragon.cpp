/*
 * Opens a team selection in stages: fetch the teams, build the cards, load the grid, then fetch
 * the stage for its enemy avatars. The order matters, since the grid matches stored teams to cards
 * that must already exist. A card click becomes the grid's pick, and a change of formation clears
 * the card marks. Back undoes what opening attached, while Hide leaves it in place.
 */
#include "lobby/formation/SelectDragon.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/BackendConnection.h"
#include "backend/records/BattleFormation.h"
#include "backend/records/CampaignModels.h"
#include "backend/records/HeroInfo.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/assets/LoadCreep.h"
#include "frame/assets/LoadDragon.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/dragons/DragonRecuitItem.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void SelectDragon::Start() {
  if (ui::Button* close = m_closeButton.Get()) {
    const engine::Ref<SelectDragon> self(this);
    close->onClick.AddListener([self] {
      if (self) self->Back();
    });
  }
  // Each instance makes one on its first frame; the holder keeps the last one made. A formation
  // that holds dragons stays: the scene is built again to replay a battle, whose launch reads
  // the positions of the battle it replays.
  GameDataManager* holder = GameDataManager::Instance();
  if (!holder->battleFormation || holder->battleFormation->BattlePos.ListOfDragonPos.empty())
    holder->battleFormation = std::make_shared<BattleFormation>();
}

void SelectDragon::Show() {
  // Owned by the panel: a panel destroyed mid-fetch drops the rest, and the overlay comes down.
  engine::Spawn(Open(), engine::Ref<SelectDragon>(this));
}

engine::Task<void> SelectDragon::Open() {
  // The panel appears at once, still with its former contents, and the overlay covers it during
  // the fetch.
  SetActive(m_content, true);
  BusyOverlayScope busy;
  bool fetched = false;
  if (BackendConnection* gateway = BackendConnection::Instance())
    fetched = co_await gateway->FetchDataFormation();
  // Ended by hand so the overlay is down before the cards are built; on an early exit the scope
  // object ends with the coroutine.
  busy.End();
  if (!fetched) co_return;

  UI_DragonListPanel* list = m_dragonList.Get();
  if (list != nullptr) {
    // The build makes new cards, so none of them carries a listener from an earlier opening.
    list->InitDragonList();
    const engine::Ref<SelectDragon> self(this);
    for (const engine::Ref<DragonRecuitItem>& card : list->m_List) {
      if (!card) continue;
      card->OnSelectToggleDragonItem.AddListener([self](DragonRecuitItem& clicked) {
        if (self) self->OnSelectDragonRecuitItem(clicked);
      });
    }
  }
  if (UI_TeamFormation* grid = m_teamFormation.Get()) {
    grid->m_dragonList = list;
    grid->Show();
    // The stored id doubles as the attached flag: a second Show without a Back between finds it
    // set and adds nothing.
    if (!m_removeHighlight) {
      const engine::Ref<UI_DragonListPanel> cards(list);
      m_removeHighlight = grid->OnChangeFormation.AddListener([cards] {
        if (cards) cards->RemoveHighlight();
      });
    }
  }
  // Comes after the build, as it reaches just the cards that exist at the time of the call.
  if (list != nullptr) list->ShowDragonInfoButton(true);
  // Spawned on its own, so the counters below are refreshed without waiting for the stage fetch.
  if (!GameDataManager::Instance()->isInPvp) engine::Spawn(LoadMapInfo(), engine::Ref<SelectDragon>(this));
  RefreshTokenInformation();
}

engine::Task<void> SelectDragon::LoadMapInfo() {
  const engine::Ref<SelectDragon> self(this);
  GameDataManager* holder = GameDataManager::Instance();
  // Not looked at: after a failed fetch the monsters of the stage held before are shown.
  co_await BackendConnection::Instance()->FetchStageInfo(holder->currentMap, holder->currentStage);
  // The panel may have been destroyed during the wait, so it is tested before its members are
  // touched.
  if (self) self->SetupEnemyTeam();
}

void SelectDragon::SetupEnemyTeam() {
  static const std::vector<StageMonster> none;
  const std::shared_ptr<StageInfo>& stage = GameDataManager::Instance()->StageInfo;
  // Without a stage an empty list is passed, which still removes the avatars shown before.
  ShowEnemies(stage ? stage->StageMonsters : none, [](const StageMonster& monster) {
    return LoadCreep::Instance()->GetCreepAvatarBasedOnBoSymbol(monster.BoSymbol);
  });
}

void SelectDragon::SetupPvpEnemyTeam(const std::vector<StageDragonEnemy>& enemies) {
  ShowEnemies(enemies, [](const StageDragonEnemy& enemy) {
    return LoadDragon::Instance()->GetAvatarDragonBasedOnBoSymbol(enemy.BoSymbol);
  });
}

// Shared by monsters and dragons, which differ in record type and sprite look-up; avatarOf
// supplies the look-up. The former avatars go first, so a missing template or parent ends with an
// empty row.
template <class Enemy, class AvatarOf>
void SelectDragon::ShowEnemies(const std::vector<Enemy>& enemies, AvatarOf avatarOf) {
  for (const engine::Ref<engine::GameObject>& shown : m_enemyAvaList) {
    if (engine::GameObject* avatar = shown.Get()) engine::Destroy(avatar);
  }
  m_enemyAvaList.clear();
  engine::GameObject* source = m_enemyAvaItem.Get();
  engine::GameObject* parent = m_enemyList.Get();
  if (source == nullptr || parent == nullptr) return;
  for (const Enemy& enemy : enemies) {
    engine::GameObject* avatar = engine::Instantiate(source, parent);
    if (avatar == nullptr) continue;
    // The sprite belongs to the template's first child, not its root. An avatar without that child
    // or image is still shown, with its sprite untouched.
    if (avatar->childCount() > 0) {
      if (auto* image = avatar->GetChild(0)->GetComponent<ui::Image>()) image->sprite = avatarOf(enemy);
    }
    avatar->transform().SetLocalScale({1, 1, 1});
    // The clone is switched on explicitly, so the template itself can stay inactive in the scene.
    avatar->SetActive(true);
    m_enemyAvaList.emplace_back(avatar);
  }
}

void SelectDragon::RefreshTokenInformation() {
  const GameDataManager* holder = GameDataManager::Instance();
  SetText(staminaText, std::to_string(HeroManager::Instance()->PlayerHero().Stamina));
  SetText(tokenText, std::to_string(holder->draw));
  SetText(tokenVyreText, std::to_string(holder->vyre));
}

void SelectDragon::OnSelectDragonRecuitItem(DragonRecuitItem& card) {
  // Both instances subscribe their cards; only the open one answers.
  if (!IsOpen()) return;
  if (UI_DragonListPanel* list = m_dragonList.Get()) list->RemoveHighlight();
  m_dragonSelected = &card;
  card.EnableCheckbox();
  if (UI_TeamFormation* grid = m_teamFormation.Get()) {
    grid->HighlightEmptySlot();
    // Set after the highlight, ready for the next slot tap; the grid clears its own pick once the
    // dragon is placed, while m_dragonSelected here stays.
    grid->selectedDragon = &card;
  }
}

void SelectDragon::Hide() {
  SetActive(m_content, false);
}

// Detaches the grid listener before closing. Resetting the id matters as much as removing the
// listener: a stale id would keep the next Show from attaching again.
void SelectDragon::Back() {
  SoundsManager::Instance()->PlayButtonSound();
  SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  if (m_removeHighlight) {
    if (UI_TeamFormation* grid = m_teamFormation.Get())
      grid->OnChangeFormation.RemoveListener(*m_removeHighlight);
    m_removeHighlight.reset();
  }
  SetActive(m_content, false);
  // Raised last, so a listener already finds the content switched off.
  OnSelectingFinished.Invoke();
}

void SelectDragon::UpdateUI(std::shared_ptr<DragonInfo> dragon) {
  if (!dragon) return;
  StartRoutine(StandRig(std::move(dragon)));
}

// The dragon is taken by value, so the coroutine shares ownership and the record survives the wait
// even if the hero's list is replaced.
engine::Routine SelectDragon::StandRig(std::shared_ptr<DragonInfo> dragon) {
  co_await engine::WaitForSecondsRealtime(kPreviewDelaySeconds);
  SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
  rigs->EnableDragonSkeleton(dragon->ID, {kPreviewRigScale, kPreviewRigScale, kPreviewRigScale});
  // Tested after the wait, when the rig is already enabled; without m_rect the rig simply is not
  // moved.
  if (m_rect) rigs->SetUpSkeletonPosition(dragon->ID, m_rect->transform().position());
}

bool SelectDragon::IsOpen() const {
  // True just when the parents are active too, so a panel under a switched-off screen counts as
  // closed and ignores card clicks.
  return m_content && m_content->activeInHierarchy();
}

UI_DragonListPanel* SelectDragon::DragonListPanel() const {
  return m_dragonList.Get();
}

UI_DragonListPanel* SelectDragon::GetDragonsList() const {
  return m_dragonList.Get();
}

UI_TeamFormation* SelectDragon::GetTeamFormation() const {
  return m_teamFormation.Get();
}

DragonRecuitItem* SelectDragon::GetSelectedDragon() const {
  return m_dragonSelected.Get();
}

// Forgets this panel's pick alone; the grid holds its own in selectedDragon, and the card's mark
// is not touched.
void SelectDragon::RemoveSelectedDragon() {
  m_dragonSelected = nullptr;
}
