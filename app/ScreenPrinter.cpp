#include "app/ScreenPrinter.h"

#include <fmt/format.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace app {
namespace {

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '"') {
      out += "\\\"";
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

// What one object shows, or empty when it holds no control.
std::vector<std::string> Describe(const engine::GameObject& go) {
  std::vector<std::string> parts;
  for (const auto& component : go.components()) {
    if (component->IsDestroyed() || !component->enabled()) continue;
    const engine::Component* c = component.get();
    if (const auto* text = dynamic_cast<const ui::Text*>(c)) {
      parts.push_back(Quote(text->text));
    } else if (const auto* image = dynamic_cast<const ui::Image*>(c)) {
      std::string part = "image " + (image->sprite.empty() ? std::string("(none)") : image->sprite.name);
      if (image->type == ui::Image::Type::Filled) part += fmt::format(" fill {:.2f}", image->fillAmount());
      parts.push_back(part);
    } else if (const auto* button = dynamic_cast<const ui::Button*>(c)) {
      parts.push_back(button->IsInteractable() ? "[button]" : "[button, disabled]");
    } else if (const auto* toggle = dynamic_cast<const ui::Toggle*>(c)) {
      parts.push_back(fmt::format("[toggle {}{}]", toggle->isOn() ? "on" : "off",
                                  toggle->IsInteractable() ? "" : ", disabled"));
    } else if (const auto* input = dynamic_cast<const ui::InputField*>(c)) {
      std::string flags;
      if (input->contentType == ui::InputField::ContentType::Password) flags += ", password";
      if (input->readOnly) flags += ", read-only";
      if (!input->IsInteractable()) flags += ", disabled";
      if (input->isFocused()) flags += ", focused";
      parts.push_back("[input " + Quote(input->DisplayText()) + flags + "]");
    } else if (const auto* slider = dynamic_cast<const ui::Slider*>(c)) {
      parts.push_back(fmt::format("[slider {:g} of {:g}..{:g}]", slider->value(), slider->minValue(),
                                  slider->maxValue()));
    }
  }
  return parts;
}

bool Hidden(const engine::GameObject& go) {
  const auto* group = go.GetComponent<ui::CanvasGroup>();
  return group != nullptr && group->alpha() <= 0.0f;
}

// Appends the lines of go's subtree; answers whether anything was shown.
bool RenderNode(const engine::GameObject& go, int depth, std::string& out) {
  if (go.IsDestroyed() || !go.activeInHierarchy() || Hidden(go)) return false;
  std::string below;
  for (int i = 0; i < go.childCount(); ++i) RenderNode(*go.GetChild(i), depth + 1, below);
  const std::vector<std::string> parts = Describe(go);
  if (parts.empty() && below.empty()) return false;
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ') + go.name();
  for (const std::string& part : parts) out += "  " + part;
  out += '\n';
  out += below;
  return true;
}

}  // namespace

std::string RenderScreen(engine::Engine& engine) {
  std::string body;
  for (engine::Scene* scene : {&engine.activeScene(), &engine.survivingScene()}) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) RenderNode(*root, 0, body);
  }
  std::string out = "== " + engine.activeScene().name() + " ==\n";
  out += body.empty() ? "(nothing on screen)\n" : body;
  return out;
}

}  // namespace app
