/*
 * Builds the city's building menu, activation confirmation and detail popup as object trees under
 * a given parent. Each public builder makes a panel object carrying the controller component, then
 * a Content child holding the widgets, and stores pointers to those widgets in the controller's
 * fields. Most buttons are bound to methods of that same controller as they are made. Content is
 * switched off once it is filled while the panel object is left active, so showing a popup later
 * means switching Content on, not building it again.
 */
#include "scenes/panels/CityPopupBuilders.h"

#include <string>

#include "backend/records/CityEnums.h"
#include "city/UI_ActiveMenu.h"
#include "city/UI_ConfirmActive.h"
#include "city/UI_DetailPopup.h"
#include "city/UI_ProgressBar.h"
#include "city/UI_ProgressItem.h"
#include "city/UI_ResourceCostItem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using QV::Building::ResourceType;

constexpr kit::ButtonLook kMenuButton{"button_round", {96, 96}, "Label"};
constexpr kit::ButtonLook kPopupButton{"button_background", {200, 64}, "Label"};

// The frame and both fills are given the same 400 by 24 size, so change the three together. The
// preview image sits on an object of its own, which is switched off without touching the main
// fill; setting fillImageUpgrade alone does not make it visible while that object is inactive.
QV::Building::UI_ProgressBar* AddBar(const char* name, GameObject* parent) {
  GameObject* barObject = kit::UiObject(name, parent);
  barObject->GetComponent<ui::RectTransform>()->sizeDelta = {400, 24};
  auto* bar = barObject->AddComponent<QV::Building::UI_ProgressBar>();
  bar->fillImage = kit::AddFillBarTo(kit::UiObject("Fill", barObject), "bar_fill", {400, 24});
  GameObject* preview = kit::UiObject("Preview", barObject);
  bar->fillImageUpgrade = kit::AddFillBarTo(preview, "bar_preview", {400, 24});
  preview->SetActive(false);
  bar->progressText = kit::AddLabel("Text", barObject, "");
  return bar;
}

// The texts start empty. The bar hangs off the row component, so the returned pointer is enough to
// fill in title, bar and time.
QV::Building::UI_ProgressItem* AddRow(const std::string& name, GameObject* parent) {
  GameObject* rowObject = kit::UiObject(name, parent);
  auto* row = rowObject->AddComponent<QV::Building::UI_ProgressItem>();
  row->nameItem = kit::AddLabel("Title", rowObject, "");
  row->uiProgressBar = AddBar("Bar", rowObject);
  row->timeText = kit::AddLabel("Time", rowObject, "");
  return row;
}

// The type tells the component which resource the line stands for, while the sprite only picks its
// picture, so callers must pass a matching pair. The amount reads 0 until it is set.
QV::Building::UI_ResourceCostItem* AddCost(const char* name, GameObject* parent, ResourceType type,
                                           const char* sprite) {
  GameObject* line = kit::UiObject(name, parent);
  auto* cost = line->AddComponent<QV::Building::UI_ResourceCostItem>();
  cost->ResourceType = type;
  cost->resourceIcon = kit::AddImage("Icon", line, sprite, {40, 40});
  cost->textAmount = kit::AddLabel("Amount", line, "0");
  return cost;
}

}  // namespace

QV::Building::UI_ActiveMenu* BuildActiveMenu(GameObject* parent, engine::Camera* mapCamera, GameObject* canvas,
                                             bool isStatic) {
  GameObject* panel = kit::UiObject("ActiveMenu", parent);
  auto* menu = panel->AddComponent<QV::Building::UI_ActiveMenu>();
  GameObject* content = kit::UiObject("Content", panel);
  menu->contentNode = content;
  menu->buildingName = kit::AddLabel("Title", content, "");
  kit::OnClick(kit::AddButton("DetailsButton", content, "DETAILS", kMenuButton), menu,
               &QV::Building::UI_ActiveMenu::ShowDetailPopup);
  // Upgrade and skip are stored in fields as well as bound, so the menu can reach them after
  // building; the details button is bound only.
  menu->upgradeButton = kit::AddButton("UpgradeButton", content, "UPGRADE", kMenuButton);
  kit::OnClick(menu->upgradeButton.Get(), menu, &QV::Building::UI_ActiveMenu::ShowUpgradePopup);
  menu->skipButton = kit::AddButton("SkipButton", content, "SKIP", kMenuButton);
  kit::OnClick(menu->skipButton.Get(), menu, &QV::Building::UI_ActiveMenu::ShowHarvestPopup);
  content->SetActive(false);
  menu->_mainCamera = mapCamera;
  // Only the canvas rectangle is kept. It is fetched straight from the canvas argument, which
  // therefore must not be null.
  menu->m_canvasRect = canvas->GetComponent<ui::RectTransform>();
  menu->isStatic = isStatic;
  return menu;
}

QV::Building::UI_ConfirmActive* BuildConfirmActive(GameObject* parent, engine::Camera* mapCamera, bool elemental) {
  GameObject* panel = kit::UiObject("ConfirmActive", parent);
  auto* popup = panel->AddComponent<QV::Building::UI_ConfirmActive>();
  GameObject* content = kit::UiObject("Content", panel);
  popup->contentNode = content;
  popup->title = kit::AddLabel("Title", content, "");
  popup->buildingIcon = kit::AddImage("Icon", content, "", {200, 200});
  popup->description = kit::AddLabel("Description", content, "");
  GameObject* costs = kit::UiObject("Costs", content);
  popup->resourceCostItems.emplace_back(AddCost("Gold", costs, ResourceType::Gold, "icon_gold"));
  popup->resourceCostItems.emplace_back(AddCost("Iron", costs, ResourceType::Iron, "icon_iron"));
  popup->resourceCostItems.emplace_back(AddCost("Wood", costs, ResourceType::Wood, "icon_wood"));
  // The cost lines are built for both kinds and stay in resourceCostItems. When elemental is true
  // only their shared parent is switched off, so code walking the list still finds three entries.
  costs->SetActive(!elemental);
  popup->button = kit::AddButton("ActivateButton", content, "ACTIVATE", kPopupButton);
  // With elemental false the button leaves this builder with no click action and needs one set
  // before it can do anything.
  if (elemental) kit::OnClick(popup->button.Get(), popup, &QV::Building::UI_ConfirmActive::ClickActiveBuilding);
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kPopupButton), popup,
               &QV::Building::UI_ConfirmActive::Hide);
  content->SetActive(false);
  popup->_mainCamera = mapCamera;
  return popup;
}

QV::Building::UI_DetailPopup* BuildDetailPopup(GameObject* parent, engine::Camera* mapCamera) {
  GameObject* panel = kit::UiObject("DetailPopup", parent);
  auto* popup = panel->AddComponent<QV::Building::UI_DetailPopup>();
  GameObject* content = kit::UiObject("Content", panel);
  popup->contentNode = content;
  popup->titlePopup = kit::AddLabel("Title", content, "");
  popup->buildingIcon = kit::AddImage("Icon", content, "", {200, 200});
  popup->buildingdescription = kit::AddLabel("Description", content, "");
  GameObject* rows = kit::UiObject("Rows", content);
  // Index and name agree: progressItems[0] is Row0 and progressItems[2] is Row2.
  for (int i = 0; i < 3; ++i) popup->progressItems.emplace_back(AddRow("Row" + std::to_string(i), rows));
  // This bar stands outside Rows, so it is not part of progressItems and has no title or time of
  // its own.
  popup->progressLevel = AddBar("Exp", content);
  kit::OnClick(kit::AddButton("CloseButton", content, "CLOSE", kPopupButton), popup,
               &QV::Building::UI_DetailPopup::Hide);
  content->SetActive(false);
  popup->_mainCamera = mapCamera;
  return popup;
}

}  // namespace scenes
