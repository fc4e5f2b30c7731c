// Series arithmetic of the "dynres" tool.
#include "tools/dynres_series.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The difference DynRes_DtRange computed last, handed out as its step when
// the next series turns out even.
float& remembered_step() {
  static float dt = 0.0f;
  return dt;
}

std::vector<float>& pair_table() {
  static std::vector<float> table;
  return table;
}

// The number of steps dt from time 0 to `time`, rounded, held between 0 and
// one below the largest int: a time far beyond the step, or before time 0,
// must not overflow the count (the caller caps it at its rows).
int dynres_steps_to(float time, float dt) {
  const double q = std::round(static_cast<double>(time / dt));
  if (!(q > 0.0)) return 0;
  return q >= 2147483646.0 ? 2147483646 : static_cast<int>(q);
}

}  // namespace

void DynRes_TimCol(const float* pack, int nser, int nstep, int npack, float* allts, int& kount) {
  const std::ptrdiff_t width = nser + 1;
  for (int r = 1; r <= npack; ++r) {
    const float* row = pack + (r - 1) * width;
    if (r > 1 && row[0] < 1e-10f) return;
    if (kount + 1 > nstep) return;
    ++kount;
    for (std::ptrdiff_t j = 0; j < width; ++j) allts[j * nstep + (kount - 1)] = row[j];
  }
}

void DynRes_Chan(const float* allts, int ichan, int nstep, float* pairs, int& n) {
  n = nstep;
  const float* values = allts + static_cast<std::ptrdiff_t>(ichan) * nstep;
  for (int i = 0; i < nstep; ++i) {
    pairs[2 * i] = allts[i];
    pairs[2 * i + 1] = values[i];
  }
}

void DynRes_DtRange(const float* t, int n, float& dteq, int& neq) {
  neq = n;
  dteq = remembered_step();
  float largest = 0.0f;
  float smallest = 1e30f;
  for (int i = 1; i < n; ++i) {
    const float d = t[i] - t[i - 1];
    remembered_step() = d;
    if (d > largest) largest = d;
    if (d < smallest) smallest = d;
  }
  if (largest > 0.0f) {
    const float ratio = smallest / largest;
    if (ratio > 0.999f && ratio < 1.001f) return;
  }
  if (n < 2 || largest <= 0.0f) return;  // no span to step over
  dteq = largest;
  neq = dynres_steps_to(t[n - 1], dteq) + 1;
  const float shortfall = static_cast<float>(n) / static_cast<float>(neq);
  if (shortfall > 1.2f) {
    dteq = largest / shortfall;
    const int k = dynres_steps_to(t[n - 1], dteq);
    neq = k + 1 == n ? k : k + 1;
  }
}

void DynRes_Sign(const float* src, float* dst, int n, int isign) {
  for (int i = 0; i < n; ++i) dst[i] = isign < 0 ? -src[i] : src[i];
}

void DynRes_Pair(float* values, const float* t, int n, float dt, int neq, int lpu, int& ierr) {
  if (n > kDynResMaxRows) {
    unit_write_line(lpu, " Max Step Exceeded  ");
    unit_write_line(lpu, Edit(" Actual no of steps:").i(n, 10).str());
    unit_write_line(lpu, Edit(" Max Available     :").i(kDynResMaxRows, 10).str());
    ierr = -1;
    return;
  }
  std::vector<float>& table = pair_table();
  if (table.size() < 2 * static_cast<std::size_t>(n)) table.resize(2 * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    table[2 * static_cast<std::size_t>(i)] = t[i];
    table[2 * static_cast<std::size_t>(i) + 1] = values[i];
  }
  float time = 0.0f;
  for (int k = 0; k < neq; ++k) {
    values[k] = KMBTIN(time, table.data(), n);
    time += dt;
  }
}

void DynRes_Sqrt(float* pairs, int& n, float frac) {
  float largest = 0.0f;
  for (int i = 0; i < n; ++i) {
    float& y = pairs[2 * i + 1];
    y = std::sqrt(std::fmax(y, 0.0f));
    if (y > largest) largest = y;
  }
  int kept = 0;
  if (largest > 0.0f)
    for (int i = 0; i < n; ++i)
      if (pairs[2 * i + 1] / largest >= frac) kept = i + 1;
  n = kept;
}

float KMBTIN(float x, const float* table, int n) {
  if (n < 2) return -9.99e30f;
  const auto xa = [&](int i) { return table[2 * (i - 1)]; };
  const auto ya = [&](int i) { return table[2 * (i - 1) + 1]; };
  int b = 0;
  if (x >= xa(n)) {
    b = n;
  } else if (x <= xa(1)) {
    b = 2;
  } else {
    b = 2;
    while (b < n && x > xa(b)) ++b;
  }
  const float x0 = xa(b - 1), x1 = xa(b);
  if (x1 == x0) return ya(b);
  return ya(b - 1) + (ya(b) - ya(b - 1)) * (x - x0) / (x1 - x0);
}

}  // namespace zanto

namespace zanto {

void dynres_reduce_blanks(std::int32_t* slot, int ncol) {
  constexpr std::int32_t kBlank = 32;
  int kept = 0;
  bool after_blank = false;
  for (int i = 0; i < ncol; ++i) {
    const std::int32_t c = slot[i];
    if (c == kBlank && after_blank) continue;
    after_blank = c == kBlank;
    slot[kept++] = c;
  }
  for (int i = kept; i < ncol; ++i) slot[i] = kBlank;
}

}  // namespace zanto
