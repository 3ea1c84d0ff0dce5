#include "scenes/panels/SelectDragonBuilder.h"

#include "lobby/formation/SelectDragon.h"
#include "platform/engine/GameObject.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

SelectDragon* BuildSelectDragon(std::string_view name, engine::GameObject* parent) {
  auto* go = kit::UiObject(name, parent);
  return go->AddComponent<SelectDragon>();
}

}  // namespace scenes
