// End of a ship impact (see ship_impact_termination.h).
#include "analysis/nonlinear/ship_impact_termination.h"

#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/process_records.h"
#include "base/step_state.h"
#include "base/views.h"
#include "data/named_parameters.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kImpactIntsPerEntry = 2;   // MLOADI
constexpr int kImpactRealsPerEntry = 5;  // MLOADR
constexpr double kImpactEnergyShare = 0.999999;

// The notice of an impact ended by a fracture, on unit u.
void ship_impact_notice(int u, double percent, double rest) {
  const std::string rule = "    =================================================";
  unit_write_line(u, "");
  unit_write_line(u, "");
  unit_write_line(u, rule);
  unit_write_line(u, "      Impact Terminates due to Fracture when      ");
  unit_write_line(u, "    " + edit_f(percent, 8, 2) + "% of the specified energy is applied. ");
  unit_write_line(u, "      Remaining energy (" + edit_e(rest, 12, 4) + ")             ");
  unit_write_line(u, "      will be transferred to next element.        ");
  unit_write_line(u, rule);
  unit_write_line(u, "");
  unit_write_line(u, "");
}

void ship_impact_error(int lpu, std::string_view detail) {
  unit_write_line(lpu, "");
  unit_write_line(lpu, "  *** ERROR IN IMPCON ***");
  unit_write_line(lpu, edit_x(5) + std::string(detail));
}

}  // namespace

void RSCOLL(int mode, int& newfra, double& es, double ea, int iel, int nel,
            std::int32_t* mfract, std::int32_t* mstru, int lpu, int& ierr) {
  if (mode < 1 || newfra < 1) return;
  int st = 0;
  const int ifracsw = GTSTRU(mstru, "iFracSW", lpu, st);
  if (st != 0) {
    MSGSTO(lpu, 0, "", "Store");
    ierr = st;
    return;
  }
  const double percent = es != 0.0 ? 100.0 * ea / es : 0.0;
  bool ends = false;
  int element = 0, code = 0;
  auto fractured = [&](int e) {
    if (mfract[e - 1] >= 0) return;
    ends = true;
    element = e;
    code = mfract[e - 1];
    if (ifracsw < 2) {
      mfract[e - 1] = 0;
      newfra = 0;
    }
  };
  if (mode == 1) {
    if (iel >= 1 && iel <= nel) fractured(iel);
  } else {
    for (int e = 1; e <= nel; ++e) fractured(e);
  }
  if (!ends) return;
  const double rest = es - ea;
  es = ea * kImpactEnergyShare;
  if (ifracsw >= 2) element = code = 0;
  PTSTRU(mstru, "IelImpFr", element, lpu, st);
  if (st == 0) PTSTRU(mstru, "ImpPosFr", code, lpu, st);
  if (st == 0) PTTSTR(mstru, "Eng_Rest", rest, lpu, st);
  if (st != 0) {
    MSGSTO(lpu, 0, "", "Store");
    ierr = st;
    return;
  }
  ship_impact_notice(kUnitTerminalOut, percent, rest);
  ship_impact_notice(lpu, percent, rest);
}

void IMPCON(std::int32_t* mloadi, double* mloadr, const std::int32_t* /*mcomb*/,
            const double* /*cloadi*/, int ifracsw, const double* /*impact*/,
            const double* /*timpfo*/, double unlofact, int& ierr) {
  // The print file, as the force update that calls it writes.
  const int lpu = kUnitPrint;
  ModelSizes& z = sizcom();
  const StepIterationState& s = stpcom();
  if ((z.NEWFRA != 0 || z.NFRACT != 0) && ifracsw < 2) {
    ship_impact_error(lpu, " CANNOT UNLOAD IMPACT LOADS WITHIN FRACTURE LOAD CASE");
    ierr = -1;
    return;
  }
  // The table is tested before it grows, so a refused entry leaves it as it
  // was.
  if (z.NLOADS + 1 > maxcom().MXLDS || s.ILDENT < 1) {
    ship_impact_error(lpu, " NLOADS IS GREATER THAN MXLDS  ");
    ierr = -1;
    return;
  }
  ++z.NLOADS;
  for (int e = z.NLOADS - 1; e >= s.ILDENT; --e) {
    for (int w = 0; w < kImpactIntsPerEntry; ++w)
      mloadi[Index(e) * kImpactIntsPerEntry + w] = mloadi[Index(e - 1) * kImpactIntsPerEntry + w];
    for (int w = 0; w < kImpactRealsPerEntry; ++w)
      mloadr[Index(e) * kImpactRealsPerEntry + w] =
          mloadr[Index(e - 1) * kImpactRealsPerEntry + w];
  }
  double* unload = mloadr + Index(s.ILDENT) * kImpactRealsPerEntry;
  unload[0] = -(s.CURLOD * unlofact);
  unload[1] = sp(1.0e-4);
  mloadi[Index(s.ILDENT - 1) * kImpactIntsPerEntry + 1] = s.IESTEP;
}

void DLEVEN(int& nev, std::int32_t* mevent, int iel) {
  if (nev >= 1 && mevent[3 * Index(nev - 1)] == iel) --nev;
}

}  // namespace zanto
