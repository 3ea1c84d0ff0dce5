#pragma once
// The formation editors: the stand-alone editor the dragon manager opens (LobbyFormationSetup)
// and the arena's defence-team editor (LobbyDefenseTeamSetup). Each is a content (hidden until
// shown) with a title, a dragon list, a formation grid and the SAVE and BACK buttons. The
// builder binds SAVE to the grid's save (the three campaign teams; the defence team for the
// defence editor, whose grid has no campaign tabs and edits the defence team) and BACK to
// Back; the editor subscribes its cards itself on every showing.
namespace engine {
class GameObject;
}

namespace scenes {

// Each answers its panel object, active so the registry finds it. Built into one scene, the
// plain editor goes first: the defence editor is a formation editor too.
engine::GameObject* BuildFormationSetup(engine::GameObject* canvas);
engine::GameObject* BuildDefenseTeamSetup(engine::GameObject* canvas);

}  // namespace scenes
