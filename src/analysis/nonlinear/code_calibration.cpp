#include "analysis/nonlinear/code_calibration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "analysis/nonlinear/end_of_step_updates.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/event_list.h"
#include "data/named_parameters.h"
#include "numerics/number_utilities.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kCodeCalibrationBeam = 15;
constexpr int kTube = 1;
constexpr int kSteel = 1;
constexpr int kIso19902 = 19902;
constexpr int kPancakeFailure = 19;

// (D/T, value) tables of the calibration factor.
constexpr double kExponent[10] = {0, 1.2, 30, 1.2, 60, 1.22, 120, 1.25, 300, 1.25};
constexpr double kBending[10] = {0, 0.98, 60, 0.85, 80, 0.86, 120, 0.92, 300, 0.92};
constexpr double kAxial[10] = {0, 1.0, 60, 1.0, 120, 0.97, 150, 0.95, 300, 0.95};

}  // namespace

CalibrationServices& calibration_services() {
  static CalibrationServices services;
  return services;
}

void reset_calibration_services() { calibration_services() = CalibrationServices{}; }

double CodCalb_Fac(double sa, double sb, double, double, double d, double t, int, int&) {
  const double s = std::abs(sa) + sb;
  double wa = 0.5, wb = 0.5;
  if (s > sp(1e-10)) {
    wa = std::abs(sa) / s;
    wb = sb / s;
  }
  const double ratio = d / t;
  double eta = XYINTP(ratio, kExponent, 5);
  const double cb = XYINTP(ratio, kBending, 5);
  double ca = XYINTP(ratio, kAxial, 5);
  if (sa < 0.0) {
    eta = 1.05;
    ca = 1.0;
  }
  const double c = cb + (ca - cb) * wa;
  return (std::pow(wb, eta) + std::pow(wa, eta)) * c;
}

void CodCalb01(int iel, int nel, const std::int32_t* meltyp, int mxauxelm,
               std::int32_t* m_auxelm, double* t_auxelm, const std::int32_t* mpevec,
               const double* tfle, const std::int32_t* mmfail, const std::int32_t* melgeo,
               const std::int32_t* melmat, const std::int32_t* mpxtra, const double* rextra,
               int mxelrx, const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr,
               const std::int32_t* matyp, const double* tmapa, int mxmapr,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
               int& nev, std::int32_t* mevent, const std::int32_t* melex, const double* tgepa,
               int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN CodCalb01 ***", "Store");
    ierr = -1;
  };
  const Index e = iel - 1;
  const auto M = v1(m_auxelm + Index(mxauxelm) * e);
  const auto T = v1(t_auxelm + Index(mxauxelm) * e);

  // 1.-2. End and midspan forces; the largest resultant moment and the
  // axial force of end 1.
  double f[3][6] = {};
  const double* fe = tfle + (mpevec[e] - 1);
  for (int c = 0; c < 6; ++c) {
    f[0][c] = fe[c];
    f[1][c] = fe[6 + c];
  }
  if (std::abs(mmfail[e]) >= 4 && mpxtra != nullptr && rextra != nullptr && mpxtra[e] >= 1) {
    const double* x = rextra + Index(mxelrx) * (mpxtra[e] - 1) - 1;  // 1-based words
    for (int c = 0; c < 6; ++c) f[2][c] = x[97 + c];
  }
  double moment = 0.0;
  for (const auto& col : f) moment = std::max(moment, std::sqrt(col[4] * col[4] + col[5] * col[5]));
  const double axial = f[0][0];

  // 3.-4. The stresses of a steel member.
  const int mat = melmat[e];
  if (mat < 1 || matyp[mat - 1] != kSteel) return fail();
  const double* material = tmapa + Index(mxmapr) * (mat - 1);
  const int geo = melgeo[e];
  const int type = mgetyp[geo - 1];
  const double* sec = tcrgeo + Index(mxgepr) * (geo - 1);
  const double* par = tgepa + Index(mxgepr) * (geo - 1);
  double sa = 0.0, sb = 0.0;
  int st = 0;
  const CalibrationServices& services = calibration_services();
  services.CodStress(type, sec, par, axial, moment, sa, sb, lpu, st);
  if (st != 0) return fail();

  // 5. The target factor.
  double target = 1.0;
  if (M(5) > 0 && type == kTube) {
    if (M(5) == kIso19902) {
      target = CodCalb_Fac(sa, sb, material[0], material[2], sec[1], sec[2], lpu, st);
    }
    if (M(6) != 0) {
      // The pancake reduction from the buckling checks at the ends.
      const bool failed_before = M(6) < 0;
      double u1 = 0.0, u2 = 0.0;
      if (M(6) == 1 || M(6) == 3) {
        services.ISO_Buck00(iel, nel, 1, 1, meltyp, mgetyp, mnpc, mpmnpc, melgeo, tcrgeo, tgepa,
                            mxgepr, material[2], material[0], tfle, mpevec, tcoord, u1, lpu, st);
      }
      if (st == 0 && (M(6) == 2 || M(6) == 3)) {
        services.ISO_Buck00(iel, nel, 2, 1, meltyp, mgetyp, mnpc, mpmnpc, melgeo, tcrgeo, tgepa,
                            mxgepr, material[2], material[0], tfle, mpevec, tcoord, u2, lpu, st);
      }
      if (st != 0) return fail();
      const double u = std::max(u1, u2);
      if (u > 1.0) {
        UPEVEN(nev, mevent, melex[e], kPancakeFailure, u1 > u2 ? 1 : 2, lpu, st);
        if (st != 0) return fail();
        M(6) = -M(6);
      }
      double r = u > 0.0 ? std::min(1.0 / u, 1.0) : 1.0;
      if (failed_before) r = 0.99 * T(6);
      r = std::min(r, T(6));
      T(6) = r;
      target *= r;
    }
  }

  // 6. The factor approaches a lower target by a tenth of the gap a step.
  T(5) = std::min(T(5), 0.9 * T(5) + 0.1 * target);
}

void CodCalb00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN CodCalb00 ***", "Store");
    ierr = -1;
  };
  std::int32_t* mstru = iwa + (arpnts().MSTRU - 1);
  int st = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int mxelrx = GTSTRU(mstru, "MXELRX", lpu, st);
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, st);
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, st);
  const int mxauxelm = GTSTRU(mstru, "MxAuxElm", lpu, st);
  int nev = GTSTRU(mstru, "NEV", lpu, st);
  if (st != 0) return fail();
  const WorkArrays a{iwa, rwa};
  const std::int32_t* meltyp = a.ints("MELTYP");
  std::int32_t* m_auxelm = a.ints("M_AUXELM");
  double* t_auxelm = a.reals("T_AUXELM");
  const std::int32_t* mpevec = a.ints("MPEVEC");
  const double* tfle = a.reals("TFLE");
  const std::int32_t* mmfail = a.ints("MMFAIL");
  const std::int32_t* melgeo = a.ints("MELGEO");
  const std::int32_t* melmat = a.ints("MELMAT");
  const std::int32_t* mgetyp = a.ints("MGETYP");
  const double* tcrgeo = a.reals("TCRGEO");
  const std::int32_t* matyp = a.ints("MATYP");
  const double* tmapa = a.reals("TMAPA");
  const std::int32_t* mnpc = a.ints("MNPC");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const double* tcoord = a.reals("TCOORD");
  std::int32_t* mevent = a.ints("MEVENT");
  const std::int32_t* melex = a.ints("MELEX");
  const double* tgepa = a.reals("TGEPA");
  if (!meltyp || !m_auxelm || !t_auxelm || !mpevec || !tfle || !mmfail || !melgeo || !melmat ||
      !mgetyp || !tcrgeo || !matyp || !tmapa || !mnpc || !mpmnpc || !tcoord || !mevent ||
      !melex || !tgepa) {
    return fail();
  }
  for (int i = 1; i <= nel; ++i) {
    if (meltyp[i - 1] != kCodeCalibrationBeam || m_auxelm[Index(mxauxelm) * (i - 1) + 2] == 0) continue;
    CodCalb01(i, nel, meltyp, mxauxelm, m_auxelm, t_auxelm, mpevec, tfle, mmfail, melgeo, melmat,
              a.ints("MPXTRA"), a.reals("REXTRA"), mxelrx, mgetyp, tcrgeo, mxgepr, matyp, tmapa,
              mxmapr, mnpc, mpmnpc, tcoord, nev, mevent, melex, tgepa, lpu, st);
    if (st != 0) break;
  }
  // The events logged before any failure stay counted.
  int pst = 0;
  PTSTRU(mstru, "NEV", nev, lpu, pst);
  if (st != 0 || pst != 0) fail();
}

}  // namespace zanto
