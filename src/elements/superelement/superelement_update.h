// The update phase of a super element: the super-node increment expanded to
// the local model, the local update, a fixed number of local equilibrium
// iterations with the super nodes held, and the super-node forces handed
// back to the beam.
#pragma once

#include <cstdint>

namespace zanto {

// The update phase (exchange area iw, rw).
void KMB_Retrack(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu,
                 int& ierr);

// Expands the super-node increment v (6 per super node, beam frame) with the
// step factor f into DU, by back substitution with the factorisation of the
// last stiffness phase.
void KMBS2L(std::int32_t* iwl, double* rwl, const double* v, double f, int lpu, int& ierr);

// One complete local increment for the super-node increment v.
void KMBINC(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, const double* v,
            int lpu, int& ierr);

// One local equilibrium iteration (super nodes held, no new load).
void KMBITR(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr);

// U, TCOORD and TNROT updated from DU.
void KMBUpdSys(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// CUMLOA(node) += f CLOADI(node), 6 values, for the nlonotot nodes of mlotot.
void KMB_CumLoa(const double* cloadi, const std::int32_t* mlotot, int nlonotot, double* cumloa,
                double f);

// Element update pass over the local model.
void KMBELM(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr);

// Super-node forces into SuSint and the exchange area's TFLE.
void KMB_Sint(std::int32_t* iwl, double* rwl, std::int32_t* iw, double* rw, int lpu, int& ierr);

// SuSint(6 nnpsup) := the sum over the elements at each super node of their
// force 6-vector at that node.
void KMB_SintAdd(double* susint, const double* tfle, const std::int32_t* mpevec,
                 const std::int32_t* mpmnpc, const std::int32_t* mnpc, int nnpsup, int nnp,
                 const std::int32_t* melnp, const std::int32_t* mnelnp, int mxelnp);

}  // namespace zanto
