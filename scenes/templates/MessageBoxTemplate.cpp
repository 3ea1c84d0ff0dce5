/*
 * Builds the message box template: a framed root with a title, a message and one OK button, all
 * handed to the MessageBox component. Title and message start empty and are written for each use.
 */
#include "scenes/templates/MessageBoxTemplate.h"

#include "frame/ui/MessageBox.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

engine::GameObject* BuildMessageBoxTemplate() {
  auto* root = engine::GameObject::CreateTemplate("MessageBox");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {800, 500};
  auto* box = root->AddComponent<MessageBox>();
  // Sits on the root, so it acts on the whole box at once.
  box->canvasGroup = root->AddComponent<ui::CanvasGroup>();
  kit::AddImageTo(root, "popup_frame", {800, 500});

  box->titleText = kit::AddLabel("Title", root, "");
  box->messageText = kit::AddLabel("Message", root, "");
  ui::Button* ok = kit::AddButton("OK", root, "OK", {"button_ok", {240, 90}, "Label"});
  kit::OnClick(ok, box, &MessageBox::ClickOK);
  box->ok = ok;
  // Kept apart from the button so the caption can be changed.
  box->OKText = kit::CaptionOf(ok);
  return root;
}

}  // namespace scenes
