#pragma once
// The inventory screen (UI_InventoryPage): header with the home and settings buttons and the
// draw and vyre counts, the three grid tabs over the three grids (each with its item-view
// template), the count text, the detail area with its two tabs and action button, and the
// result popup of a chest.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the screen below the canvas and answers its panel object, active with its content
// hidden until the hub's inventory button shows it. The builder binds every control: the
// tabs to their handlers, each view's button to its select event, the home, settings and
// popup close buttons. The action button's click is set by the screen for the chosen item.
engine::GameObject* BuildInventoryPage(engine::GameObject* canvas);

}  // namespace scenes
