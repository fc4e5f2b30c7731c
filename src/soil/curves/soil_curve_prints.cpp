#include "soil/curves/soil_curve_prints.h"

#include <string>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/curves/soil_curve_tables.h"

namespace zanto {

namespace {

// The force scale of the curve table, kept from the last legal curve type.
double soil_print_scale = 1e-6;

struct SoilPrintItem {
  const char* label;
  int word;
  bool integer;
};

}  // namespace

void API_Soil1Pri(int ISOIL, int ILOAD, const double* SOILREC, std::string_view, double DEPTH,
                  double D, double GAMAVG, double GWT, double THICK, int, int LPU, int& IERR) {
  const std::string soil = soil_api_soil_text(ISOIL, true);
  const std::string load = soil_api_load_text(ILOAD);
  if (!soil_types_legal(soil, ISOIL, load, ILOAD, LPU, IERR)) return;
  unit_write_line(LPU, "");
  unit_write_line(LPU, "  Soil Type          : " + soil);
  unit_write_line(LPU, "  Load Type          : " + load);
  unit_write_line(LPU, Edit("  Depth              : ").f(DEPTH, 12, 3));
  unit_write_line(LPU, Edit("  Diameter           : ").f(D, 12, 3));
  unit_write_line(LPU, Edit("  Pile Thick         : ").f(THICK, 12, 3));
  unit_write_line(LPU, Edit("  Ground Water Table : ").f(GWT, 12, 3));
  unit_write_line(LPU, Edit("  Average Soil Weight: ").f(GAMAVG, 12, 3));
  static const SoilPrintItem clay[] = {
      {"  Gam     : ", 1, false},  {"  iPlug   : ", 2, true},   {"  Su      : ", 3, false},
      {"  eps50   : ", 4, false},  {"  APIJ    : ", 5, false},  {"  Tresf   : ", 6, false},
      {"  QPLim   : ", 7, false},  {"  IDyn    : ", 9, true},   {"  ISilt   : ", 10, true},
      {"  fRho    : ", 11, false}, {"  rLamda  : ", 12, false}, {"  rLamdas : ", 13, false},
      {"  NCyc    : ", 14, true},  {"  ICycdf  : ", 15, true},  {"  PlI     : ", 16, false},
      {"  iLayer  : ", 17, true},  {"  iEqDepth: ", 18, true},  {"  TSUBLI1 : ", 19, false},
      {"  XL1     : ", 20, false}, {"  DLL     : ", 21, false}, {"  ZSUBLI  : ", 22, false},
      {"  ZSUBLI1 : ", 23, false}, {"  sPeak   : ", 24, false}};
  static const SoilPrintItem sand[] = {
      {"  Gam      :", 1, false},  {"  iPlug    :", 2, true},   {"  Phi      :", 3, false},
      {"  Delta    :", 4, false},  {"  rNq      :", 5, false},  {"  QPLim    :", 6, false},
      {"  FMaxUsr  :", 7, false},  {"  IDyn     :", 8, true},   {"  iLiqf    :", 9, true},
      {"  fRho     :", 10, false}, {"  rLamda   :", 11, false}, {"  rLamdas  :", 12, false},
      {"  iLayer   :", 13, true},  {"  iEqDepth :", 14, true},  {"  TSUBLI1  :", 15, false},
      {"  XL1      :", 16, false}, {"  DLL      :", 17, false}, {"  ZSUBLI   :", 18, false},
      {"  ZSUBLI1  :", 19, false}, {"  Plim     :", 20, false}, {"  sPeak    :", 21, false}};
  static const SoilPrintItem silt[] = {
      {"  Gam      :", 1, false},  {"  iPlug    :", 2, true},   {"  Su       :", 3, false},
      {"  ISu      :", 4, true},   {"  Phi      :", 5, false},  {"  Delta    :", 6, false},
      {"  rNq      :", 7, false},  {"  QPLim    :", 8, false},  {"  APIJ     :", 9, false},
      {"  Tresf    :", 10, false}, {"  ISilt    :", 11, true},  {"  PlI      :", 12, false},
      {"  NCyc     :", 13, true},  {"  ICycdf   :", 14, true},  {"  IDyn     :", 15, true},
      {"  fRho     :", 16, false}, {"  rLamda   :", 17, false}, {"  rLamdas  :", 18, false},
      {"  iLayer   :", 19, true},  {"  iEqDepth :", 20, true},  {"  TSUBLI1  :", 21, false},
      {"  XL1      :", 22, false}, {"  DLL      :", 23, false}, {"  ZSUBLI   :", 24, false},
      {"  ZSUBLI1  :", 25, false}, {"  PLim     :", 26, false}, {"  sPeak    :", 27, false}};
  const SoilPrintItem* items = clay;
  int count = 23;
  if (ISOIL == 3) items = sand, count = 21;
  if (ISOIL == 4) items = silt, count = 27;
  unit_write_line(LPU, "");
  for (int i = 0; i < count; ++i) {
    const double value = SOILREC[items[i].word - 1];
    Edit line(items[i].label);
    if (items[i].integer) {
      line.i(nint(value), 12);
    } else {
      line.f(value, 12, 3);
    }
    unit_write_line(LPU, line);
  }
}

void Pils20(int ISOIL, int ILOAD, std::string_view CTYPE, double D, double GAMAVG, double,
            double DEPTH, double ZTOP, double ZBOT, int NPTS, const double* POINTS, int LPU,
            int& IERR) {
  if (ISOIL == -999) {
    for (int i = 0; i < 3; ++i) unit_write_line(LPU, "");
    unit_write_line(LPU, " -------------------------  A P I  _  S O I L  ------------"
                         "------------------");
    unit_write_line(LPU, "");
    unit_write_line(LPU, "");
    unit_write_line(LPU, " Type     Dir      Ztop     Zbotm     Depth       Do"
                         "    GamAvg   Np    For/Strss   Disp    "
                         "  F2/S2      d2     "
                         "  F3/S3      d3     "
                         "  F4/S4      d4     ");
    unit_write_line(LPU, "                   [m]       [m]       [m]h      [m]"
                         "    [kN/m3]        [MN/MPa]    [m]     "
                         "[MN/MPa]    [m]     "
                         "[MN/MPa]    [m]     ");
    return;
  }
  static const char* const soil_texts[4] = {" SoftClay ", " StifClay ", " Sand     ", " Silt     "};
  const std::string_view soil = ISOIL >= 1 && ISOIL <= 4 ? soil_texts[ISOIL - 1] : "";
  const std::string_view load = ILOAD >= 1 && ILOAD <= 2 ? "Static    " : "";
  if (!soil_types_legal(soil, ISOIL, load, ILOAD, LPU, IERR)) return;
  const std::string_view kind = CTYPE.substr(0, 3);
  if (kind == "P-Y" || kind == "Q-Z") soil_print_scale = 1e-6;
  if (kind == "T-Z") soil_print_scale = 1e-6 / (D * sp(3.14159012));
  Edit line(soil_texts[ISOIL - 1]);
  line.a(kind, 3).f(ZTOP, 10, 3).f(ZBOT, 10, 3).f(DEPTH, 10, 3).f(D, 10, 3).f(GAMAVG / 1000.0, 10, 3);
  int n = 0;
  Edit pairs;
  for (int i = 0; i < NPTS && n < 10; ++i) {
    if (!(POINTS[2 * i + 1] >= 1e-20)) continue;
    pairs.f(soil_print_scale * POINTS[2 * i], 10, 3).f(POINTS[2 * i + 1], 10, 3);
    ++n;
  }
  line.i(n, 4).a(pairs.str());
  unit_write_line(LPU, line);
}

}  // namespace zanto
