// The wind and ice loads of one load case at one instant, as increments
// against the totals returned the previous time (WILOTO, TICELOTO), and the
// rotor-blade results of the wind loads.
#pragma once

#include <cstdint>

namespace zanto {

// The wind loads of one load case at `time`: wilopr the wind record store,
// list (n entries) the 1-based positions of the case's records in it; rinc
// (6 per node) and dinc (6 per element) receive the nodal and
// element-intensity increments; tprev the time at the start of the step;
// idynsw 1 in a dynamic analysis, 0 from the maximum-load searches. Leaves
// WindLowZ, dXWakMax, the base-shear results (iWinMax > 0) and the rotor's
// blade sums and tip clearances in the named parameters. Failure: "*** ERROR
// IN Load_Wind ***", ierr lowered by 1.
void Load_Wind(std::int32_t* iwa, double* rwa, double* wilopr, const std::int32_t* list, int n,
               double* rinc, double* dinc, int nnp, int nel, double tprev, double time,
               int idynsw, int lpu, int& ierr);
// The ice loads of one load case, as Load_Wind with the ice record store
// TICELOAD: the floe of the case's first record, advanced once per call.
// Failure: "*** ERROR IN Load_Ice  ***", ierr lowered by 1.
void Load_Ice(std::int32_t* iwa, double* rwa, double* ticeload, const std::int32_t* list, int n,
              double* rinc, double* dinc, int nnp, int nel, double tprev, double time, int idynsw,
              int lpu, int& ierr);

// The record store and the record positions of internal load case i: the
// wind records (WILOPR through MPMPWILO and MPWILO) or the ice records
// (TICELOAD through MPMPICLO and MPICELOA); n 0 when the case has none.
struct EnvironmentCaseRecords {
  double* store = nullptr;
  const std::int32_t* list = nullptr;
  int n = 0;
};
EnvironmentCaseRecords wind_case_records(std::int32_t* iwa, double* rwa, int i);
EnvironmentCaseRecords ice_case_records(std::int32_t* iwa, double* rwa, int i);

// Twist of end p of element e: value 4 of its six end displacements in UL
// (twelve per element).
double UL_Twist(int e, int p, const double* ul);
// The six load sums of blade b (lift, drag, their moments about the root,
// and the two sums weighted by r/R) from the blade-element records.
void Blade_LoadSum(int b, const std::int32_t* mblade, const std::int32_t* mpmblade, int nbladelm,
                   const double* tblade, const std::int32_t* mptblade, const double* tcoord,
                   const std::int32_t* mpmnpc, const std::int32_t* mnpc, double* s6);
// The clearance of each blade tip from the tower (axis through A and B,
// diameter) in R(1..nblade), their smallest (at most 1e6) in R(nblade + 1);
// 999 for a blade without a tip element.
void Blade_TipClear(int nblade, const std::int32_t* mblade, const std::int32_t* mpmblade,
                    int nbladelm, const double* tblade, const std::int32_t* mptblade,
                    const double* tcoord, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                    const double* A, const double* B, double diameter, double* R);
// Horizontal distance of P from the tower axis through A and B less d/2;
// -1e6 when P lies above the tower top.
double Tip_TowerDist(const double* P, const double* A, const double* B, double d);

}  // namespace zanto
