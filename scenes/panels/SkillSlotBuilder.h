#pragma once
// A dragon's skill slot (UI_SkillItemPreview), as the dragon screens and the dragon detail
// popup show it: the slot button with the icon frame, the lock and the selection mark, all
// hidden until the slot is drawn. The button is bound to the slot's OnSelect.
#include <string_view>

namespace engine {
class GameObject;
}
class UI_SkillItemPreview;

namespace scenes {

UI_SkillItemPreview* AddSkillSlot(std::string_view name, engine::GameObject* parent, int slotIndex);

}  // namespace scenes
