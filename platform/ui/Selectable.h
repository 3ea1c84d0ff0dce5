#pragma once
// Selectable: the base of every control the player can operate and move the selection to.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {

class EventSystem;

class Selectable : public engine::Behaviour {
 public:
  bool interactable = true;

  // Explicit navigation: where the selection goes from here in each direction.
  engine::Ref<Selectable> selectOnUp;
  engine::Ref<Selectable> selectOnDown;
  engine::Ref<Selectable> selectOnLeft;
  engine::Ref<Selectable> selectOnRight;

  // interactable, and every CanvasGroup on this object and its ancestors allows interaction,
  // up to and including the first object whose group ignores parent groups.
  bool IsInteractable() const;

  // The neighbour in that direction, or nullptr when unset or destroyed.
  Selectable* FindSelectableOnUp() const { return selectOnUp.Get(); }
  Selectable* FindSelectableOnDown() const { return selectOnDown.Get(); }
  Selectable* FindSelectableOnLeft() const { return selectOnLeft.Get(); }
  Selectable* FindSelectableOnRight() const { return selectOnRight.Get(); }

  // Makes this object the current EventSystem's selection. Answers whether it is selected
  // afterwards: not without an EventSystem, nor while inactive, disabled or not interactable.
  bool Select();
  bool IsSelected() const;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;

  // Raised by the EventSystem when the selection moves onto / off this object.
  friend class EventSystem;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace ui
