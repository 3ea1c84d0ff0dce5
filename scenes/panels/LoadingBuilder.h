#pragma once
// The timed loading screen (Loading) that covers the battle and city entries and the way back
// from the battle; "Game" and "Battle" each carry one. Hidden until shown.
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildLoading(engine::GameObject* canvas);

}  // namespace scenes
