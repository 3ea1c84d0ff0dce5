/*
 * Builds a 1920 by 1080 highlighter template: the dimmer image sits on the root itself, while the
 * arrow is a child whose game object the component keeps, so the arrow can be handled apart from
 * the dimmer.
 */
#include "scenes/templates/TutorialFocusTemplate.h"

#include "lobby/tutorial/UI_TutorialFocus.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

engine::GameObject* BuildTutorialFocusTemplate() {
  auto* root = engine::GameObject::CreateTemplate("UI_TutorialFocus");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {1920, 1080};
  auto* focus = root->AddComponent<UI_TutorialFocus>();
  kit::AddImageTo(root, "tutorial_dimmer", {1920, 1080});
  focus->arrow = kit::AddImage("Arrow", root, "tutorial_arrow", {96, 96})->gameObject();
  return root;
}

}  // namespace scenes
