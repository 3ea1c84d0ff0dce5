#include "lobby/UI_HUD.h"

#include <stdexcept>
#include <string>

#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "lobby/LayoutRatio.h"
#include "lobby/MainMenuManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& group, bool shown) {
  if (group) group->SetActive(shown);
}

void Write(const engine::Ref<ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void UI_HUD::Show() {
  LayOut();
  RefreshInfomationText();
}

void UI_HUD::Hide() {
  SetShown(m_staminaBar, false);
  SetShown(m_drawToken, false);
  SetShown(m_vyreToken, false);
}

void UI_HUD::Back() {
  throw std::logic_error("UI_HUD::Back is not implemented");
}

void UI_HUD::Next() {
  throw std::logic_error("UI_HUD::Next is not implemented");
}

void UI_HUD::RefreshInfomationText() {
  SetShown(m_staminaBar, MainMenuManager::Instance()->m_isHaveHero);
  SetShown(m_drawToken, true);
  SetShown(m_vyreToken, true);
  const GameDataManager* holder = GameDataManager::Instance();
  Write(m_staminaText, std::to_string(HeroManager::Instance()->PlayerHero().Stamina));
  Write(m_totalStaminaText, "50");
  Write(m_tokenText, std::to_string(holder->draw));
  Write(m_tokenVyreText, std::to_string(holder->vyre));
}

void UI_HUD::LayOut() {
  if (!m_HUD) return;
  const bool fullSize = lobby::MainCameraAspect() >= kFullSizeAspect;
  const float scale = fullSize ? 1.0f : 0.7f;
  m_HUD->gameObject()->transform().SetLocalScale({scale, scale, scale});
  m_HUD->anchoredPosition.y = fullSize ? 10.0f : -10.0f;
}
