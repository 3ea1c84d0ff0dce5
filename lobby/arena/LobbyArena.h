#pragma once
// LobbyArena: the player-against-player arena the hub's ARENA button opens, and the screen the
// return from an arena battle reopens. While it is open the holder's arena flag isInPvp is set,
// so the pre-battle selection and the formation grids edit the arena teams and the result
// screen offers no replay.
//
// Opening, behind the busy overlay, one request after the other, stopping at the first that
// fails (the overlay comes down, the screen keeps what it showed): the join, the user info (the
// ticket count), the opponents (from the server while "AutoRefreshArena" is 1, its default,
// which becomes 0 once they came; otherwise from the copy of the last list kept in the
// settings store),
// the arena teams and the refreshes left. Then the opponent cards (the player's own entry
// without its fight button) and the player's arena box. A failed join also clears the flag.
//
// The refresh fetches new opponents and shows them before the server spends the refresh;
// with none left it sends nothing. A spend that fails shows the server's refusal, or that no
// answer came. The fight (from the selection's FIGHT button) saves the
// attack team, fetches the opponent's stage, starts the arena battle and loads "Battle" 0.4 s
// of scaled time later; any start, failed or not, makes the next opening fetch fresh
// opponents. A second press of fight or refresh while its requests run does nothing.
//
// Back refuses to leave with an empty defence team and clears the flag; Hide (the scene
// return's) leaves it set.
//
// Files by role: LobbyArena.cpp (layout, leaving, the cards and the player's box, the
// buttons that open other panels), LobbyArenaOpening.cpp (the opening and the refresh),
// LobbyArenaFight.cpp (the choice of an opponent and the fight).
#include <string>
#include <vector>

#include "backend/records/OpponentArenaInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

struct ArenaInfo;
class ArenaOpponentItem;
class ArenaRankingPopup;
class BattleLogPopup;
class LobbyCharacter;
class LobbyDefenseTeamSetup;
class SelectDragon;

namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class LobbyArena : public UIBase {
 public:
  static constexpr double kBattleLoadDelaySeconds = 0.4;
  // The settings keys: 1 under the first makes the next opening fetch the opponents; the
  // second holds the raw text of the last opponents reply.
  static constexpr const char* kAutoRefreshKey = "AutoRefreshArena";
  static constexpr const char* kOpponentCacheKey = "OpponentArenaLocal";
  // The refresh's box text for a spend that got no answer it could read.
  static constexpr const char* kNoAnswerText = "Can't connect to the server!";

  // Raised when an arena battle has been obtained, before the scene changes; nothing listens.
  static inline engine::Event<> FormationSucessful;

  // Opens the arena; the requests run on without the caller waiting. Nothing while an
  // opening is under way.
  void Show() override;
  // Leaves for the hub keeping the arena flag (the scene return's way out).
  void Hide() override;
  // The back button: refused while the defence team is empty; clears the arena flag.
  void Back() override;
  void Next() override {}
  void AjustRectTransform() {}

  void ShowOpponents();
  // Starts a refresh without waiting; nothing while one runs.
  void RefreshOpponent();
  // An opponent card's fight button: the pre-battle selection against that opponent.
  void OpenPrepareBattle(const OpponentArenaInfo& opponent);
  // The selection's fight button: refused while the grid is empty.
  void Fight();
  // Starts the battle without waiting; nothing while one is being started.
  void OpenBattleScene();
  engine::Task<bool> LoadDataBattle();

  void OpenbattleLog();
  void OpenRanking();
  void OpenCharacterProfile();
  void OpenDefenseTeam();
  void OnOpenRewardInfoPopup();
  void OnCloseRewardInfoPopup();

  ArenaInfo& arenaInfo() const;
  bool IsOpen() const;
  bool IsOpening() const { return opening_; }
  bool IsRefreshing() const { return refreshing_; }
  bool IsLaunching() const { return launching_; }
  const OpponentArenaInfo& SelectedOpponent() const { return selectedOpponent; }

  // Scene-set.
  engine::Ref<engine::GameObject> content;
  engine::Ref<ui::Text> playerRanking;
  engine::Ref<ui::Text> playerPower;
  engine::Ref<ui::Text> playerName;
  engine::Ref<ui::Text> arenaRefreshTimeText;
  engine::Ref<ui::Text> arenaTicket;
  engine::Ref<ui::Text> arenaTicket2;
  engine::Ref<ui::Image> avatar;
  engine::Ref<ArenaOpponentItem> opponentItemTemplate;
  engine::Ref<ui::RectTransform> opponentContainer;
  engine::Ref<BattleLogPopup> battleLogPopup;
  engine::Ref<ArenaRankingPopup> rankingPopup;
  engine::Ref<SelectDragon> fomationSetup;
  engine::Ref<LobbyDefenseTeamSetup> defenseFomationSetup;
  engine::Ref<LobbyCharacter> lobbyCharacter;
  engine::Ref<ui::Button> m_rewardInfoButton;
  engine::Ref<ui::Button> m_closeRewardInfoButton;
  engine::Ref<engine::GameObject> m_rewardInfoPopup;
  engine::Ref<ui::RectTransform> m_opponentContent;
  engine::Ref<ui::RectTransform> m_UI_DragonListPanel;
  engine::Ref<ui::RectTransform> m_VSText;
  engine::Ref<ui::RectTransform> m_playerRankInfo;

  // The cards shown, in the list's order.
  std::vector<engine::Ref<ArenaOpponentItem>> opponentListItem;

 protected:
  // The layout by aspect ratio and the two reward-info buttons, on the first frame, once the
  // scene has set the parts.
  void Start() override;

 private:
  void LayOut();
  void Leave();
  void ShowPlayerBox();
  engine::Task<void> Open();
  engine::Task<bool> LoadOpponents();
  engine::Task<void> Refresh();
  engine::Task<void> StartBattle();
  engine::Task<void> ShowBattleLog();
  engine::Task<void> ShowRanking();

  OpponentArenaInfo selectedOpponent;
  bool opening_ = false;
  bool refreshing_ = false;
  bool launching_ = false;
};
