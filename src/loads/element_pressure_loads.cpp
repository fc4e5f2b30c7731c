// Follower pressure on shell faces and tube end caps.
#include "loads/element_pressure_loads.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "model/element_areas.h"
#include "model/member_axes.h"

namespace zanto {

namespace {

// pi/4 to six digits: the end-cap area is D^2 times this.
constexpr double kEndCapFactor = 0.7853975;
constexpr double kNoPressure = 1.0e-10;

// Words of the pressure-force record of an element (1-based as laid out).
enum : int {
  kApplied = 3,     // 3-5 force applied at the last "N"
  kRatioSum = 6,    // 6-8 sum over updates of r * applied
  kLastTotal = 9,   // total pressure at the last update
  kTotalForce = 10, // 10-12 force of the total pressure on the updated geometry
  kCorrection = 13, // 13-15 geometry correction applied since the last "N"
  kCorrSum = 16,    // 16-18 sum over updates of r * (applied + correction)
};

double* element_pressure_loads_record(double* prelfo, int iel, int mxprelfo) {
  return prelfo + static_cast<std::ptrdiff_t>(iel - 1) * mxprelfo - 1;  // w[k]: word k
}

void element_pressure_loads_fail(std::string_view routine, int lpu, int& ierr) {
  MSGSTO(lpu, -1, "*** ERROR IN " + std::string(routine) + " ***", "Store");
  ierr = -1;
}

// Adds s * f to the translations of node (1-based) in block 0.
void element_pressure_loads_add(double* cloadi, int node, double s, const double* f) {
  double* c = cloadi + static_cast<std::ptrdiff_t>(node - 1) * 6;
  for (int k = 0; k < 3; ++k) c[k] += s * f[k];
}

// "N": records the applied force and clears the correction. "C": the
// correction still owed, delta := (total force - corrected sum) -
// correction so far; the caller distributes delta.
void element_pressure_loads_new(double* w, const double* f) {
  for (int k = 0; k < 3; ++k) {
    w[kApplied + k] = f[k];
    w[kCorrection + k] = 0.0;
  }
}
void element_pressure_loads_correction(double* w, double* delta) {
  for (int k = 0; k < 3; ++k) {
    const double owed = w[kTotalForce + k] - w[kCorrSum + k];
    delta[k] = owed - w[kCorrection + k];
    w[kCorrection + k] = owed;
  }
}

// "U": r from the change of the total pressure against the step pressure
// (drmin when the step pressure vanishes), then the force of the total
// pressure on the updated geometry.
void element_pressure_loads_update(double* w, double pstep, double ptotal, double drmin,
                                   const double* ftotal) {
  const double r = std::abs(pstep) <= kNoPressure ? drmin : (ptotal - w[kLastTotal]) / pstep;
  for (int k = 0; k < 3; ++k) {
    w[kRatioSum + k] += r * w[kApplied + k];
    w[kCorrSum + k] += r * (w[kApplied + k] + w[kCorrection + k]);
    w[kTotalForce + k] = ftotal[k];
  }
  w[kLastTotal] = ptotal;
}

// The shell face: its n nodes, area and unit normal (the local z axis).
bool element_pressure_loads_face(int iel, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                                 const std::int32_t* melecc, const double* tcoord,
                                 const double* ecc, int& n, double& area, double* normal,
                                 int lpu) {
  n = mpmnpc[iel] - mpmnpc[iel - 1];
  if (n != 3 && n != 4) return false;
  double t[9], xloc[12];
  int st = 0;
  QTRANS(iel, melecc, tcoord, ecc, mpmnpc, mnpc, t, xloc, lpu, st);
  if (st != 0) return false;
  area = n == 3 ? TRIAAR(xloc, xloc + 3, xloc + 6) : QUADAR(xloc, xloc + 3, xloc + 6, xloc + 9);
  for (int k = 0; k < 3; ++k) normal[k] = t[2 + 3 * k];
  return true;
}

// The end-cap force (-p A, 0, 0) of a tube in global axes.
bool element_pressure_loads_cap(int iel, const std::int32_t* mpmnpc, const std::int32_t* melgeo,
                                const double* tcrgeo, int mxgepr, const double* trot, double p,
                                double* f) {
  if (mpmnpc[iel] - mpmnpc[iel - 1] != 2) return false;
  const double d = tcrgeo[static_cast<std::ptrdiff_t>(melgeo[iel - 1] - 1) * mxgepr];
  const double area = d * d * kEndCapFactor;
  const double* t = trot + static_cast<std::ptrdiff_t>(iel - 1) * 9;
  for (int k = 0; k < 3; ++k) f[k] = -p * area * t[3 * k];
  return true;
}

bool element_pressure_loads_fixed(const std::int32_t* nboun, int node) {
  const std::int32_t* b = nboun + static_cast<std::ptrdiff_t>(node - 1) * 6;
  return b[0] == 1 && b[1] == 1 && b[2] == 1;
}

// Adds s * f at node 1 and -s * f at node 2 of a tube, skipping a node held
// in its three translations.
void element_pressure_loads_ends(double* cloadi, const std::int32_t* mnpc,
                                 const std::int32_t* mpmnpc, const std::int32_t* nboun, int iel,
                                 const double* f) {
  const int n1 = mnpc[mpmnpc[iel - 1] - 1], n2 = mnpc[mpmnpc[iel - 1]];
  if (!element_pressure_loads_fixed(nboun, n1)) element_pressure_loads_add(cloadi, n1, 1.0, f);
  if (!element_pressure_loads_fixed(nboun, n2)) element_pressure_loads_add(cloadi, n2, -1.0, f);
}

bool element_pressure_loads_idle(const double* pressi, const double* presst, int iel) {
  return std::abs(pressi[iel - 1]) + std::abs(presst[iel - 1]) < kNoPressure;
}

}  // namespace

void LOA_0125(int iel, int flag, double* cloadi, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
              const double* ecc, double* prelfo, const double* pressi, const double* presst,
              std::string_view mode, int mxprelfo, int lpu, int& ierr) {
  if (flag != 1) return element_pressure_loads_fail("LOA_0125", lpu, ierr);
  if (element_pressure_loads_idle(pressi, presst, iel)) return;
  int n = 0;
  double area = 0.0, normal[3];
  if (!element_pressure_loads_face(iel, mpmnpc, mnpc, melecc, tcoord, ecc, n, area, normal, lpu))
    return element_pressure_loads_fail("LOA_0125", lpu, ierr);
  double* w = element_pressure_loads_record(prelfo, iel, mxprelfo);
  double f[3];
  const char m = mode.empty() ? ' ' : mode.front();
  if (m == 'N') {
    for (int k = 0; k < 3; ++k) f[k] = area * pressi[iel - 1] * normal[k];
    element_pressure_loads_new(w, f);
  } else if (m == 'C') {
    element_pressure_loads_correction(w, f);
  } else {
    return;
  }
  for (int j = 0; j < n; ++j)
    element_pressure_loads_add(cloadi, mnpc[mpmnpc[iel - 1] - 1 + j], 1.0 / n, f);
}

void LOA_0126(int iel, int flag, double*, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const double* tcoord, const double* ecc,
              double* prelfo, const double* pressi, const double* presst, double drmin,
              int mxprelfo, int lpu, int& ierr) {
  if (flag != 1) return element_pressure_loads_fail("LOA_0126", lpu, ierr);
  const double p = presst[iel - 1];
  if (std::abs(p) < kNoPressure) return;
  int n = 0;
  double area = 0.0, normal[3];
  if (!element_pressure_loads_face(iel, mpmnpc, mnpc, melecc, tcoord, ecc, n, area, normal, lpu))
    return element_pressure_loads_fail("LOA_0126", lpu, ierr);
  double f[3];
  for (int k = 0; k < 3; ++k) f[k] = area * p * normal[k];
  element_pressure_loads_update(element_pressure_loads_record(prelfo, iel, mxprelfo),
                                pressi[iel - 1], p, drmin, f);
}

void LOA_0129(int iel, int flag, double* cloadi, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, double* prelfo, const std::int32_t* melgeo,
              const double* tcrgeo, int mxgepr, const double* trot, const std::int32_t* nboun,
              const double* pressi, const double* presst, std::string_view mode, int mxprelfo,
              int lpu, int& ierr) {
  if (flag != 1) return element_pressure_loads_fail("LOA_0129", lpu, ierr);
  if (element_pressure_loads_idle(pressi, presst, iel)) return;
  double f[3];
  if (!element_pressure_loads_cap(iel, mpmnpc, melgeo, tcrgeo, mxgepr, trot, pressi[iel - 1], f))
    return element_pressure_loads_fail("LOA_0129", lpu, ierr);
  double* w = element_pressure_loads_record(prelfo, iel, mxprelfo);
  const char m = mode.empty() ? ' ' : mode.front();
  if (m == 'N') {
    element_pressure_loads_new(w, f);
  } else if (m == 'C') {
    element_pressure_loads_correction(w, f);
  } else {
    return;
  }
  element_pressure_loads_ends(cloadi, mnpc, mpmnpc, nboun, iel, f);
}

void LOA_0130(int iel, int flag, double*, const std::int32_t*, const std::int32_t* mpmnpc,
              double* prelfo, const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
              const double* trot, const std::int32_t*, const double* pressi, const double* presst,
              double drmin, int mxprelfo, int lpu, int& ierr) {
  if (flag != 1) return element_pressure_loads_fail("LOA_0130", lpu, ierr);
  const double p = presst[iel - 1];
  if (std::abs(p) < kNoPressure) return;
  double f[3];
  if (!element_pressure_loads_cap(iel, mpmnpc, melgeo, tcrgeo, mxgepr, trot, p, f))
    return element_pressure_loads_fail("LOA_0130", lpu, ierr);
  element_pressure_loads_update(element_pressure_loads_record(prelfo, iel, mxprelfo),
                                pressi[iel - 1], p, drmin, f);
}

}  // namespace zanto
