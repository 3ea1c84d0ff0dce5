#pragma once
// UI_TeamFormationSlot: one of the formation grid's nine battle slots. It shows the card of the
// dragon placed in it (filled look, remove button, the dragon's rig standing on its anchor) or
// its empty look, and a highlight while a picked dragon could go into it. Its two buttons only
// report themselves; the grid decides what a tap means.
//
// The grid's handlers are attached through AttachGrid, at most once; disabling the slot (the
// owning panel's content turned off) drops every handler, so the next showing attaches afresh.
#include <functional>
#include <memory>

#include "backend/records/DragonInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

class DragonRecuitItem;

class UI_TeamFormationSlot : public engine::Behaviour {
 public:
  // The rig of a placed dragon stands at this scale.
  static constexpr float kRigScale = 0.28f;

  // Places the card's dragon: filled look, remove button, the dragon's rig on the anchor.
  void AssignSlot(DragonRecuitItem& card);
  // Empty look, no remove button, the placed dragon's rig hidden; the card forgotten.
  void EmptySlot();
  bool IsEmpty() const;
  void HighlightSlot(bool state);
  // The slot button and the remove button: the button sound, then the event with this slot.
  void OnSelectSlot();
  void OnEmptySlotClick();
  // A dragged card let go over the slot: logged, nothing more.
  void OnDrop();

  // The grid's two handlers, unless they are attached already.
  void AttachGrid(std::function<void(UI_TeamFormationSlot&)> onSelect,
                  std::function<void(UI_TeamFormationSlot&)> onEmpty);

  int SlotID() const { return m_slotID; }
  DragonRecuitItem* Card() const;
  // The placed dragon; kept beside the card so that a card destroyed by a rebuilt list still
  // says which dragon left the slot.
  const std::shared_ptr<DragonInfo>& Dragon() const { return m_dragon; }

  // Scene-set.
  int m_slotID = 0;
  engine::Ref<engine::GameObject> m_dragonPosition;
  engine::Ref<engine::GameObject> m_slotOn;
  engine::Ref<engine::GameObject> m_slotOff;
  engine::Ref<engine::GameObject> m_removeButton;
  engine::Ref<engine::GameObject> m_highlightObject;

  engine::Event<UI_TeamFormationSlot&> OnSelect;
  engine::Event<UI_TeamFormationSlot&> OnEmptySlot;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Forget();

  engine::Ref<DragonRecuitItem> m_dragonRecuit;
  std::shared_ptr<DragonInfo> m_dragon;
  bool m_gridAttached = false;
};
