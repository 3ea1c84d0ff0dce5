#pragma once
// GraphicRaycaster: marks a canvas whose controls take presses of their own. A nested canvas
// lifted above the others carries one so that its controls stay pressable over what it covers.
#include "platform/engine/Component.h"

namespace ui {

class GraphicRaycaster : public engine::Behaviour {};

}  // namespace ui
