#pragma once
// MainMenuManager: the lobby's process-wide flags: whether the player has a hero, may buy
// dragons and has dragons. They start false with the process and turn true as the player's
// data comes in; only a log-out clears them, so the next account starts unknown.
//
// The hero flag is raised by the gateway's hero fetch (BackendConnection::OnHeroFetched),
// which the registered instance listens to from its creation, and by a hero picked on the
// recruit panel (LobbyRecuitCharacter::OnSelectedHero), which it listens to from its first
// frame; both until it is destroyed. From its first frame it also listens to the dragon
// recruit screen's LobbyRecuitDragon::OnRecuitedDragon for the dragon flag (nothing raises
// it). The home scene makes it before anything can fetch.
//
// A false hero flag alone does not mean "no hero": a hero fetch that failed leaves it false
// too. Whether the player has a hero is known once a hero was found or picked, or a hero
// fetch answered "no hero" (the hub's sync chain reports that answer).
#include <optional>

#include "backend/records/HeroInfo.h"
#include "frame/Singleton.h"
#include "platform/engine/Event.h"

class MainMenuManager : public Singleton<MainMenuManager> {
 public:
  bool IsHaveHero() const { return m_isHaveHero; }
  bool CanBuyDragon() const { return m_canBuyDragon; }
  bool IsHaveDragon() const { return m_isHaveDragon; }
  // Whether the lobby knows if the player has a hero; until then (first start with the server
  // down) it offers no hero recruitment and shows no hero.
  bool IsHeroStateKnown() const { return m_isHaveHero || m_heroFetchAnswered; }

  // A hero was found by the hero fetch or picked by the player. Which hero does not matter.
  void CheckingHero(const HeroInfo& hero);
  void CheckingDragon();
  // A hero fetch answered, with a hero or with "no hero".
  void HeroFetchAnswered() { m_heroFetchAnswered = true; }
  // Log-out: the next account's hero is not known yet.
  void ClearHeroFlags() { m_isHaveHero = m_canBuyDragon = m_isHaveDragon = m_heroFetchAnswered = false; }

  bool m_isHaveHero = false;
  bool m_canBuyDragon = false;
  bool m_isHaveDragon = false;
  bool m_heroFetchAnswered = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The subscriptions; none on a duplicate, which destroys itself unsubscribed.
  std::optional<engine::ListenerId> m_heroFetchedListener;
  std::optional<engine::ListenerId> m_selectedHeroListener;
  std::optional<engine::ListenerId> m_recuitedDragonListener;
};
