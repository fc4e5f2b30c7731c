// The steps of the linear-mode (force-to-stress) analysis and the writers of
// its transfer tables and fatigue command package. Linear_Mode books the
// arrays and calls them in this order: LIN_0010, LIN_1000, LIN_1100, then per
// right-hand side LIN_1200 and LIN_1300, then LIN_1400, LIN_1410, LIN_1500.
//
// Right-hand sides: 1 .. nForRHS are the unit member-end loads of the kind-1
// F2S records, nForRHS + 1 .. nRHside the unit accelerations of the kind-2
// records. F2S and A2S are tables (nForRHS or nAccRHS) x nHot x nAtt,
// column-major: value (j, h, a) is the stress of hot spot h for attribute a
// (1 over side, 2 under side, 3 mid plane) under right-hand side j.
//
// Every step takes the print unit and the status last (0 success, -1
// failure); a failing step stores its "*** ERROR IN " line through the
// message store and returns.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Makes the first history value of every element with a history non-negative.
// NEL < 1 fails.
void LIN_0010(double* elhist, const std::int32_t* mpelhi, int nel, int lpu, int& ierr);

// Builds every right-hand side into the NEQ x nRHside columns of RHSIDE
// (force right-hand sides first, then the acceleration ones); TSCRA2 is a
// nodal work vector of 6 x NNP reals.
void LIN_1000(int nel, int nnp, int neq, int nrhside, int nf2sdata, const std::int32_t* mpf2sdat,
              const double* f2sdata, const std::int32_t* mpar, const std::int32_t* madof,
              const std::int32_t* meqn, const double* ttcc, const std::int32_t* mpmceq,
              const std::int32_t* mmceq, const std::int32_t* mnt, const double* trot,
              const std::int32_t* mpmnpc, const std::int32_t* mnpc, const double* tnmass,
              double* tscra2, double* rhside, int lpu, int& ierr);

// Adds a unit force or moment along element-local direction idof (1..6) of
// element iel, acting at its node, into the right-hand-side column rhs.
void LIN_1010(int iel, int idof, int node, int neq, const std::int32_t* mpar,
              const std::int32_t* madof, const std::int32_t* meqn, const double* ttcc,
              const std::int32_t* mpmceq, const std::int32_t* mmceq, const std::int32_t* mnt,
              const double* trot, double* rhs, int lpu, int& ierr);

// Adds the load of a unit acceleration in global direction idof (1..6): the
// nodal masses of that direction, through the nodal work vector (6 x NNP).
void LIN_AccLoad(int idof, int nnp, int neq, const std::int32_t* mpar, const std::int32_t* madof,
                 const std::int32_t* meqn, const double* ttcc, const std::int32_t* mpmceq,
                 const std::int32_t* mmceq, const std::int32_t* mnt, const double* trot,
                 const double* tnmass, double* work, double* rhs, int lpu, int& ierr);

// Factorises TK once and replaces the nRHside columns of RHSIDE by their
// solutions; a solver failure prints the failing equation (ERRSOL) first.
void LIN_1100(int isolvr, double epssol, int neq, int nrhside, std::int32_t* msol, double* tk,
              double* rhside, double* tscra, std::int32_t* madof, std::int32_t* meqn, int mxelnp,
              int nnp, std::int32_t* mnpex, std::int32_t* melex, std::int32_t* melnp,
              std::int32_t* mnelnp, int lpu, int& ierr);

// The displacements of one solution column (NEQ reals) and the element update
// for them, starting from the node rotations saved in TNROTBCK.
void LIN_1200(std::int32_t* iwa, double* rwa, const double* rhs, int lpu, int& ierr);

// The weld-line output and the hot-spot stresses of right-hand side irhs,
// stored into F2S or A2S.
void LIN_1300(std::int32_t* iwa, double* rwa, int irhs, int lpu, int& ierr);

// Stores the hot-spot stresses of the current state as row j of the target
// table (ncol x nHot x nAtt): value (j, h, a) = TELRES at local node 1 of the
// h-th hot spot in the column of attribute a (21..23, or 6..8 when
// if2s_str is 1).
void LIN_1310(int j, int ncol, int nhot, int nel, double* target, int neresshl,
              const double* telres, int nwmnpc, const std::int32_t* melweld,
              const std::int32_t* melex, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
              int if2s_str, int natt, int lpu, int& ierr);

// The force-to-stress table file on unit lpuf2s.
void LIN_1400(int nforrhs, int nhot, const double* f2s, int natt, int lpuf2s);

// The acceleration-to-stress table file on unit lpua2s.
void LIN_1410(int naccrhs, int nhot, const double* a2s, int natt, int lpua2s);

// The fatigue command package on unit lpuk64, naming the two table files
// (f2sname, a2sname, written without trailing blanks).
void LIN_1500(int nf2sdata, const std::int32_t* mpf2sdat, const double* f2sdata, int if2s_id,
              const std::int32_t* melex, const std::int32_t* mnpex, int nhot,
              const std::int32_t* mhot, int natt, const std::int32_t* melgeo, int mxgepr,
              const double* tcrgeo, std::string_view f2sname, std::string_view a2sname,
              int if2s_str, int lpuk64, int lpu, int& ierr);

}  // namespace zanto
