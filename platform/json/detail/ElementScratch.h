#pragma once
// ElementScratch<T>: where the direct walk gathers a list's elements before it knows how many
// there are, so that the list itself is made once at its final size rather than grown step by
// step (most lists in replies are short, and each growth is one more trip to the heap). Each
// thread keeps its gathering lists between decodes, one per level of nesting up to
// kKeptLists; one that grew past kKeptBytes is let go.
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace json::detail {

template <class T>
class ElementScratch {
 public:
  static constexpr std::size_t kKeptLists = 8;
  static constexpr std::size_t kKeptBytes = std::size_t{256} << 10;

  ElementScratch() {
    std::vector<std::vector<T>>& pool = Pool();
    if (!pool.empty()) {
      items_ = std::move(pool.back());
      pool.pop_back();
    }
  }
  ~ElementScratch() {
    items_.clear();
    std::vector<std::vector<T>>& pool = Pool();
    if (items_.capacity() * sizeof(T) > kKeptBytes || pool.size() >= kKeptLists) return;
    try {
      pool.push_back(std::move(items_));
    } catch (...) {
      // Out of memory: this one is simply not kept.
    }
  }
  ElementScratch(const ElementScratch&) = delete;
  ElementScratch& operator=(const ElementScratch&) = delete;

  std::vector<T>& items() noexcept { return items_; }

  // The gathered elements moved into `out`, which is made at their number.
  void MoveInto(std::vector<T>& out) {
    out.assign(std::make_move_iterator(items_.begin()), std::make_move_iterator(items_.end()));
  }

 private:
  static std::vector<std::vector<T>>& Pool() {
    thread_local std::vector<std::vector<T>> pool;
    return pool;
  }

  std::vector<T> items_;
};

}  // namespace json::detail
