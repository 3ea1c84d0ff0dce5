/*
 * Builds the loading screen with its component on an outer object that stays active, while only
 * the inner content is hidden.
 */
#include "scenes/panels/LoadingBuilder.h"

#include "frame/ui/Loading.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

engine::GameObject* BuildLoading(engine::GameObject* canvas) {
  auto* panel = kit::UiObject("Loading", canvas);
  auto* loading = panel->AddComponent<Loading>();
  auto* content = kit::UiObject("Content", panel);
  loading->m_content = content;
  kit::AddImageTo(content, "loading_background", {1920, 1080});
  auto* bar = kit::UiObject("Bar", content);
  // The bar and the percent text are separate fields, so progress has to be written to both to
  // keep them in step.
  loading->m_loadingSlider = kit::AddFillBarTo(bar, "loading_bar", {1200, 40});
  loading->m_loadText = kit::AddLabel("Percent", content, "LOADING 0%");
  content->SetActive(false);
  return panel;
}

}  // namespace scenes
