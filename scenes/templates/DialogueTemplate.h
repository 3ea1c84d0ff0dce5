#pragma once
// "UI/UI_Dialogue": the tutorial's speech panel template (Dialogue) the panel registry
// instantiates: a dimmer, the guide's side on the left and the hero's on the right, the text,
// the next and skip buttons and the arrow, with the guide as its one authored speaker.
namespace engine {
class GameObject;
}

namespace scenes {

inline constexpr const char* kGuideName = "Guide";

engine::GameObject* BuildDialogueTemplate();

}  // namespace scenes
