// The workers of the shell element interface, by element kind, model code
// and phase (0 initiate, 1 stiffness, 2 update, 3 final update): QuadSh1x
// the four-node corotated shell of model code 1, TriSh1x the three-node one,
// QuadSh2x the stiffened-panel shell and TriSh2x the six-node triangle of
// model code 2, TRISH01 the flat triangle of model code 0.
//
// Element arrays are handed over whole (MNPC, MPMNPC, MELMAT, ...) with the
// element number; the element's own slices (history record, temperatures,
// temperature increments, result parameters, dependency row) start at the
// element. Every worker writes "*** ERROR IN <name> ***" and sets ierr to -1
// on failure.
#pragma once

#include <cstdint>

namespace zanto {

// History record lengths of the corotated shells of model code 1.
inline constexpr int kQuadSh1HistoryLength = 880;
inline constexpr int kTriSh1HistoryLength = 574;

// ---- Four-node shell of model code 1 ------------------------------------

// Initiation: builds the 880-word history record.
void QuadSh10(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melmat, const std::int32_t* melgeo,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, int mxmapr,
              const double* tmapa, int mxgepr, const double* tcrgeo, const double* disp,
              const double* temps, int activation, double usrfrac, const double* thapa,
              int mxhapr, int ithinsw, int isoftsw, const std::int32_t* matyp,
              const std::int32_t* mgetyp, int ishelm, int ishmat, double chktemp, int ishootsw,
              double* hist, int nhist, int lpu, int& ierr);
// Stiffness (24 x 24 by columns), internal force and correction vector.
void QuadSh11(int iel, double* ek, double* fcorr, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* disp, double* fe, const double* tnrot,
              double* hist, const double* tempi, int iter, const double* temps, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr);
// Internal force of the current iterate.
void QuadSh12(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* disp,
              double* fe, const double* tnrot, double* hist, const double* temps, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr);
// Commit of a converged step; the result list (62 reals) into fe.
void QuadSh13(double* hist, double* fe, double* relpa, double tdelta, int lpu, int& ierr);
// Starts the release of a fractured element.
void QuadSh14(double* hist, int lpu, int& ierr);

// Material curve of the four- and three-node shells (strains a, b, e and
// stresses ca, cb of the points beyond yield).
void Sh_CrvFrac(double& e_mod, double& fy, double& a, double& b, double& e, double& usrfrac,
                double& ca);
void Sh_CrvTemp(double& chktemp, double& a, double& b, double& e);
void Sh_CrvSlope(double& e_mod, double& fy, double& a, double& b, double& ca, double& cb,
                 double& e, double& s1, double& s2, double& s3);

// ---- Three-node shell of model code 1 -----------------------------------

void TriSh10(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
             const std::int32_t* melmat, const std::int32_t* melgeo, const std::int32_t* melecc,
             const double* ecc, const double* tcoord, int mxmapr, const double* tmapa,
             int mxgepr, const double* tcrgeo, const std::int32_t* matyp,
             const std::int32_t* mgetyp, int ishelm, int ishmat, const double* disp,
             const double* temps, int activation, double usrfrac, const double* thapa,
             int mxhapr, int ithinsw, int isoftsw, double chktemp, int ishootsw, double* hist,
             int nhist, int lpu, int& ierr);
// As QuadSh11 and QuadSh12 for 18 freedoms; trot: the element's frame out.
void TriSh11(int iel, double* ek, double* fcorr, const std::int32_t* mnpc,
             const std::int32_t* mpmnpc, const double* disp, double* fe, const double* tnrot,
             double* hist, const double* tempi, int iter, const double* temps, int mxdppr,
             const std::int32_t* matdep, const double* tmpdep, double* trot, int lpu, int& ierr);
void TriSh12(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* disp,
             double* fe, const double* tnrot, double* hist, const double* temps, int mxdppr,
             const std::int32_t* matdep, const double* tmpdep, double* trot, int lpu, int& ierr);
void TriSh13(double* hist, double* fe, double* relpa, double tdelta, int lpu, int& ierr);

// ---- Model codes 2 and 0 ----------------------------------------------

void QuadSh20(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melmat, const std::int32_t* melgeo,
              const std::int32_t* melecc, const double* ecc, const double* tcoord, int mxmapr,
              const double* tmapa, int mxgepr, const double* tcrgeo, const double* disp,
              const double* temps, int activation, double usrfrac, const double* thapa,
              int mxhapr, int ithinsw, int isoftsw, const std::int32_t* matyp,
              const std::int32_t* mgetyp, int ishelm, int ishmat, double* hist, int nhist,
              int lpu, int& ierr);
void QuadSh21(int iel, double* ek, double* fcorr, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* disp, double* fe, const double* tnrot,
              double* hist, const double* tempi, int iter, const double* temps, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr);
void QuadSh22(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* disp,
              double* fe, const double* tnrot, double* hist, const double* temps, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr);
void QuadSh23(double* hist, double* fe, double* relpa, double tdelta, int lpu, int& ierr);
void TriSh20(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
             const std::int32_t* melmat, const std::int32_t* melgeo, const double* tcoord,
             int mxmapr, const double* tmapa, int mxgepr, const double* tcrgeo,
             const std::int32_t* matyp, const std::int32_t* mgetyp, int ishelm, int ishmat,
             double* hist, int nhist, int lpu, int& ierr);
void TriSh21(int iel, double* ek, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
             const double* disp, double* fe, double* hist, int lpu, int& ierr);
void TriSh22(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* disp,
             double* fe, double* hist, int lpu, int& ierr);
// mode 0 initiate, 1 stiffness, 2 update.
void TRISH01(int iel, double* ek, double* ev, const double* disp, const double* tcoord,
             const double* matrec, const double* georec, const std::int32_t* nodes,
             double* hist, double* trot, int nhist, int mode, int lpu, int& ierr);

}  // namespace zanto
