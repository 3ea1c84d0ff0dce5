/*
 * Assembles the city scene in code and wires its parts together. The camera, picture store, scene
 * controller and map come first, because the canvas interfaces are built around them. The canvas
 * is then filled from back to front, with each interface registered in its zone's list or the
 * root's list. Last, the scene controller receives the zone roots and managers, once they all
 * exist.
 */
#include "scenes/BuildingScene.h"

#include "city/BuildingCityManage.h"
#include "city/BuildingSceneController.h"
#include "city/CameraController.h"
#include "city/UI_ActiveMenu.h"
#include "city/UI_ConfirmActive.h"
#include "city/UI_DetailPopup.h"
#include "city/GameData.h"
#include "city/UI_BuildCityManage.h"
#include "city/UI_BuildingSceneController.h"
#include "city/UI_CollectIcon.h"
#include "city/UI_ConfirmWorker2.h"
#include "city/UI_SkipPopup.h"
#include "city/UI_UpgradePopup.h"
#include "city/UI_FullIcon.h"
#include "city/UI_ProgressionCooldown.h"
#include "city/UI_ElementalZoneManage.h"
#include "frame/ui/MessageBox.h"
#include "frame/ui/UI_Progressing.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/CityMapBuilder.h"
#include "scenes/panels/CityHudBuilder.h"
#include "scenes/panels/CityIconBuilders.h"
#include "scenes/panels/CityPopupBuilders.h"
#include "scenes/panels/CityUpgradeBuilders.h"
#include "scenes/panels/ElementalZoneBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;
using QV::Building::ResourceType;

// Size 5 is half the view's height, so 10 world units match the canvas height of 900, or 90 canvas
// units per world unit.
constexpr float kCameraSize = 5;
constexpr engine::Vector2 kCanvasSize{1600, 900};

engine::Camera* BuildMapCamera() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  // Set back along z so that the sprites at z 0 lie in front of the camera.
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(kCameraSize);
  return camera;
}

// Ties one resource type to its building picture, its icon and its harvest effect. The effect's
// name serves as both object name and sprite name.
struct PictureRow {
  ResourceType type;
  const char* building;
  const char* resource;
  const char* effect;
};
// BuildStore makes one store entry and one effect object per row, so a type without a row gets
// neither.
constexpr PictureRow kPictures[] = {
    {ResourceType::Vyre, "building_warehouse", "icon_vyre", "harvest_vyre"},
    {ResourceType::Gold, "building_gold_mine", "icon_gold", "harvest_gold"},
    {ResourceType::Iron, "building_iron_mine", "icon_iron", "harvest_iron"},
    {ResourceType::Wood, "building_lumber_mill", "icon_wood", "harvest_wood"},
};

// The store with its picture tables; the harvest effects are kept under a hidden holder and
// copied by the harvest icons.
void BuildStore() {
  GameObject* storeObject = GameObject::Create("GameData");
  auto* store = storeObject->AddComponent<QV::Building::GameData>();
  GameObject* effects = GameObject::Create("HarvestEffects", storeObject);
  // Switched off before any effect is added, so the originals stay hidden through their parent
  // while each keeps its own active flag on.
  effects->SetActive(false);
  for (const PictureRow& row : kPictures) {
    GameObject* effect = GameObject::Create(row.effect, effects);
    effect->AddComponent<engine::SpriteRenderer>(engine::Sprite{row.effect, {128, 128}});
    store->_listBuildingSprite.push_back(
        {row.type, engine::Sprite{row.building, {200, 200}}, engine::Sprite{row.resource, {56, 56}}, effect});
  }
}

// The component sits on the outer panel, which stays active; only the child holding the spinner is
// hidden until the overlay is needed.
UI_Progressing* BuildBusyOverlay(GameObject* canvas) {
  GameObject* panel = kit::UiObject("Progressing", canvas);
  auto* overlay = panel->AddComponent<UI_Progressing>();
  GameObject* content = kit::UiObject("Content", panel);
  kit::AddImageTo(content, "busy_spinner", {160, 160});
  overlay->content = content;
  content->SetActive(false);
  return overlay;
}

// Made from a loaded resource, unlike the other interfaces here. The whole object starts hidden,
// not just a child as in the busy overlay.
MessageBox* BuildMessageBox(GameObject* canvas) {
  GameObject* boxObject = engine::Instantiate(engine::Resources::Load("UI/MessageBox"), canvas);
  // With no object made, null tells the caller to leave the box out of its list.
  if (boxObject == nullptr) return nullptr;
  boxObject->SetActive(false);
  return boxObject->GetComponent<MessageBox>();
}

}  // namespace

void BuildBuildingScene(engine::Scene& /*scene*/) {
  // Built first because the popups, the elemental zone and the icon templates are all handed this
  // camera.
  engine::Camera* camera = BuildMapCamera();
  BuildStore();
  auto* scene = GameObject::Create("BuildingSceneController")->AddComponent<QV::Building::BuildingSceneController>();
  const CityMap map = BuildCityMap();
  // Stands outside the map's root and reaches the controller through its own field at the end, not
  // as part of the resource zone's roots.
  GameObject* nature = GameObject::Create("NatureResourceZone");
  nature->AddComponent<engine::SpriteRenderer>(engine::Sprite{"city_nature", {1920, 400}});

  // Later siblings stand over earlier ones: the zones, the top bar, the icon templates, then
  // the message box and the busy overlay over everything.
  GameObject* canvas = kit::UiObject("CityCanvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  canvas->GetComponent<ui::RectTransform>()->sizeDelta = kCanvasSize;
  auto* root = canvas->AddComponent<QV::Building::UI_BuildingSceneController>();

  GameObject* resourceUiObject = kit::UiObject("ResourceZoneUI", canvas);
  auto* resourceUi = resourceUiObject->AddComponent<QV::Building::UI_BuildCityManage>();
  // The map's manager and its interface refer to each other; this is one half of the link, and the
  // assignment to uiBuildCity is the other.
  resourceUi->buildingCityManage = map.manage;
  // Created before the popups' holder, so the zone's icons lie beneath its popups.
  resourceUi->iconUITransform = kit::UiObject("Icons", resourceUiObject);
  map.manage->uiBuildCity = resourceUi;
  // The camera pans over the map picture; the resource zone's menu follows its building.
  auto* pan = camera->gameObject()->AddComponent<QV::Building::CameraController>();
  pan->cam = camera;
  // Relies on the map root having a child named "Map" that carries a SpriteRenderer; renaming it
  // in the map builder breaks this lookup.
  pan->mapRenderer = map.root->Find("Map")->GetComponent<engine::SpriteRenderer>();
  // The resource zone's popups: the menu, the activation confirm and the details, then the
  // upgrade and skip popups the menu opens, over them.
  GameObject* resourcePopups = kit::UiObject("Popups", resourceUiObject);
  // These go into the resource zone's own list; interfaces shared by the whole screen go into the
  // root's uiBasesList further down.
  resourceUi->uiBaseInterfaces.emplace_back(scenes::BuildActiveMenu(resourcePopups, camera, canvas, false));
  resourceUi->uiBaseInterfaces.emplace_back(scenes::BuildConfirmActive(resourcePopups, camera, false));
  resourceUi->uiBaseInterfaces.emplace_back(scenes::BuildDetailPopup(resourcePopups, camera));
  resourceUi->uiBaseInterfaces.emplace_back(BuildUpgradePopup(resourcePopups));
  resourceUi->uiBaseInterfaces.emplace_back(BuildSkipPopup(resourcePopups));

  const ElementalZone elemental = BuildElementalZone(canvas, camera);
  // Hidden at the start, so the scene opens on the resource zone.
  elemental.zoneRoot->SetActive(false);
  // Called after both zones so the bar is drawn over them, and given both controllers, which
  // therefore have to exist by now.
  BuildCityHud(canvas, *root, *scene);

  // One parent holds the three icon templates, which get the camera and canvas as well as their
  // holder.
  GameObject* templates = kit::UiObject("Templates", canvas);
  root->uiBasesList.emplace_back(BuildCollectIconTemplate(templates, camera, canvas));
  root->uiBasesList.emplace_back(BuildFullIconTemplate(templates, camera, canvas));
  root->uiBasesList.emplace_back(BuildCooldownTemplate(templates, camera, canvas));
  // Parented to the canvas itself, not to the templates' holder, so it stands over the templates.
  root->uiBasesList.emplace_back(BuildConfirmWorker2(canvas));
  // The scene still builds without a message box; the list then simply has one entry fewer, so
  // positions in it are not fixed.
  if (MessageBox* box = BuildMessageBox(canvas)) root->uiBasesList.emplace_back(box);
  // Has to remain the last child added to the canvas, or a later one would cover the busy overlay.
  root->uiBasesList.emplace_back(BuildBusyOverlay(canvas));
  root->resourceZoneUIManager = resourceUi;
  root->elementalZoneUIManage = elemental.manage;

  // The resource zone lives in two separate trees, the map in the world and its interface on the
  // canvas, so both roots are listed. The elemental zone is handed over as a single root.
  scene->resourceZoneRoot = {engine::Ref<GameObject>(map.root), engine::Ref<GameObject>(resourceUiObject)};
  scene->elementalZoneRoot = {engine::Ref<GameObject>(elemental.zoneRoot)};
  scene->buildingCityManage = map.manage;
  scene->elementalZoneManage = elemental.manage;
  scene->m_natureResourceZone = nature;
}

}  // namespace scenes
