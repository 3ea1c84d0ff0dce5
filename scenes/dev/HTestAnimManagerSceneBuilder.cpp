/*
 * Sets up a camera, a canvas with one image on it and a separate world object, then hands the last
 * three to a probe component. The probe is created last, when the objects it points to already
 * exist.
 */
#include "frame/devtools/HTestAnimManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/dev/DevSceneBuilders.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes::dev {

void BuildHTestAnimManagerScene(engine::Scene& /*scene*/) {
  auto* cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>();

  auto* canvas = kit::UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  auto* canvasRect = canvas->GetComponent<ui::RectTransform>();
  // Gives the canvas a known size for the probe to measure against. The building's position of
  // (270, 480) is a quarter of it each way: 1080 / 4 and 1920 / 4.
  canvasRect->sizeDelta = {1080, 1920};
  kit::AddLabel("Title", canvas, "Layout probe: the log shows the screen, the canvas and the placed object");
  auto* building = kit::UiObject("Building", canvas);
  building->transform().SetLocalPosition({270, 480, 0});
  kit::AddImageTo(building, "building", {200, 200});

  // Created without a parent, so it stands outside the canvas, unlike the building.
  auto* anim = engine::GameObject::Create("Anim");
  auto* probe = engine::GameObject::Create("HTestAnimManager")->AddComponent<HTestAnimManager>();
  probe->building = building->GetComponent<ui::RectTransform>();
  probe->anim = anim;
  probe->m_canvasRect = canvasRect;
}

}  // namespace scenes::dev
