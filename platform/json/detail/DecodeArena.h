#pragma once
// DecodeArena: the memory a decode works in, kept by each thread from one decode to the next
// so that a decode's speed does not depend on what the heap has been through. A Lease takes
// the calling thread's arena for one decode and gives it back, trimmed, when the decode ends
// by any path (a throw included). A decode started while the thread's arena is leased (a
// record whose default member reads JSON, made during an outer read) gets a fresh arena of
// its own, so the outer one is never reset under it.
//
// What is kept is bounded: a document that needed more than kKeptAtMost does not make the
// arena grow to its size, and scratch texts above that size are released.
#include <boost/json/memory_resource.hpp>
#include <boost/json/monotonic_resource.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace json::detail {

class DecodeArena {
 public:
  static constexpr std::size_t kKeptAtMost = std::size_t{4} << 20;
  static constexpr std::size_t kFirstBuffer = std::size_t{16} << 10;

  class Lease {
   public:
    Lease();
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    DecodeArena& operator*() const noexcept { return *arena_; }
    DecodeArena* operator->() const noexcept { return arena_; }

   private:
    std::unique_ptr<DecodeArena> own_;  // only when the thread's arena is already leased
    DecodeArena* arena_;
  };

  DecodeArena();
  ~DecodeArena();
  DecodeArena(const DecodeArena&) = delete;
  DecodeArena& operator=(const DecodeArena&) = delete;

  // Documents of this decode live here until the lease ends; the kept buffer first, then
  // blocks from the heap, which the next decode's buffer is grown to cover.
  boost::json::monotonic_resource& Documents();

  // A key or text that had escapes, decoded; each use overwrites the last.
  std::string& Scratch() noexcept { return scratch_; }

  // The buffer kept for the next decode, in bytes (for tests of the bound).
  std::size_t KeptBytes() const noexcept { return bufferSize_; }

 private:
  // Counts what the monotonic resource takes beyond the kept buffer.
  class CountingHeap final : public boost::json::memory_resource {
   public:
    std::size_t taken = 0;

   private:
    void* do_allocate(std::size_t bytes, std::size_t align) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t align) override;
    bool do_is_equal(const boost::json::memory_resource& other) const noexcept override { return this == &other; }
  };

  void Trim() noexcept;

  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t bufferSize_ = 0;
  CountingHeap heap_;
  std::optional<boost::json::monotonic_resource> documents_;
  std::string scratch_;
  bool leased_ = false;
};

}  // namespace json::detail
