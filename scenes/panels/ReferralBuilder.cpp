/*
 * Builds the referral panel: the player's own code, a field to redeem another's, the list of
 * invited players and a help panel on top of these. The widgets are stored in the Referral
 * component, which runs the panel through them. The list starts empty; its rows come from a hidden
 * template that BuildRowTemplate makes outside the content.
 */
#include "scenes/panels/ReferralBuilder.h"

#include "account/referral/Referral.h"
#include "account/referral/ReferralItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddButton;
using kit::AddLabel;
using kit::kPopupButton;
using kit::UiObject;

// One invited player's row, kept hidden beside the content and copied for each player.
ReferralItem* BuildRowTemplate(GameObject* panel) {
  auto* go = UiObject("ReferralRowTemplate", panel);
  auto* row = go->AddComponent<ReferralItem>();
  row->m_avatar = kit::AddImage("Avatar", go, "avatar_hero_default", {96, 96});
  row->m_nameText = AddLabel("Name", go, "");
  row->m_dateText = AddLabel("LastClaim", go, "");
  row->m_unclaimText = AddLabel("Unclaimed", go, "");
  row->m_claimButton = AddButton("ClaimButton", go, "CLAIM", kPopupButton);
  // The template is not below the content, so hiding the content does not cover it; this call is
  // what keeps it off the screen.
  go->SetActive(false);
  return row;
}

void BuildManualPanel(GameObject* content, Referral* referral) {
  auto* manual = UiObject("ManualPanel", content);
  AddLabel("Text", manual,
           "Share your code with new players. When they enter it, you both get a reward, and you earn more "
           "as they play.");
  // This is the help panel's own closing button, captioned OK; the one that closes the whole
  // referral panel is m_closeButton.
  referral->m_manualPanelCloseButton = AddButton("CloseButton", manual, "OK", kPopupButton);
  // Hidden on its own, so that showing the content does not open the help as well.
  manual->SetActive(false);
  referral->m_manualPanel = manual;
}

}  // namespace

GameObject* BuildReferral(GameObject* canvas) {
  auto* panel = UiObject("Referral", canvas);
  auto* referral = panel->AddComponent<Referral>();
  auto* content = UiObject("Content", panel);
  // Set to the inner object, not the panel, so the part that is shown and hidden is separate from
  // the object that carries the component.
  referral->m_content = content;
  kit::AddImageTo(content, "popup_frame", {1400, 900});
  AddLabel("Title", content, "REFERRAL");

  auto* own = UiObject("MyCode", content);
  AddLabel("Label", own, "YOUR CODE");
  referral->m_myReferralCode = AddLabel("Code", own, "");
  referral->m_copyCodeButton = AddButton("CopyButton", own, "COPY", kPopupButton);

  auto* redeem = UiObject("Redeem", content);
  referral->m_referralCodeInputField = kit::AddInput("CodeInput", redeem, "Enter a referral code",
                                                     ui::InputField::ContentType::Standard, "input_frame", {480, 80});
  ui::Button* apply = AddButton("ApplyButton", redeem, "Apply", kPopupButton);
  referral->m_applyCodeButton = apply;
  // Keeps the caption of the apply button beside the button, so the panel can reword it without
  // searching the button's children.
  referral->m_applyCodeText = kit::CaptionOf(apply);

  referral->m_claimedText = AddLabel("Claimed", content, "Claimed ");
  referral->m_claimAll = AddButton("ClaimAllButton", content, "CLAIM ALL", kPopupButton);
  // An empty container for the invited players' rows. The template is kept out of it, so whatever
  // clears or counts its children does not meet the template.
  referral->m_scrollViewContent = UiObject("Invited", content);
  referral->m_manualButton = AddButton("ManualButton", content, "HOW IT WORKS", kPopupButton);
  referral->m_closeButton = AddButton("CloseButton", content, "CLOSE", kPopupButton);
  BuildManualPanel(content, referral);
  content->SetActive(false);

  // Built under the panel as a sibling of the content. The component's field holds the row
  // component, from which the copies are made.
  referral->m_referralItemTemplate = BuildRowTemplate(panel);
  return panel;
}

}  // namespace scenes
