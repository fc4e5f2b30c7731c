// Collisions against the structure in the model input: the dynamic ship
// impact (DYNIMPCT: a ship node joined to the struck point by a spring
// element of its own material), the hand-over of surface impacts, the check
// of surface and beam impacts against shell, joint and blind-pipe nodes, and
// the BIMPDATA record.
#pragma once

#include <cstdint>

namespace zanto {

// Each DYNIMPCT record in input order: the struck node (element end 1 or 2,
// or 3 a new mid node splitting the beam), unless value 9 < 0 a ship node at
// struck node - s d with a connecting beam and a spring material (type 3;
// with value 9 absent or 0 also a default characteristic of type 2), the
// impact column of the load case in TIMPCT (7 reals a case), and the ship
// node in MPMASS with the first TNMASS component 0.001. New items continue
// nel, nnp and nma (updated); external numbers 9,900,000 plus the internal
// number, materials the negated internal number. SURFIMP records go to
// Pro_SurfImp. The first error: its report, ierr -1.
void PRODSH(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            const std::int32_t* nocc, int& nel, int& nnp, int& nma, std::int32_t* melex,
            std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melmat, std::int32_t* melgeo,
            std::int32_t* meltyp, std::int32_t* melecc, std::int32_t* melloc,
            std::int32_t* mnpex, int mxmapr, std::int32_t* matyp, std::int32_t* mexmat,
            int& nmass, std::int32_t* mpmass, const double* tcrgeo, int mxgepr,
            const std::int32_t* mgetyp, double* tcoord, double* tmapa, double* timpct,
            const double* ecc, int nldcs, const std::int32_t* mexloa, int mxsrfimp,
            std::int32_t* msurfimp, double* tsurfimp, int nnploa, double* nodal_loads,
            double* zloc, double* tnmass, int lpu, int& ierr);

// The default spring characteristic of a ship impact into one TMAPA column
// (option 1; any other option writes nothing): words 1 and 8 = 2.0, words 9
// and 10 = -b and -100, words 11 and 12 = b and 100, b = 100 *
// 3947.835271177367 * m.
void DSHSPR(double* column, int option, double m, int lpu, int& ierr);

// The node at the struck end (MSURFIMP word 2) of element e; 0 when its word
// 1 is not positive.
int SIMNOD(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int mxsrfimp,
           const std::int32_t* msurfimp);

// Surface impacts may not strike blind-pipe nodes (a boundary code 3), shell
// joint nodes (MCHELM) or tubular-joint nodes (the first njoint of MJNTDA),
// and beam impacts (MIMPCT, three words a load case) no element with a
// blind-pipe node. The first conflict: one message at error level in the
// message store (unit msgu), ierr -1.
void SurfImp_Chk01(int nshell, int njoint, int nel, const std::int32_t* mchelm,
                   const std::int32_t* mjntda, const std::int32_t* melex,
                   const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                   const std::int32_t* mnpex, int mxsrfimp, const std::int32_t* msurfimp,
                   const std::int32_t* nboun, const std::int32_t* mimpct, int nldcs, int msgu,
                   int& ierr);

// The first BIMPDATA record of kind 1 into BOIMPDAT: n + 1, 1.0, value 2, the
// internal numbers of the elements of values 3..n. Other kinds store
// nothing. The first error: its report, ierr -1.
void Pro_BImpData(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                  int nel, const std::int32_t* melex, double* boimpdat, int lpu, int& ierr);

}  // namespace zanto
