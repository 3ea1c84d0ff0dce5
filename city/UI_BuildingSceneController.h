#pragma once
// UI_BuildingSceneController: the UI root of scene "Building": the city's own panel registry
// (busy overlay, message box, popups and widget templates, looked up by type), the top-bar
// resource counters, the worker panel, the two zones' popup registries and the back button.
// The store redraws the counters through it after a spend or a harvest and finds its message
// box here.
//
// The back button locks itself for 5 s of the engine's clock after a press, so a double press
// starts one return; it is interactable exactly while unlocked.
#include <cstdint>
#include <memory>
#include <vector>

#include "city/IBuildingUIManage.h"
#include "city/ResourceInfo.h"
#include "frame/ui/UIBase.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Button;
}

namespace QV::Building {

class IBuildingUIManage;
class UI_BuildCityManage;
class UI_ElementalZoneManage;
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

  // GetUI of the resource zone's or the elemental zone's popup registry; none without one.
  template <class T>
  T* GetResourceZoneUI() const {
    const IBuildingUIManage* zone = ResourceZone();
    return zone != nullptr ? zone->GetUI<T>() : nullptr;
  }
  template <class T>
  T* GetElementalUI() const {
    const IBuildingUIManage* zone = ElementalZone();
    return zone != nullptr ? zone->GetUI<T>() : nullptr;
  }
  IBuildingUIManage* ResourceZone() const;
  IBuildingUIManage* ElementalZone() const;

  // Every counter re-reads its total and cap from the store.
  void UpdateResourceNode();
  // The first counter of that resource takes the record and redraws; none matching: nothing.
  void UpdateResourceNode(const std::shared_ptr<ResourceInfo>& resourceInfo);
  void UpdateWorkerNode();
  // The worker panel's answers (false without one).
  bool IsWorker2() const;
  bool IsWorkerFull() const;

  // The back button: nothing while locked; otherwise the effects sound stopped, the lock on,
  // the hero and dragon rigs hidden and the return to "Game" started.
  void BackToHome();

  static constexpr double TimeResetIsBack = 5.0;  // seconds of the lock

  std::vector<engine::Ref<UIBase>> uiBasesList;
  std::vector<engine::Ref<UI_ResourceNode>> listResourceNodes;
  engine::Ref<UI_WorkerNode> workerNodeUI;
  engine::Ref<ui::Button> backButton;
  engine::Ref<UI_BuildCityManage> resourceZoneUIManager;
  engine::Ref<UI_ElementalZoneManage> elementalZoneUIManage;
  bool IsBack = false;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::int64_t backLockedAtNs_ = 0;  // the engine's clock at the press that locked the button
};

}  // namespace QV::Building
