#pragma once
// The starter-pack and membership panel (MemberPack), with the store's purchase button, and
// the purchase manager (IAPManager) bound to the in-app purchase service.
namespace engine {
class GameObject;
}

namespace scenes {

// Builds the panel below the canvas and answers its panel object; sets the store's product
// (IAPManager::starterPackID) and binds the store's purchase callbacks to the purchase
// manager. Every part of the panel starts hidden; the hub's offer buttons show it.
engine::GameObject* BuildMemberPack(engine::GameObject* canvas);

}  // namespace scenes
