#pragma once
// "UI/MessageBox": the message box template the panel registry instantiates.
namespace engine {
class GameObject;
}

namespace scenes {

engine::GameObject* BuildMessageBoxTemplate();

}  // namespace scenes
