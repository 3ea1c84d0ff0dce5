/*
 * Builds a small scene that plays one tutorial step around a FIGHT button: a guide's bubble, a
 * highlight on the button, then the player's reply. The builder authors the step as data on a
 * TutorialManager, and a helper behaviour on the same object starts it once the scene runs.
 */
#include <memory>

#include "backend/state/HeroManager.h"
#include "frame/ui/UIHandler.h"
#include "lobby/tutorial/TutorialManager.h"
#include "lobby/tutorial/TutorialPopupsInScene.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "scenes/dev/DevSceneBuilders.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes::dev {
namespace {

// Starts the authored step on the scene's first frame, as nothing in the game does.
class TutorialStarter : public engine::Behaviour {
 public:
  engine::Ref<TutorialManager> manager;

 protected:
  void Start() override {
    // Index 0 is the one step the builder adds. The reference is resolved first, so nothing is
    // started if the manager is gone.
    if (TutorialManager* live = manager.Get()) live->PlayTutorial(0);
  }
};

std::shared_ptr<TutMiniStep_Dialogue> Bubble(CharacterDialogue speaker, const char* message, bool isLeft,
                                             engine::GameObject* target = nullptr) {
  auto bubble = std::make_shared<TutMiniStep_Dialogue>();
  bubble->characterDialogue = speaker;
  bubble->message = message;
  bubble->isLeft = isLeft;
  bubble->targetUI = target;
  // The same arrow position is used for each bubble, including the one without a target.
  bubble->arrowPos = 3;
  return bubble;
}

}  // namespace

void BuildTutorialScene(engine::Scene& /*scene*/) {
  TutorialPopupsInScene::Install();
  // Name and avatar belong to the shared hero manager and not to an object of this scene, so they
  // are set before the step can play.
  HeroManager::Instance()->PlayerHero().Name = "Hero";
  HeroManager::Instance()->PlayerHero().Avatar = {"hero_avatar", {280, 280}};

  auto* canvas = kit::UiObject("Canvas", nullptr);
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<UIHandler>();
  engine::GameObject* fight = kit::AddButton("Fight", canvas, "FIGHT", kit::kPopupButton)->gameObject();

  auto* manager = engine::GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
  auto highlight = std::make_shared<TutMiniStep_ShowHighlight>();
  // The highlight and the first bubble both point at the FIGHT button, which therefore has to be
  // created before the step.
  highlight->targetUI = fight;
  TutorialStep step;
  step.miniSteps = {Bubble(CharacterDialogue::Guider, "Welcome! This button starts a fight.", true, fight),
                    highlight, Bubble(CharacterDialogue::Player, "Got it.", false)};
  manager->tutorialSteps.push_back(std::move(step));
  manager->gameObject()->AddComponent<TutorialStarter>()->manager = manager;
}

}  // namespace scenes::dev
