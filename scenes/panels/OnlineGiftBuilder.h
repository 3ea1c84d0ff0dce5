#pragma once
// The online-gift page (OnlineGiftPage) with its row of gift slots (UI_OnlineGiftItem).
namespace engine {
class GameObject;
}

namespace scenes {

// The page's slots, counted from 1 by the gifts' order.
inline constexpr int kOnlineGiftSlots = 6;

// Builds the page below the canvas and answers its panel object. The content starts hidden;
// the hub's gift button shows it, its close button hides it.
engine::GameObject* BuildOnlineGiftPage(engine::GameObject* canvas);

}  // namespace scenes
