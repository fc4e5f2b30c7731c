// Strain_Update: the section strains of the classic beams after a converged
// step and the strain-check measures derived from them.
#include <array>
#include <cstdint>
#include <string_view>

#include "analysis/nonlinear/end_of_step_updates.h"
#include "base/message_store.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/beam/classic/midspan_strain_values.h"
#include "model/beam_strains.h"
#include "model/strain_measures.h"

namespace zanto {

namespace {

constexpr int kBeam = 15;

void fail(int lpu, int& ierr) {
  MSGSTO(lpu, -1, "*** ERROR IN Strain_Update ***", "Store");
  ierr = -1;
}

}  // namespace

void Strain_Update(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  std::int32_t err = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", 0, err);
  if (mstru == nullptr) return fail(lpu, ierr);
  int st = 0;
  const auto get = [&](std::string_view name) { return GTSTRU(mstru, name, 0, st); };
  const int ialgstrn = get("iAlgStrn");
  if (st != 0) return fail(lpu, ierr);
  if (ialgstrn != 2) return;
  const int ivizstrn = get("iVizStrn");
  const int incldent = get("InclDent");
  const int ieqacstr = get("iEqAcStr");
  const int nel = get("NEL");
  const int mxelre = get("MXELRE");
  const int mxgepr = get("MXGEPR");
  const int mxhapr = get("MXHAPR");
  const int mxmapr = get("MXMAPR");
  const int mxdnpr = get("MXDNPR");
  if (st != 0) return fail(lpu, ierr);

  Strain_UpdB15(iwa, rwa);

  const auto ints = [&](std::string_view name) { return int_array_at(iwa, name, 0, err); };
  const auto reals = [&](std::string_view name) { return real_array_at(iwa, rwa, name, 0, err); };
  const std::int32_t* melex = ints("MELEX");
  const std::int32_t* melmat = ints("MELMAT");
  const std::int32_t* melgeo = ints("MELGEO");
  const std::int32_t* meltyp = ints("MELTYP");
  const double* tfle = reals("TFLE");
  const double* upl = reals("UPL");
  const double* relpa = reals("RELPA");
  const double* tcrgeo = reals("TCRGEO");
  const double* thapa = reals("THAPA");
  const std::int32_t* mgetyp = ints("MGETYP");
  double* elstra = reals("ELSTRA");
  const std::int32_t* mpevec = ints("MPEVEC");
  const std::int32_t* mmfail = ints("MMFAIL");
  const double* tmidpl = reals("TMIDPL");
  const double* tmidfo = reals("TMIDFO");
  const double* tdent = reals("TDENT");
  const std::int32_t* melmod = ints("MELMOD");
  const std::int32_t* mpstra = ints("MPSTRA");
  const std::int32_t* mpaccup = ints("MPACCUP");
  const double* taccup = reals("TACCUP");
  const double* lambac = reals("LAMBAC");
  const double* tmapa = reals("TMAPA");
  const double* tgepa = reals("TGEPA");
  const std::int32_t* melbuc = ints("MELBUC");
  if (err != 0) return fail(lpu, ierr);

  STRA00(tfle, upl, relpa, tcrgeo, melgeo, melmat, meltyp, thapa, mxgepr, mxhapr, mxelre, mgetyp,
         melex, nel, elstra, mpevec, mmfail, tmidpl, tmidfo, ivizstrn == 1 ? 0 : 1, tdent, mxdnpr,
         incldent, ialgstrn, melmod, mpstra, lpu, st);
  if (st != 0) return fail(lpu, ierr);

  std::array<double, 3 * kStrainTableRows> table{};
  for (int iel = 1; iel <= nel; ++iel) {
    if (meltyp[iel - 1] != kBeam) continue;
    Strain_GtPar(iel, meltyp, mgetyp, melgeo, tcrgeo, mxgepr, melmat, tmapa, mxmapr, thapa,
                 mxhapr, tdent, mxdnpr, incldent, mpaccup, taccup, mmfail, mpstra, elstra, tgepa,
                 lambac, melmod, upl, tmidpl, table.data(), kStrainTableRows, lpu, st);
    if (st != 0) return fail(lpu, ierr);
    for (int k = 0; k < 3; ++k) {
      double* col = table.data() + k * kStrainTableRows;
      col[13] = 1.0;
      col[14] = 1.0;
      col[16] = melbuc[iel - 1];
    }
    Strain_CalcnStor(table.data(), kStrainTableRows, iel, mpstra, elstra, ieqacstr, lpu, st);
    if (st != 0) return fail(lpu, ierr);
  }
}

}  // namespace zanto
