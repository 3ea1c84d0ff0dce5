/*
 * Shows one skill by name, matches a picture to it and plays its scale-in.
 */
#include "lobby/recruit/ReceiveSkill.h"

#include "frame/ui/PanelAccess.h"
#include "lobby/recruit/SpriteNameMatch.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ReceiveSkill::Start() {
  if (ui::Image* picture = m_avaSkill.Get()) picture->gameObject()->transform().SetLocalScale({0, 0, 0});
}

void ReceiveSkill::SetAva(const std::string& name) {
  SetText(m_name, name);
  for (const engine::Sprite& sprite : m_avaSkillList) {
    if (SpriteNameContains(sprite.name, name)) {
      SetSprite(m_avaSkill, sprite);
      // The first match wins here, so the order of the sprite list decides between names that both
      // contain the text.
      break;
    }
  }
  ui::Image* picture = m_avaSkill.Get();
  if (picture == nullptr) return;
  // Zeroed again on each call, so a repeated SetAva replays the whole scale-in.
  picture->gameObject()->transform().SetLocalScale({0, 0, 0});
  tween::DOScale(picture->gameObject(), 1.0f, kScaleSeconds);
}
