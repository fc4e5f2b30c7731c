// Equilibrium-iteration control: the stop decisions from the current
// stiffness, the arc-length correction and the norms of the convergence
// test; and the determinant-sign test.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Control of one equilibrium iteration, called after each solution.
//   stage      stage text; only "Stage1" is accepted
//   iterskip   the driver's effective iteration-skip value
//   itflag     out: the iteration result code (-3 closes the step)
//   itmax, iter       iteration limit and iteration number
//   iarcbc     in/out: arc-length word of the step
//   itkds, itkdso     negative pivots of the latest and of the previous factorisation
//   idetsw     determinant switch (not read)
//   idynsw     dynamic switch
//   curstf, curstf0   current stiffness parameter and its value at iteration 0
//   csprbk, cmin, cmineg   thresholds of the current-stiffness regions
//   ditest     out: the equilibrium (displacement) norm
//   epsit      convergence tolerance (not read)
//   drmin      in/out: direction factor of the increment
//   d          in/out: load increment of the current load-control entry
//   drmin0     in/out: accumulated iteration scale of the step
//   curlod     in/out: current load level
//   cneg       threshold of the unstable-unloading region
//   lotest     out: the load norm
//   ievcod     event code (not read)
//   mstru      the named-parameter store MSTRU
//   neq        number of equations
//   icstep     step within the load combination
//   pcol       post-collapse value (not read)
//   dinrm1, lonrm1, arcred, arcfac   in/out: reference norms and arc-length values
//   dr, dr2, r, rdiinc, rloinc, rditry, rno, rnoinc, dql, drno   the step vectors
//   arclim     the limit ARCLIM (0: none)
//   ierr       out: nonzero on failure
void Iter_Control(std::string_view stage, int iterskip, int& itflag, int itmax, int iter,
                  int& iarcbc, int itkds, int itkdso, int idetsw, int idynsw, double curstf,
                  double curstf0, double csprbk, double cmin, double cmineg, double& ditest,
                  double epsit, double& drmin, double& d, double& drmin0, double& curlod,
                  double cneg, double& lotest, int ievcod, std::int32_t* mstru, int neq,
                  int icstep, double pcol, double& dinrm1, double& lonrm1, double& arcred,
                  double& arcfac, double* dr, double* dr2, double* r, double* rdiinc,
                  double* rloinc, double* rditry, double* rno, double* rnoinc, double* dql,
                  double* drno, double arclim, int lpu, int& ierr);

// -1 when the stiffness is to be taken as unstable (switch 1: negative
// pivots present; switch 2: an odd number of negative pivots), else 1.
//   idetsw   determinant switch
//   itkds    number of negative pivots of the latest factorisation
int STPSGN(int idetsw, int itkds);

}  // namespace zanto
