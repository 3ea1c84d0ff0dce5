/*
 * Gathers the records whose upgrade ends after the local clock's now and turns them into the busy
 * count, the two team flags and the detail rows. UpdateNode rebuilds ListTask and, while the
 * detail list is open, starts RunRows. That routine redraws the rows from the same list on each
 * tick and drops the entries that have finished.
 */
#include "city/UI_WorkerNode.h"

#include <fmt/format.h>

#include "city/GameData.h"
#include "city/ProgressFraction.h"
#include "frame/ui/PanelAccess.h"
#include "platform/engine/LocalClock.h"
#include "platform/engine/SecondTicker.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QV::Building {
namespace {

// An end equal to now counts as finished, which matches RunRows dropping an entry at 0 seconds
// remaining; a record with no end time is not upgrading.
bool UpgradesAfter(const ClientUserBuildingData& record, const engine::LocalDateTime& now) {
  return record.NextUpgradeTime && engine::SecondsBetween(now, *record.NextUpgradeTime) > 0;
}

}  // namespace

void UI_WorkerNode::UpdateNode() {
  // The running rows read and erase from ListTask, so they are stopped before the list is
  // replaced.
  StopAllRoutines();
  const engine::LocalDateTime now = localNow();
  std::vector<std::shared_ptr<ClientUserBuildingData>> upgrading;
  if (const GameData* store = GameData::Instance()) {
    for (const auto& record : store->ListResourceUserBuildings()) {
      if (UpgradesAfter(*record, now)) upgrading.push_back(record);
    }
    for (const auto& record : store->ListElementalUserBuildings()) {
      if (UpgradesAfter(*record, now)) upgrading.push_back(record);
    }
    const auto& storage = store->GetStorageUserBuildingData();
    if (storage && UpgradesAfter(*storage, now)) upgrading.push_back(storage);
  }
  ListTask = std::move(upgrading);

  SetText(amountText, fmt::format("{}/2", ListTask.size()));
  SetRowShown(0, !ListTask.empty());
  SetRowShown(1, ListTask.size() >= 2);
  m_isWorker2 = !ListTask.empty();
  m_isWorkerFull = ListTask.size() >= 2;

  const engine::GameObject* detail = detailPopup.Get();
  if (detail != nullptr && detail->activeSelf()) StartRoutine(RunRows());
}

void UI_WorkerNode::OnDetailClick() {
  engine::GameObject* detail = detailPopup.Get();
  if (detail == nullptr) return;
  const bool open = !detail->activeSelf();
  // The list is switched before UpdateNode runs, since UpdateNode starts the rows only when it
  // finds the list active.
  detail->SetActive(open);
  if (open) {
    UpdateNode();
  } else {
    StopAllRoutines();
  }
}

engine::Routine UI_WorkerNode::RunRows() {
  const engine::SecondTicker ticker;
  while (!ListTask.empty()) {
    const engine::LocalDateTime now = localNow();
    const std::size_t count = ListTask.size();
    for (std::size_t i = 0; i < count; ++i) {
      const ClientUserBuildingData& record = *ListTask[i];
      SetRowShown(i, true);
      const long long remaining =
          record.NextUpgradeTime ? engine::SecondsBetween(now, *record.NextUpgradeTime) : 0;
      if (i < listItem.size()) {
        SetText(listItem[i].name, record.BuildingName);
        // With TimeUpgrade 3600 and 900 seconds remaining, the elapsed part passed on is 2700 of
        // 3600.
        SetFill(listItem[i].fillImage, ProgressFraction(static_cast<float>(record.TimeUpgrade - remaining),
                                                        static_cast<float>(record.TimeUpgrade)));
      }
      if (remaining <= 0) {
        SetRowShown(i, false);
        // Erasing makes ListTask shorter than the count taken for this pass, so the loop has to
        // stop here.
        ListTask.erase(ListTask.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      }
    }
    co_await ticker.NextTick();
  }
}

void UI_WorkerNode::SetRowShown(std::size_t row, bool shown) {
  if (row < listItem.size()) SetActive(listItem[row].node, shown);
}

}  // namespace QV::Building
