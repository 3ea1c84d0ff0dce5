#pragma once
// UpdateList: the components one per-frame hook (Update or LateUpdate) is called on: those
// whose class overrides the hook and that are started, enabled and active, in creation order.
// The engine adds and removes a component as its lifecycle changes, so a pass walks only what
// it calls.
//
// A pass sees the list change under it exactly as a walk over every component in creation
// order would: a component added ahead of the one running is reached in this pass, one added
// at or behind it waits for the next pass, one removed before its turn is skipped.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
class Component;
}

namespace engine::detail {

// How a pass calls one component's hook: straight to its class's override where that can be
// named, so the pass reads nothing of the component before the call (see FrameHooks).
using FrameHookCall = void (*)(Component&);

// A component's place in one list (Component holds one per list).
struct UpdateListPlace {
  static constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();
  std::size_t index = kNowhere;  // its slot in the list's entries
  bool listed = false;
  bool joining = false;  // added out of order; merged into the entries at the next compaction
};

class UpdateList {
 public:
  // A listed component with what the pass needs to call it: the call and the creation order
  // are kept beside the pointer, so a pass reads a component only by calling it.
  struct Entry {
    Component* component = nullptr;  // nullptr where one was removed, or at the end of a pass
    FrameHookCall call = nullptr;
    std::uint64_t order = 0;
  };

  explicit UpdateList(UpdateListPlace Component::*place) : place_(place) {}
  UpdateList(const UpdateList&) = delete;
  UpdateList& operator=(const UpdateList&) = delete;

  void Add(Component* component, FrameHookCall call);
  void Remove(Component* component);

  // One pass: BeginPass, then Next until it answers an entry without a component, then EndPass.
  // The entry is a copy: the call it makes may add to the list and move the entries.
  void BeginPass();
  Entry Next();
  void EndPass();

  // Merges the components added out of order and closes the holes removal left; between passes.
  void Compact();

 private:
  UpdateListPlace& PlaceOf(Component* component) const;
  static std::uint64_t OrderOf(const Component* component);
  static bool Later(const Entry& a, const Entry& b) { return a.order > b.order; }
  Entry NextWithJoiners();

  UpdateListPlace Component::*place_;
  std::vector<Entry> entries_;  // creation order
  std::vector<Entry> joining_;  // added with an older creation order than the last entry
  std::vector<Entry> ahead_;    // during a pass: joiners ahead of the cursor, a min-heap
  std::uint64_t lastOrder_ = 0;  // creation order of the last entry
  bool hasHoles_ = false;
  bool inPass_ = false;
  std::size_t next_ = 0;       // during a pass: the next entry to look at
  std::uint64_t cursor_ = 0;   // during a pass: creation order of the component last handed out
};

// The common case, inline: no joiner waits ahead of the cursor, so the next entry is the next one
// left in the list.
inline UpdateList::Entry UpdateList::Next() {
  if (!ahead_.empty()) return NextWithJoiners();
  while (next_ < entries_.size()) {
    const Entry& entry = entries_[next_++];
    if (entry.component != nullptr) {
      cursor_ = entry.order;
      return entry;
    }
  }
  return {};
}

}  // namespace engine::detail
