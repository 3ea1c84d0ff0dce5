/*
 * Fills the recruit result panel from a dragon record and runs its timed reveal through two
 * handles: pendingReveal for the waiting step and tween for the scale-in. Show clears both before
 * it turns the content on and starts the charge, so a new reveal begins from a known state.
 * UpdateUI touches only the picture and the texts, so it can run before Show. Hide and Back switch
 * the content off and leave the handles to the next reset.
 */
#include "lobby/recruit/DragonRecuitPopup.h"

#include <boost/describe/enum_to_string.hpp>
#include <stdexcept>
#include <string>

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Culture.h"
#include "platform/tween/DelayedCall.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void DragonRecuitPopup::Start() {
  if (m_closeButton) m_closeButton->onClick.AddListener([this] { Back(); });
}

void DragonRecuitPopup::Show() {
  ResetOpenChestProgress();
  SetActive(m_content, true);
  OpenChestProgress();
}

void DragonRecuitPopup::Hide() {
  SetActive(m_content, false);
}

void DragonRecuitPopup::Back() {
  SetActive(m_content, false);
}

void DragonRecuitPopup::Next() {
  throw std::logic_error("DragonRecuitPopup::Next is not implemented");
}

void DragonRecuitPopup::UpdateUI(const DragonInfo& dragon) {
  const engine::Culture culture = engine::Culture::Current();
  SetSprite(m_dragonAvatar, dragon.Avatar);
  SetText(m_attackText, culture.FormatGeneral(dragon.BodyPartAttack.AttackValue));
  SetText(m_HPText, culture.FormatGeneral(dragon.BodyPartHP.HPValue));
  // A value outside the enumeration gives the nullptr passed as default, and the header then reads
  // just " Dragon".
  const char* element = boost::describe::enum_to_string(dragon.DragonElement, nullptr);
  SetText(m_dragonElementHeaderText, std::string(element != nullptr ? element : "") + " Dragon");
}

void DragonRecuitPopup::ResetOpenChestProgress() {
  // Kill comes before the release, since after reset there is no handle left to stop the tween
  // through.
  if (tween) tween->Kill();
  tween.reset();
  if (pendingReveal) pendingReveal->Kill();
  pendingReveal.reset();
  if (engine::GameObject* popup = m_popup.Get()) popup->transform().SetLocalScale({0, 0, 0});
  SetActive(m_chargeEffect, false);
  SetActive(m_fireworkEffect, false);
}

void DragonRecuitPopup::OpenChestProgress() {
  SetActive(m_chargeEffect, true);
  // Owned by the popup: a popup destroyed meanwhile drops the step.
  pendingReveal = tween::DelayedCall(
      kChargeSeconds,
      [this] {
        pendingReveal.reset();
        SetActive(m_chargeEffect, false);
        SetActive(m_fireworkEffect, true);
        if (engine::GameObject* popup = m_popup.Get()) tween = tween::DOScale(popup, 1.0f, kScaleSeconds);
      },
      /*unscaled=*/true, this);
}
