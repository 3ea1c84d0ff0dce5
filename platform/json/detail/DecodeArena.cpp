/*
 * Lends each decode a monotonic resource over a kept buffer, made on first use, and counts what
 * spills to the heap so that Trim can size the buffer for the next decode.
 */
#include "platform/json/detail/DecodeArena.h"

#include <new>

namespace json::detail {

namespace bj = boost::json;

void* DecodeArena::CountingHeap::do_allocate(std::size_t bytes, std::size_t align) {
  taken += bytes;
  return ::operator new(bytes, std::align_val_t(align));
}

void DecodeArena::CountingHeap::do_deallocate(void* p, std::size_t, std::size_t align) {
  ::operator delete(p, std::align_val_t(align));
}

DecodeArena::DecodeArena() = default;
DecodeArena::~DecodeArena() = default;

bj::monotonic_resource& DecodeArena::Documents() {
  if (!documents_) {
    if (!buffer_) {
      buffer_ = std::make_unique<unsigned char[]>(kFirstBuffer);
      bufferSize_ = kFirstBuffer;
    }
    heap_.taken = 0;
    documents_.emplace(buffer_.get(), bufferSize_, bj::storage_ptr(&heap_));
  }
  return *documents_;
}

void DecodeArena::Trim() noexcept {
  // Must come before the buffer is replaced, since the resource hands out memory from it.
  documents_.reset();  // gives its heap blocks back
  // With the first 16384 bytes and 20000 taken from the heap, the next buffer has 36384.
  const std::size_t wanted = bufferSize_ + heap_.taken;
  heap_.taken = 0;
  if (wanted > bufferSize_ && wanted <= kKeptAtMost) {
    // Grown to what this decode needed, so that the next one like it takes nothing from the heap.
    auto grown = std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[wanted]);
    // If the allocation fails, the old buffer and its size stay as they were.
    if (grown) {
      buffer_ = std::move(grown);
      bufferSize_ = wanted;
    }
  }
  // Swapping with a new string gives the capacity up, which clear() would not.
  if (scratch_.capacity() > kKeptAtMost) std::string().swap(scratch_);
}

namespace {

DecodeArena& ThreadArena() {
  thread_local DecodeArena arena;
  return arena;
}

}  // namespace

DecodeArena::Lease::Lease() : arena_(&ThreadArena()) {
  if (arena_->leased_) {
    own_ = std::make_unique<DecodeArena>();
    arena_ = own_.get();
  }
  arena_->leased_ = true;
}

DecodeArena::Lease::~Lease() {
  arena_->Trim();
  arena_->leased_ = false;
}

}  // namespace json::detail
