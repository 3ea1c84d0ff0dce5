/*
 * Makes the small UI objects that the scene builders put together into screens. The pieces start
 * from UiObject, which creates the named child, or add a control to an object the caller already
 * has. They return the new control or object, so the caller can store it in a component's field or
 * bind a click to it; no click is bound here.
 */
#include "scenes/panels/ScreenKit.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace scenes::kit {

using engine::GameObject;

// The RectTransform is added at once, so a caller may fetch it with GetComponent right after this
// returns.
GameObject* UiObject(std::string_view name, GameObject* parent) {
  auto* go = GameObject::Create(std::string(name), parent);
  go->AddComponent<ui::RectTransform>();
  return go;
}

ui::Text* AddLabel(std::string_view name, GameObject* parent, std::string_view text) {
  auto* label = UiObject(name, parent)->AddComponent<ui::Text>();
  label->text = std::string(text);
  return label;
}

ui::Image* AddImageTo(GameObject* go, std::string_view sprite, engine::Vector2 size) {
  auto* image = go->AddComponent<ui::Image>();
  image->sprite = {std::string(sprite), size};
  return image;
}

ui::Image* AddImage(std::string_view name, GameObject* parent, std::string_view sprite,
                    engine::Vector2 size) {
  return AddImageTo(UiObject(name, parent), sprite, size);
}

// The bar reads as empty until a screen raises its fill amount.
ui::Image* AddFillBarTo(GameObject* go, std::string_view sprite, engine::Vector2 size) {
  ui::Image* bar = AddImageTo(go, sprite, size);
  bar->type = ui::Image::Type::Filled;
  bar->SetFillAmount(0);
  return bar;
}

ui::Button* AddButton(std::string_view name, GameObject* parent, std::string_view caption,
                      const ButtonLook& look) {
  // The caption child is made even for an empty caption, as slot and row buttons pass, so
  // CaptionOf still finds a label.
  auto* go = UiObject(name, parent);
  if (!look.sprite.empty()) AddImageTo(go, look.sprite, look.size);
  AddLabel(look.captionName, go, caption);
  return go->AddComponent<ui::Button>();
}

ui::Text* CaptionOf(ui::Button* button) {
  // The true takes in inactive objects: the settings popup asks for captions on a page that is
  // already hidden.
  return button->GetComponentInChildren<ui::Text>(true);
}

ui::InputField* AddInput(std::string_view name, GameObject* parent, std::string_view placeholder,
                         ui::InputField::ContentType type, std::string_view sprite, engine::Vector2 size) {
  auto* go = UiObject(name, parent);
  AddImageTo(go, sprite, size);
  auto* input = go->AddComponent<ui::InputField>();
  input->contentType = type;
  AddLabel("Placeholder", go, placeholder);
  return input;
}

ui::Toggle* AddToggle(std::string_view name, GameObject* parent, std::string_view sprite,
                      engine::Vector2 size) {
  auto* go = UiObject(name, parent);
  if (!sprite.empty()) AddImageTo(go, sprite, size);
  return go->AddComponent<ui::Toggle>();
}

GameObject* AddBadge(std::string_view name, GameObject* parent, std::string_view sprite,
                     engine::Vector2 size) {
  GameObject* badge = AddImage(name, parent, sprite, size)->gameObject();
  badge->SetActive(false);
  return badge;
}

GameObject* AddMenuGroup(std::string_view name, GameObject* parent, engine::Ref<ui::Toggle>& toggle,
                         engine::Ref<GameObject>& content, std::string_view sprite, engine::Vector2 size) {
  // Toggle and content are siblings, so hiding the content leaves the toggle visible and
  // clickable.
  auto* group = UiObject(name, parent);
  toggle = AddToggle("Toggle", group, sprite, size);
  auto* contentObject = UiObject("Content", group);
  contentObject->SetActive(false);
  content = contentObject;
  return contentObject;
}

}  // namespace scenes::kit
