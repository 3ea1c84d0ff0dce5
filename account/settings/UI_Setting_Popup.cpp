/*
 * Drives the settings popup: its tabs, the account page and the buttons that lead to other panels.
 * Start wires the buttons, listens for a finished social link and fills the texts, while each
 * enabling runs UpdateUI. UpdateUI sets the account buttons from GameDataManager straight away and
 * starts a fetch whose result refreshes only the texts and the avatar. GameDataManager is the
 * shared state, so code that changes the account there must call UpdateUI or SetupUIData for the
 * popup to show it.
 */
#include "account/settings/UI_Setting_Popup.h"

#include <string>
#include <utility>

#include "account/Login.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "backend/state/HeroManager.h"
#include "frame/Constant.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundSetting.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/Log.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Log;

namespace {

// Connects a button to a member function. The listener holds an engine reference instead of the
// raw pointer and looks the target up at each click, so a click after the target is gone does
// nothing. A button the template lacks is skipped.
template <class Target>
void Bind(const engine::Ref<ui::Button>& button, Target* target, void (Target::*action)()) {
  if (!button) return;
  button->onClick.AddListener([self = engine::Ref<Target>(target), action] {
    if (Target* live = self.Get()) (live->*action)();
  });
}

// A template without the panel: the button only says so.
void OpenOrSayMissing(const engine::Ref<engine::GameObject>& panel, const char* handler, const char* name) {
  if (panel) {
    panel->SetActive(true);
  } else {
    Log::Info(std::string(handler) + ": no " + name + " panel in this scene");
  }
}

}  // namespace

void UI_Setting_Popup::Start() {
  Bind(m_saveButton, this, &UI_Setting_Popup::Save);
  Bind(m_updateProfileButton, this, &UI_Setting_Popup::OpenUpdateProfilePanel);
  Bind(m_changePassButton, this, &UI_Setting_Popup::OpenChangePassPanel);
  Bind(m_verifyEmailButton, this, &UI_Setting_Popup::OpenVerifyMailPanel);
  Bind(m_logOutButton, this, &UI_Setting_Popup::LogOut);
  Bind(m_deleteAccountButton, this, &UI_Setting_Popup::OnOpenPopupDeleteAccount);
  Bind(m_deletecAccountCancelButton, this, &UI_Setting_Popup::OnClosePopupDeleteAccount);
  Bind(m_deletectAccountConfirmButton, this, &UI_Setting_Popup::OnDeleteAccount);
  const engine::Ref<UI_Setting_Popup> self(this);
  // The event belongs to Login and not to this popup, so the listener's id is kept for OnDestroy
  // to remove it.
  m_linkedSocialListener = Login::onLinkedSocial.AddListener([self] {
    if (self) self->OnLinkedSocial();
  });
  SetupUIData();
}

void UI_Setting_Popup::OnEnable() {
  UpdateUI();
}

void UI_Setting_Popup::OnDestroy() {
  // The exchange empties the stored id while removing the listener, so it can't be removed twice;
  // if Start never ran there is no id and nothing happens.
  if (m_linkedSocialListener)
    Login::onLinkedSocial.RemoveListener(*std::exchange(m_linkedSocialListener, {}));
}

void UI_Setting_Popup::Back() {
  gameObject()->SetActive(false);
}

void UI_Setting_Popup::OpenTab(int id) {
  // Everything is hidden before the id is checked, so an unknown id leaves no page and no frame
  // showing.
  for (const auto& page : panels) SetActive(page, false);
  for (const auto& frame : framesSelected) SetActive(frame, false);
  // The id must fit both lists, as it indexes both. With four pages and three frames, id 2 opens a
  // tab, while id 3 and id -1 only log.
  if (id < 0 || id >= static_cast<int>(panels.size()) || id >= static_cast<int>(framesSelected.size())) {
    Log::Warning("OpenTab: no tab " + std::to_string(id));
    return;
  }
  SetActive(panels[id], true);
  SetActive(framesSelected[id], true);
}

void UI_Setting_Popup::SetupUIData() {
  const GameDataManager& holder = *GameDataManager::Instance();
  SetText(m_id, "Email: " + holder.email);
  SetText(m_username, "Account Name: " + holder.username);
  SetText(m_ref, "Referrer Code: " + holder.referral);
  // The avatar is chosen by the race of the player's hero; without the skeleton manager the image
  // keeps its present sprite.
  if (SkeletonForUIManager::Active()) {
    SetSprite(m_accountAvatar,
              SkeletonForUIManager::Instance()->GetAccountAvatar(HeroManager::Instance()->PlayerHero().race));
  }
}

// An unavailable action stays visible but greyed and not clickable. Button and label are checked
// separately, so a template may have one without the other.
void UI_Setting_Popup::SetAccountButton(const engine::Ref<ui::Button>& button,
                                        const engine::Ref<ui::Text>& label, bool available) {
  if (button) button->interactable = available;
  if (label) label->color = available ? m_enableColor : m_disableColor;
}

void UI_Setting_Popup::UpdateUI() {
  const GameDataManager& holder = *GameDataManager::Instance();
  // Both link buttons start hidden, and only a guest without a Google link gets the Google one
  // back. This also removes the button when a guest has become a full account since the last
  // opening.
  SetActive(m_linkGoogle, false);
  // The Apple link is not offered: nothing shows its button again.
  SetActive(m_linkApple, false);
  if (holder.is_guest) {
    SetAccountButton(m_verifyEmailButton, m_verifyEmailText, false);
    SetAccountButton(m_changePassButton, m_changePassText, false);
    SetAccountButton(m_updateProfileButton, m_updateProfileText, true);
    if (!holder.isLinkGoogle) SetActive(m_linkGoogle, true);
  } else {
    // Verification is read from the status text, compared exactly: "ACTIVE" disables the verify
    // button and writes the verified line, any other value leaves the button enabled and the line
    // unchanged.
    const bool verified = holder.status == "ACTIVE";
    SetAccountButton(m_verifyEmailButton, m_verifyEmailText, !verified);
    if (verified) SetText(m_verifyMailText, kVerifiedText);
    SetAccountButton(m_changePassButton, m_changePassText, true);
    SetAccountButton(m_updateProfileButton, m_updateProfileText, false);
  }
  engine::Spawn(RunUpdateUI(), engine::Ref<UI_Setting_Popup>(this));
}

engine::Task<void> UI_Setting_Popup::RunUpdateUI() {
  // The fetched values reach the texts and the avatar now, the buttons at the next opening.
  if (!BackendConnection::Active()) co_return;
  co_await BackendConnection::Instance()->FetchUserInfo();
  // Only the texts and the avatar are refreshed. Calling UpdateUI here would start this task again
  // after each fetch, without end.
  SetupUIData();
}

void UI_Setting_Popup::OnLinkedSocial() {
  // The buttons are decided again from the holder, so the Google link disappears once isLinkGoogle
  // is set there. The overlay is then hidden without waiting for the fetch UpdateUI starts.
  UpdateUI();
  HideBusyOverlay();
}

void UI_Setting_Popup::OnVerifyEmailSuccess() {
  // Changes the widgets only. The holder's status isn't written here, so the next UpdateUI decides
  // from whatever status it finds.
  SetAccountButton(m_verifyEmailButton, m_verifyEmailText, false);
  SetText(m_verifyMailText, kVerifiedText);
}

void UI_Setting_Popup::OpenUpdateProfilePanel() {
  OpenOrSayMissing(m_updateProfilePanel, "OpenUpdateProfilePanel", "UpdateProfile");
}

void UI_Setting_Popup::OpenChangePassPanel() {
  OpenOrSayMissing(m_changePassPanel, "OpenChangePassPanel", "ChangePassword");
}

void UI_Setting_Popup::OpenVerifyMailPanel() {
  OpenOrSayMissing(m_verifyMailPanel, "OpenVerifyMailPanel", "VerifyEmail");
}

void UI_Setting_Popup::Save() {
  // The sound settings are the only thing the save button stores.
  if (SoundSetting* sound = m_soundSetting.Get()) sound->SaveSoundSetting();
}

void UI_Setting_Popup::OnCustomerServiceLink(const std::string& pageName) {
  // Stays null unless a name matches exactly, so "facebook" in lower case opens nothing. The names
  // differ, so at most one test sets it.
  const std::string* address = nullptr;
  if (pageName == "Facebook") address = &Constant::facebookURL;
  if (pageName == "Telegram") address = &Constant::telegramURL;
  if (pageName == "Twitter") address = &Constant::twitterURL;
  if (pageName == "Discord") address = &Constant::discordURL;
  if (pageName == "FacebookCommunity") address = &Constant::facebookCommunityURL;
  if (address != nullptr) services::UrlOpener::Open(*address);
}

void UI_Setting_Popup::OnOpenPopupDeleteAccount() {
  SetActive(m_popupDeleteAccount, true);
}

void UI_Setting_Popup::OnClosePopupDeleteAccount() {
  SetActive(m_popupDeleteAccount, false);
}

void UI_Setting_Popup::OnDeleteAccount() {
  // The confirm button leads here; the request itself and its outcome are handled by
  // DeleteAccount.
  DeleteAccount();
}
