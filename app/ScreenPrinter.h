#pragma once
// Renders what a player would see of the active scene as an indented text tree: every
// active object that holds a UI control or has one below it, with label texts, buttons
// (and whether they can be pressed), inputs, toggles, sliders and images by sprite name.
// A subtree under a canvas group faded to alpha 0 counts as hidden. Labels read as shown:
// rich-text tags dropped, each line break (real, or written "\n") a new line indented
// under the label's first line. Names and texts are outside text, so their control
// characters are shown as escapes (EscapeControls); the only raw line breaks are the tree's.
#include <string>

namespace engine {
class Engine;
}

namespace app {

std::string RenderScreen(engine::Engine& engine);

}  // namespace app
