#pragma once
// The dragon recruit screen (LobbyRecuitDragon) with its result popup (DragonRecuitPopup):
// the shop tab with the chest button, the dragons tab with the owned-dragon slots and the
// shown dragon (rig anchor, picture, name, class, stats, body-part rarities and pictures,
// element icon, element marks over a background), BACK, and the popup (picture, header,
// attack, HP, the charge and firework effects, CLOSE). The panels wire their buttons
// themselves; the builder binds the two tab buttons. Nothing in the game places it yet.
namespace engine {
class GameObject;
}
class LobbyRecuitDragon;

namespace scenes {

// The screen below the canvas, its content and popup hidden.
LobbyRecuitDragon* BuildRecruitDragon(engine::GameObject* canvas);

}  // namespace scenes
