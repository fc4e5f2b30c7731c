#include "analysis/nonlinear/element_wake_up.h"

#include <cmath>

#include "analysis/nonlinear/time_controls.h"

namespace zanto {

namespace {

// Place p (1-based) of a history record whose offset k is its real 2.
double& place(double* hist, int p) { return hist[std::lround(hist[1]) + p - 1]; }

// Beam and spring records: the element wakes at its combination, or with
// time control once its time is reached.
void wake_by_code(int at, int ilcomb, int newlty, double time, double* hist) {
  double& code_word = place(hist, at);
  const long code = std::lround(code_word);
  const bool wakes =
      newlty == 1 ? static_cast<double>(code) / 100000.0 <= time : code == ilcomb;
  if (wakes) code_word = 0.0;
}

// Shell records: on waking the element keeps the coordinates and
// translations of its nnode nodes as its new reference.
void wake_shell(int at, int nnode, int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int ilcomb, int newlty, double time, double* hist,
                const double* u) {
  double& code_word = place(hist, at);
  const int code = static_cast<int>(std::lround(code_word));
  if (code == 0 || !Chk_StoStep(code, ilcomb, newlty, time)) return;
  code_word = 0.0;
  const int first = mpmnpc[iel - 1];
  for (int n = 0; n < nnode; ++n) {
    const int node = mnpc[first - 1 + n];
    for (int c = 0; c < 3; ++c) {
      place(hist, 6 + 3 * n + c) = tcoord[3 * (node - 1) + c];
      place(hist, 45 + 3 * n + c) = u[6 * (node - 1) + c];
    }
  }
}

}  // namespace

void WAKEL1(int ilcomb, int newlty, double time, double* hist, int, int&) {
  wake_by_code(29, ilcomb, newlty, time, hist);
}

void WAKEL2(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            int ilcomb, int newlty, double time, double* hist, const double* u, int, int&) {
  wake_shell(60, 4, iel, mnpc, mpmnpc, tcoord, ilcomb, newlty, time, hist, u);
}

void WAKEL3(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            int ilcomb, int newlty, double time, double* hist, const double* u, int, int&) {
  wake_shell(41, 3, iel, mnpc, mpmnpc, tcoord, ilcomb, newlty, time, hist, u);
}

void WAKEL4(int ilcomb, int newlty, double time, double* hist, int, int&) {
  wake_by_code(10, ilcomb, newlty, time, hist);
}

}  // namespace zanto
