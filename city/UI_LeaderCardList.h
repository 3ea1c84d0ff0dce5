#pragma once
// UI_LeaderCardList: a list of leader cards, copies of a card template made under a
// container, one per dragon of the hero's list of one element, in the hero's order.
#include <functional>
#include <vector>

#include "backend/records/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace QV::Building {

class UI_LeaderDragonCard;

class UI_LeaderCardList : public engine::Behaviour {
 public:
  // The old cards destroyed; a new card per dragon of that element, each raising onSelected.
  void InitDragonList(::Element element, const std::function<void(UI_LeaderDragonCard&)>& onSelected);
  void ShowDragonInfoButton(bool shown);
  // The cards of the last fill that still exist.
  std::vector<UI_LeaderDragonCard*> Cards() const;

  engine::Ref<engine::GameObject> container;
  engine::Ref<UI_LeaderDragonCard> cardTemplate;  // kept hidden

 private:
  std::vector<engine::Ref<UI_LeaderDragonCard>> cards_;
};

}  // namespace QV::Building
