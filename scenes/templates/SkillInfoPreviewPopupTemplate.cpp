/*
 * Builds a 700 by 500 popup template whose component points at the icon and the two labels, all
 * created blank because what they show depends on the skill.
 */
#include "scenes/templates/SkillInfoPreviewPopupTemplate.h"

#include "lobby/skills/UI_SkillInfoPreviewPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

engine::GameObject* BuildSkillInfoPreviewPopupTemplate() {
  auto* root = engine::GameObject::CreateTemplate("SkillInfoPreviewPopup");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {700, 500};
  auto* popup = root->AddComponent<UI_SkillInfoPreviewPopup>();
  kit::AddImageTo(root, "popup_frame", {700, 500});
  popup->skillIcon = kit::AddImage("Icon", root, "", {120, 120});
  popup->skillNameText = kit::AddLabel("Name", root, "");
  popup->skillDescriptionText = kit::AddLabel("Description", root, "");
  ui::Button* close = kit::AddButton("CloseButton", root, "CLOSE", kit::kPopupButton);
  // The handler gets the popup as a parameter and captures nothing. Closing only deactivates the
  // object, so it remains for a later showing.
  kit::OnClick(close, popup, [](UI_SkillInfoPreviewPopup& shown) { shown.gameObject()->SetActive(false); });
  return root;
}

}  // namespace scenes
