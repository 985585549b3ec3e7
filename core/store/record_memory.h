#pragma once
// Memory for the records of one list. Space is cut from large blocks, and the blocks go
// back to the system together when the list is cleared or destroyed: a list of a hundred
// thousand records is released in a few calls instead of one per record, and nothing is
// walked record by record. Space handed back earlier (a removed record, a cell text that
// grew) is kept by size and used again.

#include <array>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>

namespace quenchel {

class RecordMemory final : public std::pmr::memory_resource {
 public:
  RecordMemory() = default;
  RecordMemory(const RecordMemory&) = delete;
  RecordMemory& operator=(const RecordMemory&) = delete;
  ~RecordMemory() override = default;

  // Gives every block back. Whatever lived in them is gone without its destructor: the
  // caller must hold nothing there that needs one beyond handing memory back here.
  void Release() noexcept;

 private:
  static constexpr std::size_t kGrain = alignof(std::max_align_t);
  static constexpr std::size_t kLargestPiece = 4096;  // larger pieces come from the system one by one
  static constexpr std::size_t kFirstBlock = 4096;
  static constexpr std::size_t kLargestBlock = std::size_t{1} << 20;

  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* piece, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  void* CutFromBlock(std::size_t bytes);

  struct FreePiece {
    FreePiece* next;
  };
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* unused_ = nullptr;  // the rest of the newest block
  std::size_t unusedSize_ = 0;
  std::size_t blockSize_ = 0;  // of the newest block
  std::array<FreePiece*, kLargestPiece / kGrain> reusable_{};  // by size in grains, minus one
  std::vector<std::unique_ptr<std::byte[]>> large_;
};

}  // namespace quenchel
