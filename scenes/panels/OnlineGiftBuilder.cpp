/*
 * Builds the online-gift page: a panel with the page component, a content object that can be
 * hidden, and a row of slots numbered from 1. Each slot is made whole by BuildSlot, which hands
 * its parts to the slot's component, and the page keeps the slots in a list in the same order. The
 * close button and the claim buttons are bound here, to the page and to each button's own slot.
 */
#include "scenes/panels/OnlineGiftBuilder.h"

#include <string>

#include "account/gifts/OnlineGiftPage.h"
#include "account/gifts/UI_OnlineGiftItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using kit::AddLabel;
using kit::kPopupButton;
using kit::UiObject;
using QV::OnlineGift::OnlineGiftPage;
using QV::OnlineGift::UI_OnlineGiftItem;

// One slot: the claimed look, the counting look with its countdown, the amount, the claimed
// mark and the claim button, all hidden until a gift is drawn.
UI_OnlineGiftItem* BuildSlot(int order, GameObject* row) {
  auto* go = UiObject("Gift" + std::to_string(order), row);
  auto* slot = go->AddComponent<UI_OnlineGiftItem>();
  slot->iconImage = kit::AddImage("Icon", go, "icon_online_gift", {96, 96});
  slot->amountText = AddLabel("Amount", go, "");

  auto* claimedLook = UiObject("ClaimedLook", go);
  AddLabel("Text", claimedLook, "CLAIMED");
  claimedLook->SetActive(false);
  auto* countingLook = UiObject("CountingLook", go);
  // The countdown text is a child of the counting look, so it appears and disappears with it.
  slot->cooldownText = AddLabel("Countdown", countingLook, "");
  countingLook->SetActive(false);
  // The position in this list carries the meaning: index 0 is the claimed look, index 1 the
  // counting look. Swapping them would show the wrong look for a state.
  slot->statusObject = {engine::Ref<GameObject>(claimedLook), engine::Ref<GameObject>(countingLook)};

  GameObject* mark = kit::AddImage("ClaimedMark", go, "icon_tick", {48, 48})->gameObject();
  mark->SetActive(false);
  slot->claimedMark = mark;

  auto* claim = kit::AddButton("ClaimButton", go, "CLAIM", kPopupButton);
  kit::OnClick(claim, slot, &UI_OnlineGiftItem::Claim);
  claim->gameObject()->SetActive(false);
  slot->claimButton = claim;
  return slot;
}

}  // namespace

GameObject* BuildOnlineGiftPage(GameObject* canvas) {
  auto* panel = UiObject("OnlineGiftPage", canvas);
  auto* page = panel->AddComponent<OnlineGiftPage>();
  auto* content = UiObject("Content", panel);
  page->content = content;
  AddLabel("Title", content, "ONLINE GIFTS");
  auto* row = UiObject("Gifts", content);
  // The count starts at 1 for the object names, while the list starts at 0: Gift1 is
  // listGiftItem[0] and Gift6 is listGiftItem[5].
  for (int order = 1; order <= kOnlineGiftSlots; ++order)
    page->listGiftItem.emplace_back(BuildSlot(order, row));
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kPopupButton), page, &OnlineGiftPage::Hide);
  // Only the content is switched off; the panel object that carries the page component is left as
  // it is.
  content->SetActive(false);
  return panel;
}

}  // namespace scenes
