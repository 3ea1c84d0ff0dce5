#include "scenes/panels/OnlineGiftBuilder.h"

#include <string>

#include "account/gifts/OnlineGiftPage.h"
#include "account/gifts/UI_OnlineGiftItem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {
namespace {

using engine::GameObject;
using QV::OnlineGift::OnlineGiftPage;
using QV::OnlineGift::UI_OnlineGiftItem;

GameObject* UiObject(const std::string& name, GameObject* parent) {
  auto* go = GameObject::Create(name, parent);
  go->AddComponent<ui::RectTransform>();
  return go;
}

ui::Text* AddLabel(const char* name, GameObject* parent, const char* text) {
  auto* label = UiObject(name, parent)->AddComponent<ui::Text>();
  label->text = text;
  return label;
}

ui::Button* AddButton(const char* name, GameObject* parent, const char* label) {
  auto* go = UiObject(name, parent);
  go->AddComponent<ui::Image>()->sprite = {"button", {200, 64}};
  AddLabel("Text", go, label);
  return go->AddComponent<ui::Button>();
}

// One slot: the claimed look, the counting look with its countdown, the amount, the claimed
// mark and the claim button, all hidden until a gift is drawn.
UI_OnlineGiftItem* BuildSlot(int order, GameObject* row) {
  auto* go = UiObject("Gift" + std::to_string(order), row);
  auto* slot = go->AddComponent<UI_OnlineGiftItem>();
  auto* icon = UiObject("Icon", go)->AddComponent<ui::Image>();
  icon->sprite = {"icon_online_gift", {96, 96}};
  slot->iconImage = icon;
  slot->amountText = AddLabel("Amount", go, "");

  auto* claimedLook = UiObject("ClaimedLook", go);
  AddLabel("Text", claimedLook, "CLAIMED");
  claimedLook->SetActive(false);
  auto* countingLook = UiObject("CountingLook", go);
  slot->cooldownText = AddLabel("Countdown", countingLook, "");
  countingLook->SetActive(false);
  slot->statusObject = {engine::Ref<GameObject>(claimedLook), engine::Ref<GameObject>(countingLook)};

  auto* mark = UiObject("ClaimedMark", go);
  mark->AddComponent<ui::Image>()->sprite = {"icon_tick", {48, 48}};
  mark->SetActive(false);
  slot->claimedMark = mark;

  auto* claim = AddButton("ClaimButton", go, "CLAIM");
  claim->onClick.AddListener([self = engine::Ref<UI_OnlineGiftItem>(slot)] {
    if (self) self->Claim();
  });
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
  for (int order = 1; order <= kOnlineGiftSlots; ++order)
    page->listGiftItem.emplace_back(BuildSlot(order, row));
  auto* close = AddButton("CloseButton", content, "CLOSE");
  close->onClick.AddListener([self = engine::Ref<OnlineGiftPage>(page)] {
    if (self) self->Hide();
  });
  content->SetActive(false);
  return panel;
}

}  // namespace scenes
