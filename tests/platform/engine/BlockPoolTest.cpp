// The block pool under the coroutine frames and routine records: blocks of every size keep
// their contents while others come and go, a freed block is handed out again, and a block may
// be freed on another thread than the one that took it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "platform/engine/Completion.h"
#include "platform/engine/Task.h"
#include "platform/engine/detail/BlockPool.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::detail::BlockPool;

struct Taken {
  unsigned char* block;
  std::size_t size;
  unsigned char mark;
};

bool Intact(const Taken& t) {
  return std::all_of(t.block, t.block + t.size, [&](unsigned char b) { return b == t.mark; });
}

TEST(BlockPool, BlocksOfEverySizeKeepTheirContentsWhileOthersComeAndGo) {
  // Sizes on both sides of every size-class edge and of the largest pooled size; each block is
  // filled to its last byte, so a block handed out too small, or twice, spoils a neighbour.
  std::vector<std::size_t> sizes;
  for (std::size_t size = 1; size <= BlockPool::kLargestPooled + 80; size += 7) sizes.push_back(size);
  std::vector<Taken> taken;
  unsigned char mark = 1;
  const auto take = [&](std::size_t size) {
    auto* block = static_cast<unsigned char*>(BlockPool::Allocate(size));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % BlockPool::kAlignment, 0u) << size;
    std::memset(block, mark, size);
    taken.push_back({block, size, mark});
    mark = static_cast<unsigned char>(mark % 250 + 1);
  };
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size : sizes) take(size);
  }
  // Give back every other block, take the same sizes again, and check everything held.
  std::vector<Taken> kept;
  for (std::size_t i = 0; i < taken.size(); ++i) {
    if (i % 2 == 0) {
      ASSERT_TRUE(Intact(taken[i])) << taken[i].size;
      BlockPool::Free(taken[i].block, taken[i].size);
    } else {
      kept.push_back(taken[i]);
    }
  }
  taken = kept;
  for (std::size_t size : sizes) take(size);
  for (const Taken& t : taken) {
    EXPECT_TRUE(Intact(t)) << t.size;
    BlockPool::Free(t.block, t.size);
  }
}

TEST(BlockPool, AFreedBlockIsTheNextOneOfItsSize) {
  void* first = BlockPool::Allocate(200);
  BlockPool::Free(first, 200);
  void* again = BlockPool::Allocate(200);
  EXPECT_EQ(again, first);
  BlockPool::Free(again, 200);
}

TEST(BlockPool, ThreadedBlocksFreedOnAnotherThreadStayUsableThere) {
  // A frame's chain may be let go of on the I/O thread; that thread then reuses the block.
  constexpr int kBlocks = 2'000;
  std::vector<void*> blocks;
  for (int i = 0; i < kBlocks; ++i) {
    void* block = BlockPool::Allocate(96);
    std::memset(block, 0x5a, 96);
    blocks.push_back(block);
  }
  std::thread other([&] {
    for (void* block : blocks) BlockPool::Free(block, 96);
    std::vector<void*> reused;
    for (int i = 0; i < kBlocks; ++i) {
      reused.push_back(BlockPool::Allocate(96));
      std::memset(reused.back(), 0x3c, 96);
    }
    for (void* block : reused) BlockPool::Free(block, 96);
  });
  // Meanwhile this thread's own blocks of the same size come and go undisturbed.
  for (int i = 0; i < kBlocks; ++i) {
    void* mine = BlockPool::Allocate(96);
    std::memset(mine, 0x11, 96);
    BlockPool::Free(mine, 96);
  }
  other.join();
}

class PooledFrames : public testing_support::EngineTest {};

engine::Task<int> AwaitsAnswer(engine::Completion<int> answer) { co_return co_await answer; }

TEST_F(PooledFrames, ThreadedAChainLetGoOfOnAnotherThreadGoesBackThere) {
  // The awaiting frame is destroyed here; the last hold on its chain and on its liveness token,
  // in the completion's waiter, goes with the completion on the other thread.
  engine::Completion<int> answer;
  auto task = std::make_unique<engine::Task<int>>(AwaitsAnswer(answer));
  task->Start();
  Step();
  ASSERT_FALSE(task->IsDone());
  task.reset();
  std::thread([dropped = std::move(answer)] {}).join();
  auto next = AwaitsAnswer(engine::Completion<int>());
  next.Start();
  Step();
  EXPECT_FALSE(next.IsDone());
}

}  // namespace
