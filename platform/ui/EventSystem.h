#pragma once
// EventSystem: which UI object is selected, and whether the pointer is over the UI.
// Whoever feeds pointer input (the front end, a test) reports the pointer state here.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ui {

class EventSystem : public engine::Behaviour {
 public:
  // The first enabled EventSystem on an active object, or nullptr.
  static EventSystem* current();

  engine::GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  // True while a selection change is delivering its OnDeselect / OnSelect calls.
  bool alreadySelecting() const { return selecting_; }

  // Moves the selection: OnDeselect on the active Selectables of the old object (which is
  // still current meanwhile), then OnSelect on those of the new one. nullptr clears it.
  // A change requested from inside those calls is refused with a warning; answers false then.
  bool SetSelectedGameObject(engine::GameObject* selected);

  bool IsPointerOverGameObject() const { return pointerOverUI_; }
  void SetPointerOverUI(bool over) { pointerOverUI_ = over; }

 private:
  engine::Ref<engine::GameObject> selected_;
  bool selecting_ = false;
  bool pointerOverUI_ = false;
};

}  // namespace ui
