// Passive parts and the transfer of their loads: the selection of elements by
// a region, the distributed loads of flagged and left-out beams and the
// surface loads of left-out plates and shells moved to nodes, and the loads
// of skipped nodes moved to kept nodes along the skip map.
//
// Load blocks: CLOADI holds six values per node (force, moment) in blocks of
// NNP nodes, DLOADI six per element in blocks of NEL elements; block b
// (1-based) of DLOADI starts at value (b - 1) 6 NEL + 1. Unless said
// otherwise a routine gets the arrays at the first block it treats.
#pragma once

#include <cstdint>

namespace zanto {

// Region record: value 1 the code (nearest integer; |code| 1 box, 2 slab, 3
// element list, 4 hollow cylinder, 5 sector about global x, 6 truncated
// cone, 7 sphere). FLAG(e) := 1 for every element when code >= 0 (0 when
// negative), then the mark (0 for code >= 1, 1 otherwise) for every element
// whose centre (mean of its ends with eccentricities) lies in the region.
// Elements without nodes are not tested. A code of no region, more than 1000
// nodes or a failing end lookup: two empty lines and "   Error in *EXTREL*  "
// on lpu, ierr -1.
void MKSKP2(const double* region, int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melecc, const double* tcoord, const double* ecc,
            std::int32_t* flag, int lpu, int& ierr);

// The region tests of codes 2 to 7 (1 inside, 0 outside); c is the element
// centre. INSLAB: |P3DIST| within the half thickness (a degenerate plane sets
// ierr -1). ELMDEF: the element number in the list (a negative count prints
// "*** ERROR IN ELMDEF ***", ierr -1).
int INSLAB(const double* region, const double* c, int lpu, int& ierr);
int ELMDEF(const double* region, int iel, int lpu, int& ierr);
int INCYLR(const double* region, const double* c);
int SECTIN(const double* region, const double* c);
int INCONE(const double* region, const double* c);
int INSPHR(const double* region, const double* c);

// The distributed loads of the beams (type 15) with MDL2NL = 1 moved to
// their nodes in blocks iskip+1 .. iskip+nldcs (arrays at their start), end
// offsets from the matrix form of the eccentricity entries (values 8, 3, 4).
// A count in the last block other than nexp: the "***Warning. Only "
// line on lpu and the terminal. nexp 0: nothing.
void NSTLOA(int nel, int nnp, int nldcs, int nexp, const std::int32_t* melecc,
            const std::int32_t* mdl2nl, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const double* tcoord, const double* ecc, double* dloadi,
            double* cloadi, int iskip, int lpu, int& ierr);

// As NSTLOA for the beams with FLAG = 1, offsets of either entry form,
// blocks iskip+1 .. iskip+nldcs; a count other than nexp after a block is an
// error (common reporter, "ILLEGAL NO. OF NONSTRU ELEMENTS ", ierr -1).
void LDTNOD_2(int nel, int nnp, int nldcs, int nexp, const std::int32_t* melecc,
              const std::int32_t* flag, const std::int32_t* meltyp, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const double* ecc,
              double* dloadi, double* cloadi, int iskip, int lpu, int& ierr);

// The pressure and surface loads of the plates and shells whose FLAG is 9,
// 24 or 25 moved to their nodes (area / n per node); MLOTYP(e, lc) at
// (lc - 1) nel + e.
void LDCON1(int nldcs, double* cloadi, double* dloadi, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* melecc, const std::int32_t* flag,
            const double* tcoord, const double* ecc, int nnp, int nel, const std::int32_t* mlotyp,
            int lpu, int& ierr);

// The skip map: for every node d with KEEP(d) != 1 the pair (d, kept node)
// appended to MAP (two integers a pair), nmap the number of pairs. list is a
// scratch list for the nodes of the elements 1..nelg that hold d.
void Mk_MSN2KN(const std::int32_t* mpmnpc, const std::int32_t* mnpc, const double* tcoord, int nnp,
               const std::int32_t* keep, int& nmap, std::int32_t* map, std::int32_t* list,
               int nelg, int lpu, int& ierr);

// The loads of the left-out elements (KEPEL = 0): beams through LDTNOD_2,
// membranes and shells through LDCON1, then the skipped nodes through
// LdCon2.
void LdCon00(int nldcs, double* cloadi, double* dloadi_shells, double* dloadi_beams,
             const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* melecc,
             const std::int32_t* meltyp, const double* tcoord, const double* ecc, int nnp, int nel,
             const std::int32_t* keep, const std::int32_t* kepel, std::int32_t* flag,
             const std::int32_t* mlotyp, int& nmap, std::int32_t* map, int lpu, int& ierr);

// The nodal loads of the skipped nodes moved to their kept nodes with the
// moment of transport; usemap 0 builds the map by nearest kept node first.
void LdCon2(int nldcs, double* cloadi, const double* tcoord, int nnp, const std::int32_t* keep,
            int& nmap, std::int32_t* map, int usemap, int lpu, int& ierr);

// The printed skip map on lpu.
void PRISKN(int nmap, const std::int32_t* map, const std::int32_t* mnpex, int lpu);

}  // namespace zanto
