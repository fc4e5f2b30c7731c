/*
 * Works out the reactions at the support nodes of a step, sums them with the applied loads, and
 * stores the results in PILREA, REACRES and the named parameters of MSTRU. Reac_Sto drives the
 * work: it gets each node's reaction from Reac_NodFrc, fills the pile columns of REACRES, and then
 * calls Reac_Util01, Reac_PileHead and Reac_Util02. That order matters, because Reac_PileHead
 * reads the pile columns and leaves the head moments in MSTRU, where Reac_Util02 picks them up.
 * Reac_RelVec stands apart and gives load and reaction vectors without the listed foundation
 * loads.
 */
#include "analysis/nonlinear/reactions.h"

#include <cmath>
#include <cstddef>
#include <string_view>
#include <utility>

#include "analysis/nonlinear/element_vector_transforms.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "model/axis_transformations.h"
#include "model/element_geometry.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Element types whose forces make up a code-5 reaction.
constexpr int kOneNodeSpring = 18, kOneNodeSpring48 = 48, kFrictionSpring1 = 484;
constexpr int kSpudCan = 181, kType112 = 112, kType120 = 120;
// The element type that alone at a node makes it no support.
constexpr int kType45 = 45;
// The one type whose distributed load Reac_Util01 adds to the nodal loads.
constexpr int kBeam = 15;
// Boundary code of a component held by the elements at the node.
constexpr int kHeldByElements = 5;
// Reactions smaller than this become exact zeros. It is far too small to serve as an equilibrium
// tolerance.
constexpr double kTiny = 1e-35;
// Degrees per radian, rounded. At 180 degrees the error is below 0.001, which matters little for
// whole degrees.
constexpr double kDegrees = 57.296;

// Whole degrees 0..359 of the direction of (fx, fy).
int direction(double fx, double fy) {
  // atan2 gives -180 to 180, and negative angles move up a full turn: a force along -y gives -90
  // and so 270, while -180 and 180 both end as 180.
  int d = nint(std::atan2(fy, fx) * kDegrees);
  if (d < 0) d += 360;
  if (d >= 360) d -= 360;
  return d;
}

// The moment about the reference point of reaction r acting at lever d.
void add_moment(const double* d, const double* r, double* m) {
  // Lever cross force plus the reaction's own moment, added to m, which the caller must have set.
  // A lever of 2 along x with a vertical force of 10 adds -20 to m[1].
  m[0] += d[1] * r[2] - d[2] * r[1] + r[3];
  m[1] += d[2] * r[0] - d[0] * r[2] + r[4];
  m[2] += d[0] * r[1] - d[1] * r[0] + r[5];
}

}  // namespace

// Takes the same load from both vectors, so reaction less applied load stays as it was at each
// node. A node should be listed once in MFDINOD: a second entry would be subtracted again here,
// while Reac_FdiLoad reads just the first.
void Reac_RelVec(int nfdinod, const std::int32_t* mfdinod, const double* fdi_loat,
                 const double* cloadt, const double* reac, int nnp, double* clt_fdi,
                 double* reac_fdi, int, int&) {
  for (Index k = 0; k < 6 * Index(nnp); ++k) {
    clt_fdi[k] = cloadt[k];
    reac_fdi[k] = reac[k];
  }
  for (int k = 1; k <= nfdinod; ++k) {
    const int node = mfdinod[k - 1];
    if (node < 1 || node > nnp) continue;  // no node of the model
    for (int j = 0; j < 6; ++j) {
      const double f = fdi_loat[6 * Index(k - 1) + j];
      clt_fdi[6 * Index(node - 1) + j] -= f;
      reac_fdi[6 * Index(node - 1) + j] -= f;
    }
  }
}

// Component j counts from 1. A node that is not listed has no such load and gives 0.0, so the
// spring force alone then makes the reaction.
double Reac_FdiLoad(int node, int j, int nfdinod, const std::int32_t* mfdinod,
                    const double* fdi_loat) {
  for (int k = 1; k <= nfdinod; ++k) {
    if (mfdinod[k - 1] == node) return fdi_loat[6 * Index(k - 1) + j - 1];
  }
  return 0.0;
}

// Each component follows its own boundary code: 0 is free and gives zero, 5 takes its reaction
// from the forces of the elements at the node, and other codes take the internal force less the
// applied load. Errors of the transformations are left in ierr without stopping, so the caller
// must test it.
void Reac_NodFrc(int node, const std::int32_t* mnelnp, const std::int32_t* melnp,
                 const std::int32_t* meltyp, const std::int32_t* melecc, const double* tfle,
                 const std::int32_t* mpevec, const std::int32_t* nboun, const double* cload,
                 const double* ecc, const double* trot, const double* reacv, double* r, int,
                 int mxelnp, int nfdinod, const std::int32_t* mfdinod, const double* fdi_loat,
                 const std::int32_t* mpmnpc, int lpu, int& ierr) {
  const Index at = 6 * Index(node - 1);
  const std::int32_t* code = nboun + at;
  bool held = false;
  for (int j = 0; j < 6; ++j) {
    // An internal force of 120 with an applied load of 20 leaves 100 for the support. Without the
    // subtraction, a load placed directly on a support would count as reaction.
    r[j] = code[j] == 0 ? 0.0 : reacv[at + j] - cload[at + j];
    if (code[j] == kHeldByElements) {
      // Starts from zero because the element loop below builds this component by subtraction.
      r[j] = 0.0;
      held = true;
    }
  }
  const int count = mnelnp[node - 1];
  if (held && count > 0) {
    const std::int32_t* elements = melnp + Index(mxelnp) * (node - 1);
    // MELNP has room for MXELNP elements per node, so a larger count must not run into the next
    // node's entries.
    for (int m = 0; m < count && m < mxelnp; ++m) {
      const int e = elements[m];
      const int type = meltyp[e - 1];
      const double* vec = tfle + (mpevec[e - 1] - 1);
      double v[6] = {0, 0, 0, 0, 0, 0};
      bool foundation = false;
      if (type == kOneNodeSpring || type == kOneNodeSpring48 || type == kFrictionSpring1) {
        // The element vector has to be turned to the axes of the node vectors before its
        // components can be matched with the boundary codes.
        TLGVEC(e, mpmnpc, melecc, ecc, trot, vec, v, lpu, ierr);
        foundation = nfdinod > 0;
      } else if (type == kSpudCan) {
        TRAVLG(1, 6, melecc + (mpmnpc[e - 1] - 1), trot + 9 * Index(e - 1), ecc, vec, v, lpu,
               ierr);
      } else if (type == kType112 || type == kType120) {
        // The vectors of these types are used as they stand, with no turning.
        for (int j = 0; j < 6; ++j) v[j] = vec[j];
      } else {
        // Other elements at the node, a beam for example, add nothing to a code-5 component.
        continue;
      }
      for (int j = 0; j < 6; ++j) {
        if (code[j] != kHeldByElements) continue;
        // The support pushes against the element, hence the minus: two elements of type 112 with
        // forces -30 and -20 give a reaction of 50. Components with other codes keep the value set
        // at the top.
        r[j] = foundation ? Reac_FdiLoad(node, j + 1, nfdinod, mfdinod, fdi_loat) - v[j]
                          : r[j] - v[j];
      }
    }
  }
  for (int j = 0; j < 6; ++j) {
    if (std::abs(r[j]) < kTiny) r[j] = 0.0;
  }
}

// Adds to the sums, so the caller clears them first. The overturning moment uses just the
// horizontal forces and their height over z0: 100 along x at z = 30 with z0 = -10 adds 4000 to
// ovt[1]. Vertical forces go to appl[2] alone, and nodal moments are not read.
void Reac_LoadSum(int n, const double* xyz, const double* load, double z0, double* shear,
                  double* ovt, double* appl) {
  for (int i = 0; i < n; ++i) {
    const double* p = xyz + 3 * Index(i);
    const double* f = load + 6 * Index(i);
    shear[0] += f[0];
    shear[1] += f[1];
    ovt[0] -= (p[2] - z0) * f[1];
    ovt[1] += (p[2] - z0) * f[0];
    appl[0] += f[0];
    appl[1] += f[1];
    appl[2] += f[2];
  }
}

void Reac_Util01(const double* cload, int nnp, const double* cumdlo, int nel,
                 const std::int32_t* meltyp, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                 const double* tcoord, const std::int32_t* melecc, const double* ecc,
                 double z_ovtmom, double* shear, double* ovt, double* appl, int lpu, int& ierr) {
  shear[0] = shear[1] = ovt[0] = ovt[1] = appl[0] = appl[1] = appl[2] = 0.0;
  Reac_LoadSum(nnp, tcoord, cload, z_ovtmom, shear, ovt, appl);
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != kBeam) continue;
    double x[6];
    int st = 0;
    // The end points include the eccentricities, so length and mid-point below belong to the beam
    // itself and not to the line between its nodes.
    COOELM(e, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
    if (st != 0) {
      MSGSTO(lpu, -1, "*** ERROR IN Reac_Util01 ***", "Store");
      ierr = -1;
      return;
    }
    const double len = DIST2P(x, x + 3);
    const double mid[3] = {0.5 * (x[0] + x[3]), 0.5 * (x[1] + x[4]), 0.5 * (x[2] + x[5])};
    const double* q = cumdlo + 6 * Index(e - 1);
    double f[6] = {0, 0, 0, 0, 0, 0};
    // CUMDLO holds three intensities for each end. Their mean times the length is the resultant: 2
    // and 4 over a length of 10 give 30. It is applied at mid-length, and the three moments stay
    // zero.
    for (int c = 0; c < 3; ++c) f[c] = (q[c] + q[c + 3]) * len * 0.5;
    Reac_LoadSum(1, mid, f, z_ovtmom, shear, ovt, appl);
  }
}

// Gives a resultant, which has no sign of its own, a sign from its direction in degrees. Normally
// it is positive within 90 degrees of +x. When y dominates by more than ten to one, the y side
// decides: (-1, 50) points to 91 degrees and is positive, where the x rule would make it negative.
double Reac_ShrSign(double fx, double fy, double dir) {
  if (std::abs(fy) > 10.0 * std::abs(fx)) return dir > 0.0 && dir < 180.0 ? 1.0 : -1.0;
  return dir < 90.0 || dir > 270.0 ? 1.0 : -1.0;
}

// Same choice of axis as Reac_ShrSign, but with the sign turned over when y dominates, because a
// force along +y above the reference height gives a negative moment about x. A force along +x
// gives a positive one about y.
double Reac_MomSign(double fx, double fy, double dir) {
  if (std::abs(fy) > 10.0 * std::abs(fx)) return dir > 0.0 && dir < 180.0 ? -1.0 : 1.0;
  return dir < 90.0 || dir > 270.0 ? 1.0 : -1.0;
}

void Reac_Util02(const double* cload, const double* reacv, int npreac, const double* reacnp,
                 const std::int32_t* melecc, const std::int32_t* melnp,
                 const std::int32_t* meltyp, const std::int32_t* mnelnp,
                 const std::int32_t* mpevec, const std::int32_t* mpmnpc, int mxelnp,
                 const std::int32_t* nboun, const double* ecc, const double* tfle,
                 const double* trot, const std::int32_t* mnp2pi, int nfdinod,
                 const std::int32_t* mfdinod, const double* fdi_loat, std::int32_t* mstru,
                 double* out, int lpu, int& ierr) {
  int st = 0;
  // The moment starts from the pile head moments that Reac_PileHead has stored, so with piles that
  // routine must have run for this step.
  double m[3] = {GTTSTR(mstru, "pHeadRMx", lpu, st), GTTSTR(mstru, "pHeadRMy", lpu, st), 0.0};
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN Reac_Util02 ***", "Store");
    ierr = -1;
    return;
  }
  double f[3] = {0, 0, 0};
  for (int p = 1; p <= npreac; ++p) {
    // Four reals per point: the node number, kept as a real, then the lever handed to add_moment.
    const double* point = reacnp + 4 * Index(p - 1);
    const int node = nint(point[0]);
    if (node < 1) continue;  // no node given for the point
    double r[6];
    Reac_NodFrc(node, mnelnp, melnp, meltyp, melecc, tfle, mpevec, nboun, cload, ecc, trot,
                reacv, r, 0, mxelnp, nfdinod, mfdinod, fdi_loat, mpmnpc, lpu, ierr);
    // The force of each point with a node counts, even when its moment is left out below.
    for (int c = 0; c < 3; ++c) f[c] += r[c];
    const int pile = mnp2pi != nullptr ? mnp2pi[node - 1] : 0;
    int codes = 0;
    // Six codes of 1 or 2 sum to 12 at most, so a sum above 15 needs higher codes: three 5s and a
    // 1 give 16.
    for (int j = 0; j < 6; ++j) codes += nboun[6 * Index(node - 1) + j];
    if (pile == 0 || (pile == 1 && codes > 15)) add_moment(point + 1, r, m);
  }
  const double fh = std::sqrt(f[0] * f[0] + f[1] * f[1]);
  const double mh = std::sqrt(m[0] * m[0] + m[1] * m[1]);
  const int d = direction(f[0], f[1]);
  out[0] = f[0], out[1] = f[1], out[2] = f[2];
  out[3] = m[0], out[4] = m[1], out[5] = m[2];
  out[6] = Reac_ShrSign(f[0], f[1], d) * fh;
  out[7] = d;
  // The sign comes from the direction of the horizontal force, not of the moment, so that shear
  // and moment are signed by the same direction.
  out[8] = Reac_MomSign(f[0], f[1], d) * mh;
}

// Reads the pile columns of REACRES, so step 5 of Reac_Sto must have filled them: rows 9 to 14
// hold the head forces and moments, row 15 the head node.
void Reac_PileHead(std::int32_t* mstru, int npile, const double* ref, const double* reacres,
                   int mxreares, const double* tcoord, int lpu, int& ierr) {
  double mx = 0.0, my = 0.0, fx = 0.0, fy = 0.0, fz = 0.0;
  for (int k = 1; k <= npile; ++k) {
    const auto col = v1(reacres + Index(mxreares) * (10 + k - 1));
    const double pz = col(11);
    const int node = nint(col(15));
    double dx = 0.0, dy = 0.0;
    if (node >= 1) {  // a pile without head elements has no head node
      dx = tcoord[3 * Index(node - 1)] - ref[0];
      dy = tcoord[3 * Index(node - 1) + 1] - ref[1];
    }
    // Just the vertical force gets a lever, from the plan position of the head: 100 at dy = 3 adds
    // 300 to mx. The horizontal forces are summed without adding to the moments.
    mx += dy * pz + col(12);
    my += -dx * pz + col(13);
    fx += col(9);
    fy += col(10);
    fz += pz;
  }
  int st = 0;
  // The five writes share one status, so a failure is reported once, after all have been tried.
  PTTSTR(mstru, "pHeadRMx", mx, lpu, st);
  PTTSTR(mstru, "pHeadRMy", my, lpu, st);
  PTTSTR(mstru, "pHeadrFx", fx, lpu, st);
  PTTSTR(mstru, "pHeadrFy", fy, lpu, st);
  PTTSTR(mstru, "pHeadrFz", fz, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN Reac_PileHead ***", "Store");
    ierr = -1;
  }
}

void Reac_Sto(const double* cload, const double* reacv, int nnp, const std::int32_t*,
              const double* cumdlo, std::int32_t* mstru, int nel, const std::int32_t* mnpc,
              int npile, const std::int32_t*, const std::int32_t* mnp2pi,
              const std::int32_t* mpilehd, const std::int32_t* melecc, const std::int32_t* melnp,
              const std::int32_t* meltyp, const std::int32_t* mnelnp, const std::int32_t* mpevec,
              const std::int32_t* mpmnpc, int mxelnp, const std::int32_t* nboun,
              const double* ecc, const double* tfle, const double* trot, double* pilrea,
              const double*, double* reacres, int mxreares, int mxpilg, int npreac,
              const double* reacnp, int nfdinod, const std::int32_t* mfdinod,
              const double* fdi_loat, int necc, const double* tcoord, int lpu, int& ierr) {
  // Sets ierr to -1 instead of lowering it. The tables keep what was filled in up to the failure.
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN Reac_Sto ***", "Store");
    ierr = -1;
  };
  // Column c (1-based) of REACRES.
  const auto column = [&](int c) { return v1(reacres + Index(mxreares) * (c - 1)); };

  // 1. Clear the tables; the step state and the reference point.
  for (Index k = 0; k < 6 * Index(npile); ++k) pilrea[k] = 0.0;
  // Column 1 is for the totals and the step state, and column 10 + k for pile k. The columns
  // between are cleared here and not filled by this routine.
  for (Index k = 0; k < Index(mxreares) * (npile + 10); ++k) reacres[k] = 0.0;
  double sum[6] = {0, 0, 0, 0, 0, 0}, moment[3] = {0, 0, 0};
  int st = 0;
  const int iter = GTSTRU(mstru, "ITER", lpu, st);
  const int itflag = GTSTRU(mstru, "ITFLAG", lpu, st);
  const double z0 = GTTSTR(mstru, "Z_OvtMom", lpu, st);
  const double ref[3] = {GTTSTR(mstru, "ReacXCoo", lpu, st), GTTSTR(mstru, "ReacYCoo", lpu, st),
                         GTTSTR(mstru, "ReacZCoo", lpu, st)};
  if (st != 0) return fail();

  // 2.-3. The support nodes, their moment and the pile reactions.
  for (int i = 1; i <= nnp; ++i) {
    const int count = mnelnp[i - 1];
    // A node without elements gives no reaction, and the test also guards the read of its first
    // element below.
    if (count < 1) continue;
    if (count == 1 && meltyp[melnp[Index(mxelnp) * (i - 1)] - 1] == kType45) continue;
    bool support = false;
    for (int j = 0; j < 6; ++j) {
      const int c = nboun[6 * Index(i - 1) + j];
      // One restrained component is enough to make the node a support.
      if (c == 1 || c == 2 || c == kHeldByElements) support = true;
    }
    if (!support) continue;
    double r[6];
    // A counter of its own, so an ierr that is already nonzero on entry is not taken for a failure
    // of this node.
    int nerr = 0;
    Reac_NodFrc(i, mnelnp, melnp, meltyp, melecc, tfle, mpevec, nboun, cload, ecc, trot, reacv,
                r, necc, mxelnp, nfdinod, mfdinod, fdi_loat, mpmnpc, lpu, nerr);
    if (nerr != 0) return fail();
    for (int j = 0; j < 6; ++j) sum[j] += r[j];
    const double* x = tcoord + 3 * Index(i - 1);
    const double d[3] = {x[0] - ref[0], x[1] - ref[1], x[2] - ref[2]};
    add_moment(d, r, moment);
    // The size of the entry is the pile number and its sign picks the group. MNP2PI is read only
    // when the model has piles.
    const int p = npile > 0 ? mnp2pi[i - 1] : 0;
    // A node mapped to a pile the model does not have adds to no pile.
    if (p == 0 || std::abs(p) > npile) continue;
    double* pr = pilrea + 6 * Index(std::abs(p) - 1);
    for (int c = 0; c < 3; ++c) pr[c] += r[c];
    if (p < 0) {
      // Nodes with a negative entry are summed a second time in components 4 to 6, so the first
      // three hold the whole pile and these hold that group's share.
      for (int c = 0; c < 3; ++c) pr[3 + c] += r[c];
      // p is negative here, so 10 - p is the pile's column: p = -2 gives column 12. Rows 7 and 8
      // count the nodes of the two groups.
      column(10 - p)(8) += 1.0;
    } else {
      column(10 + p)(7) += 1.0;
    }
  }

  // 4. The sums and the step state.
  for (int c = 1; c <= 3; ++c) column(1)(c) = sum[c - 1];
  column(1)(4) = iter;
  column(1)(5) = itflag;

  // 5. The piles: their reactions and the forces of their head elements.
  for (int k = 1; k <= npile; ++k) {
    const auto col = column(10 + k);
    for (int c = 1; c <= 6; ++c) col(c) = pilrea[6 * Index(k - 1) + c - 1];
    // A pile's record is the number of its head elements followed by their numbers, MXPILG
    // integers in all. With MXPILG 10 a count of 12 is cut to 9.
    const std::int32_t* head = mpilehd + Index(mxpilg) * (k - 1);
    // At most the room of the pile's record; a pile without head elements
    // adds no head forces.
    const int m = head[0] < mxpilg ? head[0] : mxpilg - 1;
    // Rows 9 to 15 then keep their zeros, and Reac_PileHead takes node 0 as a pile without a head
    // node.
    if (m < 1) continue;
    double v[6] = {0, 0, 0, 0, 0, 0};
    for (int h = 1; h <= m; ++h) {
      const double* f = tfle + (mpevec[head[h] - 1] - 1);
      for (int c = 0; c < 6; ++c) v[c] += f[c];
    }
    // The forces were summed in element axes and are turned once, with the matrix of the last head
    // element. This relies on the head elements of a pile sharing the same axes.
    const double* t = trot + 9 * Index(head[m] - 1);
    double w[3];
    // Forces and moments are turned separately, from positions 1 and 4 of v, with w as scratch.
    VECTRA(t, v, w, 6, 3, 1, 2, lpu, st);
    VECTRA(t, v, w, 6, 3, 4, 2, lpu, st);
    if (st != 0) return fail();
    // Sign reversed, as for the code-5 reactions, so that rows 9 to 14 are what the pile gives the
    // structure.
    for (int c = 1; c <= 6; ++c) col(8 + c) = -v[c - 1];
    col(15) = mnpc[mpmnpc[head[1] - 1] - 1];
  }

  // 6. The applied loads.
  double shear[2], ovt[2], appl[3];
  // One status serves the helpers below and is tested after each call, so it is still zero when
  // the next one starts.
  int uerr = 0;
  Reac_Util01(cload, nnp, cumdlo, nel, meltyp, mpmnpc, mnpc, tcoord, melecc, ecc, z0, shear, ovt,
              appl, lpu, uerr);
  if (uerr != 0) return fail();
  const double fh = std::sqrt(shear[0] * shear[0] + shear[1] * shear[1]);
  const double mh = std::sqrt(ovt[0] * ovt[0] + ovt[1] * ovt[1]);
  // Loads that cancel leave only rounding noise, whose angle would mean nothing, so the direction
  // is then set to 0.
  const int dir =
      std::abs(shear[0]) + std::abs(shear[1]) < 1e-9 ? 0 : direction(shear[0], shear[1]);
  const double bshear = Reac_ShrSign(shear[0], shear[1], dir) * fh;
  const double ovtmom = Reac_MomSign(shear[0], shear[1], dir) * mh;

  // 7. The pile heads.
  if (npile > 0) {
    // Has to come before Reac_Util02, which starts its moments from the values stored here.
    Reac_PileHead(mstru, npile, ref, reacres, mxreares, tcoord, lpu, uerr);
    if (uerr != 0) return fail();
  }

  // 8. The reaction points.
  double out[9];
  // Without piles a null map is passed, which makes each point count as a node outside any pile.
  Reac_Util02(cload, reacv, npreac, reacnp, melecc, melnp, meltyp, mnelnp, mpevec, mpmnpc,
              mxelnp, nboun, ecc, tfle, trot, npile > 0 ? mnp2pi : nullptr, nfdinod, mfdinod,
              fdi_loat, mstru, out, lpu, uerr);
  if (uerr != 0) return fail();

  // 9. The wave load.
  double wave_bsh = 0.0, wave_ovtm = 0.0;
  // When this is off, the zeros above are still written below, so wave values of an earlier step
  // do not linger.
  if (GTSTRU(mstru, "iStoBsh", lpu, st) > 0) {
    const double wx = GTTSTR(mstru, "WaveXLoa", lpu, st);
    const double wy = GTTSTR(mstru, "WaveYLoa", lpu, st);
    const double wdir = GTTSTR(mstru, "DirBSH", lpu, st);
    // The stored shear and moment are signed by the wave's own load and direction, independently
    // of the total load above.
    wave_bsh = Reac_ShrSign(wx, wy, wdir) * GTTSTR(mstru, "BSHEAR", lpu, st);
    wave_ovtm = Reac_MomSign(wx, wy, wdir) * GTTSTR(mstru, "OVTMOM", lpu, st);
  }
  if (st != 0) return fail();

  // 10. The parameters of the step.
  const std::pair<std::string_view, double> reals[] = {
      {"ReacXdir", sum[0]},  {"ReacYdir", sum[1]},    {"ReacZdir", sum[2]},
      {"ReacXMom", moment[0]}, {"ReacYMom", moment[1]}, {"ReacZMom", moment[2]},
      {"ReacBSH", out[6]},   {"ReacOVTM", out[8]},    {"BShearGL", bshear},
      {"OvtMomGL", ovtmom},  {"AppXdir", appl[0]},    {"AppYdir", appl[1]},
      {"AppZdir", appl[2]},  {"WaveBSH", wave_bsh},   {"WaveOVTM", wave_ovtm}};
  for (const auto& [name, value] : reals) {
    PTTSTR(mstru, name, value, lpu, st);
    // Stops at the first failure; the parameters before it in the list are already updated.
    if (st != 0) return fail();
  }
  // The direction is an integer and goes through PTSTRU, so it cannot join the list of reals.
  PTSTRU(mstru, "iDirBSGL", dir, lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
