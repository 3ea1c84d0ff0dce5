#pragma once
// UI_WorkerNode: the worker panel of the city's top bar. Two worker teams run the upgrades:
// the panel counts the buildings upgrading now over 2 and, while its detail list is open,
// shows one row per team with the building's name and a fill of its progress, redrawn once a
// second. The client refuses no upgrade when both teams are busy; the upgrade popup only reads
// IsWorker2 (a second upgrade would use team 2) and IsWorkerFull.
//
// "Now" is the device's local clock, which the server's end times are compared with.
#include <functional>
#include <memory>
#include <vector>

#include "city/ClientUserBuildingData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Culture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace QV::Building {

class UI_WorkerNode : public engine::Behaviour {
 public:
  // One row of the detail list: one team.
  struct Item {
    engine::Ref<ui::Text> name;
    engine::Ref<engine::GameObject> node;
    engine::Ref<ui::Image> fillImage;
  };

  // Rebuilds the panel from the store's records.
  void UpdateNode();
  bool IsWorker2() const { return m_isWorker2; }
  bool IsWorkerFull() const { return m_isWorkerFull; }
  // Opens or closes the detail list; opening rebuilds the panel, closing stops its rows.
  void OnDetailClick();

  engine::Ref<ui::Text> amountText;
  engine::Ref<engine::GameObject> detailPopup;
  std::vector<Item> listItem;                                     // two rows
  std::vector<std::shared_ptr<ClientUserBuildingData>> ListTask;  // the buildings upgrading now

  // The device's local clock; tests put a fake in its place.
  std::function<engine::LocalDateTime()> localNow = &engine::LocalDateTime::Now;

 private:
  engine::Routine RunRows();
  void SetRowShown(std::size_t row, bool shown);

  bool m_isWorker2 = false;
  bool m_isWorkerFull = false;
};

}  // namespace QV::Building
