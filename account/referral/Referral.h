#pragma once
// Referral: the referral panel. It shows the player's own code (with a copy action), lets the
// player redeem another player's code once, lists the players the player invited with their
// rewards (ReferralItem rows) and claims every reward at once. The server keeps the referral
// state and decides every rule: the panel reads it ("get_user_referral"), redeems
// ("user_redeem_referral") and claims ("claim_user_referral_reward"), and reloads after each.
//
// Opened from the hub's referral button; Show and Hide switch its content. A reload resets the
// view, fetches and fills it again; reloads are not serialised. A code typed by the player is
// sent as typed through the request record; an empty code, or the player's own, sends nothing.
// Redeem and claim-all are locked while their request runs, so a second press does nothing.
//
// Failure policy: a reload whose fetch fails shows the own code and no rows, without a word,
// and keeps the redeem and claim-all controls as they were. Refusals of a redeem or a claim
// are shown by the gateway (the server's lines in "Notification"); the panel then reloads to
// the state the server keeps. The busy overlay comes down on every path.
#include <optional>
#include <string>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui

class ReferralItem;

class Referral : public UIBase {
 public:
  static constexpr const char* kOwnCodeText = "You can not apply your own code.";

  void Show() override;
  void Hide() override;
  void Back() override {}
  void Next() override {}
  void Close();

  void GetUserReferral();
  void ApplyCode();
  void OnClaimAll();
  void CopyCode();
  void CopyToClipboard(const std::string& text);
  void OpenManualPanel();
  void CloseManualPanel();
  void ResetView();
  // The view from the holders; without a taken fetch only the own code and the summary label.
  void Init(bool fetched = true);

  const std::vector<engine::Ref<ReferralItem>>& ListReferral() const { return m_referralItemList; }

  // ---- scene references ----
  engine::Ref<engine::GameObject> m_content;
  engine::Ref<ui::Button> m_claimAll;
  engine::Ref<ui::Button> m_closeButton;
  engine::Ref<ui::Button> m_applyCodeButton;
  engine::Ref<ui::Button> m_copyCodeButton;
  engine::Ref<ui::Button> m_manualButton;
  engine::Ref<ui::Button> m_manualPanelCloseButton;
  engine::Ref<ui::Text> m_myReferralCode;
  engine::Ref<ui::InputField> m_referralCodeInputField;
  engine::Ref<ui::Text> m_applyCodeText;
  engine::Ref<ui::Text> m_claimedText;
  engine::Ref<engine::GameObject> m_manualPanel;
  engine::Ref<engine::GameObject> m_scrollViewContent;
  engine::Ref<ReferralItem> m_referralItemTemplate;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<void> RunGetUserReferral();
  engine::Task<void> RunApplyCode(std::string code);
  engine::Task<void> RunClaimAll();

  std::vector<engine::Ref<ReferralItem>> m_referralItemList;
  std::optional<engine::ListenerId> m_claimedListener;
  bool redeeming_ = false;
  bool claimingAll_ = false;
};
