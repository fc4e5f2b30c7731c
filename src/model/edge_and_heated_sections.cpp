// Beams along plate edges and heated beams with geometries of their own (see
// edge_and_heated_sections.h).
#include "model/edge_and_heated_sections.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/message_store.h"
#include "base/views.h"
#include "model/geometric_measures.h"
#include "model/member_axes.h"
#include "model/section_properties.h"
#include "model/temperature_reduction.h"
#include "numerics/dense_inversion.h"

namespace zanto {

namespace {

void store_error(int lpu, std::string_view routine) {
  MSGSTO(lpu, -1, "*** ERROR IN " + std::string(routine) + " ***", "Store");
}

// Widens before multiplying, so a large table does not overflow int. Row 3 of rows of 20 values
// starts at offset 40.
std::ptrdiff_t row_edge_and_heated_sections(int r, int len) {
  return static_cast<std::ptrdiff_t>(r - 1) * len;
}

bool is_plate(int type) { return type == 9 || type == 24 || type == 25; }

// The rows of the geometry arrays, for one new geometry copied from another.
struct GeometryRows {
  std::int32_t* mgetyp;
  std::int32_t* mexgeo;
  std::int32_t* msutyp;
  double* tcrgeo;
  double* tsugeo;
  double* tgepa;
  int mxgepr;
  double* tzyb;
  int mxzyb;
  int mxnge;
};

// Appends a copy of geometry g as geometry nge + 1; 0 (nothing written) when
// the arrays hold no further row.
int append_copy(const GeometryRows& a, int g, int& nge) {
  // The room is tested before nge is raised, so a refused copy leaves the count and the arrays as
  // they were.
  if (nge + 1 > a.mxnge) return 0;
  const int c = ++nge;
  a.mgetyp[c - 1] = a.mgetyp[g - 1];
  a.msutyp[c - 1] = a.msutyp[g - 1];
  a.mexgeo[c - 1] = -c;
  std::copy_n(a.tcrgeo + row_edge_and_heated_sections(g, a.mxgepr), a.mxgepr,
              a.tcrgeo + row_edge_and_heated_sections(c, a.mxgepr));
  std::copy_n(a.tsugeo + row_edge_and_heated_sections(g, a.mxgepr), a.mxgepr,
              a.tsugeo + row_edge_and_heated_sections(c, a.mxgepr));
  std::copy_n(a.tgepa + row_edge_and_heated_sections(g, a.mxgepr), a.mxgepr,
              a.tgepa + row_edge_and_heated_sections(c, a.mxgepr));
  if (a.mxzyb > 0)
    std::copy_n(a.tzyb + row_edge_and_heated_sections(g, a.mxzyb), a.mxzyb,
                a.tzyb + row_edge_and_heated_sections(c, a.mxzyb));
  return c;
}

// mpmnpc holds 1-based starts, with one entry more than there are elements. With starts 1, 3, 6
// the nodes of element 2 begin at mnpc[2], and there are 6 - 3 = 3 of them.
const std::int32_t* nodes_of(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  return mnpc + (mpmnpc[iel - 1] - 1);
}
int node_count_edge_and_heated_sections(int iel, const std::int32_t* mpmnpc) {
  return mpmnpc[iel] - mpmnpc[iel - 1];
}
const double* point_edge_and_heated_sections(const double* tcoord, int node) {
  return tcoord + row_edge_and_heated_sections(node, 3);
}

// The yield strength factor at temperature t.
double yield_factor(double t, const std::int32_t* curves, const double* tmpdep, int mxdppr,
                    int lpu, int& ierr) {
  return TMPRED_2("YIELD", t, curves, tmpdep, mxdppr, lpu, ierr);
}

// Ratios below 0.01 are raised to it: no part of a section loses all its
// strength.
void floor_ratios(double* r) {
  for (int k = 0; k < 4; ++k) r[k] = std::max(r[k], sp(0.01));
}

}  // namespace

// ---- Plate edges ----------------------------------------------------------------

int EDGPLT(int node1, int node2, int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
           const std::int32_t* mpmnpc) {
  // The scan does not stop at a match; a later element overwrites found, which is why the last one
  // wins.
  int found = 0;
  for (int e = 1; e <= nel; ++e) {
    if (!is_plate(meltyp[e - 1])) continue;
    const std::int32_t* n = nodes_of(e, mnpc, mpmnpc);
    const int count = node_count_edge_and_heated_sections(e, mpmnpc);
    bool has1 = false, has2 = false;
    for (int j = 0; j < count; ++j) {
      has1 = has1 || n[j] == node1;
      has2 = has2 || n[j] == node2;
    }
    if (has1 && has2) found = e;
  }
  return found;
}

// The angle is taken only when both VECTRA calls leave st at 0. The final factor turns radians
// into degrees, so 1.570796 becomes 90.
double MSC_0072(const double* t1, const double* t2, int lpu, int& ierr) {
  double z1[3] = {0.0, 0.0, 1.0}, z2[3] = {0.0, 0.0, 1.0}, w[3];
  std::int32_t st = 0;
  VECTRA(t1, z1, w, 3, 3, 1, 2, lpu, st);
  VECTRA(t2, z2, w, 3, 3, 1, 2, lpu, st);
  int nerr = 0;
  const double angle = st == 0 ? VECANG(z1, z2, nerr) : 0.0;
  if (st != 0 || nerr != 0) {
    MSGSTO(lpu, -1, "*** ERROR IN MSC_0072         ***", "Store");
    ierr = -1;
    return 0.0;
  }
  return angle * 57.29578;
}

// Equal moduli count as stronger about y and give 0.
double STRAXS(const double* record) { return record[5] > record[4] ? 90.0 : 0.0; }

void SECDEF(double* record, int type, double f, int option) {
  if (type == 1) return;
  if (option == 1) {
    record[3] = f * record[2];
    record[5] = f * record[4];
    return;
  }
  // Offsets 2 and 4 are the first members of the pairs Iy, Iz and Zy, Zz. Each pair is decided on
  // its own. Iy = 8, Iz = 2 and f = 2 give Iz = 16, so the formerly weaker axis ends up above the
  // other one, which keeps its value.
  for (int p : {2, 4}) {
    double& a = record[p];
    double& b = record[p + 1];
    if (a < b) a = f * b;
    else if (b < a) b = f * a;
  }
}

void EDGGEO(int iel, int& nge, std::int32_t* mscra, std::int32_t* melgeo, int nel,
            std::int32_t* mgetyp, std::int32_t* mexgeo, std::int32_t* msutyp, double* tcrgeo,
            double* tsugeo, double* tgepa, int mxgepr, double* tzyb, int mxzyb, double f,
            int mxnge, int lpu, int& ierr) {
  // Read before melgeo is changed, since this number is the key under which later elements find
  // the copy.
  const int source = melgeo[iel - 1];
  int copy = 0;
  // An element that was not repointed holds 0 in mscra and cannot match, because geometry numbers
  // start at 1. A match means that melgeo of element j already names the stiffened copy.
  for (int j = 1; j <= nel && copy == 0; ++j)
    if (j != iel && mscra[j - 1] == source) copy = melgeo[j - 1];
  if (copy == 0) {
    const GeometryRows rows{mgetyp, mexgeo, msutyp, tcrgeo, tsugeo, tgepa,
                            mxgepr, tzyb,   mxzyb,  mxnge};
    copy = append_copy(rows, source, nge);
    if (copy == 0) {
      store_error(lpu, "EDGGEO");
      ierr = -1;
      return;
    }
    // Only a new copy is stiffened; doing this for a shared one would apply f again for each
    // further beam. The input dimensions in tcrgeo stay those of the source, so only the property
    // record carries the stiffening.
    SECDEF(tgepa + row_edge_and_heated_sections(copy, mxgepr), mgetyp[copy - 1], f, 0);
  }
  mscra[iel - 1] = source;
  melgeo[iel - 1] = copy;
}

void MOD_0300(int nel, int& nge, const std::int32_t* meltyp, const std::int32_t* melmod,
              double* tzyb, int mxzyb, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              std::int32_t* mscra, std::int32_t* melgeo, std::int32_t* mgetyp,
              std::int32_t* mexgeo, double* tcrgeo, double* tgepa, int mxgepr, double* tsugeo,
              std::int32_t* msutyp, const double* tcoord, const std::int32_t* melloc,
              const double* zloc, double platedge, int mxnge, int lpu, int& ierr) {
  const double f = std::abs(platedge) < sp(1.0e-6) ? 2.0 : platedge;
  std::fill_n(mscra, nel, 0);
  auto fail = [&] {
    store_error(lpu, "MOD_0300");
    ierr = -1;
  };
  // The geometries appended by this pass are copies: only the model's own
  // geometries are sources.
  const int nge_model = nge;
  for (int i = 1; i <= nel; ++i) {
    const int g = melgeo[i - 1];
    // The range test on g must come before the next line, which uses g as an index into mgetyp.
    if (meltyp[i - 1] != 15 || melmod[i - 1] != 0 || g < 1 || g > nge_model) continue;
    if (mgetyp[g - 1] == 1 || node_count_edge_and_heated_sections(i, mpmnpc) < 2) continue;
    const std::int32_t* beam = nodes_of(i, mnpc, mpmnpc);
    const int plate = EDGPLT(beam[0], beam[1], nel, meltyp, mnpc, mpmnpc);
    // TRAN3P builds the plate's axes from its first three nodes, so a plate with fewer is passed
    // over.
    if (plate == 0 || node_count_edge_and_heated_sections(plate, mpmnpc) < 3) continue;

    double xe[6], t1[12], t2[9];
    std::copy_n(point_edge_and_heated_sections(tcoord, beam[0]), 3, xe);
    std::copy_n(point_edge_and_heated_sections(tcoord, beam[1]), 3, xe + 3);
    int st = 0;
    BTRAN1(i, melloc, zloc, xe, t1, lpu, st);
    const std::int32_t* p = nodes_of(plate, mnpc, mpmnpc);
    if (st == 0)
      TRAN3P(point_edge_and_heated_sections(tcoord, p[0]),
             point_edge_and_heated_sections(tcoord, p[1]),
             point_edge_and_heated_sections(tcoord, p[2]), t2, lpu, st);
    if (st != 0) return fail();
    const double angle = MSC_0072(t1, t2, lpu, st);
    if (st != 0) return fail();
    // The 90 turns the test towards the stronger axis. An angle of 88 for a section stronger about
    // z gives 178 and qualifies, while 88 for one stronger about y stays at 88 and does not. The
    // bounds themselves are excluded.
    const double o = angle + STRAXS(tgepa + row_edge_and_heated_sections(g, mxgepr));
    if ((o > -10.0 && o < 10.0) || (o > 170.0 && o < 190.0)) {
      EDGGEO(i, nge, mscra, melgeo, nel, mgetyp, mexgeo, msutyp, tcrgeo, tsugeo, tgepa, mxgepr,
             tzyb, mxzyb, f, mxnge, lpu, st);
      // A failure ends the pass at once. Elements handled before it keep their new geometry, and
      // nge keeps its growth.
      if (st != 0) return fail();
    }
  }
}

// ---- Heated sections ----------------------------------------------------------------

void YLDRT3(const double* t, double h, double b, const std::int32_t* curves, const double* tmpdep,
            int mxdppr, double* r, int lpu, int& ierr) {
  int st = 0;
  const double tc = t[0];
  const double ref = yield_factor(tc, curves, tmpdep, mxdppr, lpu, st);
  // The order is bottom, top, then the two sides. With a mean of 500, h = 0.3 and a height
  // gradient of 400, the bottom is at 440 and the top at 560.
  const double temps[4] = {tc - 0.5 * h * t[2], tc + 0.5 * h * t[2], tc - 0.5 * b * t[1],
                           tc + 0.5 * b * t[1]};
  for (int k = 0; k < 4; ++k) r[k] = yield_factor(temps[k], curves, tmpdep, mxdppr, lpu, st) / ref;
  if (st != 0) {
    store_error(lpu, "YLDRT3");
    ierr = -1;
    return;
  }
  // Reached only when all lookups succeeded; after a failure r may hold values that have not been
  // raised to the lower bound.
  floor_ratios(r);
}

void YLDRTN(const double* t, int mxtpel, int box, const std::int32_t* curves,
            const double* tmpdep, int mxdppr, double* r, int lpu, int& ierr) {
  // A box reads up to point 11 and an I-profile up to point 9, so the row length is checked before
  // t is touched.
  if (mxtpel < (box ? 11 : 9)) {
    store_error(lpu, "YLDRTN");
    ierr = -1;
    return;
  }
  int st = 0;
  // Indexed by point number, with element 0 unused. Points 2 and 3 are not looked up and stay 0.
  double f[12] = {};
  for (int p = 1; p <= (box ? 11 : 9); ++p)
    if (p == 1 || p >= 4) f[p] = yield_factor(t[p - 1], curves, tmpdep, mxdppr, lpu, st);
  if (st != 0) {
    store_error(lpu, "YLDRTN");
    ierr = -1;
    return;
  }
  r[0] = (f[4] + f[5] + f[6]) / 3.0;
  r[1] = (f[7] + f[8] + f[9]) / 3.0;
  // The corner points count twice, once in their flange and once in their side: 6 and 9 on one
  // side, 4 and 7 on the other. A box adds one web point to each side, hence the division by 3
  // instead of 2.
  if (box) {
    r[2] = (f[6] + f[9] + f[11]) / 3.0;
    r[3] = (f[4] + f[7] + f[10]) / 3.0;
  } else {
    r[2] = (f[6] + f[9]) / 2.0;
    r[3] = (f[4] + f[7]) / 2.0;
  }
  // The means are formed first and then related to point 1. Bottom factors 0.6, 0.7 and 0.8 with a
  // reference of 0.9 give 0.7 / 0.9 = 0.778.
  for (int k = 0; k < 4; ++k) r[k] /= f[1];
  floor_ratios(r);
}

double CTRSHF(double h, double ty, double bt, double tt, double bb, double tb) {
  const double hw = h - tb - tt;
  if (hw <= 0.0) return 1.0;
  const double at = tt * bt, ab = tb * bb;
  // The same centroid offset as e in ICROSS, without its sign and divided by hw. A value above 0.5
  // puts the centroid outside the web, which ICROSS rejects.
  return std::abs((at * (tt + hw) - ab * (tb + hw)) / 2.0 / (hw * ty + ab + at)) / hw;
}

void SECGEO(double* w, int type, const double* r) {
  if (type == 2) {
    double r1 = r[0], r2 = r[1];
    // A flange that is stronger than at the reference point is credited only
    // as long as the centroid stays within the web.
    auto shift = [&] { return CTRSHF(w[0], w[1], w[2], w[3] * r2, w[4], w[5] * r1); };
    // The lambda captures r1 and r2 by reference, so each test sees the lowered ratios. The loop
    // ends at the latest when neither ratio exceeds 1: 1.02 goes to 1.0098 and then to 0.9997.
    // Ratios of 1 or less are not changed here.
    while ((r1 > 1.0 || r2 > 1.0) && shift() > 0.5) {
      if (r1 > 1.0) r1 *= sp(0.99);
      if (r2 > 1.0) r2 *= sp(0.99);
    }
    // Only the flange thicknesses change; height, widths and web keep their values, and the side
    // ratios r[2] and r[3] are not used for an I-profile.
    w[5] *= r1;
    w[3] *= r2;
  } else if (type == 3) {
    // The box row has a single web thickness, so both sides share their mean ratio: 0.6 and 0.8
    // scale it by 0.7.
    w[1] *= (r[2] + r[3]) / 2.0;
    w[2] *= r[0];
    w[3] *= r[1];
  }
}

// Unlike EDGGEO, this looks for no copy to share, because the ratios come from the temperatures of
// the single element. Each call that succeeds uses up one geometry row.
void MOD_0324(int iel, int& nge, std::int32_t* mscra, std::int32_t* melgeo, std::int32_t* mgetyp,
              std::int32_t* mexgeo, std::int32_t* msutyp, double* tcrgeo, double* tsugeo,
              double* tgepa, int mxgepr, double* tzyb, int mxzyb, const double* r, int mxnge,
              int lpu, int& ierr) {
  const int source = melgeo[iel - 1];
  const GeometryRows rows{mgetyp, mexgeo, msutyp, tcrgeo, tsugeo, tgepa, mxgepr, tzyb, mxzyb, mxnge};
  const int copy = append_copy(rows, source, nge);
  if (copy == 0) {
    store_error(lpu, "MOD_0324");
    ierr = -1;
    return;
  }
  double* w = tcrgeo + row_edge_and_heated_sections(copy, mxgepr);
  SECGEO(w, mgetyp[copy - 1], r);
  int st = 0;
  // Must follow SECGEO, since it derives the property record from the scaled dimensions in w.
  GEO2CR(w, tgepa + row_edge_and_heated_sections(copy, mxgepr), mgetyp[copy - 1], lpu, st);
  mscra[iel - 1] = source;
  melgeo[iel - 1] = copy;
  // Tested after the element has been repointed, so a failure in GEO2CR leaves the element on the
  // new copy and is passed on through ierr.
  if (st != 0) {
    store_error(lpu, "MOD_0324");
    ierr = -1;
  }
}

void YLDGEO(int nel, int& nge, const std::int32_t* meltyp, const std::int32_t*, double* tzyb,
            int mxzyb, const std::int32_t*, const std::int32_t*, std::int32_t* mscra,
            std::int32_t* melgeo, std::int32_t* mgetyp, std::int32_t* mexgeo, double* tcrgeo,
            double* tgepa, int mxgepr, double* tsugeo, std::int32_t* msutyp, const double*,
            const std::int32_t*, const double*, const double* chktmp, int mxdppr,
            const std::int32_t* matdep, const double* tmpdep, int mxthpr,
            const std::int32_t* melmat, int mxtpel, int mxnge, int lpu, int& ierr) {
  std::fill_n(mscra, nel, 0);
  const int nge_model = nge;
  for (int i = 1; i <= nel; ++i) {
    const int g = melgeo[i - 1];
    if (meltyp[i - 1] != 15 || g < 1 || g > nge_model) continue;
    const int type = mgetyp[g - 1];
    if (type != 2 && type != 3) continue;
    const double* w = tcrgeo + row_edge_and_heated_sections(g, mxgepr);
    const double h = w[0];
    // The width gradient acts over the wider flange of an I-profile, and over value 5 of the row
    // for a box.
    const double b = type == 2 ? std::max(w[2], w[4]) : w[4];
    // Material numbers are 1-based; an element without one has no row in matdep and keeps its
    // geometry.
    if (melmat[i - 1] < 1) continue;
    const std::int32_t* curves = matdep + row_edge_and_heated_sections(melmat[i - 1], mxthpr);
    const double* t = chktmp + row_edge_and_heated_sections(i, mxtpel);
    double r[4];
    int st = 0;
    if (mxtpel == 3) YLDRT3(t, h, b, curves, tmpdep, mxdppr, r, lpu, st);
    else YLDRTN(t, mxtpel, type == 3 ? 1 : 0, curves, tmpdep, mxdppr, r, lpu, st);
    // The status is tested first because r may be unset after a failure. The side ratios do not
    // trigger a copy, though they scale the web of a box once there is one: bottom 0.75 and top
    // 0.9 lead to a copy, while 0.85 and 0.9 with sides at 0.5 do not.
    if (st == 0 && std::min(r[0], r[1]) < sp(0.8))
      MOD_0324(i, nge, mscra, melgeo, mgetyp, mexgeo, msutyp, tcrgeo, tsugeo, tgepa, mxgepr, tzyb,
               mxzyb, r, mxnge, lpu, st);
    if (st != 0) {
      store_error(lpu, "YLDGEO");
      ierr = -1;
      return;
    }
  }
}

// ---- Small routines of the family -------------------------------------------------

int POSSTR(int value, const std::int32_t* table, int len, int nrow) {
  // Returns the first match, so with duplicate values the later rows are not reached. Rows need at
  // least two values, as the second is the one compared.
  for (int r = 1; r <= nrow; ++r)
    if (table[row_edge_and_heated_sections(r, len) + 1] == value) return r;
  return 0;
}

// An angle of 0 returns y, 90 returns practically x, and 45 gives half the sum of x, y and z.
double ROTMOM(double x, double y, double z, double angle) {
  const double theta = angle * 3.14159 / 180.0;
  double s = 0.0, c = 1.0;
  if (std::isfinite(theta)) {
    s = std::sin(theta);
    c = std::cos(theta);
  }
  return s * s * x + c * c * y + s * c * z;
}

}  // namespace zanto
