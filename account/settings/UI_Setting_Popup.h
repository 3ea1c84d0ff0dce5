#pragma once
// UI_Setting_Popup: the settings popup. Tab pages (sound, account, community, ...) switched by
// OpenTab; the account page shows the player's e-mail, account name, referral code and avatar
// and offers the account actions by account kind (a guest may upgrade and link Google, a full
// account may change its password and verify its e-mail); log-out; account deletion behind a
// confirmation; links to the community pages.
//
// The popup is made once by the panel registry (UIHandler::ShowSetting) and shown by
// activating it: every activation decides the account buttons from what the holder has and
// fetches the user info again for the texts. The account buttons open the account panels
// (UpdateProfile, ChangePassword, VerifyEmail) by activating them; a template without one
// only logs.
//
// Failure policy: a failed user-info fetch leaves the texts as they were. A deletion the
// server did not confirm shows "Delete Account Failed", keeps the stored keys and the player
// signed in. Log-out has no failure path: it ends the session on this side whatever the
// socket answers.
#include <optional>
#include <string>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class SoundSetting;

class UI_Setting_Popup : public UIBase {
 public:
  static constexpr const char* kVerifiedText = " Email Was Verified";
  static constexpr const char* kMembershipUserType = "MEMBERSHIP";

  // Show, Hide and Next do nothing: the popup is shown by activating its object.
  void Show() override {}
  void Hide() override {}
  void Next() override {}
  // Deactivates the popup's object.
  void Back() override;

  // Page id alone among the pages, frame id alone among the tab frames.
  void OpenTab(int id);
  void SetupUIData();
  // The account buttons from the holder as it is, then (not awaited) the user-info fetch
  // and SetupUIData.
  void UpdateUI();
  void OnLinkedSocial();
  void OnVerifyEmailSuccess();
  void OpenUpdateProfilePanel();
  void OpenChangePassPanel();
  void OpenVerifyMailPanel();
  void Save();
  void LogOut();
  // A community page by name ("Facebook", "Telegram", "Twitter", "Discord",
  // "FacebookCommunity"); any other name does nothing.
  void OnCustomerServiceLink(const std::string& pageName);
  void OnOpenPopupDeleteAccount();
  void OnClosePopupDeleteAccount();
  void OnDeleteAccount();
  void DeleteAccount();

  // ---- template references ----
  std::vector<engine::Ref<engine::GameObject>> panels;
  std::vector<engine::Ref<engine::GameObject>> framesSelected;
  engine::Ref<SoundSetting> m_soundSetting;
  engine::Ref<ui::Button> m_saveButton;
  engine::Ref<engine::GameObject> m_updateProfilePanel;
  engine::Ref<engine::GameObject> m_changePassPanel;
  engine::Ref<engine::GameObject> m_verifyMailPanel;
  engine::Ref<ui::Button> m_updateProfileButton;
  engine::Ref<ui::Button> m_changePassButton;
  engine::Ref<ui::Button> m_verifyEmailButton;
  engine::Ref<ui::Text> m_updateProfileText;
  engine::Ref<ui::Text> m_changePassText;
  engine::Ref<ui::Text> m_verifyEmailText;
  engine::Ref<ui::Text> m_verifyMailText;
  engine::Color m_enableColor = engine::Color::white();
  engine::Color m_disableColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<ui::Image> m_accountAvatar;
  engine::Ref<ui::Text> m_id;
  engine::Ref<ui::Text> m_username;
  engine::Ref<ui::Text> m_ref;
  engine::Ref<ui::Button> m_logOutButton;
  engine::Ref<ui::Button> m_deleteAccountButton;
  engine::Ref<engine::GameObject> m_popupDeleteAccount;
  engine::Ref<ui::Button> m_deletectAccountConfirmButton;
  engine::Ref<ui::Button> m_deletecAccountCancelButton;
  engine::Ref<ui::Button> m_linkGoogle;
  engine::Ref<ui::Button> m_linkApple;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SetAccountButton(const engine::Ref<ui::Button>& button, const engine::Ref<ui::Text>& label,
                        bool available);
  engine::Task<void> RunUpdateUI();
  engine::Task<void> RunDeleteAccount();

  std::optional<engine::ListenerId> m_linkedSocialListener;
};
