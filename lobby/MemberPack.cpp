/*
 * Switches one panel between two offers and a purchase confirmation, filling them from the
 * game-data holder. The two offer methods refresh the values first, then show one offer and hide
 * the other under the shared content. The confirmation reads the purchase reply instead, so the
 * holder must have it before SetUpConfirmPopup is called. Start only wires the buttons; the
 * membership and confirm buttons close through Hide.
 */
#include "lobby/MemberPack.h"

#include <algorithm>
#include <cctype>

#include "backend/state/GameDataManager.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Log;

namespace {

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, which a plain char may hold for
  // bytes above 127, hence the unsigned char parameter.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void MemberPack::Start() {
  // The handlers hold a Ref rather than a bare this and test it on each click, so a click after
  // the panel is gone does nothing.
  const engine::Ref<MemberPack> self(this);
  auto bind = [](const engine::Ref<ui::Button>& button, std::function<void()> handler) {
    if (button) button->onClick.AddListener(std::move(handler));
  };
  bind(m_membershipPackButton, [self] {
    if (self) self->Hide();
  });
  bind(m_confiemButton, [self] {
    if (self) self->Hide();
  });
  bind(m_CSButton, [self] {
    if (self) self->OpenCSPopup();
  });
  bind(m_starterPackButton, [self] {
    if (self) self->OnStarterPackButton();
  });
  bind(m_starterPackCloseButton, [self] {
    if (self) self->OnStarterPackCloseButton();
  });
}

void MemberPack::Show() {
  UpdateUI();
}

void MemberPack::Hide() {
  SetActive(m_confirmPopupContent, false);
  SetActive(m_membershipPackPanel, false);
  EnableStaterPack(false);
}

void MemberPack::UpdateUI() {
  const std::shared_ptr<StarterPack>& status = GameDataManager::Instance()->starterPackStatus;
  if (!status) {
    // No status fetched (or the last fetch left none): the offer keeps what it shows.
    Log::Info("MemberPack: no starter-pack status to show");
    return;
  }
  const StarterPackData& offer = status->data;
  SetText(m_staminaValue, std::to_string(offer.stamina));
  SetText(m_goldValue, std::to_string(offer.gold));
  SetText(m_ironValue, std::to_string(offer.iron));
  SetText(m_woodValue, std::to_string(offer.wood));
  SetText(m_price, "$" + engine::Culture::Current().FormatGeneral(offer.price));
}

void MemberPack::ShowStarterPackPanel() {
  UpdateUI();
  EnableStaterPack(true);
  SetActive(m_membershipPackPanel, false);
  SetActive(m_content, true);
}

void MemberPack::ShowMembershipPackPanel() {
  UpdateUI();
  EnableStaterPack(false);
  SetActive(m_membershipPackPanel, true);
  SetActive(m_content, true);
}

void MemberPack::EnableStaterPack(bool isEnable) {
  if (!m_starterPackCanvasGroup) return;
  // The offer is made invisible by its alpha, not deactivated, so its input must be switched off
  // too, or the unseen offer could still catch clicks.
  m_starterPackCanvasGroup->SetAlpha(isEnable ? 1.0f : 0.0f);
  m_starterPackCanvasGroup->interactable = isEnable;
  m_starterPackCanvasGroup->blocksRaycasts = isEnable;
}

void MemberPack::SetUpConfirmPopup() {
  SetActive(m_content, true);
  SetActive(m_confirmPopupContent, true);
  EnableStaterPack(false);
  const std::shared_ptr<StarterPackAfterPurchase>& purchase =
      GameDataManager::Instance()->StarterPackAfterPurchase;
  // The popup is already open here, so without a reply it shows the labels and pictures it had
  // before.
  if (!purchase) {
    Log::Info("MemberPack: no purchase reply to confirm");
    return;
  }
  const StarterPackDataAfterPurchase& granted = purchase->data;
  SetAvaDragon(granted.dragon_bo_symbol);
  SetAvaSkill(granted.skill_name);
  SetText(m_gold, std::to_string(granted.old));
  SetText(m_iron, std::to_string(granted.iron));
  SetText(m_wood, std::to_string(granted.wood));
  SetText(m_stamina, std::to_string(granted.stamina));
}

void MemberPack::SetAvaDragon(const std::string& symbol) {
  Log::Info("SetAvaDragon before " + symbol);
  // The rarity letter goes; the rest names the dragon's look.
  const std::string rest = symbol.empty() ? std::string() : symbol.substr(1);
  Log::Info("SetAvaDragon after " + rest);
  const std::string lowerRest = Lower(rest);
  // The sprite's name is looked for inside the symbol: "RFireDrake" becomes "firedrake", which a
  // sprite named "Fire" matches. The loop runs on after a match, so the last matching sprite in
  // the list stays; with none, the picture is unchanged.
  for (const engine::Sprite& sprite : m_avaDragonList) {
    if (lowerRest.find(Lower(sprite.name)) != std::string::npos) SetSprite(m_dragon, sprite);
  }
}

void MemberPack::SetAvaSkill(const std::string& name) {
  const std::string lowerName = Lower(name);
  for (const engine::Sprite& sprite : m_avaSkillList) {
    // Here the search runs the other way, skill name inside sprite name, and the first match wins.
    // An empty skill name is found in every sprite name, so it picks the first sprite.
    if (Lower(sprite.name).find(lowerName) != std::string::npos) {
      SetSprite(m_skill, sprite);
      return;
    }
  }
}

void MemberPack::OpenCSPopup() {
  Hide();
  // SETTINGS_POPUP
  Log::Info("MemberPack: the settings popup is not part of this scene yet");
}
