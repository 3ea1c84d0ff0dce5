// LobbyArena: layout, leaving, the opponent cards and the player's box, and the buttons that
// open the battle log, the rankings, the hero profile, the defence editor and the reward
// information.
#include "lobby/arena/LobbyArena.h"

#include <algorithm>
#include <string>

#include "backend/records/ArenaRecords.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "lobby/LayoutRatio.h"
#include "backend/BackendConnection.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/arena/ArenaRankingPopup.h"
#include "lobby/arena/BattleLogPopup.h"
#include "lobby/arena/ArenaOpponentItem.h"
#include "lobby/formation/LobbyDefenseTeamSetup.h"
#include "lobby/heroes/LobbyCharacter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichTextEscape.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kDefenseEmpty = "Defense team cannot be empty";

void PlayButtonSound() {
  SoundsManager::Instance()->PlayButtonSound();
}

// Active is asked first, so leaving also works where no rig manager is running.
void HideDragonRigs() {
  if (SkeletonForUIManager::Active()) SkeletonForUIManager::Instance()->DisableDragonSkeleton();
}

// x moved, y kept, z set to 0.
void MoveX(const engine::Ref<ui::RectTransform>& part, float x) {
  if (ui::RectTransform* live = part.Get()) {
    engine::Transform& transform = live->gameObject()->transform();
    transform.SetLocalPosition({x, transform.localPosition().y, 0.0f});
  }
}

// A defence team whose nine slots all hold "" (one never fetched holds no slots and counts as
// not empty).
bool DefenseTeamEmpty() {
  // all_of is true for an empty list, so without the first test a team that was never fetched
  // would keep the player from leaving.
  const std::vector<std::string>& team = HeroManager::Instance()->PlayerHero().pvpDefenseTeam;
  return !team.empty() && std::all_of(team.begin(), team.end(), [](const std::string& id) { return id.empty(); });
}

}  // namespace

// A reference into the shared data holder, not a copy: when Refresh clears arenaMessage through
// it, the holder's own text is cleared. The pointer must be set before the call.
ArenaInfo& LobbyArena::arenaInfo() const {
  return *GameDataManager::Instance()->arenaInfo;
}

// Also false when no content object is set.
bool LobbyArena::IsOpen() const {
  return content && content->activeSelf();
}

void LobbyArena::Start() {
  LayOut();
  // The listeners hold this reference instead of a bare this, so a click that arrives after the
  // panel was destroyed does nothing.
  const engine::Ref<LobbyArena> self(this);
  if (m_rewardInfoButton) m_rewardInfoButton->onClick.AddListener([self] {
    if (self) self->OnOpenRewardInfoPopup();
  });
  if (m_closeRewardInfoButton) m_closeRewardInfoButton->onClick.AddListener([self] {
    if (self) self->OnCloseRewardInfoPopup();
  });
}

// Works in steps from wide to narrow, each return leaving the remaining parts where the scene put
// them. At 16:9 (1.78) only the opponent area and the dragon list are sized. At 16:10 the VS text
// also moves, to x 750. At 3:2 (1.5) the area is scaled to 0.7, the VS text goes to 700 and the
// last two parts move; at 4:3 (1.33) it goes to 640.
void LobbyArena::LayOut() {
  const float aspect = lobby::MainCameraAspect();
  const bool wide = aspect >= 1.6f;  // a 16:10 screen counts as wide
  if (ui::RectTransform* area = m_opponentContent.Get()) {
    const float scale = wide ? 1.0f : 0.7f;
    area->gameObject()->transform().SetLocalScale({scale, scale, scale});
    // The size is measured before scaling: the narrow 1700 by 1700 at scale 0.7 covers about 1190
    // by 1190 in the parent's units.
    area->sizeDelta = aspect >= 1.7f ? engine::Vector2{1800.0f, 1100.0f}
                      : wide         ? engine::Vector2{1650.0f, 1100.0f}
                                     : engine::Vector2{1700.0f, 1700.0f};
  }
  if (ui::RectTransform* list = m_UI_DragonListPanel.Get()) list->sizeDelta = {wide ? 720.0f : 490.0f, 1210.0f};
  if (aspect >= 1.7f) return;
  if (ui::RectTransform* vs = m_VSText.Get()) {
    const float x = wide ? 750.0f : aspect >= 1.5f ? 700.0f : 640.0f;
    vs->gameObject()->transform().SetLocalPosition({x, 0.0f, 0.0f});
  }
  if (wide) return;
  MoveX(m_playerRankInfo, -954.0f);
  MoveX(m_opponentContent, -390.0f);
}

// The check comes before any change, so a refusal leaves the arena open, the flag set and the
// button silent. Without a UIHandler the refusal still holds, only no message appears.
void LobbyArena::Back() {
  if (DefenseTeamEmpty()) {
    if (UIHandler::Active()) UIHandler::Instance()->ShowMessageBox("Error", kDefenseEmpty);
    return;
  }
  // Cleared before Leave, so the hub is shown with the flag already down.
  GameDataManager::Instance()->isInPvp = false;
  Leave();
}

void LobbyArena::Hide() {
  Leave();
}

// The part shared by Back and Hide. It does not touch isInPvp, which is what keeps the two ways
// out different.
void LobbyArena::Leave() {
  PlayButtonSound();
  SetActive(content, false);
  HideDragonRigs();
  if (LobbyMainMenu* hub = Panel<LobbyMainMenu>()) {
    hub->Show();
    // Not awaited, without an owner, as the hub starts its own chains.
    engine::Spawn(hub->SyncData());
  }
}

// Rebuilds the cards from the list the holder has now and requests nothing, so callers fetch
// first, as Open and Refresh do.
void LobbyArena::ShowOpponents() {
  for (auto card = opponentListItem.rbegin(); card != opponentListItem.rend(); ++card) {
    // A reference whose card is already destroyed gives null and is skipped.
    if (ArenaOpponentItem* live = card->Get()) engine::Destroy(live->gameObject());
  }
  opponentListItem.clear();
  const ArenaInfo& arena = arenaInfo();
  const ArenaOpponentItem* cardTemplate = opponentItemTemplate.Get();
  ui::RectTransform* container = opponentContainer.Get();
  if (cardTemplate == nullptr || container == nullptr) {
    // An empty list needs no parts, so only a list that cannot be drawn is worth a warning.
    if (!arena.ListOfRank.empty()) engine::Log::Warning("LobbyArena: no card template or container; no cards");
    return;
  }
  if (arena.ListOfRank.empty()) engine::Log::Info("LobbyArena: the opponent list is empty");
  for (const OpponentArenaInfo& opponent : arena.ListOfRank) {
    if (opponent.DragonInfo.empty()) engine::Log::Info("LobbyArena: opponent " + opponent.Id + " has no dragons");
    ArenaOpponentItem* card = engine::Instantiate(cardTemplate, container->gameObject());
    // Numbered from 1, so that each card can be told from the others.
    card->gameObject()->SetName(cardTemplate->gameObject()->name() + std::to_string(opponentListItem.size() + 1));
    card->Install(opponent);
    // The player's own entry cannot be fought.
    if (opponent.Id == arena.arenaPlayerInfo.Id) SetActive(card->fightButton, false);
    // Added last because the name above takes its number from the list's size: the first card is
    // made at size 0 and gets 1.
    opponentListItem.emplace_back(card);
  }
}

// Draws from the held data, so it must run after the requests that fill it; Open calls it once all
// of them have succeeded.
void LobbyArena::ShowPlayerBox() {
  const ArenaInfo& arena = arenaInfo();
  const OpponentArenaInfo& player = arena.arenaPlayerInfo;
  SetText(arenaRefreshTimeText, "(" + std::to_string(arena.refreshTimes) + " times remain)");
  if (ui::Text* name = playerName.Get()) {
    // With rich text on, markup in a name would be read as tags, so it is escaped to appear as
    // typed. With it off, the escapes themselves would show, so the name is used as it is.
    name->text = name->supportRichText ? ui::EscapeRichText(player.Name) : player.Name;
  }
  SetText(playerPower, "Power " + std::to_string(player.TeamPower));
  SetText(playerRanking, "Rank " + std::to_string(player.Rank));
  const std::string tickets = std::to_string(GameDataManager::Instance()->arenaTicket);
  SetText(arenaTicket, tickets);
  SetText(arenaTicket2, tickets);
  SetSprite(avatar, HeroManager::Instance()->PlayerHero().Avatar);
  engine::Log::Info("HeroRace = " + player.HeroType);
}

// The panel owns the task, so destroying the panel drops the rest of it.
void LobbyArena::OpenbattleLog() {
  engine::Spawn(ShowBattleLog(), engine::Ref<LobbyArena>(this));
}

engine::Task<void> LobbyArena::ShowBattleLog() {
  const engine::Ref<LobbyArena> self(this);
  // Declared outside the block because the block ends the busy overlay: it comes down before the
  // popup opens, and also when the fetch fails.
  bool fetched = false;
  {
    BusyOverlayScope busy;
    fetched = co_await BackendConnection::Instance()->GetArenaBattleLogArena();
  }
  // The panel may be destroyed during the wait, so self is tested before any member is used. A
  // failed fetch leaves the popup as it was.
  if (!self || !fetched) co_return;
  if (BattleLogPopup* popup = battleLogPopup.Get()) {
    popup->Install(arenaInfo().arenaBattleLogs);
    popup->gameObject()->SetActive(true);
  }
}

void LobbyArena::OpenRanking() {
  engine::Spawn(ShowRanking(), engine::Ref<LobbyArena>(this));
}

// Runs like ShowBattleLog: fetch under the overlay, test self, then fill the popup from the
// holder's list.
engine::Task<void> LobbyArena::ShowRanking() {
  const engine::Ref<LobbyArena> self(this);
  bool fetched = false;
  {
    BusyOverlayScope busy;
    fetched = co_await BackendConnection::Instance()->GetArenaRankingArena();
  }
  if (!self || !fetched) co_return;
  if (ArenaRankingPopup* popup = rankingPopup.Get()) {
    // Turned on before it is filled, the reverse of the battle log, so the cards are made while
    // the popup's object is active.
    popup->gameObject()->SetActive(true);
    popup->Install(arenaInfo().arenaRanking);
  }
}

void LobbyArena::OpenCharacterProfile() {
  LobbyCharacter* profile = lobbyCharacter.Get();
  if (profile == nullptr) {
    engine::Log::Info("LobbyArena: no hero details panel");
    return;
  }
  profile->Show();
  profile->ShowDragonsByArena();
}

void LobbyArena::OpenDefenseTeam() {
  // Found through Panel, not through the scene-set defenseFomationSetup.
  auto* editor = Panel<LobbyDefenseTeamSetup>();
  if (editor == nullptr) {
    engine::Log::Info("LobbyArena: no LobbyDefenseTeamSetup panel");
    return;
  }
  // Back only closes it; the arena stays behind.
  editor->SetCallback(nullptr);
  editor->Show();
}

void LobbyArena::OnOpenRewardInfoPopup() {
  SetActive(m_rewardInfoPopup, true);
}

void LobbyArena::OnCloseRewardInfoPopup() {
  SetActive(m_rewardInfoPopup, false);
}
