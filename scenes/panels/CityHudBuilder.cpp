/*
 * Builds the city's top bar and connects it to the two controllers it is given. BuildCityHud makes
 * the root object, the helpers add the counters and the worker panel and register them in the UI
 * root, and the two buttons are bound last. Both controllers come in as references, so they must
 * exist before the bar is built.
 */
#include "scenes/panels/CityHudBuilder.h"

#include <string>

#include "backend/records/CityEnums.h"
#include "city/BuildingSceneController.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_ResourceNode.h"
#include "city/UI_WorkerNode.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using QV::Building::ResourceType;

constexpr kit::ButtonLook kCityButton{"button_background", {200, 64}, "Label"};

struct CounterRow {
  const char* name;
  ResourceType type;
  const char* icon;
};
// A row's place here is also its counter's place among the children and the order in which it
// joins listResourceNodes: Vyre first, Wood last. A further counter needs just one more row.
constexpr CounterRow kCounters[] = {
    {"Vyre", ResourceType::Vyre, "icon_vyre"},
    {"Gold", ResourceType::Gold, "icon_gold"},
    {"Iron", ResourceType::Iron, "icon_iron"},
    {"Wood", ResourceType::Wood, "icon_wood"},
};

void AddCounters(GameObject* hud, QV::Building::UI_BuildingSceneController& root) {
  GameObject* counters = kit::UiObject("Counters", hud);
  for (const CounterRow& row : kCounters) {
    GameObject* counterObject = kit::UiObject(row.name, counters);
    auto* counter = counterObject->AddComponent<QV::Building::UI_ResourceNode>();
    // ResourceInfo is dereferenced straight after AddComponent, so it must be set by then.
    counter->ResourceInfo->ResourceType = row.type;
    counter->resourceIcon = kit::AddImage("Icon", counterObject, row.icon, {48, 48});
    counter->resourceText = kit::AddLabel("Amount", counterObject, "0");
    root.listResourceNodes.emplace_back(counter);
  }
}

void AddWorkerPanel(GameObject* hud, QV::Building::UI_BuildingSceneController& root) {
  GameObject* workerObject = kit::UiObject("Worker", hud);
  auto* worker = workerObject->AddComponent<QV::Building::UI_WorkerNode>();
  kit::AddImage("Icon", workerObject, "icon_worker", {48, 48});
  worker->amountText = kit::AddLabel("Amount", workerObject, "0/2");
  GameObject* detail = kit::UiObject("Detail", workerObject);
  worker->detailPopup = detail;
  // Runs for 1 and 2 and so makes Row1 and Row2, in step with the 2 in the starting text "0/2".
  for (int row = 1; row <= 2; ++row) {
    GameObject* node = kit::UiObject("Row" + std::to_string(row), detail);
    QV::Building::UI_WorkerNode::Item item;
    item.node = node;
    item.name = kit::AddLabel("Name", node, "");
    item.fillImage = kit::AddFillBarTo(kit::UiObject("Fill", node), "worker_bar", {240, 16});
    // push_back stores a copy, so the item's fields have to be filled before this point.
    worker->listItem.push_back(item);
  }
  detail->SetActive(false);
  root.workerNodeUI = worker;
}

}  // namespace

GameObject* BuildCityHud(GameObject* canvas, QV::Building::UI_BuildingSceneController& root,
                         QV::Building::BuildingSceneController& scene) {
  GameObject* hud = kit::UiObject("CityHud", canvas);
  AddCounters(hud, root);
  AddWorkerPanel(hud, root);
  ui::Button* back = kit::AddButton("BackButton", hud, "BACK", kCityButton);
  kit::OnClick(back, &root, &QV::Building::UI_BuildingSceneController::BackToHome);
  // BACK is kept in the root as well as bound; REFRESH is bound to the scene controller and kept
  // in no field.
  root.backButton = back;
  ui::Button* refresh = kit::AddButton("RefreshButton", hud, "REFRESH", kCityButton);
  kit::OnClick(refresh, &scene, &QV::Building::BuildingSceneController::AsyncClick);
  return hud;
}

}  // namespace scenes
