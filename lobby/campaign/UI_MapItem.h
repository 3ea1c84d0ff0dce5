#pragma once
// UI_MapItem: one map button of the chapter view: locked, unlocked or the player's current
// map (current wins over locked), with the stars collected out of 30. A press plays the
// button sound; an unlocked map then raises onClick with its button id ("MC1_M" + number).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class UI_MapItem : public engine::Behaviour {
 public:
  void Install(const std::string& mapID, bool isLock, bool isCurrentMap, int starCollected);
  // The map button's press.
  void OnClick();

  // Scene-set.
  engine::Ref<ui::Image> icon;
  engine::Sprite lockStageSprite;
  engine::Sprite unlockStageSprite;
  engine::Sprite currentStageSprite;
  engine::Ref<ui::Text> starText;

  bool isLock = true;
  std::string mapID;
  engine::Event<std::string> onClick;
};
