// Linear dependencies written as zero-length springs (see
// linear_dependency_text.h).
#include "model/linear_dependency_text.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/program_identity.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

const std::string kSeparator = "' " + std::string(53, '-');
const std::string kDoubleSeparator = "' " + std::string(53, '=');
const std::string kBlankComment = "'" + std::string(54, ' ');

// Tolerance of the local systems: a little more than the largest distance
// of a slave from its spring's other end, and never below this.
constexpr double kMinTolerance = 0.05;
constexpr double kToleranceFactor = 1.01;

void put(std::string_view line) { unit_write_line(kUnitLinearDependencies, line); }

void apostrophes(int n) {
  for (int i = 0; i < n; ++i) put("'");
}

void heading(std::string_view title) {
  put(kSeparator);
  put(title);
  put(kSeparator);
  put("'");
}

}  // namespace

void Wri_LDep(int nldp, const std::int32_t* mtceq, const std::int32_t* mnpex, const double* tcoord,
              const std::int32_t* melex, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              int base, int, int& ierr) {
  if (nldp <= 0) return;
  if (nldp > kMaxLinearDependencies) {
    ierr = -1;
    return;
  }
  auto slave = [&](int k) { return mtceq[8 * (k - 1)]; };
  auto master = [&](int k) { return mtceq[8 * (k - 1) + 1]; };
  auto code = [&](int k, int i) { return mtceq[8 * (k - 1) + 1 + i]; };
  auto point = [&](int node) { return tcoord + 3 * static_cast<std::ptrdiff_t>(node - 1); };

  // The spring's other end: the nearer of the master element's first two
  // nodes (the second when both are as near), and the largest distance.
  double farthest = 0.0;
  auto other_end = [&](int k) {
    const int e = master(k);
    const int first = mnpc[mpmnpc[e - 1] - 1];
    const int nodes = mpmnpc[e] - mpmnpc[e - 1];
    int chosen = first;
    double d = DIST2P(point(slave(k)), point(first));
    if (nodes >= 2) {
      const int second = mnpc[mpmnpc[e - 1]];
      const double d2 = DIST2P(point(slave(k)), point(second));
      if (d2 <= d) {
        chosen = second;
        d = d2;
      }
    }
    farthest = std::max(farthest, d);
    return chosen;
  };

  put("'");
  put(kDoubleSeparator);
  put("'   BLINDP2  is converted to Zero Length Spring.       ");
  put(kBlankComment);
  put("'   Written by " + std::string(kProgramName) + "  Version " + std::string(kProgramVersion));
  put(kBlankComment);
  put(kDoubleSeparator);
  put("'");

  put("'");
  heading("'   Dump of original BLINDP2 definitions               ");
  put("'");
  put("'             SlvNode  MstElem      codes        ");
  for (int k = 1; k <= nldp; ++k) {
    Edit line("' #BLINDP2 ");
    line.i(mnpex[slave(k) - 1], 10).i(melex[master(k) - 1], 10).x(4);
    for (int i = 1; i <= 3; ++i) line.i(code(k, i), 2);
    line.x(2);
    for (int i = 4; i <= 6; ++i) line.i(code(k, i), 2);
    put(line.str());
  }

  apostrophes(4);
  put(kDoubleSeparator);
  put("'   A l t e r n a t i v e  R e p r e s e n t a t i o n ");
  put(kDoubleSeparator);
  put("'");
  put(kBlankComment);
  heading("'   Common Material Stiffness and dummy Geometry       ");
  put("'            Mat  ID        P           Delta ");
  put(Edit(" HYPELAST ").i(base, 9).e(-1.0e9, 15, 5).e(-1.0, 15, 5).e(1.0e9, 15, 5).e(1.0, 15, 5)
          .str());
  put("'");
  put("'            Geom ID       Do         Thick   (Shear_y   Shear_z      Diam2 )");
  put(Edit(" PIPE     ").i(base, 9).f(1.0, 12, 3).f(0.01, 12, 3).str());

  apostrophes(3);
  heading("'   New Spring Elements                                ");
  put("'            Elem ID     np1      np2   material   geom    lcoor    ecc1    ecc2");
  for (int k = 1; k <= nldp; ++k) {
    put(Edit(" BEAM     ")
            .i(base + k, 9)
            .i(mnpex[slave(k) - 1], 9)
            .i(mnpex[other_end(k) - 1], 9)
            .i(base + k, 9)
            .i(base, 9)
            .str());
  }

  apostrophes(3);
  heading("'   Individual MREF, with same releases as BLINDP2     ");
  put("'            Mat  ID     X        Y        X       rX       rY       rZ");
  for (int k = 1; k <= nldp; ++k) {
    Edit line(" MREF     ");
    line.i(base + k, 9);
    for (int i = 1; i <= 6; ++i) line.i(static_cast<std::int64_t>(code(k, i)) * base, 9);
    put(line.str());
  }

  apostrophes(3);
  heading("'   Definition of Local Coodrinate system for springs  ");
  put("'");
  put("'             Type    MainElm   Keyword    SpriElm");
  for (int k = 1; k <= nldp; ++k) {
    put(Edit(" ElmTrans   MainBeam")
            .i(melex[master(k) - 1], 10)
            .a("   ZeroSpri ")
            .i(base + k, 10)
            .str());
  }

  put("");
  put(Edit(" ElmTrans   Tolerance").e(std::max(kToleranceFactor * farthest, kMinTolerance), 12, 3)
          .str());
  put("");
  put("'");
  put("'  --------------- e o f ---------------    ");
  unit_close(kUnitLinearDependencies);
}

}  // namespace zanto
