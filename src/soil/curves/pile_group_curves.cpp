/*
 * Weakens a finished soil curve for the piles standing next to it. The curve is generated a second
 * time into a scratch array, only to obtain its key values; these and the reordered group record
 * go to PGF, and the two factors it returns are applied to the caller's points. Both earlier steps
 * share one status, and PGF runs only when the first has succeeded.
 */
#include "soil/curves/pile_group_curves.h"

#include <algorithm>
#include <string>

#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "soil/curves/api93_curves.h"
#include "soil/curves/pile_group_factors.h"
#include "soil/curves/soil_curve_tables.h"

namespace zanto {

void API_SoilGrp(int SOILTYP, int LOADTYP, double* PAR, std::string_view LABEL, double DEPTH,
                 double DIAM, double GAMAV, double ZW, int& NPTS, double* CURVE, int LPU,
                 int& IERR, double THICK, double* K) {
  const std::string load = soil_api_load_text(LOADTYP);
  if (!soil_types_legal(soil_api_soil_text(SOILTYP, false), SOILTYP, load, LOADTYP, LPU, IERR)) {
    return;
  }
  int status = 0;
  soil_api93_from_buffer(SOILTYP, load, PAR, LABEL, DEPTH, DIAM, GAMAV, ZW, NPTS, CURVE, LPU,
                         status, THICK, K);
  if (status != 0) IERR = 1;
}

void API_PilGrp(int SOILTYP, int LOADTYP, double* PAR, std::string_view LABEL, double DEPTH,
                double DIAM, double GAMAV, double ZW, int& NPTS, double* CURVE, int LPU,
                int& IERR, double THICK, const double* GROUP) {
  auto w = [&](int i) { return GROUP[i - 1]; };
  auto iw = [&](int i) { return static_cast<double>(nint(GROUP[i - 1])); };
  double data[18];
  // Sand has no axial option: its friction angle (word 19) takes that place, group words 4 and 5
  // are left out and word 20 closes the list. The list is a copy, so defaults written back by the
  // models do not reach GROUP.
  if (SOILTYP == 3) {
    const double s[18] = {iw(3),  w(19),  iw(6),  w(1),   w(2),  iw(7), iw(8), iw(9), iw(10),
                          iw(11), iw(12), iw(13), w(14), w(15), w(16), w(17), w(18), iw(20)};
    std::copy(s, s + 18, data);
  } else {
    const double s[18] = {iw(3),  iw(4),  w(5),   iw(6), w(1),  w(2),  iw(7), iw(8), iw(9),
                          iw(10), iw(11), iw(12), iw(13), w(14), w(15), w(16), w(17), w(18)};
    std::copy(s, s + 18, data);
  }
  int status = 0;
  double key[3] = {0.0, 0.0, 0.0};
  double scratch[2 * kSoilCurveMaxPairs];
  int scratch_n = 0;
  API_SoilGrp(SOILTYP, LOADTYP, PAR, LABEL, DEPTH, DIAM, GAMAV, ZW, scratch_n, scratch, LPU, status,
              THICK, key);
  double pgltmf = 1.0;
  double pgdmf = 1.0;
  if (status == 0) PGF(SOILTYP, LOADTYP, LABEL, key, data, pgltmf, pgdmf, LPU, status);
  if (status != 0) {
    unit_write_line(LPU, "");
    unit_write_line(LPU, "  *** ERROR IN API_PilGrp ***");
    IERR -= 1;
    return;
  }
  // PGF lets stiff clay and sand reach 1.25, but here a group may only soften the curve: 1.2
  // becomes 1, while 0.7 stays.
  const double ff = pgltmf > 1.0 ? 1.0 : pgltmf;
  const double df = pgdmf < 1.0 ? 1.0 : pgdmf;
  for (int i = 0; i < NPTS; ++i) {
    CURVE[2 * i] *= ff;
    CURVE[2 * i + 1] *= df;
  }
  unit_write_line(kUnitTerminalOut,
                  Edit(" ForceFac, DispFac and Depth:").e0(ff, 10, 3).e0(df, 10, 3).e0(DEPTH, 10, 3));
}

}  // namespace zanto
