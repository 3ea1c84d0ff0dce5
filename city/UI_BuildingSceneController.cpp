/*
 * Finds the scene's UI root and passes calls on to its counters, worker panel and zones. One
 * static reference holds the live root: Awake sets it, Instance searches the scene when it is
 * empty, and OnDestroy clears it. The back button's lock is shared by two methods: BackToHome sets
 * IsBack and notes the time, and Update releases it.
 */
#include "city/UI_BuildingSceneController.h"

#include "city/UI_BuildCityManage.h"
#include "city/UI_ElementalZoneManage.h"
#include "city/UI_ResourceNode.h"
#include "city/UI_WorkerNode.h"
#include "frame/rigs/SkeletonForUIManager.h"
#include "frame/sound/SoundsManager.h"
#include "frame/startup/SceneLoadManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"

namespace QV::Building {
namespace {

engine::Ref<UI_BuildingSceneController>& Registered() {
  static engine::Ref<UI_BuildingSceneController> live;
  return live;
}

}  // namespace

UI_BuildingSceneController* UI_BuildingSceneController::Instance() {
  // A search that finds nothing leaves the reference empty, so the next call searches again.
  if (!Registered())
    Registered() =
        engine::Ref<UI_BuildingSceneController>(engine::FindObjectOfType<UI_BuildingSceneController>());
  return Registered().Get();
}

void UI_BuildingSceneController::Awake() {
  Registered() = engine::Ref<UI_BuildingSceneController>(this);
  IsBack = false;
}

void UI_BuildingSceneController::Update() {
  // 5.0 seconds become 5,000,000,000 ns, compared as integers. A press at 12 s is released by the
  // first Update at 17 s or later.
  constexpr auto kLockNs = static_cast<std::int64_t>(TimeResetIsBack * 1e9);
  if (IsBack && engine::Time::timeNs() - backLockedAtNs_ >= kLockNs) IsBack = false;
  if (ui::Button* button = backButton.Get()) button->interactable = !IsBack;
}

void UI_BuildingSceneController::BackToHome() {
  // Tested here as well because the button is disabled only by the next Update; a second press
  // before that would start another return.
  if (IsBack) return;
  if (SoundsManager::Active()) SoundsManager::Instance()->StopEffectSound();
  IsBack = true;
  backLockedAtNs_ = engine::Time::timeNs();
  if (SkeletonForUIManager::Active()) {
    SkeletonForUIManager::Instance()->DisableCharacterSkeleton();
    SkeletonForUIManager::Instance()->DisableDragonSkeleton();
  }
  SceneLoadManager::Instance()->BackToHomeFromBuilding();
}

IBuildingUIManage* UI_BuildingSceneController::ResourceZone() const {
  return resourceZoneUIManager.Get();
}

IBuildingUIManage* UI_BuildingSceneController::ElementalZone() const {
  return elementalZoneUIManage.Get();
}

void UI_BuildingSceneController::OnDestroy() {
  // Clears the reference only if it still points here, so a root that registered later is not
  // dropped when an older one goes away.
  if (Registered().Get() == this) Registered() = {};
}

void UI_BuildingSceneController::UpdateResourceNode() {
  for (const engine::Ref<UI_ResourceNode>& node : listResourceNodes) {
    if (UI_ResourceNode* live = node.Get()) live->UpdateResourceInfo();
  }
}

void UI_BuildingSceneController::UpdateResourceNode(const std::shared_ptr<ResourceInfo>& resourceInfo) {
  if (!resourceInfo) return;
  for (const engine::Ref<UI_ResourceNode>& node : listResourceNodes) {
    UI_ResourceNode* live = node.Get();
    // A counter that holds no record yet has no type to compare, so it is passed over; the
    // parameterless overload reaches it too.
    if (live != nullptr && live->ResourceInfo &&
        live->ResourceInfo->ResourceType == resourceInfo->ResourceType) {
      live->SetResourceInfo(resourceInfo);
      return;
    }
  }
}

void UI_BuildingSceneController::UpdateWorkerNode() {
  if (UI_WorkerNode* worker = workerNodeUI.Get()) worker->UpdateNode();
}

bool UI_BuildingSceneController::IsWorker2() const {
  const UI_WorkerNode* worker = workerNodeUI.Get();
  return worker != nullptr && worker->IsWorker2();
}

bool UI_BuildingSceneController::IsWorkerFull() const {
  const UI_WorkerNode* worker = workerNodeUI.Get();
  return worker != nullptr && worker->IsWorkerFull();
}

}  // namespace QV::Building
