#pragma once
// BlockPool: memory for the engine's small short-lived blocks (routine and task coroutine
// frames, routine records, await chains). A routine costs several of them from start to end;
// taken from malloc they cost more than the routine's own work once tens of thousands end in
// one frame. Blocks are kept by size class in free lists and reused.
//
// The lists are per thread: a frame or a chain is made and freed on the main thread, but the
// last reference to a chain may go on another (a network completion dropped on its I/O
// thread), and a block freed there simply joins that thread's lists. The memory the lists are
// cut from is never given back; a block freed on a thread that later ends is not reused.
//
// Under AddressSanitizer a free block is poisoned, so a use after free is still reported while
// the block waits in its list.
#include <cstddef>
#include <new>

namespace engine::detail {

class BlockPool {
 public:
  // Blocks above this size go to the global operator new.
  static constexpr std::size_t kLargestPooled = 1024;
  // Every block is aligned at least this much, as operator new aligns.
  static constexpr std::size_t kAlignment = alignof(std::max_align_t);

  static void* Allocate(std::size_t size);
  // size is the size it was allocated with.
  static void Free(void* block, std::size_t size) noexcept;
};

// For std::allocate_shared and containers: single objects from the pool, arrays from operator new.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

  T* allocate(std::size_t n) {
    if (n == 1 && alignof(T) <= BlockPool::kAlignment) return static_cast<T*>(BlockPool::Allocate(sizeof(T)));
    return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n == 1 && alignof(T) <= BlockPool::kAlignment) return BlockPool::Free(p, sizeof(T));
    ::operator delete(p, n * sizeof(T), std::align_val_t(alignof(T)));
  }
  template <class U>
  friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
    return true;
  }
};

}  // namespace engine::detail
