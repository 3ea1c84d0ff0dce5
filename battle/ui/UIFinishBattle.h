#pragma once
// UIFinishBattle: the result panel of scene "Battle". The battle screen opens it once, at the
// end of a replay, in one of four forms (campaign win or loss, arena win or loss) with the
// battle reply's result; it shows the outcome, the stars and star conditions, the rewards or
// the arena rank, and offers the two ways out: Next (back to the lobby) and Replay (the same
// campaign battle again).
//
// Failure policy: the unused panel slots (Show, Hide, Back, Next) do nothing and log once
// each, since an exception thrown from a slot would escape into the frame loop. A return
// home is started at most once: a second tap on any Next or on Replay while it runs does
// nothing. Stars beyond the images the scene holds are ignored with a log line.
//
// Files by aspect: UIFinishBattle.cpp (the four forms), UIFinishBattleExits.cpp (Next,
// Replay and the scene reset). The panel tree comes from scenes/panels/FinishBattleBuilder.
#include <memory>
#include <vector>

#include "backend/records/Battle.h"
#include "backend/records/PlayerEnums.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace tween {
class SequenceTween;
}
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

class UIFinishBattle : public UIBase {
 public:
  static constexpr float kTitlePeakScale = 1.3f;
  static constexpr double kTitleGrowSeconds = 0.3;
  static constexpr double kTitleSettleSeconds = 0.1;
  static constexpr double kStarGrowSeconds = 0.3;
  static constexpr float kStarRestScale = 0.7f;
  static constexpr double kStarSettleSeconds = 0.1;
  static constexpr double kTitleHideSeconds = 0.3;
  // A replay costs stamina; at this or less the player is told and stays.
  static constexpr int kReplayStaminaFloor = 4;

  void Show() override;
  void Hide() override;
  void Back() override;
  void Next() override;

  // The four forms, called by the battle screen with the battle reply's result.
  void Win(const ResultBattle& result);
  void Lose(const ResultBattle& result);
  void WinPvP(const ResultBattle& result);
  void LosePvP(const ResultBattle& result);

  // The campaign titles shrink away (the level-up frame opens over them).
  void DisableIcon();
  void NextBattle();
  void ReplayBattle();
  void ResetScene();

  // The avatar list's index of a race: Human 0, Elf 1, Orc 2, DarkElf 3.
  static int AvatarIndex(HeroRace race);

  engine::Ref<engine::GameObject> m_content;
  engine::Ref<engine::GameObject> m_winIcon;
  engine::Ref<engine::GameObject> m_defeatIcon;
  std::vector<engine::Ref<ui::RectTransform>> m_starList;
  engine::Ref<ui::Text> m_expReward;
  engine::Ref<ui::Text> m_tokenReward;
  engine::Ref<ui::Text> m_tokenVyreReward;
  engine::Ref<ui::RectTransform> m_clearStageStar;
  engine::Ref<ui::RectTransform> m_moreThanOneDragonDeadStar;
  engine::Ref<ui::RectTransform> m_moreThanOneDragonDeadStar2;
  engine::Ref<ui::RectTransform> m_noDragonDeadStar;
  engine::Ref<ui::RectTransform> m_noDragonDeadStar2;
  engine::Ref<ui::RectTransform> m_noDragonDeadStar3;
  engine::Ref<ui::Button> m_replayButton;
  engine::Ref<ui::Button> m_nextButton;
  engine::Ref<ui::Button> m_nextPVPButton;
  engine::Ref<engine::GameObject> m_pvpArea;
  engine::Ref<engine::GameObject> m_pveArea;
  engine::Ref<engine::GameObject> m_winIconPvP;
  engine::Ref<engine::GameObject> m_defeatIconPvP;
  engine::Ref<ui::Image> m_ava;
  std::vector<engine::Sprite> m_listAvaSprite;  // by AvatarIndex
  engine::Ref<ui::Text> m_currentRank;
  engine::Ref<ui::Text> m_winRank;
  engine::Ref<engine::GameObject> m_rankValue;
  engine::Ref<engine::GameObject> m_arrow;

 protected:
  void Start() override;

 private:
  enum class Slot { Show, Hide, Back, Next };
  void LogUnusedSlot(Slot slot);

  // Scales the title to the peak and back to 1 (scaled time); the sequence is handed back
  // so the campaign win can append its stars.
  std::shared_ptr<tween::SequenceTween> PopTitle(const engine::Ref<engine::GameObject>& title);
  void AppendStars(tween::SequenceTween& sequence, int stars);
  void ShowConditionMarks(int dragonDeadAmount);
  // The player's arena rank and the hero's avatar, with the arena part shown.
  void ShowArena(bool showRankChange);
  void ShowHeroAvatar();
  // Both campaign exits drop their listeners; the arena Next keeps its own.
  void RemoveCampaignExitListeners();
  // True the first time a return home starts; later taps are ignored.
  bool BeginLeaving();

  bool m_leaving = false;
  unsigned m_loggedSlots = 0;
};
