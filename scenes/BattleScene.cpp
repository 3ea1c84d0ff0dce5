#include "scenes/BattleScene.h"

#include "battle/director/BattleTeamManager.h"
#include "battle/ui/CameraShake.h"
#include "frame/ui/UIHandler.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/BattleFieldBuilder.h"
#include "scenes/panels/BattleScreenBuilder.h"
#include "scenes/panels/LoadingBuilder.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {
namespace {

using engine::GameObject;

// The field's world layout and the overlay canvas match: 90 canvas units per world unit.
constexpr float kCameraSize = 5;
constexpr engine::Vector2 kCanvasSize{1600, 900};

// The main camera with its shake, still until a shake is given a duration.
CameraShake* BuildCamera() {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  cameraObject->AddComponent<engine::Camera>()->SetOrthographicSize(kCameraSize);
  auto* shake = cameraObject->AddComponent<CameraShake>();
  shake->shakeDuration = 0;
  return shake;
}

// The registry of this scene's panels ends with the scene. Later siblings stand over earlier
// ones: the battle screen, the result panel over it, the loading screen over everything.
void BuildCanvas(GameObject* battleField) {
  GameObject* canvas = kit::UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  canvas->GetComponent<ui::RectTransform>()->sizeDelta = kCanvasSize;
  BuildBattleScreen(canvas, battleField);
  BuildLoading(canvas);
  canvas->AddComponent<UIHandler>();
}

}  // namespace

void BuildBattleScene(engine::Scene& /*scene*/) {
  CameraShake* shake = BuildCamera();
  GameObject* field = BuildBattleField();
  field->GetComponent<BattleTeamManager>()->m_shakingObject = shake;
  BuildCanvas(field->Find("Content"));
}

}  // namespace scenes
