/*
 * Lets the player pick a hero by toggle, then gives way to the hub. Switching a toggle stores its
 * hero in m_heroSelectedInfo and redraws the stats; the select button raises OnSelectedHero with
 * the stored hero, closes the panel and starts the hub's sync. Start has to run first, as it
 * connects the toggles and the button to their handlers.
 */
#include "lobby/LobbyRecuitCharacter.h"

#include <stdexcept>
#include <string>

#include "backend/records/PlayerEnums.h"
#include "backend/state/HeroManager.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/CharacterRecuitItem.h"
#include "lobby/LobbyMainMenu.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

// Looks the hub up anew on each call; the result may be null, so callers test it.
LobbyMainMenu* Hub() {
  LobbyMainMenu* hub = Panel<LobbyMainMenu>();
  if (hub == nullptr) engine::Log::Warning("LobbyRecuitCharacter: no hub panel to show");
  return hub;
}

}  // namespace

void LobbyRecuitCharacter::Start() {
  // An empty toggle reference is skipped and the others are still wired.
  const auto wire = [this](const engine::Ref<ui::Toggle>& toggle, void (LobbyRecuitCharacter::*handler)()) {
    if (toggle) toggle->onValueChanged.AddListener([this, handler](bool) { (this->*handler)(); });
  };
  wire(m_heroToggle1, &LobbyRecuitCharacter::OnSelectHeroToggle1);
  wire(m_heroToggle2, &LobbyRecuitCharacter::OnSelectHeroToggle2);
  wire(m_heroToggle3, &LobbyRecuitCharacter::OnSelectHeroToggle3);
  wire(m_heroToggle4, &LobbyRecuitCharacter::OnSelectHeroToggle4);
  if (m_selectHero) m_selectHero->onClick.AddListener([this] { OnClickSelectHero(); });
}

void LobbyRecuitCharacter::Show() {
  engine::Log::Info("who show me");
  SetActive(m_content, true);
  if (m_heroToggle1) m_heroToggle1->SetIsOn(true);
  // Drawn last, so the player's own hero is what shows even if switching the toggle on has just
  // drawn another.
  UpdateUIBasedOnHeroSelected(&HeroManager::Instance()->PlayerHero());
}

void LobbyRecuitCharacter::Hide() {
  engine::Log::Info("hide me");
  SetActive(m_content, false);
}

void LobbyRecuitCharacter::Back() {
  ShowHub();
  SetActive(m_content, false);
}

void LobbyRecuitCharacter::OnClickBack() {
  Back();
  ShowHub();
}

void LobbyRecuitCharacter::Next() {
  throw std::logic_error("LobbyRecuitCharacter::Next is not implemented");
}

void LobbyRecuitCharacter::OnSelectHeroToggle1() {
  SelectToggleHero(m_heroToggle1);
}
void LobbyRecuitCharacter::OnSelectHeroToggle2() {
  SelectToggleHero(m_heroToggle2);
}
void LobbyRecuitCharacter::OnSelectHeroToggle3() {
  SelectToggleHero(m_heroToggle3);
}
void LobbyRecuitCharacter::OnSelectHeroToggle4() {
  SelectToggleHero(m_heroToggle4);
}

void LobbyRecuitCharacter::SelectToggleHero(const engine::Ref<ui::Toggle>& toggle) {
  // A toggle without its hero record (a scene fault) keeps the selection as it was.
  const CharacterRecuitItem* item = toggle ? toggle->GetComponent<CharacterRecuitItem>() : nullptr;
  if (item == nullptr) {
    engine::Log::Warning("LobbyRecuitCharacter: hero toggle without a CharacterRecuitItem");
    return;
  }
  // The optional holds its own HeroInfo, and the redraw reads that stored one, so the stats shown
  // match what the select button will send.
  m_heroSelectedInfo = item->HeroData();
  UpdateUIBasedOnHeroSelected(&*m_heroSelectedInfo);
}

void LobbyRecuitCharacter::UpdateUIBasedOnHeroSelected(const HeroInfo* hero) {
  if (hero == nullptr) return;
  const engine::Culture culture = engine::Culture::Current();
  SetText(m_charactorNameText, hero->Name);
  SetText(m_attackText, culture.FormatGeneral(hero->Attack));
  SetText(m_defenseText, culture.FormatGeneral(hero->Defense));
  SetText(m_HealthText, culture.FormatGeneral(hero->Health));
  SetText(m_levelText, std::to_string(hero->Level));
  SetSprite(m_icon, hero->Avatar);
  SetText(m_RaceText, HeroRaceText(hero->race));
}

void LobbyRecuitCharacter::OnClickSelectHero() {
  // Raised before the sync starts, so listeners have reacted to the choice by the time the hub
  // redraws. With no toggle switched yet they get a default-constructed HeroInfo.
  if (OnSelectedHero.listenerCount() > 0) OnSelectedHero.Invoke(m_heroSelectedInfo.value_or(HeroInfo{}));
  if (m_selectHero) m_selectHero->interactable = false;
  Hide();
  LobbyMainMenu* hub = Hub();
  if (hub != nullptr) hub->Show();
  SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
  // Spawned rather than awaited: the handler goes on to switch this panel's object off without
  // waiting for the fetches.
  if (hub != nullptr) engine::Spawn(hub->SyncData(), engine::Ref<LobbyMainMenu>(hub));
  gameObject()->SetActive(false);
}

void LobbyRecuitCharacter::ShowHub() {
  if (LobbyMainMenu* hub = Hub()) hub->Show();
}
