#include "driver/step_rollback.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "analysis/nonlinear/classic_beam_hinge_update.h"
#include "data/work_array_store.h"
#include "loads/accidental/load_control_insertion.h"
#include "platform/threads.h"
#include "platform/work_memory.h"

namespace zanto {

namespace {

// Blocks of the copy per task on the worker threads.
constexpr std::size_t kBlocksPerTask = 256;

// True when the N words from P are all zero; looks at them a stretch at a
// time (two words at once) so that a block with data is left at its first
// stretch with data.
bool rollback_block_is_zero(const std::int32_t* p, std::size_t n) {
  constexpr std::size_t kStretch = 64;
  std::size_t i = 0;
  for (; i + kStretch <= n; i += kStretch) {
    std::uint64_t any = 0;
    for (std::size_t j = 0; j < kStretch; j += 2) {
      std::uint64_t pair;
      std::memcpy(&pair, p + i + j, sizeof pair);
      any |= pair;
    }
    if (any != 0) return false;
  }
  for (; i < n; ++i) {
    if (p[i] != 0) return false;
  }
  return true;
}

}  // namespace

void StepSnapshot::Release::operator()(std::int32_t* p) const noexcept { release_work_block(p); }

void StepSnapshot::take(const std::int32_t* iwa, const MainRoutineState& state) {
  const std::int32_t used = std::max<std::int32_t>(DMSINF(iwa, 4) - 1, 1);
  // The copy is as large as the booked part of the work array. When the
  // booked part has grown, the old copy goes before the new one is made, so
  // that the two never exist side by side; the room kept beyond the need
  // lets a few words more at a later step reuse the copy.
  const auto need = static_cast<std::size_t>(used);
  if (need > capacity_) {
    words_.reset();
    capacity_ = need + need / 64;
    // Left unset, on huge pages where the system offers them: the copy is
    // first written at the first steps, and a page fault per 2 MB instead
    // of per 4 KB makes that write about as fast as the later ones (pages
    // of the copy that back only zero blocks are then touched only where
    // they share a huge page with data).
    void* block = allocate_work_block(capacity_ * sizeof(std::int32_t));
    if (block == nullptr) throw std::bad_alloc();
    words_.reset(static_cast<std::int32_t*>(block));
  }
  used_ = need;
  const std::size_t blocks = (need + kBlockWords - 1) / kBlockWords;
  zero_block_.assign(blocks, 0);
  // Stretches of blocks on the worker threads: each writes only its own
  // blocks of the copy and their notes.
  const std::size_t tasks = (blocks + kBlocksPerTask - 1) / kBlocksPerTask;
  parallel_tasks(static_cast<int>(tasks), [&](int t) {
    const std::size_t from = std::size_t(t) * kBlocksPerTask;
    const std::size_t to = std::min(blocks, from + kBlocksPerTask);
    for (std::size_t b = from; b < to; ++b) {
      const std::size_t first = b * kBlockWords;
      const std::size_t n = std::min(kBlockWords, need - first);
      if (rollback_block_is_zero(iwa + first, n)) {
        zero_block_[b] = 1;
      } else {
        copy_for_keeping(words_.get() + first, iwa + first, n * sizeof(std::int32_t));
      }
    }
  });
  taken_ = true;
  records_ = process_records();
  starts_ = arpnts();
  rextra_cursor_ = rextra_cursor();
  insertions_ = load_control_insertions().size();
  main_ = state;
}

bool StepSnapshot::restore(std::int32_t* iwa, MainRoutineState& state) const {
  if (!taken_) return false;
  for (std::size_t b = 0; b < zero_block_.size(); ++b) {
    const std::size_t first = b * kBlockWords;
    const std::size_t n = std::min(kBlockWords, used_ - first);
    if (zero_block_[b]) {
      std::fill(iwa + first, iwa + first + n, 0);
    } else {
      std::copy(words_.get() + first, words_.get() + first + n, iwa + first);
    }
  }
  store_words_replaced(iwa);
  // The classic beams' section values are those of the starting state.
  classic_beam_hinge_forget_pending();
  process_records() = records_;
  arpnts() = starts_;
  rextra_cursor() = rextra_cursor_;
  // An insertion made by the step taken back is undone with the tables.
  if (load_control_insertions().size() > insertions_) load_control_insertions().resize(insertions_);
  state = main_;
  return true;
}

}  // namespace zanto
