#include "platform/engine/detail/BlockPool.h"

#include <array>
#include <mutex>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QV_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define QV_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define QV_POISON(address, size) ((void)(address), (void)(size))
#define QV_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace engine::detail {
namespace {

constexpr std::size_t kGranule = 32;  // size classes step by this much
constexpr std::size_t kClasses = BlockPool::kLargestPooled / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;
static_assert(kGranule % BlockPool::kAlignment == 0);

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
std::size_t BlockSizeOf(std::size_t sizeClass) { return (sizeClass + 1) * kGranule; }

// Every chunk any thread cut blocks from, held for the life of the program: a block may be
// freed on another thread than the one that made it, or after its thread ended. Never
// destroyed, so a frame freed during static destruction still finds its memory.
struct Chunks {
  std::mutex mutex;
  std::vector<void*> all;
};
Chunks& AllChunks() {
  static auto* chunks = new Chunks;
  return *chunks;
}

struct FreeBlock {
  FreeBlock* next;
};

// One thread's free lists, one for each size class.
struct FreeLists {
  std::array<FreeBlock*, kClasses> heads{};

  void Refill(std::size_t sizeClass) {
    const std::size_t blockSize = BlockSizeOf(sizeClass);
    const std::size_t count = kChunkBytes / blockSize;
    auto* chunk = static_cast<unsigned char*>(::operator new(count * blockSize));
    {
      Chunks& chunks = AllChunks();
      std::lock_guard lock(chunks.mutex);
      chunks.all.push_back(chunk);
    }
    // Linked in address order, so a run of allocations walks the chunk forwards.
    FreeBlock* head = heads[sizeClass];
    for (std::size_t i = count; i-- > 0;) {
      auto* block = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
      block->next = head;
      head = block;
    }
    heads[sizeClass] = head;
    QV_POISON(chunk, count * blockSize);
  }
};

thread_local FreeLists free_lists;

}  // namespace

void* BlockPool::Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargestPooled) return ::operator new(size);
  const std::size_t sizeClass = ClassOf(size);
  FreeLists& lists = free_lists;
  if (lists.heads[sizeClass] == nullptr) lists.Refill(sizeClass);
  FreeBlock* block = lists.heads[sizeClass];
  QV_UNPOISON(block, BlockSizeOf(sizeClass));
  lists.heads[sizeClass] = block->next;
  return block;
}

void BlockPool::Free(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  if (size == 0) size = 1;
  if (size > kLargestPooled) return ::operator delete(block, size);
  const std::size_t sizeClass = ClassOf(size);
  FreeLists& lists = free_lists;
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = lists.heads[sizeClass];
  lists.heads[sizeClass] = freed;
  QV_POISON(freed, BlockSizeOf(sizeClass));
}

}  // namespace engine::detail
