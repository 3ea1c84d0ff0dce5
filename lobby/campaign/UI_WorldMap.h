#pragma once
// UI_WorldMap: the campaign's world map, one button per chapter. Opening a chapter hides the
// world map's own node (the chapter buttons), shows that chapter's view alone and draws it.
// Only chapter 1 exists; a chapter without a view opens nothing (logged).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class UI_Chapter;

namespace ui {
class Text;
}

class UI_WorldMap : public engine::Behaviour {
 public:
  // Called by the campaign screen when it shows the world map; nothing to prepare.
  void Install() {}
  // A chapter button; chapterID is 0-based.
  void OpenChapter(int chapterID);

  // Scene-set.
  engine::Ref<engine::GameObject> worldMap;
  std::vector<engine::Ref<UI_Chapter>> chapter;  // index 0 for chapter 1
  engine::Ref<ui::Text> backTitle;

  bool isLoadDone = false;

 protected:
  void OnEnable() override;
};
