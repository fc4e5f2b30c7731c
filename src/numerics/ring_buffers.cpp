// Ring buffers of fixed length (see ring_buffers.h).
#include "numerics/ring_buffers.h"

#include <algorithm>
#include <cstddef>

namespace zanto {

namespace {

// The number of entries before the first free position (n when none).
int ring_buffers_used(const std::int32_t* list, int n) {
  // Entries fill from the front, so the first non-positive one ends the used part: {1, 2, 0, 0}
  // gives 2.
  for (int p = 1; p <= n; ++p)
    if (list[p - 1] <= 0) return p - 1;
  return n;
}

std::ptrdiff_t ring_buffers_at(int slot, int m) {
  // The subtraction is widened before the product, so a large table cannot overflow int; slot 3
  // with m = 6 starts at offset 12.
  return static_cast<std::ptrdiff_t>(slot - 1) * m;
}

}  // namespace

void HSTFRE(std::int32_t* list, int n, int& slot) {
  slot = 0;
  if (n < 1) return;
  const int used = ring_buffers_used(list, n);
  if (used < n) {
    const int p = used + 1;
    // Filling this way leaves 1, 2, 3, ... in the list, which is why HSTLST may return the count
    // of used entries as a slot number.
    list[p - 1] = p == 1 ? 1 : list[p - 2] + 1;
    slot = p;
    return;
  }
  const std::int32_t oldest = list[0];
  // The first entry must be saved before this shift overwrites it: {2, 3, 1} becomes {3, 1, 2} and
  // slot 2 is reused.
  std::copy(list + 1, list + n, list);
  list[n - 1] = oldest;
  slot = oldest;
}

int HSTLST(const std::int32_t* list, int n) {
  const int used = ring_buffers_used(list, n);
  if (used == n) return n > 0 ? list[n - 1] : 0;
  return used;
}

void HSTAVG(const std::int32_t* list, int n, double& dt, int nnp, const double* tmvavg,
            const double* umvavg, double* avgvel) {
  const int k = ring_buffers_used(list, n);
  const std::ptrdiff_t words = 6 * static_cast<std::ptrdiff_t>(std::max(nnp, 0));
  const auto none = [&] { std::fill_n(avgvel, words, 0.0); };
  // The division is in integers and follows the test of n: k = 2 of n = 300 gives 200 / 300 = 0,
  // hence zero velocities.
  if (n < 1 || k <= 1 || (100 * k) / n == 0) return none();
  const int oldest = k < n ? 1 : list[0];
  const int newest = k < n ? k : list[n - 1];
  const double window = tmvavg[newest - 1] - tmvavg[oldest - 1];
  // Two snapshots at the same time give no velocity.
  if (window == 0.0) return none();
  dt = window;
  const double* u1 = umvavg + ring_buffers_at(oldest, static_cast<int>(words));
  const double* u2 = umvavg + ring_buffers_at(newest, static_cast<int>(words));
  for (std::ptrdiff_t i = 0; i < words; ++i) avgvel[i] = (u2[i] - u1[i]) / window;
}

void HSTPUT(int n, int m, const std::int32_t* list, const double* values, double* table) {
  const int slot = HSTLST(list, n);
  if (slot < 1) return;
  std::copy_n(values, m, table + ring_buffers_at(slot, m));
}

void Hist_Gather(int n, int m, const std::int32_t* order, const double* src, double* dst,
                 int& ierr) {
  // The whole order list is tested before the first copy, so a refusal leaves dst untouched.
  if (std::any_of(order, order + std::max(n, 0), [](std::int32_t s) { return s <= 0; })) {
    ierr = -1;
    return;
  }
  for (int k = 1; k <= n; ++k)
    std::copy_n(src + ring_buffers_at(order[k - 1], m), m, dst + ring_buffers_at(k, m));
}

}  // namespace zanto
