/*
 * Rebuilds the battle log's rows: the old ones are destroyed and forgotten, then either the
 * no-record object is shown or the template is copied and filled once per entry.
 */
#include "lobby/arena/BattleLogPopup.h"

#include "frame/ui/PanelAccess.h"
#include "lobby/arena/ArenaOpponentLogItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/RectTransform.h"

void BattleLogPopup::Install(const std::vector<ArenaLog>& arenaBattleLogs) {
  for (auto row = arenaOpponentLogItems.rbegin(); row != arenaOpponentLogItems.rend(); ++row) {
    if (ArenaOpponentLogItem* live = row->Get()) engine::Destroy(live->gameObject());
  }
  arenaOpponentLogItems.clear();
  if (arenaBattleLogs.empty()) {
    SetActive(noRecordText, true);
    return;
  }
  // An earlier call with an empty log may have turned it on. This runs before the template check,
  // so a log that cannot be drawn is not presented as having no records.
  SetActive(noRecordText, false);
  const ArenaOpponentLogItem* rowTemplate = opponentLogItem.Get();
  ui::RectTransform* container = opponentContainer.Get();
  if (rowTemplate == nullptr || container == nullptr) {
    engine::Log::Warning("BattleLogPopup: no row template or container; the log is not shown");
    return;
  }
  for (const ArenaLog& entry : arenaBattleLogs) {
    ArenaOpponentLogItem* row = engine::Instantiate(rowTemplate, container->gameObject());
    row->Install(entry);
    arenaOpponentLogItems.emplace_back(row);
  }
}
