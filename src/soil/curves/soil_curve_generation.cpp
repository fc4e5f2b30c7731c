/*
 * Turns a layered soil description into stored curve materials and a table of their IDs. PILS09
 * walks the layers and, for each with a soil material, appends a P-Y, a T-Z and, where a tip pile
 * is found, a Q-Z curve. The points come from DISK_Soil or from API_Soil00, which picks the curve
 * version; API_Soil, its version 0, adjusts the end points and then applies the group factors.
 * NMA, MEXMAT, MATYP and TMAPA advance together, one column for each curve.
 */
#include "soil/curves/soil_curve_generation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/pointer_lists.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/curves/api93_curves.h"
#include "soil/curves/api_soil1_curves.h"
#include "soil/curves/disc_soil_curves.h"
#include "soil/curves/pile_group_curves.h"
#include "soil/curves/soil_curve_prints.h"
#include "soil/curves/soil_curve_tables.h"
#include "soil/soil_layers.h"

namespace zanto {

namespace {

void generation_error_header(int lpu) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, " *** ERROR   IN ROUTINE PILS09 *");
}

void generation_input_error(int lpu, int soil_id, std::string_view label, std::int64_t value) {
  generation_error_header(lpu);
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit("   Illegal Soil Data specified for SOILCHAR ").i(soil_id, 10));
  unit_write_line(lpu, Edit("   ").a(label).i(value, 10));
}

// A curve ID not yet used as a material ID: 100 times itself minus the
// retry count while it is taken. False when it no longer fits an integer.
bool generation_free_id(std::int64_t& id, const std::int32_t* mexmat, int nma) {
  // Example: -7011, if taken, becomes -701101, and then -70110102. A third step would pass the
  // limit and gives false; it is formed in 64 bits so that the test sees the full value before the
  // cast.
  int retry = 0;
  while (IPOSIN(static_cast<int>(id), mexmat, nma) != 0) {
    ++retry;
    id = 100 * id - retry;
    if (id < INT32_MIN) return false;
  }
  return true;
}

}  // namespace

// IERR has to be 0 on entry, because it also serves as the generator's status: a value left from
// before would end the work after the raw curve.
void API_Soil(int SOILTYP, int LOADTYP, double* PAR, std::string_view LABEL, double DEPTH,
              double DIAM, double GAMAV, double ZW, int& NPTS, double* CURVE, int LPU, int& IERR,
              double THICK, const double* GROUP) {
  const std::string load = soil_api_load_text(LOADTYP);
  if (!soil_types_legal(soil_api_soil_text(SOILTYP, false), SOILTYP, load, LOADTYP, LPU, IERR)) {
    return;
  }
  double raw[2 * kSoilCurveMaxPairs];
  int nraw = 0;
  soil_api93_from_buffer(SOILTYP, load, PAR, LABEL, DEPTH, DIAM, GAMAV, ZW, nraw, raw, LPU, IERR,
                         THICK, nullptr);
  if (IERR != 0) return;
  soil_curve_store(raw, nraw, LABEL, false, CURVE, NPTS);
  if (LABEL.substr(0, 3) != "Q-Z") {
    if (NPTS >= 2) {
      const int last = NPTS - 1;
      // The end displacements are rebuilt from their neighbours: an end at 1.0 next to 0.1 moves
      // to 0.05 + 0.1 = 0.15. Group scaling comes later and stretches the adjusted ends.
      CURVE[1] = sp(0.05) * CURVE[1] + CURVE[3];
      CURVE[2 * last + 1] = sp(0.05) * CURVE[2 * last + 1] + CURVE[2 * last - 1];
    }
  }
  // Group word 1 is the pile distance; zero means the curve stays that of a single pile.
  if (GROUP[0] > 1e-8) {
    API_PilGrp(SOILTYP, LOADTYP, PAR, LABEL, DEPTH, DIAM, GAMAV, ZW, NPTS, CURVE, LPU, IERR, THICK,
               GROUP);
    if (IERR != 0) {
      soil_write_message(LPU, "*** ERROR IN API_Soil ***");
      IERR -= 1;
    }
  }
}

void API_Soil00(int SOILTYP, int LOADTYP, double* PAR, std::string_view LABEL, double DEPTH,
                double DIAM, double GAMAV, double ZW, int& NPTS, double* CURVE, int LPU, int& IERR,
                double THICK, const double* GROUP, const double* XDATA) {
  const int version = nint(XDATA[0]);
  if (version == 0) {
    // A fresh status keeps an earlier IERR from stopping API_Soil and makes a failure count as
    // one.
    int status = 0;
    API_Soil(SOILTYP, LOADTYP, PAR, LABEL, DEPTH, DIAM, GAMAV, ZW, NPTS, CURVE, LPU, status, THICK,
             GROUP);
    if (status != 0) {
      soil_write_message(LPU, "*** ERROR IN API_Soil00 ***");
      IERR -= 1;
    }
  } else if (version == 1) {
    double work[501];
    // GROUP is not passed on, so version 1 curves get no group factors here.
    API_Soil1(SOILTYP, LOADTYP, PAR, LABEL, DEPTH, DIAM, GAMAV, ZW, NPTS, CURVE, LPU, IERR, THICK,
              work, nint(XDATA[1]));
  } else {
    soil_write_type_error(LPU, "*** Illegal Soil Version        =", version);
    IERR -= 1;
  }
}

void PILS09(int& NSC, int I, int& NMA, const std::int32_t* MPILE, int NPILE, const double* TIPTAB,
            std::int32_t* MEXMAT, std::int32_t* MATYP, int MXMAPR, double* TMAPA, int MXSOIL,
            double* SOILDA, const double* PILGRDAT, int MxSoilXD, const double* X_SOILDA, int LPU,
            int& IERR) {
  auto in = m1(SOILDA, MXSOIL);
  auto mat = m1(TMAPA, MXMAPR);
  const int out = NSC;
  double xdata[2] = {X_SOILDA[MxSoilXD * (I - 1)], MxSoilXD > 1 ? X_SOILDA[MxSoilXD * (I - 1) + 1] : 0.0};
  const int soil_id = nint(in(1, I));
  int status = 0;
  auto failure = [&] {
    generation_error_header(LPU);
    IERR -= 1;
  };
  if (nint(in(2, I)) != 2) return failure();
  const int layers = Soil_NPts(&in(1, I), MXSOIL);
  if (5 * layers + 6 > MXSOIL) {
    generation_input_error(LPU, soil_id, "Too many layers for the soil table     : ", layers);
    IERR = -1;
    return;
  }
  in(1, out) = -in(1, I);
  in(2, out) = 1.0;
  for (int w = 3; w <= 6; ++w) in(w, out) = in(w, I);
  if (5 * layers + 7 <= MXSOIL) in(5 * layers + 7, out) = 9.9e36;
  Pils20(-999, 0, "", 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, nullptr, LPU, status);
  if (status != 0) return failure();
  const double* group = PILGRDAT + 20 * (I - 1);
  double sum_weight = 0.0;
  double sum_thick = 0.0;
  // At least 30 words, zero beyond the record, so that a narrow material table still gives the
  // builders a full record to read.
  std::vector<double> par(static_cast<std::size_t>(std::max(MXMAPR - 2, 30)), 0.0);
  double curve[2 * kSoilCurveMaxPairs];
  for (int k = 1; k <= layers; ++k) {
    const double zt = in(3 * k + 4, I);
    const double zb = in(3 * k + 5, I);
    const int mid = nint(in(3 * k + 6, I));
    in(5 * k + 2, out) = zt;
    in(5 * k + 3, out) = zb;
    // A layer without material keeps its place with zero IDs and stays out of the mean weight
    // below.
    if (mid == 0) {
      for (int w = 4; w <= 6; ++w) in(5 * k + w, out) = 0.0;
      continue;
    }
    const int p = IPOSIN(mid, MEXMAT, NMA);
    if (p == 0) {
      generation_input_error(LPU, soil_id, "Nonexisting API_SOIL ID                : ", mid);
      IERR = -1;
      return;
    }
    const int mtype = MATYP[p - 1];
    if (mtype != 4 && mtype != 5) {
      generation_input_error(LPU, soil_id, "Referred material ID is not API_SOIL   : ", mid);
      IERR = -1;
      return;
    }
    std::int64_t ids[3];
    for (int j = 1; j <= 3; ++j) {
      // Material 7 in layer 2 asks for -7021, -7022 and -7023. The three are settled before the
      // first is registered.
      ids[j - 1] = -(1000 * static_cast<std::int64_t>(mid) + 10 * k + j);
      if (!generation_free_id(ids[j - 1], MEXMAT, NMA)) {
        generation_input_error(LPU, soil_id, "No free curve material ID for material : ", mid);
        IERR = -1;
        return;
      }
    }
    for (int j = 0; j < 3; ++j) in(5 * k + 4 + j, out) = static_cast<double>(ids[j]);
    const double depth = -(zt + zb) / 2.0;
    const double zw = 0.0;
    double diam = in(4, I);
    double thick = diam / 20.0;
    const int soiltyp = nint(mat(1, p));
    const int loadtyp = nint(mat(2, p));
    // Thickness-weighted mean down to and including this layer: 2 at 8000 and 3 at 10000 give
    // 9200, which is then lifted to 19010. The sums keep the unlifted weights for the next layer.
    sum_weight += (zt - zb) * mat(3, p);
    sum_thick += zt - zb;
    double gamav = sum_weight / sum_thick;
    std::fill(par.begin(), par.end(), 0.0);
    for (int w = 3; w <= MXMAPR; ++w) par[static_cast<std::size_t>(w - 3)] = mat(w, p);
    if (gamav < 15000.0) gamav += 9810.0;
    if (par[0] < 15000.0) par[0] += 9810.0;
    // One curve material: registered, built, stored and printed.
    auto make_curve = [&](std::int64_t id, std::string_view label, bool tip, int plug) {
      ++NMA;
      MEXMAT[NMA - 1] = static_cast<std::int32_t>(id);
      MATYP[NMA - 1] = 2;
      for (int w = 1; w <= MXMAPR; ++w) mat(w, NMA) = 0.0;
      mat(1, NMA) = tip ? 2.0 : 4.0;
      if (tip) {
        mat(2, NMA) = -9999.0;
        mat(3, NMA) = plug;
        mat(4, NMA) = diam;
        mat(5, NMA) = thick;
      }
      int npts = 0;
      if (mtype == 4) {
        API_Soil00(soiltyp, loadtyp, par.data(), label, depth, diam, gamav, zw, npts, curve, LPU,
                   status, thick, group, xdata);
      } else {
        DISK_Soil(soiltyp, loadtyp, par.data(), label, depth, diam, gamav, zw, npts, curve, LPU,
                  status, thick);
      }
      if (status != 0) return false;
      if (8 + 2 * npts > MXMAPR) {
        soil_write_type_error(LPU, "*** Too many curve points for the material table, points =",
                              npts);
        return false;
      }
      mat(8, NMA) = npts;
      for (int v = 0; v < 2 * npts; ++v) mat(9 + v, NMA) = curve[v];
      Pils20(soiltyp, loadtyp, label, diam, gamav, zw, depth, zt, zb, npts, curve, LPU, status);
      return status == 0;
    };
    if (!make_curve(ids[0], "P-Y", false, 0)) return failure();
    if (!make_curve(ids[1], "T-Z", false, 0)) return failure();
    const int g = Pils_TipPile(MPILE, NPILE, I, k, TIPTAB, &in(1, I));
    // The tip ID was already written with the other two, so it is taken back when no tip curve
    // follows.
    if (g == 0) {
      in(5 * k + 6, out) = 0.0;
      continue;
    }
    // The tip curve uses the size of the pile found, not that of the column; the next layer starts
    // again from word 4.
    diam = TIPTAB[3 * (g - 1)];
    thick = TIPTAB[3 * (g - 1) + 1];
    if (!make_curve(ids[2], "Q-Z", true, nint(mat(4, p)))) return failure();
  }
}

}  // namespace zanto
