#pragma once
// The battle screen (BattleTeamUI) of scene "Battle" with the result panel over it. The screen
// binds its own speed, pause and skip buttons when it is created, and the result panel its own
// on its first frame; the builder binds none. Shown at creation: the hero banner, the stage
// name and the turn-order bar; hidden: the three buttons (until the versus intro ends), the
// versus parts, the pools' widgets, the skill banner, the result panel and the level-up frame.
namespace engine {
class GameObject;
}

namespace scenes {

// One of each per unit slot of the field, for every kind.
inline constexpr int kHealthBarPool = 27;
inline constexpr int kDamageTextPool = 27;
inline constexpr int kTurnOrderPool = 27;
inline constexpr float kTurnOrderBarLength = 800;

// Builds the screen below the canvas (the overlay the bars and texts float on); battleField is
// the field's content, which the screen scales with the screen's shape. Answers the screen's
// panel object.
engine::GameObject* BuildBattleScreen(engine::GameObject* canvas, engine::GameObject* battleField);

}  // namespace scenes
