/*
 * Serves memory for one list through the standard pmr interface, with each request rounded up to a
 * whole number of grains. Small pieces are taken first from a free list kept per size, and
 * otherwise cut from the newest block. Oversized or over-aligned requests get a separate
 * allocation kept in large_. Handed-back small pieces go onto their size's free list, and Release
 * drops every block and list at once.
 */
#include "store/record_memory.h"

#include <algorithm>
#include <new>

namespace quenchel {

namespace {
// With a grain of 16, 20 bytes gives (20 + 15) / 16 * 16 = 32.
constexpr std::size_t RoundUp(std::size_t bytes, std::size_t grain) { return (bytes + grain - 1) / grain * grain; }
}  // namespace

void RecordMemory::Release() noexcept {
  blocks_.clear();
  large_.clear();
  unused_ = nullptr;
  unusedSize_ = 0;
  reusable_.fill(nullptr);
}

void* RecordMemory::CutFromBlock(std::size_t bytes) {
  if (unusedSize_ < bytes) {
    // Blocks double up to the largest size, so small lists stay small and large ones
    // need few blocks.
    const std::size_t next = blocks_.empty() ? kFirstBlock : std::min(kLargestBlock, 2 * blockSize_);
    // Whatever remains of the previous block is abandoned, and max keeps the new block large
    // enough for this request.
    blockSize_ = std::max(next, bytes);
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize_));
    unused_ = blocks_.back().get();
    unusedSize_ = blockSize_;
  }
  void* piece = unused_;
  unused_ += bytes;
  unusedSize_ -= bytes;
  return piece;
}

void* RecordMemory::do_allocate(std::size_t bytes, std::size_t alignment) {
  // A zero-byte request still takes one grain, so each allocation gets its own address and the
  // list index below never goes negative.
  const std::size_t size = RoundUp(std::max<std::size_t>(bytes, 1), kGrain);
  if (size > kLargestPiece || alignment > kGrain) {
    large_.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    return large_.back().get();
  }
  // One list per size in grains: with a grain of 16, 32 bytes uses entry 1 and 4096 bytes uses
  // entry 255, the last one.
  FreePiece*& reusable = reusable_[size / kGrain - 1];
  if (reusable != nullptr) {
    FreePiece* piece = reusable;
    reusable = piece->next;
    return piece;
  }
  return CutFromBlock(size);
}

void RecordMemory::do_deallocate(void* piece, std::size_t bytes, std::size_t alignment) {
  // The size must be computed exactly as do_allocate did, so callers must pass the same bytes and
  // alignment, or the piece lands on the wrong list.
  const std::size_t size = RoundUp(std::max<std::size_t>(bytes, 1), kGrain);
  if (size > kLargestPiece || alignment > kGrain) {
    const auto found = std::find_if(large_.begin(), large_.end(), [piece](const auto& p) { return p.get() == piece; });
    if (found != large_.end()) large_.erase(found);
    return;
  }
  FreePiece*& reusable = reusable_[size / kGrain - 1];
  // The link is written into the freed piece itself, so the free lists need no memory of their
  // own.
  reusable = ::new (piece) FreePiece{reusable};
}

}  // namespace quenchel
