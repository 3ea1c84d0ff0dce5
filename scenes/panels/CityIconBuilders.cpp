/*
 * Builds the templates of three city icons: the collect bubble, the full-warehouse sign and the
 * cooldown ring. They follow one pattern: a root that carries the component and is not switched
 * off here, a Content child that is, and the map camera and canvas rectangle stored in the
 * component.
 */
#include "scenes/panels/CityIconBuilders.h"

#include "city/UI_CollectIcon.h"
#include "city/UI_FullIcon.h"
#include "city/UI_ProgressionCooldown.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

using engine::GameObject;

QV::Building::UI_CollectIcon* BuildCollectIconTemplate(GameObject* parent, engine::Camera* mapCamera,
                                                       GameObject* canvas) {
  GameObject* panel = kit::UiObject("CollectIcon", parent);
  auto* icon = panel->AddComponent<QV::Building::UI_CollectIcon>();
  GameObject* content = kit::UiObject("Content", panel);
  icon->contentNode = content;
  icon->collectButton = kit::AddButton("CollectButton", content, "", kit::ButtonLook{"collect_bubble", {96, 96}});
  icon->resourceImage = kit::AddImage("ResourceImage", content, "", {56, 56});
  // The effect and AmountEarn are siblings of Content with a switch of their own, so either can
  // show while the bubble is hidden.
  GameObject* effect = kit::UiObject("HarvestEffect", panel);
  icon->harvestObject = effect;
  effect->SetActive(false);
  GameObject* rise = kit::UiObject("AmountEarn", panel);
  icon->amountEarnNode = rise;
  icon->amountEarnTransform = rise->GetComponent<ui::RectTransform>();
  icon->icon = kit::AddImage("Icon", rise, "", {40, 40});
  icon->amountText = kit::AddLabel("Amount", rise, "");
  rise->SetActive(false);
  content->SetActive(false);
  icon->targetCamera = mapCamera;
  // This is the rectangle of the canvas passed in, which may be a different object from parent.
  icon->m_canvasRect = canvas->GetComponent<ui::RectTransform>();
  return icon;
}

QV::Building::UI_FullIcon* BuildFullIconTemplate(GameObject* parent, engine::Camera* mapCamera, GameObject* canvas) {
  GameObject* panel = kit::UiObject("FullIcon", parent);
  auto* icon = panel->AddComponent<QV::Building::UI_FullIcon>();
  GameObject* content = kit::UiObject("Content", panel);
  icon->contentNode = content;
  // The component gets no field for the picture or the label; contentNode is its handle to both.
  // The picture sits on Content itself, so it disappears together with the label.
  kit::AddImageTo(content, "warehouse_full", {96, 96});
  kit::AddLabel("Label", content, "FULL");
  content->SetActive(false);
  icon->targetCamera = mapCamera;
  icon->m_canvasRect = canvas->GetComponent<ui::RectTransform>();
  return icon;
}

QV::Building::UI_ProgressionCooldown* BuildCooldownTemplate(GameObject* parent, engine::Camera* mapCamera,
                                                            GameObject* canvas) {
  GameObject* panel = kit::UiObject("Cooldown", parent);
  auto* icon = panel->AddComponent<QV::Building::UI_ProgressionCooldown>();
  GameObject* content = kit::UiObject("Content", panel);
  icon->contentNode = content;
  // The ring comes from the same AddFillBarTo helper as the straight bars of the battle screen and
  // the worker rows; the sprite and the square size of 80 by 80 make the difference.
  icon->fillImage = kit::AddFillBarTo(kit::UiObject("Fill", content), "cooldown_ring", {80, 80});
  icon->countText = kit::AddLabel("Time", content, "");
  content->SetActive(false);
  icon->targetCamera = mapCamera;
  icon->m_canvasRect = canvas->GetComponent<ui::RectTransform>();
  return icon;
}

}  // namespace scenes
