// Loads of a super element's local model: the distribution of the module's
// load records onto the local nodes at set-up, and the load increment and
// the two right-hand sides of every stiffness phase and local iteration.
#pragma once

#include <cstdint>

namespace zanto {

// Set-up distribution of the load records KMBLOA into CONLOA, MEXLOA,
// MPLODN, MLODNO, MLOTOT; puts nLoNoTot.
void KMB_ini_load(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// One load record into conloa (the block of its load case). nodes: scratch
// of nnp words.
void KMB_Loa01(const double* rec, double* conloa, int nnp, const double* tcoord,
               std::int32_t* nodes, const double* trans0, double* tcrgeo, std::int32_t* mgetyp,
               int mxgepr, int nge, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               std::int32_t* melgeo, int nel, int nkmbloa, int lpu, int& ierr);

// Appends the loaded nodes of load case m (conloa: its block) to mlodno and
// sets mplodn(m+1).
void KMB_Loa03(const double* conloa, int nnp, std::int32_t* mplodn, std::int32_t* mlodno, int m);

// mlotot := the union of the loaded-node lists; count its entries.
void KMB_Loa04(int nldcs, const std::int32_t* mplodn, const std::int32_t* mlodno, int& count,
               std::int32_t* mlotot);

// Gives the elements with every node in `nodes` a new geometry of thickness
// factor x their old one, in the first free geometry slot.
void KMB_ThickGeo(const std::int32_t* nodes, int n, double factor, double* tcrgeo,
                  std::int32_t* mgetyp, int mxgepr, int nge, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, std::int32_t* melgeo, int nel);

// The load increment CLOADI of the load list kmblc and the two right-hand
// sides of SYSVEC.
void KMBLOA(std::int32_t* iwl, double* rwl, const double* kmblc, int lpu, int& ierr);

// CLOADI += factor x CONLOA over the pairs of kmblc.
void KMBloa10(const double* kmblc, const std::int32_t* mplodn, const std::int32_t* mlodno,
              const double* conloa, const std::int32_t* mexloa, double* cloadi, int nldcs,
              int nnp, int lpu, int& ierr);

// The two columns of sysvec: column 1 the increment (plus the residual when
// the correction switch c is not 0), column 2 the increment alone.
void KMBLoa11(double* sysvec, int neq, int c, const double* cloadi, const std::int32_t* mlotot,
              int nlonotot, const double* cumloa, const double* ttcc, const std::int32_t* mpar,
              const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmceq,
              const std::int32_t* mmceq, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* mpevec, int nel, const double* tfle, int lpu, int& ierr);

// Adds sign x the 6 values of each listed node of `loads` into sv.
void KMB_Loa05(const double* loads, double* sv, const std::int32_t* nodes, int n,
               const double* ttcc, const std::int32_t* mpar, const std::int32_t* madof,
               const std::int32_t* meqn, const std::int32_t* mpmceq, const std::int32_t* mmceq,
               double sign, int lpu, int& ierr);

}  // namespace zanto
