/*
 * Writes the top bar from three sources: the menu flags, the hero record and the user info. Show
 * sizes the bar and then refreshes it, while RefreshInfomationText can also be called alone. Hide
 * turns off the groups and leaves the bar's own object as it is; the next refresh turns the token
 * groups back on.
 */
#include "lobby/UI_HUD.h"

#include <stdexcept>
#include <string>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/LayoutRatio.h"
#include "lobby/MainMenuManager.h"
#include "lobby/UserInfoHeld.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void UI_HUD::Show() {
  LayOut();
  RefreshInfomationText();
}

void UI_HUD::Hide() {
  SetActive(m_staminaBar, false);
  SetActive(m_drawToken, false);
  SetActive(m_vyreToken, false);
}

void UI_HUD::Back() {
  throw std::logic_error("UI_HUD::Back is not implemented");
}

void UI_HUD::Next() {
  throw std::logic_error("UI_HUD::Next is not implemented");
}

void UI_HUD::RefreshInfomationText() {
  // What the server has not told yet is left as shown: a failed fetch is no "no hero" and
  // no count of 0.
  const MainMenuManager* flags = MainMenuManager::Instance();
  if (flags->IsHeroStateKnown()) {
    SetActive(m_staminaBar, flags->m_isHaveHero);
    SetText(m_staminaText, std::to_string(HeroManager::Instance()->PlayerHero().Stamina));
  }
  SetActive(m_drawToken, true);
  SetActive(m_vyreToken, true);
  SetText(m_totalStaminaText, "50");
  if (lobby::UserInfoHeld()) {
    const GameDataManager* holder = GameDataManager::Instance();
    SetText(m_tokenText, std::to_string(holder->draw));
    SetText(m_tokenVyreText, std::to_string(holder->vyre));
  }
}

void UI_HUD::LayOut() {
  if (!m_HUD) return;
  // A 1920x1080 camera (1.78) gets scale 1 and y 10; a 1024x768 one (1.33) falls below 1.6 and
  // gets scale 0.7 and y -10.
  const bool fullSize = lobby::MainCameraAspect() >= kFullSizeAspect;
  const float scale = fullSize ? 1.0f : 0.7f;
  m_HUD->gameObject()->transform().SetLocalScale({scale, scale, scale});
  m_HUD->anchoredPosition.y = fullSize ? 10.0f : -10.0f;
}
