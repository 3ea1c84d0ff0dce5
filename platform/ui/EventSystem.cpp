/*
 * Finds the current EventSystem and moves its selection between objects. A change notifies the old
 * object's Selectables, switches selected_, then notifies the new one's, while selecting_ turns
 * away nested requests.
 */
#include "platform/ui/EventSystem.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Selectable.h"

namespace ui {
namespace {

// Refs, not pointers: a callback may destroy the object being notified.
std::vector<engine::Ref<Selectable>> ActiveSelectablesOn(const engine::GameObject* go) {
  std::vector<engine::Ref<Selectable>> out;
  if (go == nullptr) return out;
  for (Selectable* s : go->GetComponents<Selectable>()) {
    if (s->isActiveAndEnabled()) out.emplace_back(s);
  }
  return out;
}

// Clears the flag however the callbacks leave.
class SelectingScope {
 public:
  explicit SelectingScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~SelectingScope() { flag_ = false; }
  SelectingScope(const SelectingScope&) = delete;
  SelectingScope& operator=(const SelectingScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

EventSystem* EventSystem::current() {
  engine::Engine* world = engine::Engine::TryCurrent();
  if (world == nullptr) return nullptr;
  for (EventSystem* events : world->FindObjectsOfType<EventSystem>()) {
    if (events->enabled()) return events;
  }
  return nullptr;
}

bool EventSystem::SetSelectedGameObject(engine::GameObject* selected) {
  if (selecting_) {
    engine::Log::Warning("EventSystem: selection change requested while one is running; ignored");
    return false;
  }
  if (selected != nullptr && selected->IsDestroyed()) selected = nullptr;
  // Selecting the same object again succeeds without any callbacks.
  if (selected_.Get() == selected) return true;
  SelectingScope scope(selecting_);
  const engine::Ref<engine::GameObject> next(selected);  // a deselect callback may destroy it
  for (const auto& s : ActiveSelectablesOn(selected_.Get())) {
    // An earlier callback may have destroyed this Selectable since the list was taken.
    if (s) s->OnDeselect();
  }
  // Switched between the two loops so OnDeselect still sees the old selection and OnSelect the
  // new. If a callback destroyed the new object, the list below is empty and nothing is notified.
  selected_ = next;
  for (const auto& s : ActiveSelectablesOn(next.Get())) {
    if (s) s->OnSelect();
  }
  return true;
}

}  // namespace ui
