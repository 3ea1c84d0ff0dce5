#pragma once
// The screen kit: the pieces every builder in scenes/ makes its object trees from. Each piece
// is a new child object with a RectTransform (or, for the *To forms, a control added to an
// object that exists), named as given, so a builder reads as the tree it makes:
//
//   auto* content = kit::UiObject("Content", panelObject);
//   kit::AddLabel("Title", content, "ONLINE GIFTS");
//   ui::Button* close = kit::AddButton("CloseButton", content, "CLOSE", kit::kPopupButton);
//   kit::OnClick(close, page, &OnlineGiftPage::Hide);   // dropped once the page is gone
//
// Sprites and sizes are parameters: the screens do not share one look. Names and texts are
// string views; the controls keep their own copies.
#include <functional>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace ui {
class Image;
class Text;
class Toggle;
}  // namespace ui

namespace scenes::kit {

// How a screen draws its buttons: the background sprite with its size (none when the sprite
// is empty) and the name of the caption's child object.
struct ButtonLook {
  std::string_view sprite;
  engine::Vector2 size;
  std::string_view captionName = "Label";
};

// The buttons of the popups over the hub (starter pack, online gifts).
inline constexpr ButtonLook kPopupButton{"button", {200, 64}, "Text"};

// A child of parent (a root when parent is null) with a RectTransform.
engine::GameObject* UiObject(std::string_view name, engine::GameObject* parent);

// A child showing text.
ui::Text* AddLabel(std::string_view name, engine::GameObject* parent, std::string_view text);

// An image of the sprite on go itself (an empty sprite shows nothing until one is set).
ui::Image* AddImageTo(engine::GameObject* go, std::string_view sprite, engine::Vector2 size);
// A child showing an image of the sprite.
ui::Image* AddImage(std::string_view name, engine::GameObject* parent, std::string_view sprite,
                    engine::Vector2 size);
// A bar on go: an image filled from empty, for progress and experience.
ui::Image* AddFillBarTo(engine::GameObject* go, std::string_view sprite, engine::Vector2 size);

// A button drawn with look, its caption in a child named look.captionName.
ui::Button* AddButton(std::string_view name, engine::GameObject* parent, std::string_view caption,
                      const ButtonLook& look);
// The caption label of a button made by AddButton.
ui::Text* CaptionOf(ui::Button* button);

// An input field on an image of the sprite, with its placeholder label.
ui::InputField* AddInput(std::string_view name, engine::GameObject* parent, std::string_view placeholder,
                         ui::InputField::ContentType type, std::string_view sprite, engine::Vector2 size);

// A toggle on an image of the sprite (none when the sprite is empty).
ui::Toggle* AddToggle(std::string_view name, engine::GameObject* parent, std::string_view sprite,
                      engine::Vector2 size);

// A badge dot, hidden until a signal shows it.
engine::GameObject* AddBadge(std::string_view name, engine::GameObject* parent,
                             std::string_view sprite = "badge_red_dot", engine::Vector2 size = {24, 24});

// A menu group: a child holding its toggle ("Toggle") and the content ("Content", hidden) the
// toggle shows while on. Sets toggle and content, and answers the content to fill.
engine::GameObject* AddMenuGroup(std::string_view name, engine::GameObject* parent,
                                 engine::Ref<ui::Toggle>& toggle, engine::Ref<engine::GameObject>& content,
                                 std::string_view sprite = "menu_group_toggle",
                                 engine::Vector2 size = {96, 96});

// Binds a click to an action on target (a member function with its arguments, or a callable
// taking Target&): the click does nothing once target is destroyed.
template <class Target, class Action, class... Args>
void OnClick(ui::Button* button, Target* target, Action action, Args... args) {
  button->onClick.AddListener([self = engine::Ref<Target>(target), action, args...] {
    if (Target* live = self.Get()) std::invoke(action, *live, args...);
  });
}

}  // namespace scenes::kit
