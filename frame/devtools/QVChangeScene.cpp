/*
 * Switches between the screens of one scene by activating objects. Start shows the first screen
 * and fills gameScenes, the list that hiding works through, so a switch made before Start hides
 * nothing. Click_GoScene takes a name, tries the table of plain switches first and then the
 * special cases, one of which starts a timed routine that ends in a random result.
 */
#include "frame/devtools/QVChangeScene.h"

#include <array>
#include <utility>

#include "frame/ui/PanelAccess.h"
#include "platform/engine/Random.h"
#include "platform/engine/Routine.h"

void QVChangeScene::Start() {
  SetActive(startScene, true);
  // DragonOpenScene is an overlay but is listed too, so a full switch closes it along with the
  // screens.
  gameScenes = {startScene,      menuScene,          selectDragonScene, DragonDetailScene, selectEvilScene,
                EvilDetailScene, beforePlayScene,    winScene,          loseScene,         playSceneNextPhase,
                playerInfoScene, RecruitPlayerScene, ShopScene,         DragonOpenScene};
}

void QVChangeScene::hideAllScene() {
  for (const auto& screen : gameScenes) SetActive(screen, false);
}

void QVChangeScene::Click_GoScene(std::string_view sceneName) {
  // The screens a plain switch goes to: everything hidden, then that one shown.
  const std::array<std::pair<std::string_view, engine::Ref<engine::GameObject>*>, 11> switches{{
      {"menuScene", &menuScene},
      {"selectDragonScene", &selectDragonScene},
      {"DragonDetailScene", &DragonDetailScene},
      {"selectEvilScene", &selectEvilScene},
      {"EvilDetailScene", &EvilDetailScene},
      {"winScene", &winScene},
      {"loseScene", &loseScene},
      {"playSceneNextPhase", &playSceneNextPhase},
      {"playerInfoScene", &playerInfoScene},
      {"RecruitPlayerScene", &RecruitPlayerScene},
      {"ShopScene", &ShopScene},
  }};
  // Names must match exactly, case included. One found neither here nor in the chain below changes
  // nothing.
  for (const auto& [name, screen] : switches) {
    if (sceneName == name) {
      hideAllScene();
      SetActive(*screen, true);
      return;
    }
  }
  if (sceneName == "beforePlayScene") {
    hideAllScene();
    SetActive(beforePlayScene, true);
    // This screen moves on by itself: the routine waits kBeforePlaySeconds and then shows the
    // result.
    StartRoutine(ShowPopupResultLater());
  } else if (sceneName == "showPopupResult") {
    hideAllScene();
    showPopupResult();
  } else if (sceneName == "OpenDragonOpenScene") {
    // The overlays open over the screen shown and close without touching it.
    SetActive(DragonOpenScene, true);
  } else if (sceneName == "CloseDragonOpenScene") {
    SetActive(DragonOpenScene, false);
  } else if (sceneName == "OpenPopupResult") {
    SetActive(winScene, true);
  } else if (sceneName == "ClosePopupResult") {
    SetActive(winScene, false);
  }
}

void QVChangeScene::showPopupResult() {
  const float draw = engine::Random::value();
  hideAllScene();
  // A draw above 0.5 shows loseScene, while 0.5 itself or less shows winScene. Hiding first is
  // what clears beforePlayScene when the delayed routine gets here.
  SetActive(draw > 0.5f ? loseScene : winScene, true);
}

engine::Routine QVChangeScene::ShowPopupResultLater() {
  co_await engine::WaitForSeconds(kBeforePlaySeconds);
  showPopupResult();
}
