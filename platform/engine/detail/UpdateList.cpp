#include "platform/engine/detail/UpdateList.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace engine::detail {

UpdateListPlace& UpdateList::PlaceOf(Component* component) const { return component->*place_; }
std::uint64_t UpdateList::OrderOf(const Component* component) { return component->creationOrder_; }
// std::push_heap and pop_heap keep the greatest first; the pass wants the earliest.
bool UpdateList::Later(const Component* a, const Component* b) { return OrderOf(a) > OrderOf(b); }

void UpdateList::Add(Component* component) {
  UpdateListPlace& place = PlaceOf(component);
  if (place.listed) return;
  place.listed = true;
  const std::uint64_t order = OrderOf(component);
  if (order > lastOrder_) {
    // The usual case, a component that just started: it goes at the end, where a running pass
    // still reaches it.
    place.index = entries_.size();
    entries_.push_back({component, order});
    lastOrder_ = order;
    return;
  }
  place.joining = true;
  joining_.push_back(component);
  if (inPass_ && order > cursor_) {
    ahead_.push_back(component);
    std::push_heap(ahead_.begin(), ahead_.end(), Later);
  }
}

void UpdateList::Remove(Component* component) {
  UpdateListPlace& place = PlaceOf(component);
  if (!place.listed) return;
  place.listed = false;
  if (place.index != UpdateListPlace::kNowhere) {
    entries_[place.index].component = nullptr;
    place.index = UpdateListPlace::kNowhere;
    hasHoles_ = true;
  } else if (place.joining) {
    // Taken out at once: the component may be freed before the next compaction. A copy left in
    // the pass's heap is passed over, since it is no longer listed.
    std::erase(joining_, component);
    place.joining = false;
  }
}

void UpdateList::BeginPass() {
  if (!joining_.empty()) Compact();
  inPass_ = true;
  next_ = 0;
  cursor_ = 0;
}

Component* UpdateList::Next() {
  while (next_ < entries_.size() && entries_[next_].component == nullptr) ++next_;
  const Entry* fromEntries = next_ < entries_.size() ? &entries_[next_] : nullptr;
  // A heap element is stale when it was removed again, or added twice and already handed out.
  while (!ahead_.empty() && (!PlaceOf(ahead_.front()).listed || OrderOf(ahead_.front()) <= cursor_)) {
    std::pop_heap(ahead_.begin(), ahead_.end(), Later);
    ahead_.pop_back();
  }
  if (!ahead_.empty() && (fromEntries == nullptr || OrderOf(ahead_.front()) < fromEntries->order)) {
    Component* next = ahead_.front();
    std::pop_heap(ahead_.begin(), ahead_.end(), Later);
    ahead_.pop_back();
    cursor_ = OrderOf(next);
    return next;
  }
  if (fromEntries == nullptr) return nullptr;
  ++next_;
  cursor_ = fromEntries->order;
  return fromEntries->component;
}

void UpdateList::EndPass() {
  inPass_ = false;
  ahead_.clear();
}

void UpdateList::Compact() {
  if (inPass_ || (!hasHoles_ && joining_.empty())) return;
  std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
  if (!joining_.empty()) {
    const auto middle = static_cast<std::ptrdiff_t>(entries_.size());
    for (Component* c : joining_) {
      PlaceOf(c).joining = false;
      entries_.push_back({c, OrderOf(c)});
    }
    joining_.clear();
    const auto earlier = [](const Entry& a, const Entry& b) { return a.order < b.order; };
    std::sort(entries_.begin() + middle, entries_.end(), earlier);
    std::inplace_merge(entries_.begin(), entries_.begin() + middle, entries_.end(), earlier);
  }
  for (std::size_t i = 0; i < entries_.size(); ++i) PlaceOf(entries_[i].component).index = i;
  lastOrder_ = entries_.empty() ? 0 : entries_.back().order;
  hasHoles_ = false;
}

}  // namespace engine::detail
