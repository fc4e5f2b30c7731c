// Brace eccentricities at tubular joints (see joint_eccentricities.h).
#include "joints/joint_eccentricities.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/process_records.h"
#include "data/model_array_access.h"
#include "input/record_processing.h"
#include "joints/joint_input.h"
#include "model/element_geometry.h"
#include "model/plane_axes.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Replaces brace eccentricities at joints by offsets that end on a chord axis. Jnt_UpdEcc goes
// through the joints and their two-node elements and passes each brace with an eccentricity at the
// joint node to MOD_0130, which intersects the brace line with the chord axes and appends an entry
// to ECC. MELECC holds 1-based entry numbers with 0 for none, and necc is carried by reference so
// that entries from successive braces follow one another.
constexpr int kEccWords = 9;
constexpr int kEccExternalBase = 880001;
constexpr double kEccSmall = 1e-6;

// The two end points of e (eccentricities included) relative to the node
// coordinates, the end at `node` first; false when e has not two nodes or
// none at the node.
bool ecc_ends(int e, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, double* p,
              int lpu) {
  if (e < 1 || mpmnpc[e] - mpmnpc[e - 1] != 2) return false;
  double x[6] = {};
  int st = 0;
  COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, kEccWords, 2, lpu, st);
  if (st != 0) return false;
  const int first = mnpc[mpmnpc[e - 1] - 1];
  const int second = mnpc[mpmnpc[e - 1]];
  if (first != node && second != node) return false;
  const int a = first == node ? 0 : 1;
  for (int c = 0; c < 3; ++c) {
    // x holds the first end in 0..2 and the second in 3..5; a picks the end at the node, so p
    // always starts with the joint end.
    p[c] = x[3 * a + c] - tcoord[3 * (node - 1) + c];
    p[3 + c] = x[3 * (1 - a) + c] - tcoord[3 * (node - 1) + c];
  }
  return true;
}

// Local (x, z) of point q in axes t.
void ecc_local(const double* t, const double* q, double& x, double& z) {
  // The component along the remaining axis (t[1], t[4], t[7]) is left out, so an offset out of the
  // x-z plane has no influence on the crossing.
  x = t[0] * q[0] + t[3] * q[1] + t[6] * q[2];
  z = t[2] * q[0] + t[5] * q[1] + t[8] * q[2];
}

}  // namespace

void MOD_0130(int node, int c1, int c2, int brace, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, std::int32_t* melecc, double* ecc, const double* tcoord,
              double, std::int32_t* mexecc, int& necc, int room, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN MOD_0130  ***");
    ierr = -1;
  };
  double a[6], b[6], v[6];
  if (!ecc_ends(c1, node, mnpc, mpmnpc, melecc, ecc, tcoord, a, lpu) ||
      !ecc_ends(c2, node, mnpc, mpmnpc, melecc, ecc, tcoord, b, lpu) ||
      !ecc_ends(brace, node, mnpc, mpmnpc, melecc, ecc, tcoord, v, lpu))
    return fail();
  const double origin[3] = {0.0, 0.0, 0.0};
  double t1[9], t2[9];
  int st = 0;
  NODTRA(origin, a + 3, v + 3, t1, 0, lpu, st);
  if (st == 0) NODTRA(origin, b + 3, v + 3, t2, 0, lpu, st);
  if (st != 0) return fail();
  double x1 = 0, z1 = 0, x2 = 0, z2 = 0, y1 = 0, w1 = 0, y2 = 0, w2 = 0;
  ecc_local(t1, v, x1, z1);
  ecc_local(t1, v + 3, x2, z2);
  ecc_local(t2, v, y1, w1);
  ecc_local(t2, v + 3, y2, w2);
  // MELECC runs parallel to MNPC, so this one index addresses the brace's joint end in both.
  const int slot = mpmnpc[brace - 1] - 1 + (mnpc[mpmnpc[brace - 1] - 1] == node ? 0 : 1);
  // Both chords must agree: a brace end on one axis but off the other still goes through the
  // crossing search.
  if (std::abs(z1) < kEccSmall && std::abs(w1) < kEccSmall) {
    write_line(kUnitTerminalOut, " ... no Local Z-offset. Just Skip.. ");
    return;
  }
  const double* axis = nullptr;
  double along = 0.0;
  if (z2 != z1) {
    // Line through the two brace ends, solved for z = 0. Ends (0.2, 0.1) and (1.2, 1.1) give u =
    // 0.2 - 1.0 * 0.1 / 1.0 = 0.1. Equal z values mean a brace parallel to the axis and would
    // divide by zero.
    const double u = x1 - (x2 - x1) * z1 / (z2 - z1);
    if (u > kEccSmall) {
      axis = t1;
      along = u;
    }
  }
  if (axis == nullptr && w2 != w1) {
    const double u = y1 - (y2 - y1) * w1 / (w2 - w1);
    if (u > kEccSmall) {
      axis = t2;
      along = u;
    }
  }
  if (axis == nullptr) {
    melecc[slot] = 0;
    return;
  }
  // Tested before anything is stored, so a full table leaves the brace's old entry number in
  // place.
  if (necc + 1 > room) return fail();
  double* entry = ecc + static_cast<std::ptrdiff_t>(necc) * kEccWords;
  for (int w = 0; w < kEccWords; ++w) entry[w] = 0.0;
  // Elements 0, 3 and 6 are the local x axis in global components, the same ones ecc_local
  // projects on, so this turns the distance back into a global offset.
  for (int c = 0; c < 3; ++c) entry[c] = along * axis[3 * c];
  mexecc[necc] = kEccExternalBase + necc;
  ++necc;
  // MELECC takes the raised count, which is the 1-based number of the new entry: with necc 4
  // before, entry index 4 is filled, its external number is 880005 and MELECC gets 5. The former
  // entry is not altered, so other element ends that name it keep their offset.
  melecc[slot] = necc;
}

void Jnt_UpdEcc(std::int32_t* iwa, double* rwa, const std::int32_t*, const std::int32_t*,
                int& necc, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "");
    write_line(lpu, "  *** ERROR IN Jnt_UpdEcc ***");
    ierr = -1;
  };
  ModelArrays m(iwa, rwa, lpu);
  const ModelSizes& z = sizcom();
  const int njoint = z.NJOINT, nel = z.NEL, mxgepr = maxcom().MXGEPR;
  std::int32_t *mjntda = m.I("MJNTDA"), *melgeo = m.I("MELGEO"), *melecc = m.I("MELECC");
  std::int32_t *mnpc = m.I("MNPC"), *mpmnpc = m.I("MPMNPC"), *mexecc = m.I("MEXECC");
  double *tcrgeo = m.R("TCRGEO"), *tcoord = m.R("TCOORD"), *ecc = m.R("ECC");
  if (!m.ok()) return fail();
  // An entry needs a word in MEXECC and nine reals in ECC, so the smaller of the two sets the
  // limit.
  const int room = std::min(m.size("MEXECC"), m.size("ECC") / kEccWords);
  auto da = [&](int j, int c) { return mjntda[(j - 1) + (c - 1) * njoint]; };
  for (int j = 1; j <= njoint; ++j) {
    const int n = da(j, 1), c1 = da(j, 2), c2 = da(j, 3);
    // Column 4 of the joint table names the geometry when it is set; otherwise that of the first
    // chord member is used.
    const int g = da(j, 4) >= 1 ? da(j, 4) : melgeo[c1 - 1];
    const double radius = tcrgeo[static_cast<std::ptrdiff_t>(g - 1) * mxgepr + 1] / 2.0;
    for (int e = 1; e <= nel; ++e) {
      if (e == c1 || e == c2 || mpmnpc[e] - mpmnpc[e - 1] != 2) continue;
      const int p = mpmnpc[e - 1] - 1;
      const int end = mnpc[p] == n ? 0 : (mnpc[p + 1] == n ? 1 : -1);
      // Elements away from the joint node, and ends without an eccentricity, have nothing to move.
      if (end < 0 || melecc[p + end] == 0) continue;
      const double* a = tcoord + 3 * (mnpc[p] - 1);
      const double* b = tcoord + 3 * (mnpc[p + 1] - 1);
      const double len =
          std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                    (a[2] - b[2]) * (a[2] - b[2]));
      // The length is taken between the nodes, without eccentricities; elements of 0.001 or less
      // are passed over.
      if (len <= 0.001) continue;
      int st = 0;
      MOD_0130(n, c1, c2, e, mnpc, mpmnpc, melecc, ecc, tcoord, radius, mexecc, necc, room, lpu,
               st);
      if (st != 0) return fail();
    }
  }
}

}  // namespace zanto
