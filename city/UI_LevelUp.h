#pragma once
// UI_LevelUp: the elemental zone's announcement of buildings the server reports as levelled
// up, one at a time in the order queued: the name, the building's icon, its experience and
// "Level n-1 -> Level n". Dismissing one (Hide) shows the next until the queue is empty.
// Every redraw of the buildings queues each flagged record again, as the server flags it.
#include <any>
#include <deque>
#include <memory>
#include <vector>

#include "frame/ui/UIBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace QV::Building {

class UI_ProgressBar;
struct ElementalUserBuildingData;

class UI_LevelUp : public UIBase {
 public:
  void AddQueue(std::shared_ptr<ElementalUserBuildingData> record);
  // The oldest queued record taken out and shown; nothing with an empty queue.
  void Show() override;
  // A std::shared_ptr<ElementalUserBuildingData> fills the popup; anything else is ignored.
  void ShowWith(const std::any& argument) override;
  // The content hidden, then the next announcement.
  void Hide() override;
  void Back() override;  // not implemented
  void Next() override;  // not implemented
  bool IsShowContent() const;
  std::size_t QueuedCount() const { return _queue.size(); }

  engine::Ref<engine::GameObject> contentNode;
  engine::Ref<ui::Text> buildingNameText;
  engine::Ref<ui::Text> infoText;
  engine::Ref<UI_ProgressBar> expBar;
  std::vector<engine::Ref<engine::GameObject>> listIcon;  // one per building, named by its code

 private:
  std::deque<std::shared_ptr<ElementalUserBuildingData>> _queue;
};

}  // namespace QV::Building
