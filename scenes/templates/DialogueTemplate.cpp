/*
 * Builds the tutorial's speech panel as a full-screen template and connects its parts to the
 * Dialogue component on the root. Both speakers' sides are made in full, with names, texts and
 * avatars left empty for Dialogue to fill as the talk goes on. The next and skip clicks go to that
 * same component.
 */
#include "scenes/templates/DialogueTemplate.h"

#include "lobby/tutorial/Dialogue.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

engine::GameObject* BuildDialogueTemplate() {
  auto* root = engine::GameObject::CreateTemplate("UI_Dialogue");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {1920, 1080};
  auto* dialogue = root->AddComponent<Dialogue>();
  // The dimmer sits on the root itself, so it is drawn behind all the children.
  kit::AddImageTo(root, "tutorial_dimmer", {1920, 1080});

  dialogue->leftbackground = kit::AddImage("LeftBackground", root, "dialogue_bubble_left", {1200, 300});
  dialogue->avatarLeft = kit::AddImage("AvatarLeft", root, "", {280, 280});
  dialogue->leftCharacterName = kit::AddLabel("LeftName", root, "");
  dialogue->rightbackground = kit::AddImage("RightBackground", root, "dialogue_bubble_right", {1200, 300});
  dialogue->avatarRight = kit::AddImage("AvatarRight", root, "", {280, 280});
  dialogue->rightCharacterName = kit::AddLabel("RightName", root, "");
  dialogue->textContent = kit::AddLabel("Content", root, "");

  ui::Button* next = kit::AddButton("NextButton", root, "NEXT", kit::kPopupButton);
  kit::OnClick(next, dialogue, &Dialogue::Next);
  // NEXT starts hidden, while SKIP can be used from the start.
  next->gameObject()->SetActive(false);
  dialogue->nextButton = next->gameObject();
  kit::OnClick(kit::AddButton("SkipButton", root, "SKIP", kit::kPopupButton), dialogue,
               &Dialogue::SkipTutorial);

  engine::GameObject* arrow = kit::AddImage("Arrow", root, "tutorial_arrow", {96, 96})->gameObject();
  arrow->SetActive(false);
  dialogue->arrow = arrow;

  // Links the Guider speaker to a picture and a name; the picture has the 280 by 280 size of the
  // avatar images.
  dialogue->characterDialogueInfos.push_back(
      {CharacterDialogue::Guider, {"avatar_guide", {280, 280}}, kGuideName});
  return root;
}

}  // namespace scenes
