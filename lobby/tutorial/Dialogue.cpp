/*
 * Shows the tutorial's speech bubbles one after another on a single reused panel. ShowDialogue
 * clears what the last bubble left, fills the speaking side, lifts a target if there is one and
 * starts the next button's timer. Next takes the lift back, sets isFinish and hides the panel, so
 * isFinish stays false from ShowDialogue until Next. ShowDialogue does not activate the panel
 * itself.
 */
#include "lobby/tutorial/Dialogue.h"

#include <algorithm>

#include "backend/state/HeroManager.h"
#include "frame/ui/PanelAccess.h"
#include "lobby/tutorial/TutorialCanvas.h"
#include "lobby/tutorial/TutorialManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void Dialogue::ShowDialogue(CharacterDialogue characterDialogue, const std::string& message, bool isLeft,
                            int highlightArrowPos, engine::GameObject* targetUI) {
  hasHighlight = false;
  SetActive(nextButton, false);
  if (ui::Text* text = textContent.Get()) text->text = message;
  ShowSpeaker(characterDialogue, isLeft);
  // Hidden first, so a bubble without a target does not keep the arrow of the one before; PointAt
  // shows it again.
  SetActive(arrow, false);
  if (targetUI != nullptr) PointAt(*targetUI, highlightArrowPos);
  isFinish = false;
  // A bubble shown again within the second starts its own second.
  if (m_nextButtonTimer) StopRoutine(m_nextButtonTimer);
  m_nextButtonTimer = StartRoutine(ShowNextButtonLater());
}

// Both sides are switched together, so one speaker's widgets replace the other's. On the left the
// first entry authored for the speaker is used; on the right characterDialogue plays no part.
void Dialogue::ShowSpeaker(CharacterDialogue characterDialogue, bool isLeft) {
  SetActive(leftCharacterName, isLeft);
  SetActive(avatarLeft, isLeft);
  SetActive(leftbackground, isLeft);
  SetActive(rightCharacterName, !isLeft);
  SetActive(avatarRight, !isLeft);
  SetActive(rightbackground, !isLeft);
  if (isLeft) {
    const auto info = std::find_if(
        characterDialogueInfos.begin(), characterDialogueInfos.end(),
        [&](const CharacterDialogueInfo& each) { return each.characterDialogue == characterDialogue; });
    if (info == characterDialogueInfos.end()) {
      engine::Log::Warning("the speech panel has no speaker authored for a left bubble");
      return;
    }
    if (ui::Text* name = leftCharacterName.Get()) name->text = info->characterName;
    if (ui::Image* avatar = avatarLeft.Get()) avatar->sprite = info->avatar;
    return;
  }
  const HeroInfo& hero = HeroManager::Instance()->PlayerHero();
  if (ui::Text* name = rightCharacterName.Get()) name->text = hero.Name;
  if (ui::Image* avatar = avatarRight.Get()) avatar->sprite = hero.Avatar;
}

void Dialogue::PointAt(engine::GameObject& target, int arrowPos) {
  SetActive(arrow, true);
  currentElementUI = &target;
  hasHighlight = true;
  if (target.GetComponent<ui::Canvas>() != nullptr) {
    // Its own canvas would be taken away on Next; such a target is pointed at, not lifted.
    engine::Log::Warning("a speech bubble's target has a canvas of its own and is not lifted");
  } else {
    m_liftedCanvas = target.AddComponent<ui::Canvas>();
    tutorial_canvas::Lift(*m_liftedCanvas);
  }
  engine::GameObject* arrowObject = arrow.Get();
  if (arrowObject == nullptr || (arrowPos != 3 && arrowPos != 1)) return;
  // One number both flips the arrow and shifts it. For a target at height 5, position 3 gives s =
  // -1 and an arrow at height 4, and position 1 gives s = 1 and height 6. Other positions have
  // already returned, with the arrow shown at its former place and scale.
  const float s = arrowPos == 3 ? -1.0f : 1.0f;
  arrowObject->transform().SetLocalScale({1, s, 1});
  const engine::Vector3 at = target.transform().position();
  arrowObject->transform().SetPosition({at.x, at.y + s, at.z});
}

engine::Routine Dialogue::ShowNextButtonLater() {
  co_await engine::WaitForSeconds(kNextButtonDelaySeconds);
  ShowNextButton();
}

void Dialogue::ShowNextButton() {
  SetActive(nextButton, true);
}

void Dialogue::Next() {
  if (hasHighlight) {
    // Removed at once, so that if the next bubble points at the same target, PointAt finds no
    // canvas there and can lift it again.
    if (ui::Canvas* lifted = m_liftedCanvas.Get()) engine::DestroyImmediate(lifted);
    m_liftedCanvas = nullptr;
  }
  isFinish = true;
  gameObject()->SetActive(false);
}

void Dialogue::SkipTutorial() {
  if (TutorialManager* manager = TutorialManager::instance.Get()) {
    manager->SkipTutorial();
  } else {
    engine::Log::Warning("skip pressed, but no tutorial manager is registered to skip");
  }
}
