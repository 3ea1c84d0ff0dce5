/*
 * Keeps the referral panel in step with the server by one cycle: reset the view, fetch, then fill
 * it from the GameDataManager. Opening the panel, a redeem, a claim-all and a row's own claim each
 * start that cycle through GetUserReferral. Redeem and claim-all first await their request, then
 * fetch the user info, then reload. Each is guarded by a flag and a locked button, and each
 * coroutine tests its handle to the panel before it goes on after an await.
 */
#include "account/referral/Referral.h"

#include <exception>
#include <string>
#include <utility>

#include "account/referral/ReferralItem.h"
#include "backend/BackendConnection.h"
#include "backend/state/GameDataManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "frame/ui/PanelAccess.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/services/Clipboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using engine::Log;

namespace {

// Joins a button to a member function. A missing button is skipped, and the listener holds a
// handle instead of the raw pointer, so a press after the target is gone does nothing.
template <class Target>
void Bind(const engine::Ref<ui::Button>& button, Target* target, void (Target::*action)()) {
  if (!button) return;
  button->onClick.AddListener([self = engine::Ref<Target>(target), action] {
    if (Target* live = self.Get()) (live->*action)();
  });
}

void SetInteractable(const engine::Ref<ui::Button>& button, bool interactable) {
  if (ui::Button* live = button.Get()) live->interactable = interactable;
}

}  // namespace

void Referral::Start() {
  Bind(m_claimAll, this, &Referral::OnClaimAll);
  Bind(m_closeButton, this, &Referral::Close);
  Bind(m_applyCodeButton, this, &Referral::ApplyCode);
  Bind(m_copyCodeButton, this, &Referral::CopyCode);
  Bind(m_manualButton, this, &Referral::OpenManualPanel);
  Bind(m_manualPanelCloseButton, this, &Referral::CloseManualPanel);
  // The event is static and shared by all rows, so one listener serves rows that are created and
  // destroyed on each reload. Its id is kept for OnDestroy.
  m_claimedListener = ReferralItem::onClaimed.AddListener([self = engine::Ref<Referral>(this)] {
    if (self) self->GetUserReferral();
  });
}

void Referral::OnDestroy() {
  // The exchange empties the optional before the removal, so a repeated call finds no id and
  // removes nothing.
  if (m_claimedListener) ReferralItem::onClaimed.RemoveListener(*std::exchange(m_claimedListener, {}));
}

void Referral::Show() {
  Log::Info("Show referral");
  GetUserReferral();
  SetActive(m_content, true);
}

void Referral::Hide() {
  Log::Info("Out");
  SetActive(m_content, false);
}

void Referral::Close() {
  Hide();
}

// ---- the reload ----

void Referral::GetUserReferral() {
  engine::Spawn(RunGetUserReferral(), engine::Ref<Referral>(this));
}

engine::Task<void> Referral::RunGetUserReferral() {
  const engine::Ref<Referral> self(this);
  ResetView();
  bool fetched = false;
  {
    // The block ends the overlay before Init fills the view, and also on the early return.
    BusyOverlayScope busy;
    fetched = co_await BackendConnection::Instance()->GetUserReferral();
    if (!self) co_return;
  }
  Init(fetched);
}

void Referral::ResetView() {
  for (const engine::Ref<ReferralItem>& row : m_referralItemList) {
    // A row may have been destroyed elsewhere, in which case its handle gives null. The template
    // is not in this list and survives the reset.
    if (ReferralItem* live = row.Get()) engine::Destroy(live->gameObject());
  }
  m_referralItemList.clear();
  if (ui::InputField* input = m_referralCodeInputField.Get()) input->SetText("");
  SetText(m_myReferralCode, "");
  SetText(m_claimedText, "Claimed ");
}

void Referral::Init(bool fetched) {
  const GameDataManager& holder = *GameDataManager::Instance();
  SetText(m_myReferralCode, holder.referral);
  // Without a fresh reply the held one may be stale: only the own code is shown.
  if (!fetched || !holder.referralUser) return;
  const ReferralUser& referral = *holder.referralUser;
  // With claimable 3 and claimed 5 the label reads "Claimed 3/5".
  SetText(m_claimedText, "Claimed " + std::to_string(referral.discount.claimable) + "/" +
                             std::to_string(referral.discount.claimed));
  bool anyReward = false;
  for (const ReferralDetail& invited : referral.invited_user) {
    // Taken before the template check, so claim-all still follows the rewards when a missing
    // template or parent means no row can be built.
    anyReward = anyReward || invited.reward > 0;
    ReferralItem* templateRow = m_referralItemTemplate.Get();
    engine::GameObject* parent = m_scrollViewContent.Get();
    if (templateRow == nullptr || parent == nullptr) continue;
    engine::GameObject* copy = engine::Instantiate(templateRow->gameObject(), parent);
    // Named after the invited player, so a row can be told from the others by its path.
    copy->SetName(invited.id);
    // Switched on explicitly, so the row shows even when the template is kept inactive.
    copy->SetActive(true);
    auto* row = copy->GetComponent<ReferralItem>();
    m_referralItemList.emplace_back(row);
    row->SetUpCell(invited);
  }

  // A stored redeemed code locks both the button and the input: with "ABC" held, the input shows
  // "ABC" and the label "Applied". An empty one opens them for typing.
  const bool redeemed = !holder.redeem_referral_code.empty();
  SetInteractable(m_applyCodeButton, !redeemed);
  SetText(m_applyCodeText, redeemed ? "Applied" : "Apply");
  if (ui::InputField* input = m_referralCodeInputField.Get()) {
    input->SetText(redeemed ? holder.redeem_referral_code : "");
    input->interactable = !redeemed;
  }
  // Either source is enough: with every row at reward 0 but claimable at 2, the button is still
  // enabled.
  SetInteractable(m_claimAll, anyReward || referral.discount.claimable > 0);
}

// ---- redeem ----

void Referral::ApplyCode() {
  const std::string code = m_referralCodeInputField ? m_referralCodeInputField->text() : std::string();
  // The flag, not only the locked button, stops a second request, since ApplyCode is public and
  // can be called without a press.
  if (code.empty() || redeeming_) return;
  if (code == GameDataManager::Instance()->referral) {
    UIHandler::Instance()->ShowMessageBox("Notification", kOwnCodeText);
    return;
  }
  redeeming_ = true;
  SetInteractable(m_applyCodeButton, false);
  engine::Spawn(RunApplyCode(code), engine::Ref<Referral>(this));
}

engine::Task<void> Referral::RunApplyCode(std::string code) {
  const engine::Ref<Referral> self(this);
  // The gateway is used again after the first await, so it gets a handle of its own that is tested
  // along with the panel's.
  const engine::Ref<BackendConnection> gateway(BackendConnection::Instance());
  try {
    // The gateway shows the server's lines, a refusal's among them; the answer is not read.
    co_await gateway->UseReferralReward(std::move(code));
    if (!self || !gateway) co_return;
    {
      BusyOverlayScope busy;
      // Init draws from the GameDataManager, so the user info is fetched before the reload starts.
      co_await gateway->FetchUserInfo();
      if (!self) co_return;
    }
    GetUserReferral();
    // Init leaves this button alone when the reload's fetch fails; without this line it would then
    // stay locked after a redeem that went through.
    SetInteractable(m_applyCodeButton, true);
  } catch (const std::exception& e) {
    // The redeem button stays locked until the next reload.
    Log::Warning(std::string("Referral: the redeem failed: ") + e.what());
  }
  // Reached after success and after a caught error alike, so a failed redeem does not block later
  // ones through the flag.
  if (self) redeeming_ = false;
}

// ---- claim all ----

void Referral::OnClaimAll() {
  if (claimingAll_) return;
  claimingAll_ = true;
  // The hub's notice goes off at the press, without waiting for the claim's answer.
  SceneLoadManager::Lobby().TurnOffNotiReferral();
  SetInteractable(m_claimAll, false);
  engine::Spawn(RunClaimAll(), engine::Ref<Referral>(this));
}

engine::Task<void> Referral::RunClaimAll() {
  const engine::Ref<Referral> self(this);
  const engine::Ref<BackendConnection> gateway(BackendConnection::Instance());
  try {
    co_await gateway->ClaimAllUserReferralReward();
    if (!self || !gateway) co_return;
    {
      BusyOverlayScope busy;
      co_await gateway->FetchUserInfo();
      if (!self) co_return;
    }
    // The hub's token counts after the claim.
    SceneLoadManager::Lobby().SetUpUI();
    GetUserReferral();
    // As with the redeem button, a reload whose fetch fails would not unlock this one. After an
    // exception the line is skipped, and the button waits for a reload that succeeds.
    SetInteractable(m_claimAll, true);
  } catch (const std::exception& e) {
    Log::Warning(std::string("Referral: the claim failed: ") + e.what());
  }
  if (self) claimingAll_ = false;
}

// ---- copy and help ----

void Referral::CopyCode() {
  Log::Info("NOT WEBGL");
  // The copied text is what the label shows at this moment, not the code in the GameDataManager;
  // without a label it is empty.
  const std::string shown = m_myReferralCode ? m_myReferralCode->text : std::string();
  services::Clipboard::Current().SetText(shown);
  CopyToClipboard(shown);
}

void Referral::CopyToClipboard(const std::string& text) {
  services::TextEditor editor;
  editor.text = text;
  editor.SelectAll();
  editor.Copy();
}

void Referral::OpenManualPanel() {
  SetActive(m_manualPanel, true);
}

void Referral::CloseManualPanel() {
  Log::Info("hey");
  SetActive(m_manualPanel, false);
}
