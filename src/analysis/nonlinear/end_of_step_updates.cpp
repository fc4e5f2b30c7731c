// End-of-step updates of a converged step: support reactions, soil
// histories, asleep beams, damage of friction springs and surface impacts.
#include "analysis/nonlinear/end_of_step_updates.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "analysis/nonlinear/end_of_step_workers.h"
#include "analysis/nonlinear/reactions.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/named_parameters.h"
#include "loads/accidental/step_end_accidental.h"
#include "model/element_geometry.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// Element type codes as MELTYP holds them; kSoilMaterial below is instead compared with MATYP
// entries.
constexpr int kBeam = 15;
constexpr int kSoilMaterial = 3;
constexpr int kFrictionSpring1 = 484, kFrictionSpring2 = 494;

// MSTRU is a 1-based start position inside iwa, so 1 is taken off to form the pointer. The
// parameter lookups below work on this pointer, while WorkArrays takes the whole iwa and rwa.
std::int32_t* model_store(std::int32_t* iwa) { return iwa + (arpnts().MSTRU - 1); }

// Current positions of the two end nodes of beam iel and its chord length
// into history word k+3.
double* chord_update(int iel, const std::int32_t* mpelhi, double* elhist, const double* u,
                     const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  // MPELHI gives the 1-based start of the element's record, and H counts its words from 1, so H(2)
  // and h[1] are the same word.
  double* h = elhist + (mpelhi[iel - 1] - 1);
  const auto H = v1(h);
  // The offset k is kept as a real, so it is rounded to the nearest integer before it is used as
  // an index.
  const int k = nint(H(2));
  // MPMNPC holds the 1-based position of the element's first node in MNPC. With a start of 5 the
  // end nodes are mnpc[4] and mnpc[5].
  const int a = mnpc[mpmnpc[iel - 1] - 1];
  const int b = mnpc[mpmnpc[iel - 1]];
  double p1[3], p2[3];
  for (int c = 0; c < 3; ++c) {
    // Words k+6 to k+8 (first end) and k+9 to k+11 (second end) hold base coordinates, to which
    // the translations are added. U has six values per node and only the first three are used:
    // node 4 starts at u[18].
    p1[c] = H(k + 6 + c) + u[6 * Index(a - 1) + c];
    p2[c] = H(k + 9 + c) + u[6 * Index(b - 1) + c];
  }
  // The base coordinates are not overwritten, so the length is formed afresh from the total
  // translations at each call and does not accumulate.
  H(k + 3) = DIST2P(p1, p2);
  return h;
}

}  // namespace

// One table for the whole program, created on the first call. It is returned by reference, so
// whatever a caller assigns to its entries is what SoilHist_00 calls from then on.
SoilHistoryServices& soil_history_services() {
  static SoilHistoryServices services;
  return services;
}

// The table is overwritten in place with a default-constructed one, so references obtained earlier
// stay valid and see the defaults.
void reset_soil_history_services() { soil_history_services() = SoilHistoryServices{}; }

// Collects the parameters and work arrays that Reac_Sto needs and passes them on. ierr is written
// only on failure, so the caller must set it to 0 beforehand.
void Reac_Sto00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN Reac_Sto00 ***", "Store");
    ierr = -1;
  };
  std::int32_t* mstru = model_store(iwa);
  int st = 0;
  // All lookups share st, which is tested once after the whole group and before any of the values
  // is used.
  const auto get = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, st); };
  const int nel = get("NEL"), nnp = get("NNP"), npile = get("nPile");
  const int mxreares = get("MxReaRes"), necc = get("NECC"), mxelnp = get("MXELNP");
  const int mxpilg = get("MXPILG"), npreac = get("NpReac"), nfdinod = get("nFdiNod");
  if (st != 0) return fail();

  const WorkArrays a{iwa, rwa};
  const double* cloadt = a.reals("CLOADT");
  const double* reac = a.reals("REAC");
  const double* cumdlo = a.reals("CUMDLO");
  const double* ecc = a.reals("ECC");
  const double* tfle = a.reals("TFLE");
  const double* trot = a.reals("TROT");
  const double* tcoord = a.reals("TCOORD");
  double* reacres = a.reals("REACRES");
  const std::int32_t* mnpex = a.ints("MNPEX");
  const std::int32_t* mnpc = a.ints("MNPC");
  const std::int32_t* melecc = a.ints("MELECC");
  const std::int32_t* melnp = a.ints("MELNP");
  const std::int32_t* meltyp = a.ints("MELTYP");
  const std::int32_t* mnelnp = a.ints("MNELNP");
  const std::int32_t* mpevec = a.ints("MPEVEC");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const std::int32_t* nboun = a.ints("NBOUN");
  // These arrays are needed by every model, so a null pointer for any one of them ends the routine
  // before REACRES is handed on for writing.
  if (!cloadt || !reac || !cumdlo || !ecc || !tfle || !trot || !tcoord || !reacres || !mnpex ||
      !mnpc || !melecc || !melnp || !meltyp || !mnelnp || !mpevec || !mpmnpc || !nboun) {
    return fail();
  }
  // The pile, reaction-point and foundation tables are read only when the
  // model has piles, reaction points or foundation nodes.
  const std::int32_t* mpilex = a.ints("MPILEX");
  const std::int32_t* mnp2pi = a.ints("MNP2PI");
  const std::int32_t* mpilehd = a.ints("MPILEHD");
  double* pilrea = a.reals("PILREA");
  const double* pilecap = a.reals("PILECAP");
  const double* reacnp = a.reals("REACNP");
  const std::int32_t* mfdinod = a.ints("MFDINOD");
  const double* fdi_loat = a.reals("FDI_LOAT");
  // Each group is tested only when its count is positive: with npile 0, for instance, a null
  // PILREA is accepted.
  if ((npile > 0 && (!mnp2pi || !mpilehd || !pilrea)) || (npreac > 0 && !reacnp) ||
      (nfdinod > 0 && (!mfdinod || !fdi_loat))) {
    return fail();
  }

  // Without foundation nodes the load and reaction vectors go to Reac_Sto as they are. With them,
  // Reac_RelVec fills CLT_FDI and REAC_FDI and these two take their place, so CLOADT and REAC,
  // passed through const pointers, keep their values.
  const double* cload = cloadt;
  const double* reacv = reac;
  if (nfdinod >= 1) {
    double* clt_fdi = a.reals("CLT_FDI");
    double* reac_fdi = a.reals("REAC_FDI");
    if (!clt_fdi || !reac_fdi) return fail();
    Reac_RelVec(nfdinod, mfdinod, fdi_loat, cloadt, reac, nnp, clt_fdi, reac_fdi, lpu, st);
    cload = clt_fdi;
    reacv = reac_fdi;
  }
  Reac_Sto(cload, reacv, nnp, mnpex, cumdlo, mstru, nel, mnpc, npile, mpilex, mnp2pi, mpilehd,
           melecc, melnp, meltyp, mnelnp, mpevec, mpmnpc, mxelnp, nboun, ecc, tfle, trot, pilrea,
           pilecap, reacres, mxreares, mxpilg, npreac, reacnp, nfdinod, mfdinod, fdi_loat, necc,
           tcoord, lpu, st);
  if (st != 0) fail();
}

// Walks the elements and runs the installed soil services on those that belong to a pile and have
// a soil material. The services must be in place in soil_history_services() before this is called.
// The first failure ends the loop, and elements already handled keep their updates.
void SoilHist_00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN SoilHist_00 ***", "Store");
    ierr = -1;
  };
  std::int32_t* mstru = model_store(iwa);
  int st = 0;
  const auto get = [&](std::string_view name) { return GTSTRU(mstru, name, lpu, st); };
  const int nel = get("NEL"), mxmapr = get("MXMAPR"), npile = get("NPILE");
  const int mxpilopt = get("MxPilOpt"), mxdamgpr = get("MxDamgPr");
  // The product is 0 as soon as either switch is 0, so the rate step needs both: 1 and 1 give
  // true, 1 and 0 give false.
  const bool rate = get("iDynSW") * get("iSRateSW") >= 1;
  const double tdelta = GTTSTR(mstru, "TDELTA", lpu, st);
  if (st != 0) return fail();
  const WorkArrays a{iwa, rwa};
  const std::int32_t* mel2pi = a.ints("MEL2PI");
  const std::int32_t* melmat = a.ints("MELMAT");
  const std::int32_t* matyp = a.ints("MATYP");
  if (!mel2pi || !melmat || !matyp) return fail();
  const SoilHistoryServices& soil = soil_history_services();
  for (int i = 1; i <= nel; ++i) {
    // MEL2PI has two entries per element and the first is the pile: element 3 reads mel2pi[4]. A
    // value of 0 or less means that the element is not on a pile.
    const int pile = mel2pi[2 * (i - 1)];
    const int m = melmat[i - 1];
    // m is tested before it indexes MATYP; the order matters, since m = 0 would read in front of
    // the array.
    if (pile <= 0 || m < 1 || matyp[m - 1] != kSoilMaterial) continue;
    const double* tfle = a.reals("TFLE");
    const std::int32_t* mpevec = a.ints("MPEVEC");
    double* tmapa = a.reals("TMAPA");
    std::int32_t* msoilmat = a.ints("MSOILMAT");
    const std::int32_t* mpile = a.ints("MPILE");
    soil.SoilHist_01(i, tfle, mpevec, m, tmapa, mxmapr, msoilmat, lpu, st);
    if (st != 0) return fail();
    // The position found for the pile is used by both SoilHist_02 and SoilHist_04, so the search
    // has to come before them.
    const int p = soil.SoilHist_Find(pile, mpile, npile);
    soil.SoilHist_02(i, tfle, mpevec, m, tmapa, mxmapr, msoilmat, a.reals("SOILCYC"), mxpilopt, p,
                mpile, a.reals("TDFLE"), a.reals("DUPL"), a.reals("LAMBAC"), a.reals("ELMDAMG"),
                mxdamgpr, lpu, st);
    if (st != 0) return fail();
    if (rate) {
      soil.SoilHist_04(i, a.reals("UL"), a.ints("MPMNPC"), m, tmapa, mxmapr, msoilmat,
                  a.reals("SOILRATE"), mxpilopt, p, mpile, tdelta, a.reals("ELMDAMG"), mxdamgpr,
                  lpu, st);
      if (st != 0) return fail();
    }
  }
}

// Besides the chord length, the nine TROT values of the beam are stored column by column, as TROT
// has them, in words k+18 to k+26 (h[k+17] to h[k+25]). They end before word k+29, where WAKEL1
// keeps the sleep code.
void SleepUpd1(int iel, const std::int32_t* mpelhi, double* elhist, const double* u,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* trot) {
  double* h = chord_update(iel, mpelhi, elhist, u, mnpc, mpmnpc);
  const int k = nint(h[1]);
  const double* t = trot + 9 * Index(iel - 1);
  for (int q = 0; q < 9; ++q) h[k + 17 + q] = t[q];
}

// Only the chord length is renewed here; no axes are stored, hence no TROT argument.
void SleepUpd3(int iel, const std::int32_t* mpelhi, double* elhist, const double* u,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc) {
  chord_update(iel, mpelhi, elhist, u, mnpc, mpmnpc);
}

// Chooses the update by beam model. The last two parameters are unnamed because nothing here can
// report a failure, so the caller's ierr stays as it was.
void SleepUpd(const std::int32_t* melact, int nel, const std::int32_t* melmod,
              const std::int32_t* mpelhi, double* elhist, const std::int32_t* meltyp,
              const double* u, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* trot, int, int&) {
  for (int i = 1; i <= nel; ++i) {
    // A zero MELACT entry or a type other than beam leaves the history record untouched, as does a
    // beam model other than 1 or 3.
    if (melact[i - 1] == 0 || meltyp[i - 1] != kBeam) continue;
    if (melmod[i - 1] == 1) {
      SleepUpd1(i, mpelhi, elhist, u, mnpc, mpmnpc, trot);
    } else if (melmod[i - 1] == 3) {
      SleepUpd3(i, mpelhi, elhist, u, mnpc, mpmnpc);
    }
  }
}

void DamCtr_Update(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN DamCtr_Update ***", "Store");
    ierr = -1;
  };
  std::int32_t* mstru = model_store(iwa);
  int st = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int ndamdef = GTSTRU(mstru, "nDamDef", lpu, st);
  const int ifracdam = GTSTRU(mstru, "iFracDam", lpu, st);
  const int mxdamgpr = GTSTRU(mstru, "MxDamgPr", lpu, st);
  if (st != 0) return fail();
  // Leaves before any array is looked up, so a model without damage definitions does not need the
  // damage arrays.
  if (ndamdef + ifracdam == 0) return;
  const WorkArrays a{iwa, rwa};
  const std::int32_t* mfract = a.ints("MFRACT");
  std::int32_t* meldamg = a.ints("MELDAMG");
  const std::int32_t* mdamdef = a.ints("MDAMDEF");
  const std::int32_t* meltyp = a.ints("MELTYP");
  if (!mfract || !meldamg || !mdamdef || !meltyp) return fail();
  for (int i = 1; i <= nel; ++i) {
    const int type = meltyp[i - 1];
    // Elements with an MFRACT entry of 1 or more are passed over. The product is 0 when either
    // damage entry is 0, so a spring needs both to be nonzero.
    if (mfract[i - 1] >= 1 || meldamg[i - 1] * mdamdef[i - 1] == 0) continue;
    if (type != kFrictionSpring2 && type != kFrictionSpring1) continue;
    // Looked up only once a qualifying spring is met, so a model without one does not fail for
    // lack of these arrays.
    const std::int32_t* mpelhi = a.ints("MPELHI");
    double* elhist = a.reals("ELHIST");
    double* elmdamg = a.reals("ELMDAMG");
    if (!mpelhi || !elhist || !elmdamg) return fail();
    // The history pointer is moved to the start of this spring's record, whereas MELDAMG and
    // ELMDAMG are passed whole, together with the element number i.
    DamCtr_Apply(i, elhist + (mpelhi[i - 1] - 1), meldamg, elmdamg, mxdamgpr, lpu, st);
    if (st != 0) return fail();
  }
}

// Runs SurfImp_05 for each element flagged in MSURFIMP and stops at the first failure.
void SurfImp_Upd(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN SurfImp_Upd ***", "Store");
    ierr = -1;
  };
  std::int32_t* mstru = model_store(iwa);
  int st = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int mxsrfimp = GTSTRU(mstru, "MxSrfImp", lpu, st);
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, st);
  const int mxdnpr = GTSTRU(mstru, "MXDNPR", lpu, st);
  if (st != 0) return fail();
  if (mxsrfimp < 1) return;  // no surface-impact records
  const WorkArrays a{iwa, rwa};
  std::int32_t* msurfimp = a.ints("MSURFIMP");
  if (!msurfimp) return fail();
  for (int i = 1; i <= nel; ++i) {
    // Each element owns mxsrfimp consecutive entries and the first is the flag; with mxsrfimp 4,
    // element 3 is read at index 8. Only -1 selects the element. Index widens the product before
    // it is formed, so a large model does not overflow an int.
    if (msurfimp[Index(i - 1) * mxsrfimp] != -1) continue;
    SurfImp_05(i, a.ints("MPEVEC"), a.reals("TFLE"), mxsrfimp, msurfimp, a.reals("TSURFIMP"),
               mxmapr, a.ints("MELMAT"), a.reals("TMAPA"), a.ints("MPELHI"), a.reals("ELHIST"),
               a.reals("TDENT"), mxdnpr, lpu, st);
    if (st != 0) return fail();
  }
}

}  // namespace zanto
