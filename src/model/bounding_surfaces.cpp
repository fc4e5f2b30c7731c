// Bounding-surface parameters of the beam geometries (see bounding_surfaces.h).
#include "model/bounding_surfaces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/keyword_records.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kSolidBarSection = 13;

// Sets positions 1..6 from the four extensions (initial yield, initial
// bounding, cyclic yield, cyclic bounding).
void store_bounding_surfaces(double* z, double iy, double ib, double cy, double cb) {
  z[1] = iy;
  z[2] = ib;
  z[4] = cy;
  z[5] = cb;
  z[0] = iy / ib;
  z[3] = cy / cb;
}

}  // namespace

void GBMORD(int nge, int mxgepr, const std::int32_t* mgetyp, double* tcrgeo, int /*lpu*/,
            int& /*ierr*/) {
  if (mxgepr < 10) return;
  for (int j = 1; j <= nge; ++j) {
    if (mgetyp[j - 1] != 4) continue;
    double* g = tcrgeo + static_cast<std::ptrdiff_t>(j - 1) * mxgepr;
    const double p6 = g[5];
    for (int k = 5; k <= 8; ++k) g[k - 1] = g[k + 1];
    g[8] = p6;
    g[9] = 0.0;
  }
}

void PROGE2(int nge, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int ifysw, const std::int32_t* mexgeo, const std::int32_t* mgetyp, int mxzyb,
            double* tzyb, const double* tcrgeo, int mxgepr, int lpu, int& ierr) {
  if (ifysw != 0 && ifysw != 1) {
    write_line(lpu, " * ERROR   IN ROUTINE PROGE2 - ILLEGAL ELASTO-PLASTIC TRANSITION");
    write_line(lpu, detail_i10("   PARAMETER IFYSW =", ifysw));
    --ierr;
    return;
  }
  auto z = [&](int j) { return tzyb + static_cast<std::ptrdiff_t>(j - 1) * mxzyb; };
  for (int j = 1; j <= nge; ++j) {
    const int kind = mgetyp[j - 1];
    // Sections given by their plates (9) or their parts (14) yield like a
    // general beam without its own data.
    const bool plates_or_parts = kind == 9 || kind == 14;
    const bool solid_bar = kind == kSolidBarSection;
    if ((kind < 1 || kind > 5) && !plates_or_parts && !solid_bar) {
      store_bounding_surfaces(z(j), 0.0, 1.0, 0.0, 1.0);
    } else if (ifysw == 1) {
      store_bounding_surfaces(z(j), 1.0, 1.0, 1.0, 1.0);
    } else if (solid_bar) {
      // A solid bar first yields at its elastic moment: the ratio of the
      // elastic to the plastic modulus, 3 pi / 16 for a circle (kind 1) and
      // 2/3 for a rectangle (kind 2).
      const int bar = tcrgeo != nullptr && mxgepr >= 1
                          ? nint(tcrgeo[static_cast<std::ptrdiff_t>(j - 1) * mxgepr])
                          : 2;
      store_bounding_surfaces(z(j), bar == 1 ? 3.0 * 3.1415926535 / 16.0 : 2.0 / 3.0, 1.0,
                              sp(0.6), 1.0);
    } else if (plates_or_parts) {
      store_bounding_surfaces(z(j), sp(0.8), 1.0, sp(0.6), 1.0);
    } else {
      static const std::array<double, 5> initial = {sp(0.79), sp(0.87), sp(0.83), 0.0, sp(0.83)};
      store_bounding_surfaces(z(j), initial[static_cast<std::size_t>(kind - 1)], 1.0, sp(0.6), 1.0);
    }
  }
  KeywordRecords rec(keyword_slot("GBOUND"), ifirst, ilast, rwa);
  while (rec.count() < nge && rec.next()) {
    const int id = rec.ir(1);
    const int j = IPOSIN(id, mexgeo, nge);
    if (j == 0) {
      write_line(lpu, "***ERROR   IN ROUTINE PROGE2 during read of GBOUND.");
      write_line(lpu, detail_i10("   Illegal Geometry number specified : ", id));
      --ierr;
      return;
    }
    if (ifysw == 1) {
      write_line(lpu, " * WARNING IN ROUTINE PROGE2 - INPUT CARD 'GBOUND'");
      write_line(lpu, "   IS ONLY RELEVANT IF ELASTO-PLASTIC TRANSITION IS");
      write_line(lpu, "   PERFORMED");
      return;
    }
    double v[4] = {z(j)[1], z(j)[2], z(j)[4], z(j)[5]};
    for (int k = 2; k <= std::min(rec.n(), 5); ++k) v[k - 2] = rec.r(k);
    if (!(v[0] > 0.0 && v[0] <= v[1] && v[2] > 0.0 && v[2] <= v[3])) {
      write_line(lpu, " * ERROR   IN ROUTINE PROGE2 - RATIO OF YIELD AND ");
      write_line(lpu, "   BOUNDING SURFACE EXTENSION PARAMETER IS OUT OF ");
      write_line(lpu, Edit("   RANGE: Z-yield =").f(v[0], 10, 4).a(" FOR GEOMETRY NUMBER").i(id, 10)
                          .str());
      --ierr;
      return;
    }
    store_bounding_surfaces(z(j), v[0], v[1], v[2], v[3]);
  }
  for (int j = 1; j <= nge; ++j) {
    if (mgetyp[j - 1] != 4 || std::fabs(z(j)[0]) >= 1.0e-20) continue;
    store_bounding_surfaces(z(j), sp(0.8), 1.0, sp(0.6), 1.0);
    const std::string line = Edit(" * Warning. GBOUND input not specified for General Beam:")
                                 .i(mexgeo[j - 1], 10).a(". Default used.").str();
    write_line(lpu, line);
    write_line(kUnitTerminalOut, line);
  }
}

}  // namespace zanto
