// End-of-step accumulators of a converged step: the centre of gravity of
// the deformed structure and the accumulated plastic displacements of the
// classic beams.
#include <cmath>
#include <cstddef>

#include "analysis/nonlinear/end_of_step_updates.h"
#include "analysis/nonlinear/end_of_step_workers.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/named_parameters.h"
#include "model/structural_mass.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kStepAccumulatorsBeam = 15;

std::int32_t* step_accumulators_model_store(std::int32_t* iwa) { return iwa + (arpnts().MSTRU - 1); }

}  // namespace

CentreOfGravityRecord& centre_of_gravity() {
  static CentreOfGravityRecord record;
  return record;
}

void COG000(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    unit_write_line(lpu, "*** ERROR IN COG000  ***");
    ierr = -1;
  };
  std::int32_t* mstru = step_accumulators_model_store(iwa);
  int st = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int nnp = GTSTRU(mstru, "NNP", lpu, st);
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, st);
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, st);
  const int flag = GTSTRU(mstru, "iCOGflag", lpu, st);
  if (st != 0) return fail();
  if (flag == 0) return;

  const WorkArrays a{iwa, rwa};
  double* cogmass = a.reals("COGMASS");
  const double* x_elmass = a.reals("X_ELMASS");
  const double* tnmass = a.reals("TNMASS");
  const double* tcoord = a.reals("TCOORD");
  const double* ecc = a.reals("ECC");
  const double* tmapa = a.reals("TMAPA");
  const double* tcrgeo = a.reals("TCRGEO");
  const std::int32_t* meltyp = a.ints("MELTYP");
  const std::int32_t* mnpc = a.ints("MNPC");
  const std::int32_t* mpmnpc = a.ints("MPMNPC");
  const std::int32_t* melecc = a.ints("MELECC");
  const std::int32_t* melmat = a.ints("MELMAT");
  const std::int32_t* matyp = a.ints("MATYP");
  const std::int32_t* melgeo = a.ints("MELGEO");
  const std::int32_t* mgetyp = a.ints("MGETYP");
  if (!cogmass || !x_elmass || !tnmass || !tcoord || !ecc || !tmapa || !tcrgeo || !meltyp ||
      !mnpc || !mpmnpc || !melecc || !melmat || !matyp || !melgeo || !mgetyp) {
    return fail();
  }

  // The first call builds the node masses, later ones refresh positions.
  const int mode = flag == 1 ? 0 : 1;
  PTSTRU(mstru, "iCOGflag", flag + 1, lpu, st);
  if (st != 0) return fail();
  CentreOfGravityRecord& cog = centre_of_gravity();
  Get_COG_Main(mode, cogmass, cog.centre, cog.masses, nnp, nel, mnpc, mpmnpc, meltyp, melecc,
               melmat, tmapa, matyp, mxmapr, melgeo, tcrgeo, mgetyp, mxgepr, tcoord, ecc, tnmass,
               x_elmass, lpu, st);
  if (st != 0) return fail();

  const double cob[3] = {GTTSTR(mstru, "COBabsX", lpu, st), GTTSTR(mstru, "COBabsY", lpu, st),
                         GTTSTR(mstru, "COBabsZ", lpu, st)};
  PTTSTR(mstru, "COBrelX", cob[0] - cog.centre[0], lpu, st);
  PTTSTR(mstru, "COBrelY", cob[1] - cog.centre[1], lpu, st);
  PTTSTR(mstru, "COBrelZ", cob[2] - cog.centre[2], lpu, st);
  PTTSTR(mstru, "COGabsX", cog.centre[0], lpu, st);
  PTTSTR(mstru, "COGabsY", cog.centre[1], lpu, st);
  PTTSTR(mstru, "COGabsZ", cog.centre[2], lpu, st);
  if (st != 0) fail();
}

void Acc_Up01(int iel, const double* dupl, const std::int32_t*, const double*,
              const std::int32_t* mmfail, const std::int32_t* meltyp, const std::int32_t* mpxtra,
              const double* rextra, int mxelrx, const std::int32_t* mpaccup, double* taccup, int,
              int&) {
  const int p = mpaccup[iel - 1];
  if (mpaccup[iel] == p || meltyp[iel - 1] != kStepAccumulatorsBeam) return;
  const auto A = v1(taccup + (p - 1));
  const auto D = v1(dupl + 12 * Index(iel - 1));
  const int from[6] = {1, 5, 6, 7, 11, 12};
  for (int k = 0; k < 6; ++k) A(k + 1) += std::abs(D(from[k]));
  // The midspan hinge's plastic displacements; a beam without an extra
  // record has none to add.
  if (std::abs(mmfail[iel - 1]) >= 4 && mpxtra != nullptr && rextra != nullptr &&
      mpxtra[iel - 1] >= 1) {
    const auto X = v1(rextra + Index(mpxtra[iel - 1] - 1) * mxelrx);
    A(7) += std::abs(X(523));
    A(8) += std::abs(X(527));
    A(9) += std::abs(X(528));
  }
}

void Acc_Up00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN Acc_Up00 ***", "Store");
    ierr = -1;
  };
  std::int32_t* mstru = step_accumulators_model_store(iwa);
  int st = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int mxelrx = GTSTRU(mstru, "MXELRX", lpu, st);
  if (st != 0) return fail();
  const WorkArrays a{iwa, rwa};
  const std::int32_t* mpaccup = a.ints("MPACCUP");
  const double* dupl = a.reals("DUPL");
  const std::int32_t* meltyp = a.ints("MELTYP");
  const std::int32_t* mmfail = a.ints("MMFAIL");
  if (!mpaccup || !dupl || !meltyp || !mmfail) return fail();
  if (nel < 1 || mpaccup[nel] == mpaccup[0]) return;  // no element accumulates
  double* taccup = a.reals("TACCUP");
  if (!taccup) return fail();
  const std::int32_t* mpxtra = a.ints("MPXTRA");
  const double* rextra = a.reals("REXTRA");
  const std::int32_t* mpevec = a.ints("MPEVEC");
  const double* tduple = a.reals("TDUPLE");
  for (int i = 1; i <= nel; ++i) {
    Acc_Up01(i, dupl, mpevec, tduple, mmfail, meltyp, mpxtra, rextra, mxelrx, mpaccup, taccup, lpu,
             ierr);
  }
}

}  // namespace zanto
