/*
 * Builds the mailbox popup: tabs at the top, a list of mails, a body for the opened mail and the
 * buttons that claim, delete and close. Clicks on these go to the UI_Mail component on the root,
 * while a click on a row goes to that row's UI_MailItem. The list and the reward panel are left
 * empty; UI_Mail gets each container together with a hidden template to fill it from.
 */
#include "scenes/templates/MailPopupTemplate.h"

#include "account/mail/UI_Mail.h"
#include "account/mail/UI_MailItem.h"
#include "frame/ui/widgets/UI_RewardCell.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddButton;
using kit::AddLabel;
using kit::kPopupButton;
using kit::UiObject;

// A row: its button carries the title, the date, the unread dot and the selection frame.
UI_MailItem* BuildRowTemplate(GameObject* parent) {
  // The caption is empty because the row has its own title and date labels, which are children of
  // the button.
  auto* button = AddButton("MailRow", parent, "", {"mail_row", {520, 90}, "Label"});
  GameObject* go = button->gameObject();
  auto* row = go->AddComponent<UI_MailItem>();
  row->titleMail = AddLabel("Title", go, "");
  row->dateCreated = AddLabel("Date", go, "");
  row->redNotice = kit::AddBadge("RedNotice", go);
  GameObject* frame = kit::AddImage("Selected", go, "mail_row_selected", {520, 90})->gameObject();
  frame->SetActive(false);
  row->selecetedLayout = frame;
  kit::OnClick(button, row, &UI_MailItem::OnClickMail);
  // Hidden last, as a whole: the template sits inside the popup and would otherwise show as a
  // blank mail.
  go->SetActive(false);
  return row;
}

// One reward: a picture, an amount and a tick for claimed rewards, the tick hidden at first.
UI_RewardCell* BuildRewardCellTemplate(GameObject* parent) {
  auto* go = UiObject("RewardCell", parent);
  auto* cell = go->AddComponent<UI_RewardCell>();
  cell->icon = kit::AddImage("Icon", go, "", {96, 96});
  cell->textValue = AddLabel("Amount", go, "0");
  GameObject* mark = kit::AddImage("Claimed", go, "icon_tick", {48, 48})->gameObject();
  mark->SetActive(false);
  cell->claimCheck = mark;
  // The cell carries its stamina, token and experience pictures itself, in the 96 by 96 size of
  // its icon image.
  cell->staminaIcon = {"icon_stamina", {96, 96}};
  cell->tokenIcon = {"icon_draw_token", {96, 96}};
  cell->expIcon = {"icon_exp", {96, 96}};
  go->SetActive(false);
  return cell;
}

}  // namespace

GameObject* BuildMailPopupTemplate() {
  auto* root = GameObject::CreateTemplate("MailPopup");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {1400, 900};
  auto* mail = root->AddComponent<UI_Mail>();
  kit::AddImageTo(root, "popup_frame", {1400, 900});
  AddLabel("Header", root, "MAIL");

  auto* tabs = UiObject("Tabs", root);
  auto* inboxTab = AddButton("MailTab", tabs, "MAIL", kPopupButton);
  mail->mailTabButton = inboxTab;
  // The mark is a child of its tab button, so it moves with the tab; at 240 by 90 it is larger
  // than the 200 by 64 button.
  mail->selectedEmailTabImage =
      kit::AddImage("Selected", inboxTab->gameObject(), "tab_selected", {240, 90})->gameObject();
  kit::OnClick(inboxTab, mail, &UI_Mail::ShowMailTab);
  auto* logTab = AddButton("LogTab", tabs, "LOG", kPopupButton);
  mail->logTabButton = logTab;
  mail->selectedLogTabImage =
      kit::AddImage("Selected", logTab->gameObject(), "tab_selected", {240, 90})->gameObject();
  kit::OnClick(logTab, mail, &UI_Mail::ShowLogTab);

  auto* list = UiObject("MailList", root);
  mail->mailContainer = list;
  // Placed under the root and not in MailList, so the list holds nothing but real rows.
  mail->mailItemTemplate = BuildRowTemplate(root);

  auto* body = UiObject("Body", root);
  mail->titleMail = AddLabel("Title", body, "");
  auto* textArea = UiObject("TextArea", body);
  // The field takes the rect of the area around the text, not that of the text label itself.
  mail->mailTextRect = textArea->GetComponent<ui::RectTransform>();
  mail->contentMail = AddLabel("Content", textArea, "");
  auto* rewards = UiObject("Rewards", body);
  mail->rewardPanel = rewards;
  // Kept out of Rewards for the same reason as the row template is kept out of the list.
  mail->rewardCellTemplate = BuildRewardCellTemplate(root);

  auto* claim = AddButton("ClaimButton", body, "CLAIM", kPopupButton);
  kit::OnClick(claim, mail, &UI_Mail::ClaimMail);
  // Hidden from the start, like DELETE below. Both are stored in fields so UI_Mail can bring them
  // back; CLAIM ALL and CLOSE have no field and stay visible.
  claim->gameObject()->SetActive(false);
  mail->claimButton = claim;
  // Offered in both tabs; in the log it finds nothing to claim once the inbox is done.
  kit::OnClick(AddButton("ClaimAllButton", root, "CLAIM ALL", kPopupButton), mail, &UI_Mail::ClaimAll);
  auto* remove = AddButton("DeleteButton", root, "DELETE", kPopupButton);
  // The caption says DELETE, but the click runs DeleteAllMail.
  kit::OnClick(remove, mail, &UI_Mail::DeleteAllMail);
  remove->gameObject()->SetActive(false);
  mail->deleteAllMail = remove;
  kit::OnClick(AddButton("CloseButton", root, "CLOSE", kPopupButton), mail, &UI_Mail::Back);
  return root;
}

}  // namespace scenes
