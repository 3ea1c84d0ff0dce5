/*
 * Builds the skill popup as a template: a 1400 by 900 root with its own canvas at a fixed sorting
 * order, onto which the panel builder then puts the content.
 */
#include "scenes/templates/SkillConfigPanelTemplate.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/panels/SkillConfigBuilder.h"

namespace scenes {

namespace {
// Over the dragon detail popup that opens it.
constexpr int kSortingOrder = 30;
}  // namespace

engine::GameObject* BuildSkillConfigPanelTemplate() {
  auto* root = engine::GameObject::CreateTemplate("SkillConfigPanel");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {1400, 900};
  auto* canvas = root->AddComponent<ui::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = kSortingOrder;
  // Runs last, on a root that already has its rect and canvas.
  BuildSkillConfigPanelOn(root);
  return root;
}

}  // namespace scenes
