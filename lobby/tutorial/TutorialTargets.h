#pragma once
// Where the tutorial's run-time targets are found, below a scene's panel registry: on the
// campaign screen's team selection (the first active dragon card, the first formation slot)
// and on the dragon manager (the first fitting skill cell, the first skill slot, the first
// card whose dragon can take one of the player's skills, the skill tab's button). A screen
// that is not open, a list without the wanted entry and PreInit give none.
#include "lobby/tutorial/UIFocusType.h"

namespace engine {
class GameObject;
}

namespace tutorial_targets {

engine::GameObject* Find(engine::GameObject& registryRoot, UIFocusType type);

}  // namespace tutorial_targets
