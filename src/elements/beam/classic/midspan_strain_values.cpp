#include "elements/beam/classic/midspan_strain_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "elements/beam/classic/midspan_section.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kBeam = 15;
constexpr int kMidspanNode = 4;
// Words of a beam's extra record (from 1): the midspan forces of half 1 and
// the midspan plastic displacements.
constexpr int kMidspanForces = 79;
constexpr int kMidspanPlastic = 529;

// The midspan shape function of the analysis for a beam whose axial force
// is n: the beam-column solution for the sine/cosine shape, and for the
// combined shape when |n| / max(Euler loads) is above its level.
bool beam_column_shape(double n, const double* relpa) {
  const AnalysisSwitches& sw = swtcom();
  if (sw.ISHAPE == 1) return true;
  if (sw.ISHAPE != 2) return false;
  return std::abs(n) / std::max(relpa[1], relpa[2]) > sw.SHFLEV;
}

}  // namespace

void Strain_UpdB15(std::int32_t* iwa, double* rwa) {
  const auto ints = [&](std::string_view name) {
    std::int32_t err = 0;
    return int_array_at(iwa, name, 0, err);
  };
  const auto reals = [&](std::string_view name) {
    std::int32_t err = 0;
    return real_array_at(iwa, rwa, name, 0, err);
  };
  const std::int32_t* meltyp = ints("MELTYP");
  const std::int32_t* mmfail = ints("MMFAIL");
  const std::int32_t* mpevec = ints("MPEVEC");
  const std::int32_t* melgeo = ints("MELGEO");
  const std::int32_t* melmat = ints("MELMAT");
  const std::int32_t* mpxtra = ints("MPXTRA");
  double* tmidfo = reals("TMIDFO");
  double* tmidpl = reals("TMIDPL");
  const double* tfle = reals("TFLE");
  const double* ul = reals("UL");
  const double* upl = reals("UPL");
  const double* dloadt = reals("DLOADT");
  const double* relpa = reals("RELPA");
  const double* tgepa = reals("TGEPA");
  const double* tmapa = reals("TMAPA");
  const double* rextra = reals("REXTRA");
  if (!meltyp || !mmfail || !mpevec || !melgeo || !melmat || !tmidfo || !tmidpl || !tfle ||
      !ul || !upl || !dloadt || !relpa || !tgepa || !tmapa) {
    return;
  }
  const CapacityLimits& mx = maxcom();
  const int nel = sizcom().NEL;
  for (Index i = 0; i < nel; ++i) {
    if (meltyp[i] != kBeam) continue;
    double* force = tmidfo + 6 * i;
    double* plastic = tmidpl + 6 * i;
    const int record = mpxtra != nullptr ? mpxtra[i] : 0;
    if (std::abs(mmfail[i]) >= kMidspanNode && record >= 1 && rextra != nullptr &&
        mx.MXELRX >= kMidspanPlastic + 5) {
      const double* x = rextra + Index(record - 1) * mx.MXELRX;
      std::copy_n(x + (kMidspanForces - 1), 6, force);
      std::copy_n(x + (kMidspanPlastic - 1), 6, plastic);
      continue;
    }
    // A beam without midspan node, or one whose extra record is missing:
    // the shape-function values.
    std::fill_n(plastic, 6, 0.0);
    const double* f = tfle + (mpevec[i] - 1);
    const double* rel = relpa + i * mx.MXELRE;
    const double* geo = tgepa + Index(melgeo[i] - 1) * mx.MXGEPR;
    const double* mat = tmapa + Index(melmat[i] - 1) * mx.MXMAPR;
    std::array<double, 6> dm{};
    if (beam_column_shape(f[0], rel)) {
      ELFAIL(ul + 12 * i, upl + 12 * i, f, dloadt + 6 * i, rel, geo, mat, dm.data(), force);
    } else {
      ELDIFM(ul + 12 * i, upl + 12 * i, f, dloadt + 6 * i, rel, geo, mat, dm.data(), force);
    }
  }
}

}  // namespace zanto
