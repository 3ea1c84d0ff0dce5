// LobbyLevelSelect: layout, showing and hiding, the views' navigation and the counters.
#include "lobby/campaign/LobbyLevelSelect.h"

#include <stdexcept>
#include <string>

#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/LayoutRatio.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/campaign/UI_Chapter.h"
#include "lobby/campaign/UI_Map.h"
#include "lobby/campaign/UI_WorldMap.h"
#include "lobby/formation/SelectDragon.h"
#include "lobby/formation/UI_TeamFormation.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

void PlayButtonSound() {
  SoundsManager::Instance()->PlayButtonSound();
}

}  // namespace

SelectDragon* LobbyLevelSelect::SelectionFormationDragon() const {
  return m_selectDragon.Get();
}

SelectDragon* LobbyLevelSelect::GetSelectDragon() const {
  return m_selectDragon.Get();
}

void LobbyLevelSelect::Start() {
  LayOut();
  // The listeners hold this reference, so a click or event that comes after the panel is destroyed
  // does nothing.
  const engine::Ref<LobbyLevelSelect> self(this);
  if (m_fightButton) m_fightButton->onClick.AddListener([self] {
    if (self) self->OpenBattleScene();
  });
  if (m_selectDragonButton) m_selectDragonButton->onClick.AddListener([self] {
    if (self) self->OnSelectDragon();
  });
  // The event is static and can outlive this panel, so the handle is kept for OnDestroy to remove
  // the listener.
  selectingFinishedListener_ = UI_TeamFormation::OnSelectingFinished.AddListener([self] {
    if (self) self->CheckingDragonEquipped();
  });
}

void LobbyLevelSelect::OnDestroy() {
  // The handle is empty if Start never ran; then there is nothing to remove.
  if (selectingFinishedListener_) UI_TeamFormation::OnSelectingFinished.RemoveListener(*selectingFinishedListener_);
  selectingFinishedListener_.reset();
}

// From 1.7 up, as at 16:9, only the dragon list is sized. From 1.6 to 1.7 the formation also moves
// to x 250. Below 1.6 the formation stays and the VS text moves instead: to 700 at 3:2, to 640 at
// 4:3.
void LobbyLevelSelect::LayOut() {
  const float aspect = lobby::MainCameraAspect();
  const bool wide = aspect >= 1.6f;
  if (ui::RectTransform* list = m_UI_DragonListPanel.Get()) list->sizeDelta = {wide ? 720.0f : 490.0f, 1210.0f};
  if (aspect >= 1.7f) return;
  if (wide) {
    if (ui::RectTransform* formation = m_Formation.Get()) {
      engine::Transform& transform = formation->gameObject()->transform();
      // Read first so that the height the scene gave is kept; only x and z are replaced.
      const engine::Vector3 at = transform.localPosition();
      transform.SetLocalPosition({250.0f, at.y, 0.0f});
    }
    return;
  }
  if (ui::RectTransform* vs = m_VSText.Get()) {
    vs->gameObject()->transform().SetLocalPosition({aspect >= 1.5f ? 700.0f : 640.0f, 0.0f, 0.0f});
  }
}

// These two counters are copied each frame, so a change in the holder shows without anyone calling
// this panel. Stamina is not among them; RefreshTokenInformation writes it.
void LobbyLevelSelect::Update() {
  if (!GameDataManager::Active()) return;
  const GameDataManager* data = GameDataManager::Instance();
  SetText(m_TokenText, std::to_string(data->draw));
  SetText(m_TokenVyreText, std::to_string(data->vyre));
}

// The user info request is started but not waited for; the rest of the opening uses the data
// already held.
void LobbyLevelSelect::Show() {
  engine::Spawn(SyncData(), engine::Ref<LobbyLevelSelect>(this));
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
  SoundsManager::Instance()->PlayThemeCampaignMusic();
  // Sets the fight button before the content appears, since the formation may have changed while
  // the panel was closed.
  CheckingDragonEquipped();
  SetActive(m_content, true);
  ShowWorldMap();
  RefreshTokenInformation();
  // LobbyArena::Hide leaves the arena flag set. Left that way, the selection and the formation
  // grids would edit the arena teams here.
  GameDataManager::Instance()->isInPvp = false;
}

// Used both by the opening and by the way back from a chapter, so it must put the world map right
// whichever view came before.
void LobbyLevelSelect::ShowWorldMap() {
  UI_WorldMap* world = m_worldMap.Get();
  if (world == nullptr) return;
  world->Install();
  // A chapter opened earlier hid the chapter buttons.
  SetActive(world->worldMap, true);
  world->gameObject()->SetActive(true);
}

// Turns off every view without asking which is open, so it works from any of them. It does not
// open the hub; BackWorldMapToHome does that after calling it.
void LobbyLevelSelect::Hide() {
  SetActive(m_content, false);
  SetActive(m_worldMap, false);
  SetActive(m_chapter, false);
  SetActive(m_miniMap, false);
  if (SelectDragon* selection = m_selectDragon.Get()) selection->Hide();
}

void LobbyLevelSelect::Back() {
  BackWorldMapToHome();
}

void LobbyLevelSelect::Next() {
  throw std::logic_error("LobbyLevelSelect::Next is not implemented");
}

void LobbyLevelSelect::BackWorldMapToHome() {
  PlayButtonSound();
  Hide();
  if (LobbyMainMenu* hub = Panel<LobbyMainMenu>()) {
    hub->Show();
    // Not awaited, without an owner, as the hub starts its own chains.
    engine::Spawn(hub->SyncData());
  }
}

void LobbyLevelSelect::BackMiniMapToChapter() {
  PlayButtonSound();
  SetActive(m_miniMap, false);
  SetActive(m_chapter, true);
  // Runs after the chapter's object is active again.
  if (UI_Chapter* chapter = m_chapter.Get()) chapter->InstallAgain();
}

void LobbyLevelSelect::BackChapterToWorldMap() {
  PlayButtonSound();
  SetActive(m_chapter, false);
  // Goes through ShowWorldMap, as turning on the view's object alone would leave the chapter
  // buttons hidden.
  ShowWorldMap();
}

void LobbyLevelSelect::ShowMiniMap(int mapID) {
  PlayButtonSound();
  // The map is filled while its object may still be off, and the views are switched afterwards.
  if (UI_Map* mini = m_miniMap.Get()) mini->Install(mapID);
  SetActive(m_worldMap, false);
  SetActive(m_chapter, false);
  SetActive(m_miniMap, true);
}

void LobbyLevelSelect::OnSelectDragon() {
  PlayButtonSound();
  if (SelectDragon* selection = m_selectDragon.Get()) selection->Show();
}

// Called on opening and whenever OnSelectingFinished is raised. Other changes to the formation do
// not reach the button until one of these happens.
void LobbyLevelSelect::CheckingDragonEquipped() {
  ui::Button* fight = m_fightButton.Get();
  if (fight == nullptr) return;
  const GameDataManager* data = GameDataManager::Instance();
  // A formation not yet loaded counts as no dragons placed.
  const std::size_t placed = data->battleFormation ? data->battleFormation->BattlePos.ListOfDragonPos.size() : 0;
  // Both limits are included: exactly kMinDragons or exactly kMaxDragons still allows the fight.
  fight->interactable = placed >= kMinDragons && placed <= kMaxDragons;
}

void LobbyLevelSelect::RefreshTokenInformation() {
  SetText(m_staminaText, std::to_string(HeroManager::Instance()->PlayerHero().Stamina));
}

// The result is dropped and no member is used after the wait, so no self reference is needed here.
engine::Task<void> LobbyLevelSelect::SyncData() {
  co_await BackendConnection::Instance()->FetchUserInfo();
}
