// The load record of the surface impacts.
#include "loads/surface_impact_load_record.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "base/message_store.h"
#include "base/process_records.h"
#include "data/model_array_access.h"
#include "loads/load_combination_services.h"

namespace zanto {

void SurfImp_Frc(int iel, const double* cloadi, int mxsrfimp, const std::int32_t* msurfimp,
                 double* tsurfimp, const std::int32_t* mpevec, const double* tdfle, int mxdnpr,
                 double* tdent) {
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(iel - 1) * mxsrfimp;
  const std::int32_t element = msurfimp[row];
  if (element < 1) return;
  const std::int32_t slot = msurfimp[row + 1];
  const std::int32_t node = msurfimp[row + 2];
  double magnitude = 0.0;
  if (node >= 1) {
    const double* f = cloadi + static_cast<std::ptrdiff_t>(node - 1) * 6;
    magnitude = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
  } else {
    magnitude = std::abs(tdfle[mpevec[element - 1] - 1]);
  }
  tsurfimp[row + 3] = magnitude;
  tdent[static_cast<std::ptrdiff_t>(iel - 1) * mxdnpr + slot + 8] = tsurfimp[row + 2];
}

void SurfImp_Loa1(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ModelArrays a(iwa, rwa, lpu);
  const int nel = a.get("NEL");
  const int mxsrfimp = a.get("MxSrfImp");
  const int mxdnpr = maxcom().MXDNPR;
  const double* cloadi = a.R("CLOADI");
  const std::int32_t* msurfimp = a.I("MSURFIMP");
  double* tsurfimp = a.R("TSURFIMP");
  const std::int32_t* mpevec = a.I("MPEVEC");
  const double* tdfle = a.R("TDFLE");
  double* tdent = a.R("TDENT");
  if (!a.ok()) {
    MSGSTO(lpu, -1, "*** ERROR IN SurfImp_Loa1 ***", "Store");
    ierr = -1;
    return;
  }
  for (int e = 1; e <= nel; ++e) {
    SurfImp_Frc(e, cloadi, mxsrfimp, msurfimp, tsurfimp, mpevec, tdfle, mxdnpr, tdent);
  }
}

}  // namespace zanto
