#include "scenes/templates/MessageBoxTemplate.h"

#include "frame/ui/MessageBox.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace scenes {

engine::GameObject* BuildMessageBoxTemplate() {
  auto* root = engine::GameObject::CreateTemplate("MessageBox");
  root->AddComponent<ui::RectTransform>()->sizeDelta = {800, 500};
  auto* box = root->AddComponent<MessageBox>();
  box->canvasGroup = root->AddComponent<ui::CanvasGroup>();
  root->AddComponent<ui::Image>()->sprite = {"popup_frame", {800, 500}};

  auto* title = engine::GameObject::Create("Title", root);
  title->AddComponent<ui::RectTransform>();
  box->titleText = title->AddComponent<ui::Text>();

  auto* message = engine::GameObject::Create("Message", root);
  message->AddComponent<ui::RectTransform>();
  box->messageText = message->AddComponent<ui::Text>();

  auto* ok = engine::GameObject::Create("OK", root);
  ok->AddComponent<ui::RectTransform>();
  ok->AddComponent<ui::Image>()->sprite = {"button_ok", {240, 90}};
  box->ok = ok->AddComponent<ui::Button>();
  box->ok->onClick.AddListener([target = engine::Ref<MessageBox>(box)] {
    if (target) target->ClickOK();
  });
  auto* label = engine::GameObject::Create("Label", ok);
  label->AddComponent<ui::RectTransform>();
  box->OKText = label->AddComponent<ui::Text>();
  box->OKText->text = "OK";
  return root;
}

}  // namespace scenes
