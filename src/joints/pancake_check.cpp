// The pancake check of the model input.
#include "joints/pancake_check.h"

#include <cstdint>
#include <string>

#include "base/views.h"
#include "joints/member_code_checks.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Walks over the tubular beams once and asks BuckInfo_Geo for the tube at each end and its in-line
// neighbour. The wall ratio then decides whether the end is listed on the terminal and entered in
// the auxiliary tables. The results of the two ends are collected first, so that a single end code
// is stored per element. A failing neighbour search stops the walk, and what was stored for
// earlier elements stays.
constexpr int kPancakeBeamType = 15;
constexpr int kPancakeTube = 1;
// A neighbour this much larger in diameter (and thicker) is no in-line step.
constexpr double kPancakeLargerNeighbour = 1.2;
// The margin above 1 keeps equal walls from being marked through rounding in the quotient.
constexpr double kPancakeThickerRatio = 1.0000000001;

void pancake_check_heading() {
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, std::string("     ") +
                                   "----      P a n C a k e    C h e c k i n g         " +
                                   "              -----");
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut, "");
  unit_write_line(kUnitTerminalOut,
             std::string("     ") + " Element_ID     End     D/T    ThickRatio   ");
}

}  // namespace

void BuckInfo_Ini(int nel, int& ipancake, int mxauxelm, std::int32_t* m_auxelm, double* t_auxelm,
                  const std::int32_t* meltyp, const std::int32_t* mgetyp,
                  const std::int32_t* melgeo, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                  const double* tcoord, const double* tcrgeo, int mxgepr, const std::int32_t* melex,
                  int lpu, int& ierr) {
  int marked = 0;
  bool headed = false;
  for (int e = 1; e <= nel; ++e) {
    if (v1(meltyp)(e) != kPancakeBeamType) continue;
    const int g = v1(melgeo)(e);
    if (g < 1 || v1(mgetyp)(g) != kPancakeTube) continue;
    int flags[2] = {0, 0};
    for (int end = 1; end <= 2; ++end) {
      double d1 = 0.0, t1 = 0.0, d2 = 0.0, t2 = 0.0;
      int icone = 0, st = 0;
      BuckInfo_Geo(e, end, nel, mnpc, mpmnpc, meltyp, melgeo, tcrgeo, mxgepr, mgetyp, tcoord, d1,
                   t1, d2, t2, icone, lpu, st);
      if (st != 0) {
        ierr = -1;
        return;
      }
      // Without a neighbour wall the ratio becomes 1, so the end falls out at the threshold below.
      if (t2 < 1e-10) t2 = t1;
      if (d2 > d1 && t2 > t1 && d2 / d1 > kPancakeLargerNeighbour) t2 = t1;
      // A tube without a wall has no ratio.
      if (t1 <= 0.0) continue;
      const double r = t2 / t1;
      if (r < kPancakeThickerRatio) continue;
      // Storing the end number itself makes the sum a code: 1 + 0 = 1, 0 + 2 = 2, 1 + 2 = 3.
      flags[end - 1] = end;
      if (!headed) {
        pancake_check_heading();
        headed = true;
      }
      unit_write_line(kUnitTerminalOut,
                 Edit("     ").i(v1(melex)(e), 9).i(end, 9).f(d1 / t1, 10, 1).f(r, 10, 3).str());
    }
    if (flags[0] + flags[1] == 0) continue;
    std::int32_t* m = m_auxelm + static_cast<std::ptrdiff_t>(e - 1) * mxauxelm;
    double* t = t_auxelm + static_cast<std::ptrdiff_t>(e - 1) * mxauxelm;
    m[4] = flags[0] + flags[1];
    t[4] = 1.0;
    // A nonzero word 4 set before this check is kept, together with its value in t_auxelm.
    if (m[3] == 0) {
      m[3] = 1;
      t[3] = 1.0;
    }
    ++marked;
  }
  // The switch is only ever cleared here; with a marked end it keeps the caller's value.
  if (marked == 0) ipancake = 0;
}

}  // namespace zanto
