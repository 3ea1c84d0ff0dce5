/*
 * Draws one hero at a time on the details screen, either the player's own on Show or the one
 * carried by a switched toggle. Both paths end in UpdateUIBasedOnHeroSelected, which places the
 * rig and fills the texts, stats and EXP bar. The rig's scale and position are worked out once, in
 * Start, and shared by later draws. The ways out differ: Hide only closes the content, Back also
 * brings up the hub, and the select button additionally turns the screen's own object off.
 */
#include "lobby/heroes/LobbyCharacter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "backend/records/PlayerEnums.h"
#include "backend/state/HeroManager.h"
#include "frame/analytics/CloudAnalyticsLogEvents.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/CharacterRecuitItem.h"
#include "lobby/LayoutRatio.h"
#include "lobby/LobbyMainMenu.h"
#include "lobby/UI_HUD.h"
#include "lobby/dragons/UI_DragonListPanel.h"
#include "lobby/heroes/HeroStatText.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

void PlayButtonSound() {
  SoundsManager::Instance()->PlayButtonSound();
}

// Shows the hub and starts its sync chain without waiting.
void ShowAndSyncHub() {
  LobbyMainMenu* hub = Panel<LobbyMainMenu>();
  if (hub == nullptr) {
    engine::Log::Warning("LobbyCharacter: no hub panel to show");
    return;
  }
  hub->Show();
  engine::Spawn(hub->SyncData());
}

// Gives a pointer into HeroManager's rows, not a copy, so use it at once and do not store it. The
// first row of the race wins; null means there is none.
const HeroBasicStat* BaseStatsOf(HeroRace race) {
  const std::vector<HeroBasicStat>& rows = HeroManager::Instance()->HeroBasicStat();
  const auto row =
      std::find_if(rows.begin(), rows.end(), [race](const HeroBasicStat& r) { return r.race == race; });
  return row != rows.end() ? &*row : nullptr;
}

}  // namespace

void LobbyCharacter::Start() {
  // One helper for the four toggles: it skips a toggle the scene left unset and drops the event's
  // bool, as the handlers take no argument.
  const auto wire = [this](const engine::Ref<ui::Toggle>& toggle, void (LobbyCharacter::*handler)()) {
    if (toggle) toggle->onValueChanged.AddListener([this, handler](bool) { (this->*handler)(); });
  };
  wire(m_heroToggle1, &LobbyCharacter::OnSelectHeroToggle1);
  wire(m_heroToggle2, &LobbyCharacter::OnSelectHeroToggle2);
  wire(m_heroToggle3, &LobbyCharacter::OnSelectHeroToggle3);
  wire(m_heroToggle4, &LobbyCharacter::OnSelectHeroToggle4);
  if (m_selectHero) m_selectHero->onClick.AddListener([this] { OnClickSelectHero(); });
  Responsive();
}

void LobbyCharacter::Responsive() {
  // The avatar's world position is the starting point, flattened to z 0; the offsets below are
  // added to it. Without an avatar they apply to pos as it stood.
  if (ui::RectTransform* avatar = m_avatar.Get()) {
    const engine::Vector3 world = avatar->gameObject()->transform().position();
    pos = {world.x, world.y, 0.0f};
  }
  const float aspect = lobby::MainCameraAspect();
  // Tested from the widest screen down, so the first match is the right tier. A 16:9 camera (about
  // 1.78) keeps full scale and the avatar's position; a 4:3 one (about 1.33) falls to the last
  // branch, with scale 0.7, x moved by -1.5 and y by +1.0.
  if (aspect >= 1.7f) {
    scaleTemp = 1.0f;
  } else if (aspect >= 1.6f) {
    scaleTemp = 0.8f;
    pos = {pos.x - 0.5f, pos.y + 0.5f, pos.z};
  } else if (aspect >= 1.5f) {
    scaleTemp = 0.7f;
    pos = {pos.x - 0.5f, pos.y + 1.0f, pos.z};
  } else {
    scaleTemp = 0.7f;
    pos = {pos.x - 1.5f, pos.y + 1.0f, pos.z};
  }
}

void LobbyCharacter::Show() {
  if (UI_HUD* hud = Panel<UI_HUD>()) hud->Hide();
  CloudAnalyticsLogEvents::LogCloudEvent(CloudAnalyticsLogEvents::open_hero_manager);
  // SELECT leaves the screen's own object inactive; the hub's buttons open it again all the
  // same, rather than an invisible screen over a hidden hub.
  gameObject()->SetActive(true);
  SetActive(m_content, true);
  if (m_heroToggle1) m_heroToggle1->SetIsOn(true);
  // Comes after the toggle is turned on, so the player's own hero is what stays on screen whatever
  // a toggle handler drew. It leaves m_heroSelectedInfo alone, which only the toggles set.
  UpdateUIBasedOnHeroSelected(&HeroManager::Instance()->PlayerHero());
}

void LobbyCharacter::Hide() {
  PlayButtonSound();
  SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
  SetActive(m_content, false);
}

void LobbyCharacter::Back() {
  PlayButtonSound();
  SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
  ShowAndSyncHub();
  SetActive(m_content, false);
}

void LobbyCharacter::OnClickBack() {
  Back();
  if (LobbyMainMenu* hub = Panel<LobbyMainMenu>()) hub->Show();
}

void LobbyCharacter::Next() {
  throw std::logic_error("LobbyCharacter::Next is not implemented");
}

void LobbyCharacter::OnSelectHeroToggle1() {
  SelectToggleHero(m_heroToggle1);
}
void LobbyCharacter::OnSelectHeroToggle2() {
  SelectToggleHero(m_heroToggle2);
}
void LobbyCharacter::OnSelectHeroToggle3() {
  SelectToggleHero(m_heroToggle3);
}
void LobbyCharacter::OnSelectHeroToggle4() {
  SelectToggleHero(m_heroToggle4);
}

void LobbyCharacter::SelectToggleHero(const engine::Ref<ui::Toggle>& toggle) {
  // A toggle without its hero record (a scene fault) keeps the selection as it was.
  const CharacterRecuitItem* item = toggle ? toggle->GetComponent<CharacterRecuitItem>() : nullptr;
  if (item == nullptr) {
    engine::Log::Warning("LobbyCharacter: hero toggle without a CharacterRecuitItem");
    return;
  }
  // The record is kept in the member first and drawn from there, so the select button later
  // reports the same hero that was shown.
  m_heroSelectedInfo = item->HeroData();
  UpdateUIBasedOnHeroSelected(&*m_heroSelectedInfo);
}

void LobbyCharacter::UpdateUIBasedOnHeroSelected(const HeroInfo* hero) {
  if (hero == nullptr) return;
  SkeletonForUIManager* rigs = SkeletonForUIManager::Instance();
  rigs->SetUpSkeletonCharPosition(pos);
  rigs->EnableCharacterSkeleton({scaleTemp, scaleTemp, scaleTemp});
  // The stat block takes the rig's scale, so the two shrink together on narrower screens.
  if (engine::GameObject* stats = m_statContent.Get())
    stats->transform().SetLocalScale({scaleTemp, scaleTemp, scaleTemp});
  SetText(m_charactorNameText, hero->Name);
  DrawStats(*hero);
  SetText(m_levelText, std::to_string(hero->Level));
  SetSprite(m_icon, hero->Avatar);
  SetText(m_RaceText, HeroRaceText(hero->race));
  DrawExp(*hero);
  SetText(m_abilitiesText, hero->abilitiies_description);
}

void LobbyCharacter::DrawStats(const HeroInfo& hero) {
  const HeroBasicStat* base = BaseStatsOf(hero.race);
  if (base == nullptr) {
    // The differences need the race's base row: the values alone, and a line for the scene.
    engine::Log::Warning("LobbyCharacter: no base stats for the race " + HeroRaceText(hero.race));
    const engine::Culture culture = engine::Culture::Current();
    SetText(m_attackText, culture.FormatGeneral(hero.Attack) + "%");
    SetText(m_defenseText, culture.FormatGeneral(hero.Defense) + "%");
    SetText(m_HealthText, culture.FormatGeneral(hero.Health) + "%");
    return;
  }
  // The difference carries its own sign: a stat of 4 against a base of 5.5 ends in "(-1.5%)".
  SetText(m_attackText, HeroStatText(hero.Attack, base->attack));
  SetText(m_defenseText, HeroStatText(hero.Defense, base->def));
  SetText(m_HealthText, HeroStatText(hero.Health, base->health));
}

// Turns total EXP into progress within the level. With Exp 150, achieved_exp 100 and Target_Exp
// 300, within is 50 and span 200, so the bar fills to 0.25 and the text reads "EXP : 50/200".
void LobbyCharacter::DrawExp(const HeroInfo& hero) {
  // In 64 bits: the differences of two 32-bit values the server sent always fit.
  const std::int64_t within = std::int64_t{hero.Exp} - hero.achieved_exp;
  const std::int64_t span = std::int64_t{hero.Target_Exp} - hero.achieved_exp;
  // A level without a span shows an empty bar rather than a division by 0.
  const float fill =
      span > 0 ? static_cast<float>(static_cast<double>(within) / static_cast<double>(span)) : 0.0f;
  // Only the bar is clamped; the text keeps the real numbers. With 250 of 200 the bar is simply
  // full while the text still says 250/200.
  SetFill(m_ExpprogressBar, std::clamp(fill, 0.0f, 1.0f));
  SetText(m_ExpText, fmt::format("EXP : {0}/{1}", within, span));
}

void LobbyCharacter::OnClickSelectHero() {
  // Until a toggle has been switched there is no selected hero, and listeners would receive a
  // default HeroInfo.
  if (OnSelectedHero.listenerCount() > 0) OnSelectedHero.Invoke(m_heroSelectedInfo.value_or(HeroInfo{}));
  if (m_selectHero) m_selectHero->interactable = false;
  Hide();
  ShowAndSyncHub();
  // Hide has turned off only the content; this turns off the screen's own object as well, which
  // Show turns on again.
  gameObject()->SetActive(false);
}

void LobbyCharacter::ShowDragonsByArena() {
  UI_DragonListPanel* list = m_DragonListPanel.Get();
  if (list == nullptr) return;
  const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  const std::vector<std::string>& defence = hero.pvpDefenseTeam;
  DragonInfoList defenders;
  for (const auto& dragon : *hero.ListDragons) {
    // Empty slots are stored as "" in the defence team, so a dragon without an ID would match one
    // of them; the empty test keeps it out. Defence ids with no dragon in the player's list simply
    // do not appear.
    if (dragon && !dragon->ID.empty() &&
        std::find(defence.begin(), defence.end(), dragon->ID) != defence.end())
      defenders.push_back(dragon);
  }
  list->InitDragonList(defenders);
  list->ShowDragonInfoButton(false);
}
