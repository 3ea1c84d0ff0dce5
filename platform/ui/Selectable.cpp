/*
 * Decides whether a control can be operated and moves the selection to it. No selected flag is
 * stored here: Select and IsSelected both ask the current EventSystem, so there is no second copy
 * to keep in step.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace ui {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const engine::GameObject* go = gameObject(); go != nullptr; go = go->parent()) {
    bool lastGroup = false;
    for (const CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
      if (!group->interactable) return false;
      // Only noted here, so the object's remaining groups can still refuse before the climb stops.
      lastGroup = lastGroup || group->ignoreParentGroups;
    }
    if (lastGroup) break;
  }
  return true;
}

bool Selectable::Select() {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  EventSystem* events = EventSystem::current();
  if (events == nullptr) return false;
  events->SetSelectedGameObject(gameObject());
  // Read back rather than assumed, because selection callbacks may have moved the selection on.
  return events->currentSelectedGameObject() == gameObject();
}

bool Selectable::IsSelected() const {
  const EventSystem* events = EventSystem::current();
  return events != nullptr && events->currentSelectedGameObject() == gameObject();
}

}  // namespace ui
