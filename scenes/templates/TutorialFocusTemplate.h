#pragma once
// "UI/UI_TutorialFocus": the tutorial's highlighter template (UI_TutorialFocus) the panel
// registry instantiates: a dimmer below the lifted control and the arrow that points at it.
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildTutorialFocusTemplate();

}  // namespace scenes
