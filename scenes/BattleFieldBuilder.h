#pragma once
// The battle field of scene "Battle": the unit slots of the three kinds (the player's dragons,
// creeps and bosses, arena enemy dragons), each carrying its unit view without a rig until the
// director loads a unit into it, the grid pivots "1" to "9" of each side, and the two centre
// pivots. Slots and pivots are found by name under the field's root:
//
//   BattleTeamManager/Content/Dragons/Dragon 1 ... Dragon 9           (Dragon views)
//   BattleTeamManager/Content/Monsters/Monster 1 ... Monster 9        (Monster views)
//   BattleTeamManager/Content/DragonEnemies/DragonEnemy 1 ... 9       (DragonEnemy views)
//   BattleTeamManager/Content/DragonPivots/1 ... 9, MonsterPivots/1 ... 9,
//   DragonEnemyPivots/1 ... 9, DragonCenterPivot, MonsterCenterPivot
//
// The player's side stands left of the centre, the other side right, front rows facing. The
// root carries the battle director (BattleTeamManager), given the content, the slots in order,
// the pivots and the two centre pivots.
namespace engine {
class GameObject;
}

namespace scenes {

inline constexpr int kSlotsPerKind = 9;  // one per grid position
inline constexpr int kUnitKinds = 3;

// Builds the field's root and answers it; the field's content (the part the battle screen
// scales with the screen) is its child "Content".
engine::GameObject* BuildBattleField();

}  // namespace scenes
