// The riser section file: the positions of the coupled flow-solver sections
// along one or two risers, the current and the outer diameter at each, and
// all node coordinates, written as text to the result prefix followed by
// ".vqi" for an outside flow solver.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/waves/current_velocity.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"
#include "print/end_of_run_reports.h"
#include "results/section_lengths.h"

namespace zanto {

namespace {

constexpr int kPrefixLength = 256;
constexpr int kCurrentType = 1001;
// Words per section in CFDSECT: words 1 and 2 are read as nodes, words 3 to 8 are filled in below.
constexpr int kSectionValues = 10;
constexpr int kRiserWords = 10;
const char* const kRule = "#----------------------------------------";

// The last wave-load record of any load case whose type is a current (1001
// or more); nullptr when there is none.
const double* current_record(int nldcs, const std::int32_t* mpmpwl, const std::int32_t* mpwalo,
                             const double* walopr) {
  // Null is a normal result: the caller then leaves the velocities at zero.
  const double* found = nullptr;
  if (mpmpwl == nullptr || mpwalo == nullptr || walopr == nullptr) return found;
  for (int i = 1; i <= nldcs; ++i) {
    // MPMPWL holds nldcs + 1 starts, and a load case ends where the next begins. With starts 1, 3,
    // 3 the first case owns entries 1 and 2 and the second owns none.
    for (int j = mpmpwl[i - 1]; j < mpmpwl[i]; ++j) {
      const double* rec = walopr + (mpwalo[j - 1] - 1);
      // The search does not stop at a hit, so a later current replaces an earlier one.
      if (nint(rec[0]) >= kCurrentType) found = rec;
    }
  }
  return found;
}

}  // namespace

void Pri_CFDSect(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  // Does not close the output file, so every failure after the file is open must call unit_close
  // first.
  const auto fail = [&] {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "  *** ERROR IN Pri_CFDSect ***");
    ierr = -1;
  };
  std::int32_t st = 0;
  // These two lookups share the status st, which is tested once after the last required array.
  const auto in = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  const auto re = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  std::int32_t* mstru = in("MSTRU");
  const std::int32_t* icrpre = in("ICRPRE");
  double* cfdsect = re("CFDSECT");
  const std::int32_t* mrisnode = in("MRISNODE");
  const double* tcoord = re("TCOORD");
  const double* tsugeo = re("TSUGEO");
  const std::int32_t* melgeo = in("MELGEO");
  const std::int32_t* mnelnp = in("MNELNP");
  const std::int32_t* melnp = in("MELNP");
  const std::int32_t* mpmpwl = in("MPMPWL");
  const std::int32_t* mnpex = in("MNPEX");
  if (st != 0) return fail();
  // The wave-load records exist only in models with wave loads.
  std::int32_t quiet = 0;
  // These lookups have a status of their own that is not tested, so a model without the arrays
  // goes on and current_record returns null.
  const std::int32_t* mpwalo = int_array_at(iwa, "MPWALO", 0, quiet);
  const double* walopr = real_array_at(iwa, rwa, "WALOPR", 0, quiet);

  int perr = 0;
  const int nsect = GTSTRU(mstru, "nCFDSect", lpu, perr);
  const int nriser = GTSTRU(mstru, "nRiser", lpu, perr);
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, perr);
  const int mxelnp = GTSTRU(mstru, "MXELNP", lpu, perr);
  const int unit = GTSTRU(mstru, "LWAVE3", lpu, perr);
  const int nnp = GTSTRU(mstru, "NNP", lpu, perr);
  const int nldcs = GTSTRU(mstru, "NLDCS", lpu, perr);
  const double time = GTTSTR(mstru, "Time", lpu, perr);
  if (perr != 0) return fail();

  // Running lengths of riser 1 and riser 2, each ending at 0 at its last
  // node; only riser 1's enter the file.
  const auto riser = m1(mrisnode, kRiserWords);
  // Indexed by node number - 1 and never empty, even when the model reports no nodes.
  std::vector<double> length(static_cast<std::size_t>(std::max(nnp, 1)), 0.0);
  std::vector<double> length2(length.size(), 0.0);
  for (int r = 1; r <= std::min(nriser, 2); ++r) {
    const int a = riser(1, r), b = riser(2, r);
    // The node range of a riser must ascend and lie within 1 to nnp, because the running lengths
    // are written at those node positions. Riser 2 is checked here too, although its lengths are
    // not printed.
    if (a < 1 || b > nnp || b < a) return fail();
    CFDSect_CumLen(a, b, tcoord, 0.0, (r == 1 ? length : length2).data());
  }

  std::string prefix(kPrefixLength, ' ');
  int cerr = 0;
  INT2CH(prefix, icrpre, kPrefixLength, lpu, cerr);
  if (cerr != 0) return fail();
  // The prefix comes back in a 256-character field. Without the trim the suffix would follow the
  // padding blanks and not the name.
  std::string name(trim_right(prefix));
  name += ".vqi";
  OpenSpec spec;
  spec.file = name;
  if (unit_open(unit, spec) != 0) return fail();

  const double* current = current_record(nldcs, mpmpwl, mpwalo, walopr);
  const auto node_point = [&](int n) { return tcoord + 3 * static_cast<std::ptrdiff_t>(n - 1); };
  // Value 1 of the geometry of the first element at node n (0 without one).
  const auto outer_diameter = [&](int n) {
    // A node without elements must be caught here, before its first element slot is read.
    if (mnelnp[n - 1] < 1) return 0.0;
    // From the node to its first element, from there to the geometry number and its first value.
    // With mxelnp 10, node 4 reads slot 30.
    const int e = melnp[static_cast<std::ptrdiff_t>(n - 1) * mxelnp];
    const int g = e >= 1 ? melgeo[e - 1] : 0;
    return g >= 1 ? tsugeo[static_cast<std::ptrdiff_t>(g - 1) * mxgepr] : 0.0;
  };

  const auto w = [&](std::string_view text) { unit_write_line(unit, text); };
  w(kRule);
  w("# Intermediate results from ZANTO. ");
  w(kRule);
  w("# ");
  w(" BeginTULVARIni  ");
  w("# ");
  w(" NumberOfRisers" + edit_i(nriser, 8));
  w(" NumberOfTULVAR" + edit_i(nsect, 8));
  for (int k = 0; k < 4; ++k) w("# ");

  // A view on CFDSECT itself, not a copy: the values set in the loop stay in the work array after
  // the file is written.
  auto sect = m1(cfdsect, kSectionValues);
  for (int k = 1; k <= nsect; ++k) {
    // The node numbers are stored as reals, so they are rounded to integers before use as indices.
    const int na = nint(sect(1, k));
    const int nb = nriser == 2 ? nint(sect(2, k)) : 0;
    // Tested before either node is used as an index. The second node counts only with two risers
    // and is left at 0 otherwise.
    if (na < 1 || na > nnp || (nriser == 2 && (nb < 1 || nb > nnp))) {
      unit_close(unit);
      return fail();
    }
    double velocity[3] = {0.0, 0.0, 0.0};
    if (current != nullptr) {
      int verr = 0;
      // The current is taken at the node of riser 1 and at the present time; only its x and y
      // parts are kept.
      CURR01(current, node_point(na), time, velocity, lpu, verr);
      if (verr != 0) {
        unit_close(unit);
        return fail();
      }
    }
    sect(3, k) = length[static_cast<std::size_t>(na - 1)];
    sect(4, k) = velocity[0];
    sect(5, k) = velocity[1];
    sect(6, k) = outer_diameter(na);
    sect(7, k) = nriser == 2 ? outer_diameter(nb) : 0.0;
    sect(8, k) = 0.0;
    if (nriser == 2) {
      const double* pa = node_point(na);
      const double* pb = node_point(nb);
      // Straight distance between the two nodes: a difference of (3, 4, 0) gives 5.
      sect(8, k) = std::sqrt((pb[0] - pa[0]) * (pb[0] - pa[0]) + (pb[1] - pa[1]) * (pb[1] - pa[1]) +
                             (pb[2] - pa[2]) * (pb[2] - pa[2]));
    }
    Edit line(" TULVAR ");
    line.i(k, 4).f(sect(3, k), 8, 1).f(sect(4, k), 8, 3).f(sect(5, k), 8, 3).f(sect(6, k), 8, 3);
    // The line format depends on the riser count: one node with a single riser; second diameter,
    // both nodes and distance with two.
    if (nriser == 1) {
      line.i(na, 5);
      w(line);
    } else if (nriser == 2) {
      line.f(sect(7, k), 8, 3).i(na, 5).i(nb, 5).f(sect(8, k), 8, 3);
      w(line);
    }
  }
  w("# ");
  w("# ");
  for (int r = 1; r <= nriser; ++r) {
    w(" RiserNodes " + edit_i(r, 8) + edit_i(riser(1, r), 8) + edit_i(riser(2, r), 8));
  }
  w("# ");
  w("# ");
  w(" EndTULVARIni  ");
  w(kRule);
  w("# Coordinates after initialization       ");
  w(kRule);
  w("# ");
  w(" BeginCoordinates ");
  w(" NumberOfNodes   " + edit_i(nnp, 8));
  w("# ");
  for (int j = 1; j <= nnp; ++j) {
    const double* p = node_point(j);
    // The lines run in internal node order but show the external number from MNPEX. The section
    // and riser lines show internal numbers, which match the position in this list.
    w(" Coord" + edit_i(mnpex[j - 1], 8) + edit_f(p[0], 13, 3) + edit_f(p[1], 13, 3) +
      edit_f(p[2], 13, 3));
  }
  w("# ");
  w(" EndCoordinates  ");
  w("# ");
  unit_close(unit);
}

}  // namespace zanto
