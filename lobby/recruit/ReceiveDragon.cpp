/*
 * Picks a sprite for each of five symbols and then starts a staggered scale-in. The sprites go to
 * the m_dragon images while the scaling runs over m_imageList, so the scene has to keep the two in
 * step. The zero starting scale comes from Start alone; SetAva scales from whatever size the
 * pictures have when it is called.
 */
#include "lobby/recruit/ReceiveDragon.h"

#include <array>
#include <cstddef>

#include "frame/ui/PanelAccess.h"
#include "lobby/recruit/SpriteNameMatch.h"
#include "platform/engine/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Shortcuts.h"
#include "platform/ui/Image.h"

void ReceiveDragon::Start() {
  for (const engine::Ref<engine::GameObject>& picture : m_imageList) {
    if (engine::GameObject* go = picture.Get()) go->transform().SetLocalScale({0, 0, 0});
  }
}

void ReceiveDragon::SetAva(const std::string& symbol1, const std::string& symbol2, const std::string& symbol3,
                           const std::string& symbol4, const std::string& symbol5) {
  const std::array<const std::string*, 5> symbols = {&symbol1, &symbol2, &symbol3, &symbol4, &symbol5};
  const std::array<const engine::Ref<ui::Image>*, 5> images = {&m_dragon_1, &m_dragon_2, &m_dragon_3,
                                                               &m_dragon_4, &m_dragon_5};
  // Later matches replace earlier ones: each picture ends with the last matching sprite.
  for (const engine::Sprite& sprite : m_avaDragonList) {
    for (std::size_t i = 0; i < symbols.size(); ++i) {
      // An empty symbol matches every name, so its picture would end with the list's last sprite.
      if (SpriteNameContains(sprite.name, *symbols[i])) SetSprite(*images[i], sprite);
    }
  }
  if (m_imageList.size() != symbols.size()) {
    engine::Log::Warning("ReceiveDragon: " + std::to_string(m_imageList.size()) +
                         " pictures to scale in for five dragons");
  }
  // The loop follows the list's own size, and the delay follows the index: picture 4 starts at 0.4
  // s and ends at 0.6 s. An empty entry is skipped but its 0.1 s turn still passes.
  for (std::size_t i = 0; i < m_imageList.size(); ++i) {
    engine::GameObject* picture = m_imageList[i].Get();
    if (picture == nullptr) continue;
    tween::DOScale(picture, 1.0f, kScaleSeconds)
        ->SetEase(tween::Ease::Linear)
        .SetDelay(kStaggerSeconds * static_cast<double>(i));
  }
}
