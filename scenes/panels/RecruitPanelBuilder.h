#pragma once
// The hero recruit panel (LobbyRecuitCharacter): four hero toggles, one per race, each with
// its hero record, the selected hero's stats, a select button and a back button.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the panel below the canvas, its content hidden, and answers the panel object. The
// back button runs LobbyRecuitCharacter::OnClickBack; the toggles and the select button are
// wired by the panel on its first frame.
engine::GameObject* BuildRecruitPanel(engine::GameObject* canvas);

}  // namespace scenes
