// The starting state of a load step: a step taken again finds every booked
// word of the work array, and the records, as they were when the step
// began, whatever the failed attempt wrote, including into stretches that
// held only zeros.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "base/process_records.h"
#include "base/step_state.h"
#include "data/work_array_store.h"
#include "driver/main_routine_state.h"
#include "driver/step_rollback.h"

namespace zanto {
namespace {

constexpr std::int32_t kRollbackWords = 40000;
constexpr std::size_t kBlock = StepSnapshot::kBlockWords;

// A store with one array booked over most of the block: the used words end
// inside a block, so that the last block of the copy is a part block.
std::vector<std::int32_t> booked_store(std::int32_t booked) {
  std::vector<std::int32_t> w(kRollbackWords, 0);
  std::int32_t ierr = 0;
  DMSOPN_32(w.data(), kRollbackWords, 20, 0, 0, ierr);
  EXPECT_EQ(ierr, 0);
  DMSDEF(w.data(), 11, booked, 1, 0, ierr);
  std::int32_t pos = 0;
  DMSALL(w.data(), 11, pos, 0, ierr);
  EXPECT_EQ(ierr, 0);
  return w;
}

TEST(StepRollback, RestoreGivesBackEveryBookedWordAndTheRecords) {
  std::vector<std::int32_t> w = booked_store(30000);
  const std::size_t used = static_cast<std::size_t>(DMSINF(w.data(), 4) - 1);
  ASSERT_GT(used % kBlock, 0u);
  // Data in the first block, one word at the end of a block of zeros
  // otherwise, a stretch over a block boundary and the last word used; the
  // blocks between stay zero.
  w[used - 1] = -7;
  w[3 * kBlock - 1] = 1;
  for (std::size_t i = 5 * kBlock - 10; i < 5 * kBlock + 10; ++i) w[i] = static_cast<std::int32_t>(i);
  const std::vector<std::int32_t> original = w;

  rextra_cursor() = 41;
  process_records().SWTCOM.ITMAX = 10;
  MainRoutineState state;
  state.ITOTST = 3;
  StepSnapshot snapshot;
  EXPECT_FALSE(snapshot.restore(w.data(), state));
  snapshot.take(w.data(), state);

  // The failed attempt writes into zero blocks, data blocks and the part
  // block at the end, and moves the records.
  struct Write {
    std::size_t word;
    std::int32_t value;
  };
  const Write writes[] = {{0 + 12, 99},         {2 * kBlock, 5},   {3 * kBlock - 1, 0},
                          {4 * kBlock + 17, -3}, {5 * kBlock, 0},   {used - 1, 8},
                          {used - 2, 6},         {7 * kBlock + 1, 4}};
  for (const Write& x : writes) w[x.word] = x.value;
  rextra_cursor() = 97;
  process_records().SWTCOM.ITMAX = 4;
  state.ITOTST = 9;

  ASSERT_TRUE(snapshot.restore(w.data(), state));
  for (std::size_t i = 0; i < w.size(); ++i) ASSERT_EQ(w[i], original[i]) << "word " << i + 1;
  EXPECT_EQ(rextra_cursor(), 41);
  EXPECT_EQ(process_records().SWTCOM.ITMAX, 10);
  EXPECT_EQ(state.ITOTST, 3);
  process_records() = ProcessRecords{};
  rextra_cursor() = 0;
}

// A later step's copy replaces the earlier one: a block that held data at
// the first copy and zeros at the second comes back as zeros, and a block
// that was zero and now holds data comes back with its data; a copy of a
// grown booked part covers the new words.
TEST(StepRollback, EachCopyReplacesTheLastOne) {
  std::vector<std::int32_t> w = booked_store(12000);
  StepSnapshot snapshot;
  MainRoutineState state;
  w[kBlock + 3] = 11;
  snapshot.take(w.data(), state);
  w[kBlock + 3] = 0;
  w[6 * kBlock + 8] = 12;
  snapshot.take(w.data(), state);
  const std::vector<std::int32_t> second = w;
  w[kBlock + 3] = 13;
  w[6 * kBlock + 8] = 0;
  ASSERT_TRUE(snapshot.restore(w.data(), state));
  EXPECT_EQ(w, second);

  // The booked part grows by a second array: the copy covers it.
  std::int32_t ierr = 0, pos = 0;
  DMSDEF(w.data(), 12, 20000, 1, 0, ierr);
  DMSALL(w.data(), 12, pos, 0, ierr);
  ASSERT_EQ(ierr, 0);
  const std::size_t used = static_cast<std::size_t>(DMSINF(w.data(), 4) - 1);
  w[used - 1] = 21;
  snapshot.take(w.data(), state);
  const std::vector<std::int32_t> grown = w;
  w[used - 1] = 0;
  w[used - 3 * kBlock] = 22;
  ASSERT_TRUE(snapshot.restore(w.data(), state));
  EXPECT_EQ(w, grown);
  process_records() = ProcessRecords{};
}

}  // namespace
}  // namespace zanto
