/*
 * Turns events from the hero fetch and the recruit screens into lobby flags. The hero-fetch
 * subscription is made in Awake, the two recruit ones in Start, and OnDestroy drops whichever were
 * made. Both hero events end in CheckingHero, so a repeated event sets flags that are already
 * true.
 */
#include "lobby/MainMenuManager.h"

#include "backend/BackendConnection.h"
#include "lobby/LobbyRecuitCharacter.h"
#include "lobby/recruit/LobbyRecuitDragon.h"
#include "platform/services/EngineAnalytics.h"

void MainMenuManager::CheckingHero(const HeroInfo& /*hero*/) {
  services::EngineAnalytics::CustomEvent("heroLogin");
  m_isHaveHero = true;
  m_canBuyDragon = true;
}

void MainMenuManager::CheckingDragon() {
  services::EngineAnalytics::CustomEvent("heroLogin");
  m_isHaveDragon = true;
}

void MainMenuManager::Awake() {
  Singleton::Awake();
  // Singleton::Awake has to run first, as the comparison with Instance() relies on it; the held id
  // keeps a second call from subscribing twice.
  if (Instance() != this || m_heroFetchedListener) return;
  m_heroFetchedListener =
      BackendConnection::OnHeroFetched.AddListener([this](const HeroInfo& hero) { CheckingHero(hero); });
}

void MainMenuManager::Start() {
  // A copy brought by a reloaded scene may still see its first frame before it goes; only
  // the registered instance listens, so a pick raises the flags once.
  if (Instance() != this || m_selectedHeroListener) return;
  m_selectedHeroListener =
      LobbyRecuitCharacter::OnSelectedHero.AddListener([this](const HeroInfo& hero) { CheckingHero(hero); });
  m_recuitedDragonListener = LobbyRecuitDragon::OnRecuitedDragon.AddListener([this] { CheckingDragon(); });
}

void MainMenuManager::OnDestroy() {
  // The listeners capture this, so they must be gone before the object is; a duplicate holds no
  // ids and skips all three.
  if (m_heroFetchedListener) BackendConnection::OnHeroFetched.RemoveListener(*m_heroFetchedListener);
  m_heroFetchedListener.reset();
  if (m_selectedHeroListener) LobbyRecuitCharacter::OnSelectedHero.RemoveListener(*m_selectedHeroListener);
  m_selectedHeroListener.reset();
  if (m_recuitedDragonListener) LobbyRecuitDragon::OnRecuitedDragon.RemoveListener(*m_recuitedDragonListener);
  m_recuitedDragonListener.reset();
  Singleton::OnDestroy();
}
