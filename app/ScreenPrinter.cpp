#include "app/ScreenPrinter.h"

#include <fmt/format.h>

#include <vector>

#include "app/EscapeControls.h"
#include "platform/engine/Engine.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace app {
namespace {

// Text in quotes, its own quotes escaped and its control characters written as escapes. On
// one line (an input's text, as typed) a line break is written "\n"; broken into lines (a
// label), a line break starts a new line, and so do the two characters "\n" that texts from
// data files hold.
enum class Lines { One, Broken };

std::string Quote(std::string_view text, Lines lines) {
  std::string out = "\"";
  std::string piece;  // the text since the last line break
  const auto endPiece = [&] {
    out += EscapeControls(piece);
    piece.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool writtenBreak = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
    if (lines == Lines::Broken && (text[i] == '\n' || writtenBreak)) {
      endPiece();
      out += '\n';
      if (writtenBreak) ++i;
    } else if (text[i] == '"') {
      piece += "\\\"";
    } else {
      piece += text[i];
    }
  }
  endPiece();
  out += '"';
  return out;
}

// Appends a part to the object's line; a part's later lines start under its first
// character after the opening quote, so the tree's indentation still reads.
void AppendPart(std::string& line, std::string_view part) {
  line += "  ";
  const std::size_t lineStart = line.rfind('\n') + 1;  // npos + 1 is 0: the first line
  const std::string continuation =
      "\n" + std::string(text::CountCodePoints(std::string_view(line).substr(lineStart)) + 1, ' ');
  for (std::size_t from = 0;;) {
    const std::size_t lineEnd = part.find('\n', from);
    line += part.substr(from, lineEnd - from);
    if (lineEnd == std::string_view::npos) break;
    line += continuation;
    from = lineEnd + 1;
  }
}

// What one object shows, or empty when it holds no control.
std::vector<std::string> Describe(const engine::GameObject& go) {
  std::vector<std::string> parts;
  for (const auto& component : go.components()) {
    if (component->IsDestroyed() || !component->enabled()) continue;
    const engine::Component* c = component.get();
    if (const auto* text = dynamic_cast<const ui::Text*>(c)) {
      // As a player reads it: tags dropped, line breaks kept.
      parts.push_back(Quote(text->PlainText(), Lines::Broken));
    } else if (const auto* image = dynamic_cast<const ui::Image*>(c)) {
      std::string part =
          "image " + (image->sprite.empty() ? std::string("(none)") : EscapeControls(image->sprite.name));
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
      parts.push_back("[input " + Quote(input->DisplayText(), Lines::One) + flags + "]");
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
  std::string line = std::string(static_cast<std::size_t>(depth) * 2, ' ') + EscapeControls(go.name());
  for (const std::string& part : parts) AppendPart(line, part);
  out += line + '\n';
  out += below;
  return true;
}

}  // namespace

std::string RenderScreen(engine::Engine& engine) {
  std::string body;
  for (engine::Scene* scene : {&engine.activeScene(), &engine.survivingScene()}) {
    for (engine::GameObject* root : scene->GetRootGameObjects()) RenderNode(*root, 0, body);
  }
  std::string out = "== " + EscapeControls(engine.activeScene().name()) + " ==\n";
  out += body.empty() ? "(nothing on screen)\n" : body;
  return out;
}

}  // namespace app
