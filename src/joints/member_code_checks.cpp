// Member code-check services: fibre and code stresses of beam sections, the
// in-line tube geometry at a member end and the pancake utilisation of a
// wall-thickness step.
#include "joints/member_code_checks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "model/geometric_measures.h"
#include "model/searches_and_tables.h"
#include "model/section_strains.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kCodeCheckBeam = 15;
constexpr int kCodeCheckPipe = 1;
// Both directions are taken away from the shared node, so a straight continuation measures 180
// degrees and smaller angles mean a sharper kink.
constexpr double kCodeCheckInLineAngle = 140.0;
constexpr double kCodeCheckNoPair = -999.9;
// Lies above the in-line limit, so BuckInfo_Geo goes on to read the neighbour when a beam has
// practically no length.
constexpr double kCodeCheckNoDirection = 999.9;

// Tables hold mxgepr reals per geometry, one after another, and g counts from 1. A returned
// pointer is itself a one-geometry table, which is how BuckInfo_Geo hands a single record to
// Geo_IsCone.
const double* code_check_column(const double* a, int mxgepr, int g) {
  return a + Index(mxgepr) * (g - 1);
}

// Nodes of element e (1-based) as a range of MNPC.
int code_check_node_count(int e, const std::int32_t* mpmnpc) { return mpmnpc[e] - mpmnpc[e - 1]; }

// MPMNPC holds 1-based starts into MNPC, and its entry after the last element closes that
// element's range, so it needs nel + 1 entries.
bool code_check_has_node(int e, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  const int first = mpmnpc[e - 1];
  for (int i = 0; i < code_check_node_count(e, mpmnpc); ++i) {
    if (mnpc[first - 1 + i] == node) return true;
  }
  return false;
}

// The beams at a node: their count and the first two of them.
int code_check_beams_at(int node, int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                        const std::int32_t* meltyp, int* two) {
  int count = 0;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != kCodeCheckBeam || !code_check_has_node(e, node, mnpc, mpmnpc)) continue;
    // Counting goes on after the second beam although only two are kept, because callers must tell
    // exactly two beams from a node where three or more meet.
    if (count < 2) two[count] = e;
    ++count;
  }
  return count;
}

// Thickness-ratio factors at the D/T levels 25 ... 150: (r, k) pairs.
constexpr double kPancakeRatioTables[7][12] = {
    {1, 1.1, 1.05, 1.0, 1.2, 0.958, 1.3, 0.954, 1.5, 0.948, 2, 0.94},
    {1, 1.1, 1.05, 1.0, 1.2, 0.962, 1.3, 0.953, 1.5, 0.943, 2, 0.94},
    {1, 1.1, 1.05, 1.0, 1.2, 0.959, 1.3, 0.948, 1.5, 0.935, 2, 0.896},
    {1, 1.1, 1.05, 1.0, 1.2, 0.955, 1.3, 0.945, 1.5, 0.922, 2, 0.877},
    {1, 1.1, 1.05, 1.0, 1.2, 0.953, 1.3, 0.943, 1.5, 0.916, 2, 0.868},
    {1, 1.1, 1.05, 1.0, 1.2, 0.952, 1.3, 0.942, 1.5, 0.911, 2, 0.858},
    {1, 1.1, 1.05, 1.0, 1.2, 0.952, 1.3, 0.942, 1.5, 0.907, 2, 0.847},
};
constexpr double kPancakeLevels[7] = {25, 35, 50, 80, 100, 120, 150};
// Pairs of D/T and divisor factor: the factor falls from 100 at 0 to 1 at 30 and stays there, so
// very stocky tubes get almost no utilisation.
constexpr double kPancakeSlenderness[10] = {0, 100, 10, 10, 20, 2, 30, 1, 100, 1};

}  // namespace

// Word 6 of a pipe record is the diameter at end 2; a value that is practically zero marks a pipe
// of constant diameter.
bool Geo_IsCone(const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr, int n) {
  for (int g = 1; g <= n; ++g) {
    if (mgetyp[g - 1] == kCodeCheckPipe && code_check_column(tcrgeo, mxgepr, g)[5] > 1e-10)
      return true;
  }
  return false;
}

// Returns 0 unless exactly two beams meet at the node and iel is one of them, so a branched node
// has no in-line neighbour.
int Elm_OtherBeamAtNode(int iel, int node, int nel, const std::int32_t* mnpc,
                        const std::int32_t* mpmnpc, const std::int32_t* meltyp) {
  int two[2] = {0, 0};
  if (code_check_beams_at(node, nel, mnpc, mpmnpc, meltyp, two) != 2) return 0;
  if (two[0] == iel) return two[1];
  if (two[1] == iel) return two[0];
  return 0;
}

double MSC_0119(int iel, int node, int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* meltyp, const double* tcoord, int lpu, int& ierr) {
  int two[2] = {0, 0};
  if (code_check_beams_at(node, nel, mnpc, mpmnpc, meltyp, two) != 2) return kCodeCheckNoPair;
  // iel first, the other beam second.
  if (two[1] == iel) std::swap(two[0], two[1]);
  double vec[2][3];
  double len = 1.0;
  for (int k = 0; k < 2; ++k) {
    const int far = OTHEND(two[k], node, mnpc, mpmnpc);
    if (far < 1) {
      ierr = -1;
      MSGSTO(lpu, -1, "*** ERROR IN MSC_0119 ***", "Store");
      return 0.0;
    }
    double sq = 0.0;
    for (int c = 0; c < 3; ++c) {
      vec[k][c] = tcoord[3 * Index(far - 1) + c] - tcoord[3 * Index(node - 1) + c];
      sq += vec[k][c] * vec[k][c];
    }
    len *= std::sqrt(sq);
  }
  // The product of both lengths is tested, so one vanishing beam is enough to leave the angle
  // undefined; this must come before VECANG.
  if (len <= 1e-7) return kCodeCheckNoDirection;
  int nerr = 0;
  const double angle = VECANG(vec[0], vec[1], nerr);
  if (nerr != 0) {
    ierr = -1;
    MSGSTO(lpu, -1, "*** ERROR IN MSC_0119 ***", "Store");
    return 0.0;
  }
  return angle * sp(57.29578);
}

void BuckInfo_Geo(int iel, int iend, int nel, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const std::int32_t* meltyp,
                  const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
                  const std::int32_t* mgetyp, const double* tcoord, double& d, double& t,
                  double& d2, double& t2, int& icone, int lpu, int& ierr) {
  // Zeros are set before any early return: ISO_Buck00 reads a t2 still at zero as no neighbour to
  // compare with.
  d = t = d2 = t2 = 0.0;
  icone = 0;
  if (meltyp[iel - 1] != kCodeCheckBeam) return;
  const int g = melgeo[iel - 1];
  if (g < 1 || mgetyp[g - 1] != kCodeCheckPipe) return;
  const double* rec = code_check_column(tcrgeo, mxgepr, g);
  d = rec[1];
  t = rec[2];
  if (Geo_IsCone(mgetyp + (g - 1), rec, mxgepr, 1)) {
    icone = 1;
    // A cone has the diameter of word 2 at end 1 and that of word 6 at end 2.
    if (iend == 2) d = rec[5];
  }
  if (iend < 1 || iend > code_check_node_count(iel, mpmnpc)) {
    ierr = -1;
    return;
  }
  const int node = mnpc[mpmnpc[iel - 1] - 1 + iend - 1];
  if (node < 1) {
    ierr = -1;
    return;
  }
  const int other = Elm_OtherBeamAtNode(iel, node, nel, mnpc, mpmnpc, meltyp);
  // A missing neighbour is a normal result, not an error: d, t and icone are already set for this
  // beam.
  if (other == 0) return;
  // A status of its own keeps an earlier nonzero ierr of the caller from being taken for a failure
  // of the angle.
  int st = 0;
  const double angle = MSC_0119(iel, node, nel, mnpc, mpmnpc, meltyp, tcoord, lpu, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  if (angle < kCodeCheckInLineAngle) return;
  const int g2 = melgeo[other - 1];
  if (g2 < 1 || mgetyp[g2 - 1] != kCodeCheckPipe) return;
  const double* rec2 = code_check_column(tcrgeo, mxgepr, g2);
  d2 = rec2[1];
  t2 = rec2[2];
  if (Geo_IsCone(mgetyp + (g2 - 1), rec2, mxgepr, 1)) {
    icone = 1;
    // The neighbour's end at the node: its end 2 takes the second diameter.
    if (code_check_node_count(other, mpmnpc) >= 2 && mnpc[mpmnpc[other - 1]] == node)
      d2 = rec2[5];
  }
}

// f holds six force components for end 1, then six for end 2; iend 3 asks for the middle of the
// member. Failures leave out untouched.
void FIBSTR(int kind, int igeo, int iend, const double* f, const double* tcrgeo,
            const double* tgepa, int mxgepr, double* out, int& ierr) {
  if (iend < 1 || iend > 3) {
    ierr = -1;
    return;
  }
  double fe[6];
  for (int c = 0; c < 6; ++c) {
    if (iend == 1) fe[c] = f[c];
    else if (iend == 2) fe[c] = f[6 + c];
    else fe[c] = 0.5 * (f[c] - f[6 + c]);
  }
  const double* rec = code_check_column(tcrgeo, mxgepr, igeo);
  const double* set = code_check_column(tgepa, mxgepr, igeo);
  double w1 = 0.0, w2 = 0.0;
  if (kind >= 1 && kind <= 3) {
    // A tapered section: the set of the end (the base set, of the mean
    // dimensions, for the middle).
    if (mxgepr >= 60 && std::lround(set[19]) == 1 && iend != 3)
      set += iend == 1 ? 20 : 40;
    double dims[kStrainSectionWords];
    Strain_Sel(kind, rec, iend, std::min(mxgepr, kStrainSectionWords), dims);
    // Kinds 1 to 3 get their section moduli from inertia over the extreme fibre distance, half of
    // the outer dimension; other kinds have the moduli stored in words 5 and 6.
    const double c1 = kind == 1 ? dims[1] / 2.0 : dims[4] / 2.0;
    const double c2 = kind == 1 ? dims[1] / 2.0 : dims[0] / 2.0;
    if (c1 == 0.0 || c2 == 0.0) {
      ierr = -1;
      return;
    }
    w1 = set[3] / c1;
    w2 = set[2] / c2;
  } else {
    w1 = set[5];
    w2 = set[4];
  }
  const double area = set[0];
  if (area == 0.0 || w1 == 0.0 || w2 == 0.0) {
    ierr = -1;
    return;
  }
  const double sn = -fe[0] / area, sy = -fe[4] / w1, sz = fe[5] / w2;
  // Two opposite fibres per bending axis, then the axial stress alone. Subtracting the fifth value
  // from the first or third gives back one bending part, which ISO_Buck00 relies on.
  out[0] = sn + sy;
  out[1] = sn - sy;
  out[2] = sn + sz;
  out[3] = sn - sz;
  out[4] = sn;
}

void CodStress(int type, const double* sec, const double* par, double force, double moment,
               double& sa, double& sb, int /*lpu*/, int& /*ierr*/) {
  double w = 0.0;
  if (type >= 1 && type <= 3) {
    const double c1 = type == 1 ? sec[1] / 2.0 : sec[4] / 2.0;
    const double c2 = type == 1 ? sec[1] / 2.0 : sec[0] / 2.0;
    // The smaller modulus gives the larger bending stress, whichever axis the moment acts about.
    // Nothing here guards the divisions, so the dimensions, area and moduli must be nonzero.
    w = std::min(par[3] / c1, par[2] / c2);
  } else {
    w = std::min(par[5], par[4]);
  }
  sa = force / par[0];
  sb = moment / w;
}

// For d = 500, t = 10, t2 = 12 and no cone, r is 1.2 and D/T is 50, so k = 0.959 and f = 1. A
// compression of 200 with fy = 355 then gives 200 / (0.959 * 355) = 0.587.
double MSC_0120(double a, double b, double fy, double d, double t, double t2, int icone) {
  const double x = d / t;
  double r = std::max(t2 / t, 1.0);
  // A cone counts as a thickness step of at least 1.5, even between equal walls.
  if (r < 1.5 && icone == 1) r = 1.5;
  // Equal walls, or a thinner neighbour raised to 1 above, have no step to check.
  if (r < 1.0000000001) return 0.0;
  // Net tension becomes 0 and stress beyond yield is cut to fy, so the result cannot exceed 1 / (k
  // * f).
  const double sigma = std::clamp(a + b, 0.0, fy);
  double table[16] = {10, 1.05};
  for (int l = 0; l < 7; ++l) {
    table[2 + 2 * l] = kPancakeLevels[l];
    // Each ratio table is first evaluated at r, which leaves one curve of factors over D/T; the
    // fixed first pair extends it down to D/T = 10.
    table[3 + 2 * l] = XYINTP(r, kPancakeRatioTables[l], 6);
  }
  const double k = XYINTP(x, table, 8);
  const double f = XYINTP(x, kPancakeSlenderness, 5);
  return sigma / (k * fy * f);
}

// Geometry at the end, then fibre stresses, then MSC_0120. Elements that are not beams of pipe
// section leave with a utilisation of 0 and no error.
void ISO_Buck00(int iel, int nel, int iend, int icomp, const std::int32_t* meltyp,
                const std::int32_t* mgetyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* melgeo, const double* tcrgeo, const double* tgepa, int mxgepr,
                double mat3, double /*mat1*/, const double* tfle, const std::int32_t* mpevec,
                const double* tcoord, double& util, int lpu, int& ierr) {
  util = 0.0;
  if (meltyp[iel - 1] != kCodeCheckBeam) return;
  const int g = melgeo[iel - 1];
  if (g < 1 || mgetyp[g - 1] != kCodeCheckPipe) return;
  const auto fail = [&] {
    if (lpu > 0) {
      ErrorInLayout layout;
      layout.indent = 2;
      layout.empty_line_before = true;
      write_error_in(lpu, "ISO_Buck00", layout);
    }
    ierr -= 1;
  };
  double d = 0.0, t = 0.0, d2 = 0.0, t2 = 0.0;
  int icone = 0, st = 0;
  BuckInfo_Geo(iel, iend, nel, mnpc, mpmnpc, meltyp, melgeo, tcrgeo, mxgepr, mgetyp, tcoord, d, t,
               d2, t2, icone, lpu, st);
  if (st != 0) return fail();
  // Without an in-line neighbour the ratio becomes 1, so only a cone can still give a utilisation.
  if (t2 < 1e-10) t2 = t;
  // A neighbour both thicker and more than 20 percent wider is not treated as a wall step:
  // diameters 500 and 610 give 1.22, so its thickness is dropped.
  if (d < d2 && t < t2 && d2 / d > 1.2) t2 = t;
  double s[5] = {};
  FIBSTR(kCodeCheckPipe, g, iend, tfle + (mpevec[iel - 1] - 1), tcrgeo, tgepa, mxgepr, s, st);
  if (st != 0) return fail();
  // The fibre stresses are positive in tension, while MSC_0120 expects compression positive.
  const double a = -s[4];
  // A round tube has its peak bending stress in the direction of the resultant moment, so the two
  // axis parts combine as a root of squares: 30 and 40 give 50.
  const double b = std::sqrt(std::pow(s[2] - s[4], 2) + std::pow(s[0] - s[4], 2));
  if (icomp == 1) util = MSC_0120(a, b, mat3, d, t, t2, icone);
}

}  // namespace zanto
