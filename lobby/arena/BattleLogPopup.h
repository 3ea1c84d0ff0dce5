#pragma once
// BattleLogPopup: the arena's list of the player's past battles, one row per log entry made
// from the row template under the container, in the order given. An empty list shows the
// no-record object instead. Each Install replaces the rows of the one before.
#include <vector>

#include "backend/records/ArenaRecords.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class ArenaOpponentLogItem;

namespace ui {
class RectTransform;
}

class BattleLogPopup : public engine::Behaviour {
 public:
  void Install(const std::vector<ArenaLog>& arenaBattleLogs);

  engine::Ref<ArenaOpponentLogItem> opponentLogItem;  // the row template
  engine::Ref<ui::RectTransform> opponentContainer;
  std::vector<engine::Ref<ArenaOpponentLogItem>> arenaOpponentLogItems;  // the rows made
  engine::Ref<engine::GameObject> noRecordText;
};
