// Section core of the corotated fibre beams (see section_core.h).
#include "elements/beam/fibre/section_core.h"

#include <cmath>

#include "base/views.h"
#include "elements/beam/fibre/corotated_frame.h"
#include "elements/beam/fibre/end_transformations.h"
#include "elements/beam/fibre/fibre_laws.h"
#include "elements/beam/fibre/section_traces.h"
#include "model/temperature_reduction.h"
#include "numerics/dense_primitives.h"
#include "numerics/matrix_print.h"

namespace zanto {

namespace {

// Six freedoms at each end: three translations, then three rotations, with the axial ones at
// indices 0 and 6 and the twists at 3 and 9.
constexpr int kDofs = 12;
// Point records of this length or more hold a temperature and a thermal
// strain.
constexpr int kThermalWords = 20;

// The call's inputs, for its traces and its error dump.
struct SectionCoreCall {
  // Holds pointers, not copies, so a dump made after a failure prints the arrays as they are at
  // that moment.
  int lforce, lstiff, mnum, mtyp, nip, nis;
  double al, rit;
  const double *temdat, *arint, *eccin1, *eccin2, *tc0, *tnod1, *tnod2, *xin1, *xin2, *ut1, *ut2;
};

void section_core_inputs(int lpu, const SectionCoreCall& c) {
  section_trace_inputs(lpu);
  section_trace_values(lpu, {trace_int("LFORCE", c.lforce), trace_int("LSTIFF", c.lstiff),
                             trace_int("MNUM", c.mnum), trace_int("MTYP", c.mtyp),
                             trace_int("NIP", c.nip), trace_int("NIS", c.nis),
                             trace_real("AL", c.al), trace_real("RIT", c.rit)});
  section_trace_list(lpu, "TEMDAT", c.temdat, 4);
  PRMAT9(c.arint, 3, c.nip, "ARINT", lpu);
  PRMAT9(c.eccin1, 3, 1, "ECCIN1", lpu);
  PRMAT9(c.eccin2, 3, 1, "ECCIN2", lpu);
  PRMAT9(c.tc0, 3, 3, "TC0", lpu);
  PRMAT9(c.tnod1, 3, 3, "TNOD1", lpu);
  PRMAT9(c.tnod2, 3, 3, "TNOD2", lpu);
  PRMAT9(c.xin1, 3, 1, "XIN1", lpu);
  PRMAT9(c.xin2, 3, 1, "XIN2", lpu);
  PRMAT9(c.ut1, 3, 1, "UT1", lpu);
  PRMAT9(c.ut2, 3, 1, "UT2", lpu);
}

// The slope at x of the parabola through (xa, da), (xb, db), (xc, dc).
double section_core_slope(double xa, double xb, double xc, double da, double db, double dc,
                          double x) {
  // Newton form of the parabola, differentiated; the three abscissae must differ. Through (0, 0),
  // (1, 1), (2, 4) the slope at x = 2 is 1 + (3 - 1) / 2 * (4 - 1) = 4.
  const double s1 = (db - da) / (xb - xa);
  const double s2 = (dc - db) / (xc - xb);
  return s1 + (s2 - s1) / (xc - xa) * (2.0 * x - xa - xb);
}

// Shear estimates of three- and four-station elements (station words 5 and
// 6) from the bending resultants (words 3 and 4): minus the slope of the
// parabola through the station values, taken at the stations' own
// positions; a four-station element uses the first three stations for its
// first two and the last three for the others. A linear moment gets its
// exact shear whatever the rule.
void section_core_shear(int nis, double al, const double* stations, double* rwmat) {
  if (nis != 3 && nis != 4) return;
  for (int word = 3; word <= 4; ++word) {
    for (int s = 0; s < nis; ++s) {
      // First station of the three that carry the parabola: with four stations, s = 0 and 1 use
      // stations 0 to 2, and s = 2 and 3 use 1 to 3.
      const int a = (nis == 4 && s >= 2) ? 1 : 0;
      const double x = stations[2 * s] * al;
      rwmat[6 * s + word + 1] =
          -section_core_slope(stations[2 * a] * al, stations[2 * (a + 1)] * al,
                              stations[2 * (a + 2)] * al, rwmat[6 * a + word - 1],
                              rwmat[6 * (a + 1) + word - 1], rwmat[6 * (a + 2) + word - 1], x);
    }
  }
}

}  // namespace

// Forms the element frame and deformations once, then at each station turns them into fibre
// strains, sums the fibre stresses and tangents to section resultants and adds the weighted
// station to sint and ekt. Both are built in element axes and carried to the nodes at the end. The
// point records in rwmat are updated on the way, so a call changes state as well as returning
// forces.
void BEAM3D(int ipri, int lpu, int lforce, int lstiff, int mnum, int mtyp, int nip, int nis,
            double al, double rit, const std::int32_t* mpmat, const double* stations,
            const double* arint, const double* eccin1, const double* eccin2, const double* tmat,
            const double* temdat, const double* tc0, const double* tnod1, const double* tnod2,
            const double* xin1, const double* xin2, const double* ut1, const double* ut2,
            double* rwmat, int nrwmat, double* ekt, double* sint, double* ekt2, double* sint2,
            int npar, const std::int32_t* curves, const double* curve_table, int transform,
            int temp_flag, const double* rwmat0, int& ierr) {
  const SectionCoreCall call{lforce, lstiff, mnum,   mtyp,   nip,   nis,   al,    rit,
                             temdat, arint,  eccin1, eccin2, tc0,   tnod1, tnod2, xin1,
                             xin2,   ut1,    ut2};
  if (ipri >= 3) section_trace_entering(lpu, "BEAM3D");
  if (ipri >= 4) section_core_inputs(lpu, call);
  ierr = 0;
  const int maddr = mpmat[mnum - 1];
  const double* mat = tmat + (maddr - 1);
  const double e = mat[0], nu = mat[1], alpha = mat[4];
  const double gj = e / (2.0 * (1.0 + nu)) * rit;
  // Temperature on the axis at mid-length, used for all stations: 20 at end 1 with a gradient of
  // 10 over al = 4 gives 40. Only the y and z gradients vary it from fibre to fibre.
  const double t0 = temdat[0] + 0.5 * al * temdat[1];
  const int kind = nint(mat[5]);

  // Cleared before the first step that can fail, because the error dump may print sint and ekt.
  SETRVA(sint, kDofs, 1, 0.0);
  SETRVA(ekt, kDofs, kDofs, 0.0);
  SETRVA(sint2, kDofs, 1, 0.0);
  SETRVA(ekt2, kDofs, kDofs, 0.0);

  int iecc[2] = {0, 0};
  double eccd1[3] = {}, eccd2[3] = {}, d[7] = {}, tc0n[9];
  CPYRVS(tc0, tc0n, 3, 3, 0);
  int st = 0;
  bool failed = false;
  BECO3D(ipri, lpu, al, eccin1, eccin2, tc0, tnod1, tnod2, xin1, xin2, ut1, ut2, iecc, eccd1,
         eccd2, d, tc0n, st);
  if (st != 0) failed = true;

  const double l = al, l2 = al * al;
  for (int s = 0; s < nis && !failed; ++s) {
    const double* k = stations + 2 * nis + 20 * s;
    const auto K = [k](int i) { return k[i - 1]; };
    // Axial strain, two curvatures and twist of the station. The coefficients are the same ones
    // that fill the rows be, ba, bb and bt below, so a change to one set has to be made in the
    // other.
    const double e0 = K(2) * d[3] / l;
    const double ka = (K(10) * d[2] + K(12) * d[6]) / l;
    const double kb = (K(18) * d[1] + K(20) * d[5]) / l;
    const double twist = (K(3) * d[0] + K(4) * d[4]) / l;
    double n = 0, ma = 0, mb = 0, ea = 0, esa = 0, esb = 0, eiaa = 0, eibb = 0, eiab = 0;
    for (int p = 0; p < nip; ++p) {
      // Offset of the point record, valid in rwmat and rwmat0 alike. With nis = 3, nip = 8 and
      // nrwmat = 20, station s = 1 and point p = 2 start at 18 + 10 * 20 = 218.
      const std::ptrdiff_t at = 6 * nis + (static_cast<std::ptrdiff_t>(s) * nip + p) * nrwmat;
      double* rec = rwmat + at;
      const double* rec0 = rwmat0 + at;
      const double y = arint[3 * p], z = arint[3 * p + 1], area = arint[3 * p + 2];
      const double t = t0 + y * temdat[2] + z * temdat[3];
      double thermal = 0.0;
      if (nrwmat >= kThermalWords) {
        if (temp_flag == 0) {
          // The thermal strain grows by increments, with the expansion factor taken midway between
          // the old and new temperature. From 20 to 60 degrees the factor is read at 40; with
          // factor 1 and alpha 1.2e-5 the strain grows by 4.8e-4. Storing t makes a repeated call
          // at the same temperature add nothing.
          const double dt = t - rec[4];
          const double f = TMPRED_2("EXP", t - dt / 2.0, curves, curve_table, npar, lpu, st);
          if (st != 0) {
            failed = true;
            break;
          }
          thermal = rec[8] + f * alpha * dt;
          rec[4] = t;
          rec[8] = thermal;
        } else {
          thermal = rec[8];
        }
      }
      // The laws see the mechanical strain only. With e0 = 1e-3, y = 0.1, ka = 2e-3, kb = 0 and
      // thermal strain 3e-4, eps is 5e-4.
      const double eps = e0 - y * ka - z * kb - thermal;
      double sf = 0.0, ct = 0.0;
      if (mtyp == 1) {
        switch (kind) {
          case -1:
            Mat_Point_01(rec, nrwmat, mat, t, eps, ct, sf, npar, curves, curve_table, s + 1, p + 1,
                         temp_flag, rec0, lpu, st);
            break;
          case -3:
            Mat_Point_03(rec, nrwmat, mat, t, npar, curves, curve_table, eps, ct, sf, lpu, st);
            break;
          case -4:
            Mat_Point_04(rec, nrwmat, mat, t, npar, curves, curve_table, eps, ct, sf, lpu, st);
            break;
          case -5:
            Mat_Point_05(rec, nrwmat, mat, t, npar, curves, curve_table, eps, ct, sf, lpu, st);
            break;
          default:
            st = -1;
        }
      } else {
        // CONS1D finds the material record itself from maddr, so it gets the whole of tmat rather
        // than mat.
        CONS1D(ipri, lpu, maddr, mtyp, eps, tmat, rec, nrwmat, ct, sf, st);
      }
      if (st != 0) {
        failed = true;
        break;
      }
      // The minus signs of ma, mb, esa and esb mirror those of y and z in eps, which keeps each
      // moment paired with its own curvature. The second-order sums carry two such signs and stay
      // positive in form.
      const double sa = sf * area, ta = ct * area;
      n += sa;
      ma -= y * sa;
      mb -= z * sa;
      ea += ta;
      esa -= y * ta;
      esb -= z * ta;
      eiaa += y * y * ta;
      eibb += z * z * ta;
      eiab += y * z * ta;
    }
    if (failed) break;
    double* station = rwmat + 6 * s;
    station[0] = n;
    station[1] = gj * twist;
    station[2] = ma;
    station[3] = mb;
    // The strain-displacement rows of the station.
    double be[kDofs] = {}, bt[kDofs] = {}, ba[kDofs] = {}, bb[kDofs] = {}, gv[kDofs] = {},
           gw[kDofs] = {};
    be[0] = K(1) / l;
    be[6] = K(2) / l;
    bt[3] = K(3) / l;
    bt[9] = K(4) / l;
    ba[1] = K(9) / l2;
    ba[5] = K(10) / l;
    ba[7] = K(11) / l2;
    ba[11] = K(12) / l;
    bb[2] = K(17) / l2;
    bb[4] = K(18) / l;
    bb[8] = K(19) / l2;
    bb[10] = K(20) / l;
    // Rows gv and gw enter only the stiffness, multiplied by the axial force n: they form its
    // geometric part, which stiffens the element in tension and softens it in compression.
    gv[1] = K(5) / l;
    gv[5] = K(6);
    gv[7] = K(7) / l;
    gv[11] = K(8);
    gw[2] = K(13) / l;
    gw[4] = K(14);
    gw[8] = K(15) / l;
    gw[10] = K(16);
    // The factor al / 2 suits weights that add up to 2, which then integrate over the full length.
    const double w = stations[2 * s + 1] * al / 2.0;
    const double torque = gj * twist;
    for (int i = 0; i < kDofs; ++i)
      sint[i] += w * (n * be[i] + ma * ba[i] + mb * bb[i] + torque * bt[i]);
    if (lstiff != 0) {
      for (int j = 0; j < kDofs; ++j) {
        // Only the upper triangle is summed here; the lower one is filled after the loop, before
        // any transformation.
        for (int i = 0; i <= j; ++i) {
          ekt[i + kDofs * j] +=
              w * (ea * be[i] * be[j] + esa * (be[i] * ba[j] + ba[i] * be[j]) +
                   esb * (be[i] * bb[j] + bb[i] * be[j]) + eiaa * ba[i] * ba[j] +
                   eibb * bb[i] * bb[j] + eiab * (ba[i] * bb[j] + bb[i] * ba[j]) +
                   gj * bt[i] * bt[j] + n * (gv[i] * gv[j] + gw[i] * gw[j]));
        }
      }
    }
  }

  // Reached from a failed frame as well as from a failed fibre. Fibres evaluated before the
  // failure keep their updated records, and sint and ekt hold the sums of the completed stations
  // in element axes, so the caller has to discard them on ierr -1.
  if (failed) {
    ierr = -1;
    section_trace_error(lpu, "BEAM3D", ierr);
    section_core_inputs(lpu, call);
    section_trace_outputs(lpu);
    section_trace_values(lpu, {trace_int("NRWMAT", nrwmat), trace_int("IERR", ierr)});
    PRMAT9(rwmat, 1, nrwmat, "RWMAT", lpu);
    if (lstiff == 1) PRMAT9(ekt, kDofs, kDofs, "EKT", lpu);
    if (lforce == 1) PRMAT9(sint, kDofs, 1, "SINT", lpu);
    section_trace_dashes(lpu);
    return;
  }

  // Has to wait for the last station, since each parabola needs the moments of three.
  section_core_shear(nis, al, stations, rwmat);

  // The order of copy and transformation decides what sint holds: transformed first, both vectors
  // are in nodal axes; copied first, sint stays in element axes. The stiffness below follows the
  // same pattern.
  if (transform == 1) {
    TBEF3D(iecc, ipri, lpu, eccd1, eccd2, tc0n, sint, st);
    CPYRVS(sint, sint2, kDofs, 1, 0);
  } else {
    CPYRVS(sint, sint2, kDofs, 1, 0);
    TBEF3D(iecc, ipri, lpu, eccd1, eccd2, tc0n, sint2, st);
  }
  if (lstiff != 0) {
    for (int i = 0; i < kDofs - 1; ++i)
      for (int j = i + 1; j < kDofs; ++j) ekt[j + kDofs * i] = ekt[i + kDofs * j];
    if (transform == 1) {
      TBES3D(iecc, ipri, lpu, eccd1, eccd2, tc0n, ekt, st);
      CPYRVS(ekt, ekt2, kDofs, kDofs, 0);
    } else {
      CPYRVS(ekt, ekt2, kDofs, kDofs, 0);
      TBES3D(iecc, ipri, lpu, eccd1, eccd2, tc0n, ekt2, st);
    }
  }
  if (ipri >= 4) section_trace_leaving(lpu, "BEAM3D", 2);
  if (ipri >= 5) {
    section_trace_outputs(lpu);
    section_trace_values(lpu, {trace_int("NRWMAT", nrwmat), trace_int("IERR", ierr)});
    PRMAT9(rwmat, 1, nrwmat, "RWMAT", lpu);
    if (lstiff != 0) PRMAT9(ekt, kDofs, kDofs, "EKT", lpu);
    PRMAT9(sint, kDofs, 1, "SINT", lpu);
    section_trace_dashes(lpu);
  }
}

}  // namespace zanto
