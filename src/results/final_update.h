// The final update of a converged step (Final_Update, declared with the
// increment updates in analysis/nonlinear/increment_updates.h, defined here
// beside the result tables that it fills) and the plastic work of the
// classic beams.
#pragma once

#include <cstdint>

#include "analysis/nonlinear/end_of_step_updates.h"
#include "analysis/nonlinear/increment_updates.h"
#include "elements/element_drivers.h"
#include "elements/element_handlers.h"
#include "joints/joint_results.h"

namespace zanto {

// The routines that the final update calls: the element handlers and the
// end-of-step updates. Final_Update takes the program's own; a caller may
// hand other ones in (a test records the calls this way).
#define ZANTO_FINAL_UPDATE_CALL(name) decltype(&::zanto::name) name = &::zanto::name
struct FinalUpdateCalls {
  ZANTO_FINAL_UPDATE_CALL(BEAM);
  ZANTO_FINAL_UPDATE_CALL(Spring00);
  ZANTO_FINAL_UPDATE_CALL(QuadSh);
  ZANTO_FINAL_UPDATE_CALL(TRISH);
  ZANTO_FINAL_UPDATE_CALL(COG000);
  ZANTO_FINAL_UPDATE_CALL(Acc_Up00);
  ZANTO_FINAL_UPDATE_CALL(Strain_Update);
  ZANTO_FINAL_UPDATE_CALL(Jnt_Res00);
  ZANTO_FINAL_UPDATE_CALL(Reac_Sto00);
  ZANTO_FINAL_UPDATE_CALL(SoilHist_00);
  ZANTO_FINAL_UPDATE_CALL(SleepUpd);
  ZANTO_FINAL_UPDATE_CALL(DamCtr_Update);
  ZANTO_FINAL_UPDATE_CALL(SurfImp_Upd);
  ZANTO_FINAL_UPDATE_CALL(X_Load);
  ZANTO_FINAL_UPDATE_CALL(Update_UL_00);
  ZANTO_FINAL_UPDATE_CALL(RsCol_Upd);
  ZANTO_FINAL_UPDATE_CALL(Hing_Lim00);
  ZANTO_FINAL_UPDATE_CALL(CodCalb00);
};
#undef ZANTO_FINAL_UPDATE_CALL

// Final_Update (increment_updates.h) with the routines it calls given.
void Final_Update(std::int32_t* iwa, double* rwa, int lpu, int& ierr,
                  const FinalUpdateCalls& calls);

// Accumulates the plastic work of the step of every classic beam (type 15,
// model code 0): with m = MPEVEC(i), F(k) = TFLE(m+k-1), P(k) = TFLPRE(m+k-1)
// and D(k) = UPL(k,i) - UPLPRE(k,i),
//   LAMBAC(1,i) = LAMBPRE(1,i) + sum k=1..6  |D(k) (F(k) + (F(k) - P(k)) / 2)|
//   LAMBAC(2,i) = LAMBPRE(2,i) + sum k=7..12 of the same;
// LAMBAC(3,i) is left alone. 1-based arrays as booked. Cannot fail: ierr is
// not changed.
void PlasWork_Upd(int nel, double* lambac, const double* lambpre, const std::int32_t* mpevec,
                  const double* tfle, const double* tflpre, const double* upl, const double* uplpre,
                  const std::int32_t* meltyp, const std::int32_t* melmod, int lpu, int& ierr);

}  // namespace zanto
