#pragma once
// The battle's result panel (UIFinishBattle). The panel binds its own buttons (Replay, Next,
// the arena's Next) on its first frame; the builder binds none. Everything starts hidden: the
// content, the arena part, the condition marks; titles and stars start at scale 0 so that
// their pops grow them from nothing.
namespace engine {
class GameObject;
}

namespace scenes {

inline constexpr int kResultStarImages = 3;  // a stage has at most three stars

// Builds the panel below the canvas and answers its panel object.
engine::GameObject* BuildFinishBattle(engine::GameObject* canvas);

}  // namespace scenes
