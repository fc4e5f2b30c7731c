// The membrane plate element (type 9): a flat four-node incompatible-mode
// membrane joined to the six freedoms of each node through rigid offsets,
// with the temperature-dependent material and yield cut-off of its plate
// state. Answers the step instructions of the classic element route.
#include "elements/shells/plate_element.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/process_records.h"
#include "base/step_state.h"
#include "data/event_list.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "elements/element_instructions.h"
#include "elements/shells/classic_shells.h"
#include "elements/shells/plate/plate_state.h"
#include "linalg/element_assembly.h"
#include "model/plane_axes.h"
#include "numerics/dense_inversion.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kPlateDofs = 24;
// Event of the first yield: position code 4, event code 8.
constexpr int kPlateYieldPosition = 4, kPlateYieldEvent = 8;
// Diagonal entries below this count as missing stiffness.
constexpr double kPlateTinyDiagonal = 1e-20;
// Temperature values of a load case below this in magnitude load nothing.
constexpr double kPlateTinyTemperature = 1e-10;

// The element's corners, frame and the maps from the 24 nodal freedoms.
struct PlateGeometry {
  int nodes[4] = {};
  double ecc[4][3] = {};
  double t[9] = {};  // rows: element axes in global components (by columns)
  double x[4] = {}, y[4] = {};
  // s12 (12 x 24, by columns): three local translations per corner; the
  // first two rows of each corner are the membrane map s8.
  std::array<double, 12 * 24> s12{};
};

double plate_t(const PlateGeometry& g, int row, int col) { return g.t[row + 3 * col]; }

// The corner map of rows r of the element axes: a corner moves by
// u + theta x e, e the offset from the node.
void plate_maps(PlateGeometry& g) {
  g.s12.fill(0.0);
  for (int n = 0; n < 4; ++n) {
    const double ex = g.ecc[n][0], ey = g.ecc[n][1], ez = g.ecc[n][2];
    const double e[3][3] = {{0.0, ez, -ey}, {-ez, 0.0, ex}, {ey, -ex, 0.0}};
    for (int r = 0; r < 3; ++r) {
      const int row = 3 * n + r;
      for (int j = 0; j < 3; ++j) {
        g.s12[row + 12 * (6 * n + j)] = plate_t(g, r, j);
        double te = 0.0;
        for (int k = 0; k < 3; ++k) te += plate_t(g, r, k) * e[k][j];
        g.s12[row + 12 * (6 * n + 3 + j)] = te;
      }
    }
  }
}

// The membrane map s8 (8 x 24, by columns) from s12.
void plate_s8(const PlateGeometry& g, double* s8) {
  for (int c = 0; c < kPlateDofs; ++c)
    for (int n = 0; n < 4; ++n)
      for (int r = 0; r < 2; ++r) s8[(2 * n + r) + 8 * c] = g.s12[(3 * n + r) + 12 * c];
}

// Corners from the node coordinates and offsets; the frame with x along
// corner 3 to 4 and z along (X4 - X3) x (X2 - X3); the corners in the plane.
bool plate_frame(ModelArrays& m, int iel, PlateGeometry& g, int lpu, int& ierr) {
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* mnpc = m.I("MNPC");
  const double* tcoord = m.R("TCOORD");
  if (!m.ok()) {
    ierr = -1;
    return false;
  }
  const std::int32_t* melecc = optional_int_array(m.iwa(), "MELECC");
  const double* ecc = optional_real_array(m.iwa(), m.rwa(), "ECC");
  const int first = mpmnpc[iel - 1];
  double corner[4][3];
  for (int n = 0; n < 4; ++n) {
    g.nodes[n] = mnpc[first - 1 + n];
    const int e = melecc != nullptr ? melecc[first - 1 + n] : 0;
    // The offset is always values 8, 3 and 4 of the 9-value entry.
    if (e > 0 && ecc != nullptr) {
      const double* v = ecc + 9 * Index(e - 1);
      g.ecc[n][0] = v[7];
      g.ecc[n][1] = v[2];
      g.ecc[n][2] = v[3];
    } else {
      g.ecc[n][0] = g.ecc[n][1] = g.ecc[n][2] = 0.0;
    }
    for (int k = 0; k < 3; ++k) corner[n][k] = tcoord[3 * Index(g.nodes[n] - 1) + k] + g.ecc[n][k];
  }
  double a[3], b[3], mm[3], p3[3];
  for (int k = 0; k < 3; ++k) {
    a[k] = corner[3][k] - corner[2][k];
    b[k] = corner[1][k] - corner[2][k];
  }
  mm[0] = a[1] * b[2] - a[2] * b[1];
  mm[1] = a[2] * b[0] - a[0] * b[2];
  mm[2] = a[0] * b[1] - a[1] * b[0];
  for (int k = 0; k < 3; ++k) p3[k] = corner[2][k] + mm[k];
  NODTRA(corner[2], corner[3], p3, g.t, 0, lpu, ierr);
  if (ierr != 0) return false;
  for (int n = 0; n < 4; ++n) {
    double d[3];
    for (int k = 0; k < 3; ++k) d[k] = corner[n][k] - corner[2][k];
    g.x[n] = plate_t(g, 0, 0) * d[0] + plate_t(g, 0, 1) * d[1] + plate_t(g, 0, 2) * d[2];
    g.y[n] = plate_t(g, 1, 0) * d[0] + plate_t(g, 1, 1) * d[1] + plate_t(g, 1, 2) * d[2];
  }
  plate_maps(g);
  return true;
}

// The element's material and temperatures for the plate state.
bool plate_material(ModelArrays& m, int iel, const PlateGeometry& g, PlateData& e, double& s,
                    double* tempi3) {
  const CapacityLimits& z = maxcom();
  const std::int32_t* melmat = m.I("MELMAT");
  const std::int32_t* melgeo = m.I("MELGEO");
  const double* tmapa = m.R("TMAPA");
  const double* tgepa = m.R("TGEPA");
  const double* tempt = m.R("TEMPT");
  if (!m.ok()) return false;
  const double* tcrgeo = optional_real_array(m.iwa(), m.rwa(), "TCRGEO");
  const double* tempi = optional_real_array(m.iwa(), m.rwa(), "TEMPI");
  e.iel = iel;
  std::copy(g.x, g.x + 4, e.x);
  std::copy(g.y, g.y + 4, e.y);
  e.imat = melmat[iel - 1];
  const double* mat = tmapa + Index(z.MXMAPR) * (e.imat - 1);
  e.emod = mat[0];
  e.nu = mat[1];
  e.fy = mat[2];
  e.alpha = mat[4];
  const int geo = melgeo[iel - 1];
  e.thick = tgepa[Index(z.MXGEPR) * (geo - 1)];
  s = tcrgeo != nullptr ? tcrgeo[Index(z.MXGEPR) * (geo - 1)] : 0.0;
  e.temp = tempt[Index(sizcom().MXTPEL) * (iel - 1)];
  for (int k = 0; k < 3; ++k)
    tempi3[k] = tempi != nullptr && sizcom().MXTPEL > k ? tempi[Index(sizcom().MXTPEL) * (iel - 1) + k] : 0.0;
  e.dtemp = tempi3[0];
  e.mxthpr = z.MXTHPR;
  e.mxdppr = z.MXDPPR;
  e.matdep = optional_int_array(m.iwa(), "MATDEP");
  e.tmpdep = optional_real_array(m.iwa(), m.rwa(), "TMPDEP");
  return true;
}

// The start of element iel's slice of an element-vector array and whether
// the slice holds at least len values.
double* plate_slice(ModelArrays& m, std::string_view array, std::string_view pointers, int iel,
                    int len) {
  const std::int32_t* mp = m.I(pointers);
  double* a = m.R(array);
  if (!m.ok() || mp[iel] - mp[iel - 1] < len) return nullptr;
  return a + (mp[iel - 1] - 1);
}

// a = s8^T k8 s8 (24 x 24).
void plate_global_stiffness(const double* k8, const double* s8, double* a) {
  double ks[8 * kPlateDofs];
  for (int c = 0; c < kPlateDofs; ++c)
    for (int r = 0; r < 8; ++r) {
      double v = 0.0;
      for (int k = 0; k < 8; ++k) v += k8[r + 8 * k] * s8[k + 8 * c];
      ks[r + 8 * c] = v;
    }
  for (int c = 0; c < kPlateDofs; ++c)
    for (int r = 0; r < kPlateDofs; ++r) {
      double v = 0.0;
      for (int k = 0; k < 8; ++k) v += s8[k + 8 * r] * ks[k + 8 * c];
      a[r + kPlateDofs * c] = v;
    }
}

// Springs on the freedoms the membrane leaves without stiffness: a
// coupled spring on each corner's missing out-of-plane translation, and a
// rotational spring sized by s on every other empty diagonal.
void plate_stabilise(double* a, double s) {
  auto at = [a](int r, int c) -> double& { return a[r + kPlateDofs * c]; };
  double cmin = 1e35;
  for (int i = 0; i < kPlateDofs; ++i)
    if (at(i, i) > kPlateTinyDiagonal) cmin = std::min(cmin, at(i, i));
  const double e = 1e-6 * cmin;
  for (int n = 0; n < 4; ++n) {
    const int r = 6 * n + 2;
    if (!(at(r, r) < kPlateTinyDiagonal)) continue;
    at(r, r) = e;
    for (int k = 0; k < 4; ++k)
      if (k != n) at(r, 6 * k + 2) = -e / 3.0;
  }
  const double spring = cmin * std::min(s * s / 12.0, 1e-4);
  for (int i = 0; i < kPlateDofs; ++i)
    if (at(i, i) < kPlateTinyDiagonal) at(i, i) += spring;
}

// Spreads the first 12 values (three per corner) to 24 (six per corner,
// rotations zero), in place.
void plate_spread(double* v) {
  for (int n = 3; n >= 0; --n) {
    const double u = v[3 * n], w = v[3 * n + 1], z = v[3 * n + 2];
    v[6 * n] = u;
    v[6 * n + 1] = w;
    v[6 * n + 2] = z;
    v[6 * n + 3] = v[6 * n + 4] = v[6 * n + 5] = 0.0;
  }
}

// f (24) = s12^T v (12).
void plate_to_nodes(const PlateGeometry& g, const double* v, double* f) {
  for (int c = 0; c < kPlateDofs; ++c) {
    double sum = 0.0;
    for (int r = 0; r < 12; ++r) sum += g.s12[r + 12 * c] * v[r];
    f[c] = sum;
  }
}

void plate_failure_lines(std::string_view routine, std::string_view instr, int iel, int lpu) {
  unit_write_line(lpu, std::string("*** ERROR IN ") + std::string(routine) + " ***");
  unit_write_line(lpu, Edit("    Element number   :").i(iel, 8).str());
  unit_write_line(lpu, std::string("    Instruction      : ") + std::string(instr));
}

// "**Calculate stiffness**" (full) or "**Recall stiffness**".
void plate_stiffness(ModelArrays& m, int iel, bool full, int iter, int& ndof, double* a, int lpu,
                     int& ierr) {
  ndof = kPlateDofs;
  std::fill(a, a + kPlateDofs * kPlateDofs, 0.0);
  double s = 0.0;
  PlateGeometry g;
  PlateData e;
  double tempi3[3] = {};
  int pst = 0;  // a failed pressure transfer stops nothing but is passed on
  double* eskel = plate_slice(m, "ESKEL", "MPESEL", iel, 64);
  double* dql = plate_slice(m, "DQL", "MPEVEC", iel, kPlateDofs);
  if (eskel == nullptr || dql == nullptr) ierr = -1;
  if (ierr == 0 && plate_frame(m, iel, g, lpu, ierr) && !plate_material(m, iel, g, e, s, tempi3))
    ierr = -1;
  if (ierr == 0) {
    double k8[64], gm[32], s8[8 * kPlateDofs];
    plate_s8(g, s8);
    if (full) {
      const double* ul = m.R("UL");
      const double* tfle = plate_slice(m, "TFLE", "MPEVEC", iel, kPlateDofs);
      if (ul == nullptr || tfle == nullptr) ierr = -1;
      if (ierr == 0) plate_elastic_stiffness(e, k8, gm, lpu, ierr);
      int yielded = 0;
      if (ierr == 0) plate_yield_check(e, ul + 12 * Index(iel - 1), k8, gm, yielded, lpu, ierr);
      if (ierr == 0) {
        // The load vector of the step is built afresh: pressures go to
        // the nodal loads, the temperature load to the element vector.
        std::fill(dql, dql + kPlateDofs, 0.0);
        PLTRNS(m.iwa(), m.rwa(), iel, g.t, g.x, g.y, lpu, pst);
        if (std::fabs(tempi3[0]) > kPlateTinyTemperature ||
            std::fabs(tempi3[1]) > kPlateTinyTemperature ||
            std::fabs(tempi3[2]) > kPlateTinyTemperature)
          plate_temperature_load(e, iter, yielded, gm, tfle, dql, lpu, ierr);
      }
      if (ierr == 0) {
        std::copy(k8, k8 + 64, eskel);
        plate_global_stiffness(k8, s8, a);
        plate_spread(dql);
      }
    } else {
      // The element vector stays as the last full stiffness built it.
      PLTRNS(m.iwa(), m.rwa(), iel, g.t, g.x, g.y, lpu, pst);
      plate_global_stiffness(eskel, s8, a);
    }
  }
  plate_stabilise(a, s);
  if (ierr == 0) ierr = pst;
}

// "**Update status**": the utilisations and the first-yield event.
void plate_update_status(ModelArrays& m, int iel, int lpu, int& ierr) {
  PlateGeometry g;
  PlateData e;
  double s = 0.0, tempi3[3] = {};
  if (!plate_frame(m, iel, g, lpu, ierr)) return;
  const double* ul = m.R("UL");
  double* elhist = m.R("ELHIST");
  const std::int32_t* mpelhi = m.I("MPELHI");
  double* relpa = m.R("RELPA");
  const std::int32_t* melex = m.I("MELEX");
  if (!m.ok() || !plate_material(m, iel, g, e, s, tempi3) || mpelhi[iel] - mpelhi[iel - 1] < 5 ||
      maxcom().MXELRE < 12) {
    // No room for the element's state: a model fault, not a material one.
    plate_failure_lines("PLATE ", "**Update status**", iel, lpu);
    ierr = -1;
    return;
  }
  int first = 0;
  plate_status_update(e, ul + 12 * Index(iel - 1), elhist + (mpelhi[iel - 1] - 1),
                      relpa + Index(maxcom().MXELRE) * (iel - 1), first, lpu, ierr);
  if (ierr != 0 || first != 1) return;
  std::int32_t* mevent = m.I("MEVENT");
  if (mevent == nullptr) {
    ierr = -1;
    return;
  }
  // A full event list reports itself; the status update stands.
  int est = 0;
  UPEVEN(step_iteration_state().NEV, mevent, melex[iel - 1], kPlateYieldEvent,
         kPlateYieldPosition, lpu, est);
}

// "**Add loadvector**": the element load vector into the system vector DR.
void plate_add_load(ModelArrays& m, int iel, int lpu, int& ierr) {
  PlateGeometry g;
  if (!plate_frame(m, iel, g, lpu, ierr)) return;
  const double* dql = plate_slice(m, "DQL", "MPEVEC", iel, kPlateDofs);
  double* dr = m.R("DR");
  const double* ttcc = optional_real_array(m.iwa(), m.rwa(), "TTCC");
  const std::int32_t* mpar = m.I("MPAR");
  const std::int32_t* madof = m.I("MADOF");
  const std::int32_t* meqn = m.I("MEQN");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* mnpc = m.I("MNPC");
  const std::int32_t* mpmceq = optional_int_array(m.iwa(), "MPMCEQ");
  const std::int32_t* mmceq = optional_int_array(m.iwa(), "MMCEQ");
  if (!m.ok() || dql == nullptr) {
    ierr = -1;
    return;
  }
  // The element vector is kept six values per corner: its translations.
  double v[12], f[kPlateDofs];
  for (int n = 0; n < 4; ++n)
    for (int k = 0; k < 3; ++k) v[3 * n + k] = dql[6 * n + k];
  plate_to_nodes(g, v, f);
  std::int32_t list[kPlateDofs];
  std::int32_t st = 0;
  ADDEV(f, ttcc, mpar, madof, meqn, mpmnpc, mnpc, mpmceq, mmceq, iel, kPlateDofs, lpu, dr, list,
        st);
  ierr = st;
}

}  // namespace

void PLTRNS(std::int32_t* iwa, double* rwa, int iel, const double* t, const double* x,
            const double* y, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* mnpc = m.I("MNPC");
  double* dloadi = m.R("DLOADI");
  double* cloadi = m.R("CLOADI");
  if (!m.ok()) {
    plate_failure_lines("PLTRNS", "**Pressure transfer**", iel, lpu);
    ierr -= 1;
    return;
  }
  double* p = dloadi + 6 * Index(iel - 1);
  const double mean = (p[0] + p[1] + p[2] + p[3]) / 4.0;
  // The two triangles on the diagonal from corner 3 (the origin) to 1.
  const double area =
      0.5 * (std::fabs(x[0] * y[1] - y[0] * x[1]) + std::fabs(x[3] * y[0] - x[0] * y[3]));
  const double fz = mean * area / 4.0;
  const int first = mpmnpc[iel - 1];
  if (fz != 0.0) {
    for (int n = 0; n < 4; ++n) {
      double* c = cloadi + 6 * Index(mnpc[first - 1 + n] - 1);
      // Element z in global components is the third row of t.
      for (int k = 0; k < 3; ++k) c[k] += t[2 + 3 * k] * fz;
    }
  }
  std::fill(p, p + 6, 0.0);
}

void PLAT05(std::int32_t* iwa, double* rwa, int iel, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  PlateGeometry g;
  if (!plate_frame(m, iel, g, lpu, ierr)) return;
  const double* du = m.R("DU");
  double* dul = m.R("DUL");
  double* dreac = m.R("DREAC");
  const double* eskel = plate_slice(m, "ESKEL", "MPESEL", iel, 64);
  const double* dql = plate_slice(m, "DQL", "MPEVEC", iel, kPlateDofs);
  double* tdfle = plate_slice(m, "TDFLE", "MPEVEC", iel, kPlateDofs);
  if (!m.ok() || eskel == nullptr || dql == nullptr || tdfle == nullptr) {
    unit_write_line(lpu, "*** ERROR IN PLAT05 ***");
    ierr -= 1;
    return;
  }
  double dd[kPlateDofs];
  for (int n = 0; n < 4; ++n)
    for (int k = 0; k < 6; ++k) dd[6 * n + k] = du[6 * Index(g.nodes[n] - 1) + k];
  double s8[8 * kPlateDofs];
  plate_s8(g, s8);
  double* d8 = dul + 12 * Index(iel - 1);
  for (int r = 0; r < 8; ++r) {
    double v = 0.0;
    for (int c = 0; c < kPlateDofs; ++c) v += s8[r + 8 * c] * dd[c];
    d8[r] = v;
  }
  double f12[12];
  for (int n = 0; n < 4; ++n) {
    for (int k = 0; k < 2; ++k) {
      const int r = 2 * n + k;
      double v = 0.0;
      for (int c = 0; c < 8; ++c) v += eskel[r + 8 * c] * d8[c];
      f12[3 * n + k] = v - dql[6 * n + k];
    }
    f12[3 * n + 2] = 0.0;
  }
  double fg[kPlateDofs];
  plate_to_nodes(g, f12, fg);
  for (int n = 0; n < 4; ++n)
    for (int k = 0; k < 6; ++k) dreac[6 * Index(g.nodes[n] - 1) + k] += fg[6 * n + k];
  std::copy(f12, f12 + 12, tdfle);
  plate_spread(tdfle);
}

void PLATE(std::int32_t* iwa, double* rwa, std::string_view instr, int iel, int& w1, int& w2,
           double& w3, double* work, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  auto failed = [&]() {
    if (ierr == 0) return;
    plate_failure_lines("PLATE ", instr, iel, lpu);
    ierr -= 1;
  };
  if (instruction_is(instr, kInstrCalculateStiffness)) {
    plate_stiffness(m, iel, true, w2, w1, work, lpu, ierr);
    failed();
  } else if (instruction_is(instr, kInstrRecallStiffness)) {
    plate_stiffness(m, iel, false, 0, w1, work, lpu, ierr);
    failed();
  } else if (instruction_is(instr, "**Elastic unloading ?**")) {
    if (ierr == 0) w2 = 0;
    failed();
  } else if (instruction_is(instr, "**Any scaling here ?**")) {
    w3 = 1.0;
    failed();
  } else if (instruction_is(instr, "**Calculate full increment**")) {
    PLAT05(iwa, rwa, iel, lpu, ierr);
    failed();
  } else if (instruction_is(instr, "**Update status**")) {
    plate_update_status(m, iel, lpu, ierr);
  } else if (instruction_is(instr, "**Add loadvector**")) {
    plate_add_load(m, iel, lpu, ierr);
  } else if (instruction_is(instr, "**Return Transformed Data**")) {
    PlateGeometry g;
    if (plate_frame(m, iel, g, lpu, ierr)) {
      double v[12];
      std::copy(work, work + 12, v);
      plate_to_nodes(g, v, work);
    }
    failed();
  } else if (instruction_is(instr, "**Scale increments and update total**") ||
             instruction_is(instr, "**Transfer gravity load to nodes**")) {
    failed();
  } else {
    unit_write_line(lpu, "** UNKNOWN INSTRUCTION: **");
    unit_write_line(lpu, instr.substr(0, kInstructionLength));
  }
}

}  // namespace zanto
