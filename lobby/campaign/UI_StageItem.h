#pragma once
// UI_StageItem: one stage button of the mini map: the boss's avatar, the stage's name as
// "map-stage", its stars or its lock, and the mark of the stage the fight will start. A press
// on an unlocked stage raises onSelect with the stage id; a locked one ignores presses.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

class UI_StageItem : public engine::Behaviour {
 public:
  void Install(bool isUnlocked, int star, const std::string& mapID, const std::string& boSymbol);
  // Star object k (0-based) shown exactly when k < n.
  void SetStar(int n);
  // "WC1_M2_ST7" reads "2-7"; an id without a map and a stage part is shown as it is, logged.
  void ShowName();
  // The stage button's press.
  void OnSelect();

  // The stage id ("WC1_M" + map + "_ST" + stage).
  std::string mapID;
  // Scene-set.
  engine::Ref<engine::GameObject> starPanel;
  engine::Ref<engine::GameObject> selected;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<ui::Text> stageNameText;
  engine::Ref<ui::Image> stageIcon;
  engine::Ref<engine::GameObject> lockObject;

  bool isUnlocked = false;
  int star = 0;
  engine::Event<std::string> onSelect;
};
