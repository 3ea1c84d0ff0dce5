#pragma once
// Dialogue: the tutorial's speech panel ("UI/UI_Dialogue"), made once by the panel registry.
// A bubble shows the guide on the left with its authored name and avatar, or the player's
// hero on the right; with a target it lifts the target above the dimmer and points the arrow
// at it. The next button appears 1 s (scaled) after each bubble; pressing it ends the bubble
// (isFinish) and hides the panel. The skip button addresses TutorialManager::instance, which
// nothing sets: a skip is then logged and does nothing.
#include <string>
#include <vector>

#include "frame/ui/CharacterDialogue.h"
#include "frame/ui/UIBase.h"
#include "lobby/tutorial/CharacterDialogueInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui

class Dialogue : public UIBase {
 public:
  static constexpr double kNextButtonDelaySeconds = 1.0;

  void ShowDialogue(CharacterDialogue characterDialogue, const std::string& message, bool isLeft,
                    int highlightArrowPos, engine::GameObject* targetUI);
  void ShowNextButton();
  // The next button's action.
  void Next() override;
  // The skip button's action.
  void SkipTutorial();

  void Show() override { gameObject()->SetActive(true); }
  void Hide() override { gameObject()->SetActive(false); }
  void Back() override {}

  // Scene-set.
  engine::Ref<ui::Image> avatarLeft;
  engine::Ref<ui::Image> avatarRight;
  engine::Ref<ui::Text> textContent;
  engine::Ref<ui::Text> leftCharacterName;
  engine::Ref<ui::Text> rightCharacterName;
  engine::Ref<ui::Image> leftbackground;
  engine::Ref<ui::Image> rightbackground;
  engine::Ref<engine::GameObject> nextButton;
  engine::Ref<engine::GameObject> arrow;
  std::vector<CharacterDialogueInfo> characterDialogueInfos;

  bool isFinish = false;
  bool hasHighlight = false;
  engine::Ref<engine::GameObject> currentElementUI;

 private:
  void ShowSpeaker(CharacterDialogue characterDialogue, bool isLeft);
  void PointAt(engine::GameObject& target, int arrowPos);
  engine::Routine ShowNextButtonLater();

  // The canvas this panel gave the target, and only that one, is taken back.
  engine::Ref<ui::Canvas> m_liftedCanvas;
  engine::RoutineHandle m_nextButtonTimer;
};
