// Joint connection results of a converged step: the arrays are looked up,
// and the records of all connections refreshed.
#include "joints/joint_results.h"

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "data/model_array_access.h"
#include "data/named_parameters.h"
#include "joints/joint_connection_results.h"

namespace zanto {

void Jnt_Res00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const std::int32_t* mstru = m.mstru();
  int st = mstru != nullptr ? 0 : -1;
  // After the first failure each later lookup yields 0 without calling GTSTRU, so the failed
  // status is kept and a null mstru is not passed on.
  auto param = [&](const char* name) { return st == 0 ? GTSTRU(mstru, name, lpu, st) : 0; };
  const int nel = param("NEL");
  // The value is dropped; the call is there for its effect on st.
  param("NNP");
  const int nconnect = param("nConnect");
  const int mxconres = param("MxConRes");
  const int mxmapr = param("MxMaPr");
  const int mxelre = param("MxElRe");
  double* connres = m.R("CONNRES");
  const double* tmapa = m.R("TMAPA");
  const std::int32_t* matyp = m.I("MATYP");
  const std::int32_t* melmat = m.I("MELMAT");
  const std::int32_t* mjcd = m.I("MJCD");
  const std::int32_t* mpmjcd = m.I("MPMJCD");
  const std::int32_t* mnpc = m.I("MNPC");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* mpevec = m.I("MPEVEC");
  const double* tfle = m.R("TFLE");
  const double* ul = m.R("UL");
  const double* relpa = m.R("RELPA");
  const std::int32_t* melex = m.I("MELEX");
  const std::int32_t* mnpex = m.I("MNPEX");
  // Lookup failures are judged once, here, before any of the pointers is used.
  if (st != 0 || !m.ok()) {
    MSGSTO(lpu, -1, error_in_line("Jnt_Res00"), "Store");
    ierr = -1;
    return;
  }
  // This comes after the lookup test, so a model without connections still fails when an array is
  // missing.
  if (nconnect < 1) return;
  // Records are written for nConnect connections: the arrays must hold them.
  if (m.size("CONNRES") < mxconres * nconnect || m.size("MPMJCD") < nconnect + 1 ||
      mxconres < 36 + 26) {
    // A record needs at least 62 reals, and MPMJCD one entry beyond the last connection to mark
    // where that record ends.
    MSGSTO(lpu, -1, error_in_line("Jnt_Res00"), "Store");
    ierr = -1;
    return;
  }
  Jnt_Res01(nconnect, mxconres, connres, mjcd, mpmjcd, melmat, tmapa, mxmapr, matyp, tfle, ul,
            mpevec, relpa, mxelre, melex, mnpex, nel, mnpc, mpmnpc, lpu, ierr);
}

}  // namespace zanto
