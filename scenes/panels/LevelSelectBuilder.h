#pragma once
// The campaign screen (LobbyLevelSelect): its content (hidden until shown) with the title,
// the stamina and token counters, the three map views and the pre-battle selection as a
// child panel.
//   - World map (UI_WorldMap): the chapter buttons and BACK to the hub in its own node.
//   - Chapter 1 (UI_Chapter): five map buttons (UI_MapItem), BACK to the world map.
//   - Mini map (UI_Map): ten stage buttons (UI_StageItem), the 15- and 30-star chests
//     (UI_StarChest) with their INFO buttons and the chest-reward info, the reward popup of a
//     claim, NEXT MAP, TEAM, FIGHT and BACK to the chapter.
// The builder binds every view's buttons; the panel binds TEAM and FIGHT itself on its first
// frame. The three frames the layout step moves stand around the selection panel.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the campaign screen below the canvas and answers its panel object (active, so the
// registry finds it).
engine::GameObject* BuildLevelSelect(engine::GameObject* canvas);

}  // namespace scenes
