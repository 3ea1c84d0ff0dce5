#pragma once
// The tutorial's tests: the dragon screens' fixture (the "Game" canvas built by the real
// builders, with the real speech panel and highlighter templates) with the tutorial popups
// installed, the hero named and pictured, and helpers that make pressable controls and read
// the two popups the registry made.
#include <gtest/gtest.h>

#include <string>

#include "backend/state/HeroManager.h"
#include "frame/ui/UIHandler.h"
#include "lobby/tutorial/Dialogue.h"
#include "lobby/tutorial/TutorialPopupsInScene.h"
#include "lobby/tutorial/UI_TutorialFocus.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/lobby/DragonScreensFixture.h"

namespace tutorial_test {

class TutorialTest : public dragon_screens_test::DragonScreensTest {
 protected:
  TutorialTest() {
    TutorialPopupsInScene::Install();
    HeroInfo& hero = HeroManager::Instance()->PlayerHero();
    hero.Name = "Ranger";
    hero.Avatar = {"hero_ranger", {96, 96}};
  }
  ~TutorialTest() override { TutorialPopupsSeam::Install(nullptr); }

  // A button below the canvas at a world position.
  engine::GameObject* Control(const std::string& name, engine::Vector3 at = {}) const {
    auto* go = engine::GameObject::Create(name, registry->gameObject());
    go->AddComponent<ui::RectTransform>();
    go->AddComponent<ui::Button>();
    go->transform().SetPosition(at);
    return go;
  }
  static bool Press(engine::GameObject* control) { return control->GetComponent<ui::Button>()->Press(); }

  Dialogue* Speech() const { return dynamic_cast<Dialogue*>(registry->dialogue.Get()); }
  UI_TutorialFocus* Focus() const { return dynamic_cast<UI_TutorialFocus*>(registry->tutorialFocus.Get()); }
  bool SpeechShown() const { return Speech() != nullptr && Speech()->gameObject()->activeInHierarchy(); }
  bool FocusShown() const { return Focus() != nullptr && Focus()->gameObject()->activeInHierarchy(); }
  bool NextShown() const { return Speech() != nullptr && Speech()->nextButton->activeSelf(); }
  bool PressNext() const { return Speech()->nextButton->GetComponent<ui::Button>()->Press(); }
};

}  // namespace tutorial_test
