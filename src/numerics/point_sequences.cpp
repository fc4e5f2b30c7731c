// Points on a segment and runs of consecutive numbers (see point_sequences.h).
#include "numerics/point_sequences.h"

namespace zanto {

void Lin_Subdiv(const double* e1, const double* e2, int n, double* pts) {
  if (n < 1) return;
  for (int c = 0; c < 3; ++c) pts[c] = e1[c];
  if (n == 1) return;
  double step[3];
  for (int c = 0; c < 3; ++c) step[c] = (e2[c] - e1[c]) / (n - 1);
  for (int p = 1; p < n - 1; ++p)
    for (int c = 0; c < 3; ++c) pts[3 * p + c] = pts[3 * (p - 1) + c] + step[c];
  for (int c = 0; c < 3; ++c) pts[3 * (n - 1) + c] = e2[c];
}

void Seq_Fill(std::int32_t* list, int n) { Seq_Offs(list, n, 0); }

void Seq_Offs(std::int32_t* list, int n, int k) {
  for (int i = 0; i < n; ++i) list[i] = k + i + 1;
}

}  // namespace zanto
