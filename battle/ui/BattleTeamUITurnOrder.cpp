// BattleTeamUI: the turn-order bar, arranged once a turn from the turn's speed list.
#include <cstddef>
#include <string>
#include <utility>

#include "battle/ui/BattleTeamUI.h"
#include "battle/ui/SliderSpeedItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

SliderSpeedItem* ItemOf(const std::vector<engine::Ref<SliderSpeedItem>>& items, const std::string& id) {
  for (const auto& item : items) {
    if (SliderSpeedItem* live = item.Get(); live != nullptr && live->TargetID() == id) return live;
  }
  return nullptr;
}

bool IsTied(const std::vector<BattleSpeed>& listSpeed, float value) {
  int same = 0;
  for (const BattleSpeed& entry : listSpeed) {
    if (entry.Value == value) ++same;
  }
  return same > 1;
}

// An item that is gone sorts after every live one.
bool IsSlower(const engine::Ref<SliderSpeedItem>& a, const engine::Ref<SliderSpeedItem>& b) {
  const SliderSpeedItem* left = a.Get();
  const SliderSpeedItem* right = b.Get();
  if (right == nullptr) return false;
  if (left == nullptr) return true;
  return left->Speed() < right->Speed();
}

}  // namespace

void BattleTeamUI::SetUpSlider(const std::vector<BattleSpeed>& listSpeed, float maxSpeed,
                               const std::string& attackerID) {
  const ui::RectTransform* slider = m_slider.Get();
  const float length = slider != nullptr ? slider->rect().width : 0.0f;
  float k = 1;
  int withoutItem = 0;
  for (const BattleSpeed& entry : listSpeed) {
    SliderSpeedItem* item = ItemOf(m_sliderItemList, entry.ID);
    if (item == nullptr) {
      ++withoutItem;
      continue;
    }
    float v = entry.Value;
    // Tied units other than the attacker step back, each further than the one before, so
    // the attacker alone reaches the end of the bar.
    if (IsTied(listSpeed, entry.Value) && item->TargetID() != attackerID) {
      v -= kTieStep * k;
      if (v - kTieStep <= 0) v = 0;
      k += 1;
    }
    item->SetupPos(v, maxSpeed, length, m_selectedTurnAva.Get(), entry.Value);
  }
  if (withoutItem > 0) {
    engine::Log::Warning("BattleTeamUI: " + std::to_string(withoutItem) +
                         " units of the turn have no turn-order item; they are not shown");
  }

  // Highest speed first, by exchange: equal speeds keep an order of their own making.
  const std::size_t n = m_sliderItemList.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      if (IsSlower(m_sliderItemList[i], m_sliderItemList[j]))
        std::swap(m_sliderItemList[i], m_sliderItemList[j]);
    }
  }
  // Each becomes the first child in turn, so the fastest ends up last and is drawn on top.
  for (const auto& item : m_sliderItemList) {
    if (SliderSpeedItem* live = item.Get()) live->gameObject()->SetAsFirstSibling();
  }
}
