#pragma once
// QVChangeScene: the click-through of an early prototype: fourteen screen objects of its scene,
// switched by the buttons that call Click_GoScene with a screen's name. A development tool:
// nothing in the game calls it. Screens the scene left unset are skipped.
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {
class Routine;
}

class QVChangeScene : public engine::Behaviour {
 public:
  // How long "beforePlayScene" shows before the result, in seconds of scaled time.
  static constexpr double kBeforePlaySeconds = 2.0;

  engine::Ref<engine::GameObject> startScene, menuScene, selectDragonScene, DragonDetailScene,
      selectEvilScene, EvilDetailScene, beforePlayScene, winScene, loseScene, playSceneNextPhase,
      playerInfoScene, RecruitPlayerScene, ShopScene, DragonOpenScene;
  // All fourteen in the order above, built on the first frame.
  std::vector<engine::Ref<engine::GameObject>> gameScenes;

  void hideAllScene();
  // The named screen shown (see the table in QVChangeScene.cpp); an unknown name does nothing.
  void Click_GoScene(std::string_view sceneName);
  // A draw from 0 to 1 decides the result: above 0.5 the lose screen, else the win screen.
  void showPopupResult();

 protected:
  void Start() override;

 private:
  engine::Routine ShowPopupResultLater();
};
