#pragma once
// UI_BuildingSceneController: the UI root of scene "Building": the city's own panel registry
// (busy overlay, message box, popups and widget templates, looked up by type), the top-bar
// resource counters and the worker panel. The store redraws the counters through it after a
// spend or a harvest and finds its message box here.
//
// So far it carries what the store and the upgrade tasks use; the back button with its lock
// and the two zone registries come with the scene's start-up.
#include <memory>
#include <vector>

#include "city/ResourceInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class UI_ResourceNode;
class UI_WorkerNode;

class UI_BuildingSceneController : public engine::Behaviour {
 public:
  // The registered root; when none is registered or it was destroyed, the scene's, registered
  // on the way. None outside scene "Building".
  static UI_BuildingSceneController* Instance();

  // The first registry entry that is a T; none when there is none or it was destroyed.
  template <class T>
  T* GetUI() const {
    for (const engine::Ref<UIBase>& entry : uiBasesList) {
      if (auto* panel = dynamic_cast<T*>(entry.Get())) return panel;
    }
    return nullptr;
  }

  // Every counter re-reads its total and cap from the store.
  void UpdateResourceNode();
  // The first counter of that resource takes the record and redraws; none matching: nothing.
  void UpdateResourceNode(const std::shared_ptr<ResourceInfo>& resourceInfo);
  void UpdateWorkerNode();
  // The worker panel's answers (false without one).
  bool IsWorker2() const;
  bool IsWorkerFull() const;

  std::vector<engine::Ref<UIBase>> uiBasesList;
  std::vector<engine::Ref<UI_ResourceNode>> listResourceNodes;
  engine::Ref<UI_WorkerNode> workerNodeUI;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace QV::Building
