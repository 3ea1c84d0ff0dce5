/*
 * Builds the two reveal views, one for received dragons and one for a received skill. Each takes
 * its sprite list by value and moves it into the new component, then adds the images the component
 * will fill.
 */
#include "scenes/panels/RevealBuilder.h"

#include <array>
#include <string>

#include "lobby/recruit/ReceiveDragon.h"
#include "lobby/recruit/ReceiveSkill.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/panels/ScreenKit.h"

namespace scenes {

ReceiveDragon* BuildReceiveDragon(std::string_view name, engine::GameObject* parent,
                                  std::vector<engine::Sprite> dragonSprites) {
  engine::GameObject* root = kit::UiObject(name, parent);
  auto* reveal = root->AddComponent<ReceiveDragon>();
  reveal->m_avaDragonList = std::move(dragonSprites);
  // Pointers to the five numbered fields, so the loop can set each one by index.
  const std::array<engine::Ref<ui::Image>*, 5> images = {&reveal->m_dragon_1, &reveal->m_dragon_2,
                                                         &reveal->m_dragon_3, &reveal->m_dragon_4,
                                                         &reveal->m_dragon_5};
  for (std::size_t i = 0; i < images.size(); ++i) {
    ui::Image* image = kit::AddImage("Dragon" + std::to_string(i + 1), root, "", {160, 160});
    *images[i] = image;
    // Every image is recorded twice, in its field and as an object in the list, in the same order:
    // Dragon1 is m_dragon_1 and m_imageList[0].
    reveal->m_imageList.emplace_back(image->gameObject());
  }
  return reveal;
}

ReceiveSkill* BuildReceiveSkill(std::string_view name, engine::GameObject* parent,
                                std::vector<engine::Sprite> skillSprites) {
  engine::GameObject* root = kit::UiObject(name, parent);
  auto* reveal = root->AddComponent<ReceiveSkill>();
  // The list belongs to the component from here on; the parameter must not be read after the move.
  reveal->m_avaSkillList = std::move(skillSprites);
  reveal->m_avaSkill = kit::AddImage("Skill", root, "", {160, 160});
  reveal->m_name = kit::AddLabel("Name", root, "");
  return reveal;
}

}  // namespace scenes
