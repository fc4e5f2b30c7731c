// Soil-data conversion: SOILCHAR records and curve materials.
#include "tools/soil_curve_materials.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/views.h"
#include "formats/qaf/material_writer.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Error lines of the conversion go to the terminal: the soil mode has no
// print file, and the output file is the converted input.
constexpr int kSoilMessages = kUnitTerminalOut;

// Points of the work curve a thinned curve is written into.
constexpr int kThinPoints = 100;

long nearest(double x) { return std::lround(x); }

// The point index runs fastest, then the diameter slot, then the layer, so npt and mxp must be the
// dimensions the arrays were laid out with, not the number of slots in use. With npt = 23 and mxp
// = 15, point 2 of slot 3 in layer 2 is at 1 + 23 * (2 + 15) = 392.
std::size_t curve_at(int i, int k, int l, int npt, int mxp) {
  return static_cast<std::size_t>(i - 1) +
         static_cast<std::size_t>(npt) * (static_cast<std::size_t>(k - 1) +
                                          static_cast<std::size_t>(mxp) * static_cast<std::size_t>(l - 1));
}

void soil_error(std::initializer_list<std::string> lines, bool spaced) {
  for (const std::string& line : lines) {
    if (spaced) unit_write_line(kSoilMessages, "");
    unit_write_line(kSoilMessages, line);
  }
}

}  // namespace

int G2Z_MatId(double d, int l, int kind, int idoff) {
  long m = nearest(d);
  // A diameter that rounds to less than 100 is multiplied by 1000 before rounding, which keeps its
  // decimals in the number: 0.762 gives 762, and layer 3, kind 2 becomes 762032 + idoff. Layer and
  // kind share the last three digits, so layers up to 99 do not run into the diameter part.
  if (m < 100) m = nearest(1000.0 * d);
  return static_cast<int>(1000 * m + 10 * l + kind + idoff);
}

void G2Z_Curves(int k, int nlay, double d, int npt, int mxp, const double* p_py, const double* d_py,
                const double* p_tz, const double* d_tz, const double* p_qz, const double* d_qz,
                double* w_py, double* w_tz, double* w_qz) {
  const double pi = sp(3.14159);
  const double scale[3] = {d, pi * d, pi * d * d / 4.0};
  const double* p[3] = {p_py, p_tz, p_qz};
  const double* delta[3] = {d_py, d_tz, d_qz};
  double* w[3] = {w_py, w_tz, w_qz};
  for (int l = 1; l <= nlay; ++l)
    for (int i = 1; i <= npt; ++i) {
      const std::size_t at = curve_at(i, k, l, npt, mxp);
      // The slot k is absent here: the work arrays hold one diameter at a time and are overwritten
      // for the next. Layer l starts at 2 * (l-1) * npt, the same offset G2Z_MATR uses to pick a
      // layer's curve.
      const std::size_t out = 2 * (static_cast<std::size_t>(l - 1) * npt + (i - 1));
      for (int c = 0; c < 3; ++c) {
        w[c][out] = scale[c] * p[c][at];
        w[c][out + 1] = delta[c][at];
      }
    }
}

void G2Z_Thin(const double* w, double* out, int& n) {
  const double tol = sp(0.01);
  int kept = 0;
  for (int i = 0; i < n; ++i) {
    const double f = w[2 * i], dl = w[2 * i + 1];
    // A point is dropped only when force and displacement both match, so a plateau with growing
    // displacement keeps its points. Comparing with the last point kept, not the previous input
    // point, stops small steps from adding up unnoticed: after 100, a force of 100.6 is dropped
    // but 101.2 is kept.
    if (kept > 0 && RELEQU(out[2 * (kept - 1)], f, tol) == 1 &&
        RELEQU(out[2 * (kept - 1) + 1], dl, tol) == 1)
      continue;
    out[2 * kept] = f;
    out[2 * kept + 1] = dl;
    ++kept;
  }
  n = kept;
  // A single point has no neighbour to be limited by, and with n = 0 the index 2 * n - 1 would
  // fall before the array.
  if (n < 2) return;
  // The end displacements may not exceed twice their neighbours'.
  double& first = out[1];
  const double second = out[3];
  // The ratio is signed, so the limit also works on negative branches: -0.5 beside -0.2 has ratio
  // 2.5 and becomes -0.4. Displacements of opposite sign give a negative ratio and stay as they
  // are.
  if (second != 0.0 && first / second > 2.0) first = 2.0 * second;
  double& last = out[2 * n - 1];
  const double before = out[2 * n - 3];
  if (before != 0.0 && last / before > 2.0) last = 2.0 * before;
}

void G2Z_MATR(int& count, std::int32_t* matid, std::int32_t* matkind, double* matdata, int ldim,
              int nlay, int npt, int idoff, const double* w_py, const double* w_tz,
              const double* w_qz, double d, int lun, int& ierr) {
  (void)lun;
  const double* w[3] = {w_py, w_tz, w_qz};
  const double word1[3] = {4.0, 4.0, 2.0};
  std::vector<double> curve(2 * kThinPoints);
  for (int l = 1; l <= nlay; ++l)
    for (int kind = 1; kind <= 3; ++kind) {
      // Testing before the increment keeps count within ldim. Materials added before the table
      // filled up remain counted.
      if (count >= ldim) {
        ierr = -1;
        return;
      }
      ++count;
      // Entries go in by layer and then by kind, and G2Z_WSoil relies on this order when it reads
      // three consecutive numbers per layer.
      matid[count - 1] = G2Z_MatId(d, l, kind, idoff);
      matkind[count - 1] = 2;
      std::fill(curve.begin(), curve.end(), 0.0);
      int n = std::min(npt, kThinPoints);
      G2Z_Thin(w[kind - 1] + 2 * static_cast<std::size_t>(l - 1) * npt, curve.data(), n);
      // The record has room for (58 - 8) / 2 = 25 pairs after its eight leading reals; points
      // beyond that are cut off the end of the curve.
      n = std::min(n, (kSoilMaterialWords - 8) / 2);
      double* rec = matdata + static_cast<std::size_t>(count - 1) * kSoilMaterialWords;
      std::fill(rec, rec + kSoilMaterialWords, 0.0);
      rec[0] = word1[kind - 1];
      // The pair count sits in rec[7] and the pairs follow from rec[8]; G2Z_WMisopl reads the
      // record by this same layout.
      rec[7] = n;
      std::copy(curve.begin(), curve.begin() + 2 * n, rec + 8);
    }
}

void G2Z_WSoil(int id, double d, double zmud, double lfac, double ffac, const double* depth,
               const std::int32_t* matids, int nlay, double dir, int lun) {
  // Three decimals would reduce a factor such as 0.0004 to zero, so one small factor switches all
  // four values of the record to exponent form.
  const bool fixed = ffac >= sp(0.001) && lfac >= sp(0.001);
  unit_write_line(lun, "'");
  unit_write_line(lun, std::string("'") + "            Soil_ID  Type  Z_mud      D_ref  " +
                           "   F_Fac     L_Fac ");
  Edit line(" SOILCHAR ");
  line.i(id, 7).i(1, 7);
  for (double v : {zmud, d, ffac, lfac}) {
    if (fixed)
      line.f(v, 10, 3);
    else
      line.e0(v, 12, 3);
  }
  unit_write_line(lun, line.str());
  unit_write_line(lun, "'");
  unit_write_line(lun, std::string("'") + "                           Z_top      Z_bott " +
                           "   P-Y       T-Z       Q-Z ");
  const double mud = std::fabs(zmud);
  for (int l = 1; l <= nlay; ++l) {
    // depth holds the layer bottoms, so each top is the bottom of the layer above and the first is
    // 0. Levels count from |zmud|, with dir giving their sign: zmud = -20, depths 25 and 32 and
    // dir = -1 give 0 to -5 and -5 to -12.
    const double top = l == 1 ? 0.0 : (depth[l - 2] - mud) * dir;
    const double bottom = (depth[l - 1] - mud) * dir;
    const std::int32_t* m = matids + 3 * static_cast<std::size_t>(l - 1);
    unit_write_line(lun, Edit().x(20).f(top, 12, 2).f(bottom, 12, 2).i(m[0], 10).i(m[1], 10)
                             .i(m[2], 10).str());
  }
}

void G2Z_WMisopl(const std::int32_t* matid, const double* matdata, int count, int ldim,
                 const std::int32_t* matkind, int lun) {
  const int n_written = std::min(count, ldim);
  for (int k = 1; k <= n_written; ++k) {
    if (matkind[k - 1] != 2) continue;
    const double* rec = matdata + static_cast<std::size_t>(k - 1) * kSoilMaterialWords;
    unit_write_line(lun, Edit("MISOPL  ").e0(matid[k - 1], 16, 8).e0(rec[0], 16, 8).e0(0.0, 16, 8)
                             .e0(0.0, 16, 8).str());
    unit_write_line(lun, Edit().x(8).e0(0.0, 16, 8).e0(0.0, 16, 8).e0(0.0, 16, 8).e0(0.0, 16, 8).str());
    const int n = static_cast<int>(rec[7]);
    unit_write_line(lun, Edit().x(8).i(n, 8).str());
    for (int i = 0; i < n; ++i)
      unit_write_line(lun, Edit().x(8).e0(rec[8 + 2 * i], 16, 8).e0(rec[9 + 2 * i], 16, 8).str());
  }
}

void G2Z_WMAT(int count, int ldim, const std::int32_t* matid, const std::int32_t* matkind,
              const double* matdata, int iformat, int lun, int& ierr) {
  // This limit is lower than the table's capacity: 5 diameters of 80 layers make 1200 materials,
  // which fit the table but are refused here, after the SOILCHAR records have been written.
  if (count > kSoilMaterialsWritten) {
    soil_error({"  *** ERROR IN G2Z_WMAT ***",
                Edit("  *** Number of Materials Exceeds Max of ").i(kSoilMaterialsWritten, 4).str()},
               false);
    ierr = -1;
    return;
  }
  if (iformat == 1) {
    G2Z_WMisopl(matid, matdata, count, ldim, matkind, lun);
    return;
  }
  int e = 0;
  if (iformat == 2) {
    std::vector<std::int32_t> ids(static_cast<std::size_t>(std::max(count, 1)));
    std::vector<std::int32_t> order(ids.size());
    UWRMAT(count, kSoilMaterialWords, matid, matkind, matdata, ids.data(), order.data(), lun, e);
    if (e == 0) return;
  }
  // Reached when UWRMAT reports an error and also for an iformat other than 1 or 2.
  soil_error({"  *** ERROR IN G2Z_WMAT ***"}, false);
  ierr = -1;
}

void G2ZANTO(int ndu, int npt, int mxp, int nlay, const double* p_py, const double* d_py,
             const double* p_tz, const double* d_tz, const double* p_qz, const double* d_qz,
             const double* d, const double* depth, double dir, double zmud, double ffac, double lfac,
             int iformat, int idoff, int lun, int& ierr) {
  // These tables persist between calls and are refilled from the start each time, so two calls
  // must not overlap.
  static std::vector<std::int32_t> matid(kSoilMaterials), matkind(kSoilMaterials);
  static std::vector<double> matdata(static_cast<std::size_t>(kSoilMaterials) * kSoilMaterialWords);
  const std::size_t curve_words = 2 * static_cast<std::size_t>(npt) * static_cast<std::size_t>(std::max(nlay, 1));
  std::vector<double> w_py(curve_words), w_tz(curve_words), w_qz(curve_words);
  const auto too_many = [&] {
    soil_error({"  *** ERROR IN G2ZANTO ***",
                Edit("  *** Number of Materials Exceeds Max of ").i(kSoilMaterials, 4).str()},
               true);
    ierr = -1;
  };
  int count = 0;
  for (int k = 1; k <= ndu; ++k) {
    if (count > kSoilMaterials) return too_many();
    const double dk = d[k - 1];
    const long whole = nearest(dk);
    // This identifier keeps a diameter that rounds to 5 or more as a whole number and multiplies
    // smaller ones by 1000: 0.762 becomes 762.
    const int id = static_cast<int>(whole >= 5 ? whole : nearest(1000.0 * dk));
    G2Z_Curves(k, nlay, dk, npt, mxp, p_py, d_py, p_tz, d_tz, p_qz, d_qz, w_py.data(), w_tz.data(),
               w_qz.data());
    // Marks where this diameter's materials begin, so that its record lists only its own; with 10
    // layers the second diameter starts at 30. G2Z_MATR has to run before G2Z_WSoil, which prints
    // the numbers it assigns.
    const int first = count;
    int me = 0;
    G2Z_MATR(count, matid.data(), matkind.data(), matdata.data(), kSoilMaterials, nlay, npt, idoff,
             w_py.data(), w_tz.data(), w_qz.data(), dk, lun, me);
    if (me != 0) return too_many();
    G2Z_WSoil(id, dk, zmud, lfac, ffac, depth, matid.data() + first, nlay, dir, lun);
  }
  int we = 0;
  G2Z_WMAT(count, kSoilMaterials, matid.data(), matkind.data(), matdata.data(), iformat, lun, we);
  // ierr is set only on failure and never cleared here, so the caller must initialise it.
  if (we != 0) {
    soil_error({"  *** ERROR IN G2ZANTO ***"}, false);
    ierr = -1;
  }
}

}  // namespace zanto
