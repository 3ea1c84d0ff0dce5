// UIFinishBattle: the four result forms, the title pop and the stars.
#include "battle/ui/UIFinishBattle.h"

#include <cstddef>
#include <string>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The selected campaign stage's id; none outside a campaign battle.
std::string SelectedStageId() {
  const auto& stage = GameDataManager::Instance()->StageInfo;
  return stage ? stage->StageID : std::string();
}

// The player's own arena rank (R) and the rank of the opponent fought (Ro).
int PlayerArenaRank() {
  const auto& arena = GameDataManager::Instance()->arenaInfo;
  return arena ? arena->arenaPlayerInfo.Rank : 0;
}
int OpponentArenaRank() {
  const auto& opponent = GameDataManager::Instance()->StagePvPInfo;
  return opponent ? opponent->Rank : 0;
}

}  // namespace

void UIFinishBattle::Win(const ResultBattle& result) {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::win_level_ + SelectedStageId());
  SetActive(m_content, true);
  std::shared_ptr<tween::SequenceTween> pop = PopTitle(m_winIcon);
  if (result.Stars > 0) AppendStars(*pop, result.Stars);
  // The clear mark and the conditions show at once, not after the pop.
  if (result.IsWin) SetActive(m_clearStageStar, true);
  ShowConditionMarks(result.DragonDeadAmount);
  SetText(m_expReward, result.EXPReward);
  SetText(m_tokenVyreReward, result.VyreTokenReward);
  SetText(m_tokenReward, result.DrawTokenReward);
  ++GameDataManager::Instance()->battleCount;
}

void UIFinishBattle::Lose(const ResultBattle& result) {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::lose_level_ + SelectedStageId());
  SetActive(m_content, true);
  PopTitle(m_defeatIcon);
  SetText(m_expReward, result.EXPReward);
  // A loss may come without token rewards: both read "0" then.
  const bool noTokens = result.DrawTokenReward.empty();
  SetText(m_tokenReward, noTokens ? "0" : result.DrawTokenReward);
  SetText(m_tokenVyreReward, noTokens ? "0" : result.VyreTokenReward);
}

void UIFinishBattle::WinPvP(const ResultBattle& /*result*/) {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::win_arena);
  const int rank = PlayerArenaRank();
  const int opponentRank = OpponentArenaRank();
  // A player who already ranks above the opponent gains no rank: no change is shown.
  const bool showRankChange = !(rank < opponentRank);
  SetText(m_currentRank, std::to_string(rank));
  SetText(m_winRank, std::to_string(opponentRank));
  ShowArena(showRankChange);
  PopTitle(m_winIconPvP);
}

void UIFinishBattle::LosePvP(const ResultBattle& /*result*/) {
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::lose_arena);
  const std::string rank = std::to_string(PlayerArenaRank());
  SetText(m_currentRank, rank);
  SetText(m_winRank, rank);
  ShowArena(false);
  PopTitle(m_defeatIconPvP);
}

void UIFinishBattle::DisableIcon() {
  for (const auto& title : {m_winIcon, m_defeatIcon}) {
    if (engine::GameObject* live = title.Get()) tween::DOScale(live, 0.0f, kTitleHideSeconds);
  }
}

int UIFinishBattle::AvatarIndex(HeroRace race) {
  switch (race) {
    case HeroRace::Human:
      return 0;
    case HeroRace::Elf:
      return 1;
    case HeroRace::Orc:
      return 2;
    case HeroRace::DarkElf:
      return 3;
  }
  return 0;
}

std::shared_ptr<tween::SequenceTween> UIFinishBattle::PopTitle(const engine::Ref<engine::GameObject>& title) {
  auto sequence = tween::Sequence();
  sequence->SetTarget(gameObject());  // dropped with the panel
  if (engine::GameObject* live = title.Get()) {
    sequence->Append(tween::DOScale(live, kTitlePeakScale, kTitleGrowSeconds))
        .Append(tween::DOScale(live, 1.0f, kTitleSettleSeconds));
  } else {
    // A scene without this title still keeps the stars' timing.
    sequence->AppendInterval(kTitleGrowSeconds + kTitleSettleSeconds);
  }
  return sequence;
}

void UIFinishBattle::AppendStars(tween::SequenceTween& sequence, int stars) {
  std::size_t count = static_cast<std::size_t>(stars);
  if (count > m_starList.size()) {
    engine::Log::Warning("UIFinishBattle: " + std::to_string(stars) + " stars but " +
                         std::to_string(m_starList.size()) + " star images; the rest are not shown");
    count = m_starList.size();
  }
  // Each star grows in turn, the next one starting as the one before has grown; each settles
  // to its resting size while the next one grows, so both are placed on the timeline.
  const double firstStart = sequence.Duration();  // the end of the title pop
  for (std::size_t i = 0; i < count; ++i) {
    ui::RectTransform* star = m_starList[i].Get();
    if (star == nullptr) continue;
    engine::GameObject* image = star->gameObject();
    const double growFrom = firstStart + static_cast<double>(i) * kStarGrowSeconds;
    sequence.Insert(growFrom, tween::DOScale(image, 1.0f, kStarGrowSeconds));
    sequence.Insert(growFrom + kStarGrowSeconds, tween::DOScale(image, kStarRestScale, kStarSettleSeconds));
  }
}

void UIFinishBattle::ShowConditionMarks(int dragonDeadAmount) {
  if (dragonDeadAmount < 0) return;  // leaves the marks as they are
  const bool atMostOneDead = dragonDeadAmount <= 1;
  const bool noneDead = dragonDeadAmount == 0;
  SetActive(m_moreThanOneDragonDeadStar, atMostOneDead);
  SetActive(m_moreThanOneDragonDeadStar2, atMostOneDead);
  SetActive(m_noDragonDeadStar, noneDead);
  SetActive(m_noDragonDeadStar2, noneDead);
  SetActive(m_noDragonDeadStar3, noneDead);
}

void UIFinishBattle::ShowArena(bool showRankChange) {
  SetActive(m_rankValue, showRankChange);
  SetActive(m_arrow, showRankChange);
  SetActive(m_pvpArea, true);
  SetActive(m_pveArea, false);
  SetActive(m_content, true);
  ShowHeroAvatar();
}

void UIFinishBattle::ShowHeroAvatar() {
  const HeroRace race = HeroManager::Instance()->PlayerHero().race;
  const auto index = static_cast<std::size_t>(AvatarIndex(race));
  if (index >= m_listAvaSprite.size()) {
    engine::Log::Warning("UIFinishBattle: no avatar for the hero's race at index " + std::to_string(index));
    return;
  }
  SetSprite(m_ava, m_listAvaSprite[index]);
}

void UIFinishBattle::Show() {
  LogUnusedSlot(Slot::Show);
}
void UIFinishBattle::Hide() {
  LogUnusedSlot(Slot::Hide);
}
void UIFinishBattle::Back() {
  LogUnusedSlot(Slot::Back);
}
void UIFinishBattle::Next() {
  LogUnusedSlot(Slot::Next);
}

void UIFinishBattle::LogUnusedSlot(Slot slot) {
  static const char* const kNames[] = {"Show", "Hide", "Back", "Next"};
  const unsigned bit = 1u << static_cast<unsigned>(slot);
  if ((m_loggedSlots & bit) != 0) return;
  m_loggedSlots |= bit;
  engine::Log::Warning(std::string("UIFinishBattle: ") + kNames[static_cast<int>(slot)] +
                       " is not used by the result panel; nothing done");
}
