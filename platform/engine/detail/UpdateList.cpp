#include "platform/engine/detail/UpdateList.h"

#include <algorithm>

#include "platform/engine/Component.h"

namespace engine::detail {

UpdateListPlace& UpdateList::PlaceOf(Component* component) const { return component->*place_; }
std::uint64_t UpdateList::OrderOf(const Component* component) { return component->creationOrder_; }

void UpdateList::Add(Component* component, FrameHookCall call) {
  UpdateListPlace& place = PlaceOf(component);
  if (place.listed) return;
  place.listed = true;
  const Entry entry{component, call, OrderOf(component)};
  if (entry.order > lastOrder_) {
    // The usual case, a component that just started: it goes at the end, where a running pass
    // still reaches it.
    place.index = entries_.size();
    entries_.push_back(entry);
    lastOrder_ = entry.order;
    return;
  }
  place.joining = true;
  joining_.push_back(entry);
  if (inPass_ && entry.order > cursor_) {
    // std::push_heap and pop_heap keep the greatest first; with Later that is the earliest.
    ahead_.push_back(entry);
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
    std::erase_if(joining_, [component](const Entry& e) { return e.component == component; });
    place.joining = false;
  }
}

void UpdateList::BeginPass() {
  if (!joining_.empty()) Compact();
  inPass_ = true;
  next_ = 0;
  cursor_ = 0;
}

UpdateList::Entry UpdateList::NextWithJoiners() {
  while (next_ < entries_.size() && entries_[next_].component == nullptr) ++next_;
  const Entry* fromEntries = next_ < entries_.size() ? &entries_[next_] : nullptr;
  // A heap element is stale when it was removed again, or added twice and already handed out.
  while (!ahead_.empty() && (!PlaceOf(ahead_.front().component).listed || ahead_.front().order <= cursor_)) {
    std::pop_heap(ahead_.begin(), ahead_.end(), Later);
    ahead_.pop_back();
  }
  if (!ahead_.empty() && (fromEntries == nullptr || ahead_.front().order < fromEntries->order)) {
    const Entry next = ahead_.front();
    std::pop_heap(ahead_.begin(), ahead_.end(), Later);
    ahead_.pop_back();
    cursor_ = next.order;
    return next;
  }
  if (fromEntries == nullptr) return {};
  ++next_;
  cursor_ = fromEntries->order;
  return *fromEntries;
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
    for (const Entry& joiner : joining_) {
      PlaceOf(joiner.component).joining = false;
      entries_.push_back(joiner);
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
