#pragma once
// The five actions a bench plays on its dragon, by name, so the benches' skill tables can say
// which one each skill plays.
class DragonBodyManager;

enum class DragonAction { Hit, Attack, Buff, Skill, Ultimate };

// The action on the rig; the attack without a completion.
void PlayDragonAction(DragonBodyManager& dragon, DragonAction action);
