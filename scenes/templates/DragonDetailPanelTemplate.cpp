/*
 * Builds the dragon detail popup as a template: a root with its own canvas and the popup
 * component, and under it a framed content with stats, skill slots and a close button. The value
 * labels and the slots are handed to the component, which fills them for the dragon being shown.
 */
#include "scenes/templates/DragonDetailPanelTemplate.h"

#include <string>

#include "lobby/dragons/UI_DragonPreviewInfoPanel.h"
#include "lobby/skills/UI_SkillItemPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"
#include "scenes/panels/SkillSlotBuilder.h"

namespace scenes {
namespace {

// The popup stands over the screen that opens it.
constexpr int kSortingOrder = 20;

// Answers the value label alone, since the caption beside it never needs to change.
ui::Text* AddStat(std::string_view name, engine::GameObject* parent, std::string_view caption) {
  auto* row = kit::UiObject(name, parent);
  kit::AddLabel("Caption", row, caption);
  return kit::AddLabel("Value", row, "");
}

}  // namespace

engine::GameObject* BuildDragonDetailPanelTemplate() {
  auto* root = engine::GameObject::CreateTemplate("DragonDetailPanel");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {1200, 800};
  auto* canvas = root->AddComponent<ui::Canvas>();
  canvas->sortingOrder = kSortingOrder;
  auto* popup = root->AddComponent<UI_DragonPreviewInfoPanel>();
  // The popup keeps its canvas in a field, next to the sorting order set above.
  popup->m_canvas = canvas;

  auto* content = kit::UiObject("Content", root);
  kit::AddImageTo(content, "popup_frame", {1200, 800});
  kit::AddLabel("Title", content, "DRAGON");
  auto* stats = kit::UiObject("Stats", content);
  popup->m_attackText = AddStat("Attack", stats, "ATK");
  popup->m_HPText = AddStat("HP", stats, "HP");
  popup->m_defText = AddStat("Defense", stats, "DEF");
  popup->m_dodgeText = AddStat("Dodge", stats, "DODGE");
  popup->m_critText = AddStat("Crit", stats, "CRIT");
  popup->m_speedMP = AddStat("Speed", stats, "SPEED");

  auto* slots = kit::UiObject("SkillSlots", content);
  for (int i = 0; i < 3; ++i) {
    // The name counts from one and the index from zero: i = 0 gives "SkillSlot1" with slot index
    // 0. The temporary string lives until the call ends, and the new object takes its own copy.
    popup->m_UI_SkillItemPreviews.emplace_back(AddSkillSlot("SkillSlot" + std::to_string(i + 1), slots, i));
  }

  ui::Button* close = kit::AddButton("CloseButton", content, "CLOSE", kit::kPopupButton);
  // Acts on the popup passed in, not on root, so a copy closes itself. It is deactivated and not
  // destroyed, so it can be shown again.
  kit::OnClick(close, popup, [](UI_DragonPreviewInfoPanel& shown) { shown.gameObject()->SetActive(false); });
  return root;
}

}  // namespace scenes
