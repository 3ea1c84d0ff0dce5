#pragma once
// "UI/SkillInfoPreviewPopup": one skill kind's name, description and icon, with CLOSE, which
// deactivates the popup. Nothing in the home scene opens it yet.
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildSkillInfoPreviewPopupTemplate();

}  // namespace scenes
