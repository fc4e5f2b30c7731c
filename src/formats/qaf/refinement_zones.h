// Beam refinement zones (REFINE records): beams split into pieces with new
// nodes on the (eccentric) beam axis, new elements after the existing ones,
// each remembering its parent in MPARNT; the imperfection groups and the
// distributed loads of the split beams passed on to the pieces.
#pragma once

#include <cstdint>

namespace zanto {

// meldiv(1..nel) := 1, offset := 0; then each REFINE record in input order:
// m alone sets every meldiv, m e1 e2 ... the listed elements, -987 k sets
// the numbering offset k.
void QAFZON(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
            std::int32_t* meldiv, const std::int32_t* melex, int& offset, int lpu, int& ierr);

// Splits every beam (type 15) with meldiv m > 1 into m pieces. New nodes and
// elements take the next internal numbers; their external numbers are
// offset + running count (offset >= 1) or parent * 100 + iaddex + k. melloc
// and melecc hold internal numbers. At most nnpzon nodes and nelzon
// elements are made (room is checked before each); nnp and nel return the
// new counts. A sine-bow group of a split beam gives each piece its own
// group (nimpg raised); arc groups leave the pieces without one.
void REZONE(int& nnp, int& nel, int mxelnp, std::int32_t* mparnt, std::int32_t* mnpc,
            std::int32_t* mpmnpc, std::int32_t* meltyp, const std::int32_t* melloc,
            std::int32_t* melecc, std::int32_t* melimp, std::int32_t* melex, std::int32_t* mnpex,
            std::int32_t* mnelnp, std::int32_t* melnp, const std::int32_t* meldiv,
            const double* zloc, double* tcoord, const double* ecc, int nwecc, int nelzon,
            int nnpzon, std::int32_t* mimpty, double* timper, int iaddex, std::int32_t* meximp,
            int& nimpg, int offset, int lpu, int& ierr);

// For k = nel down to 1 with mparnt(k) = p != 0: the m reals of element p
// copied to element k.
void MAPRLS(int nel, const std::int32_t* mparnt, double* array, int m);

// Every piece k (parent p) of every load case takes p's six DISLOA values;
// nelloa is the number of elements per load case in DISLOA.
void ZONCPY(int nel, int nldcs, const std::int32_t* mparnt, double* disloa, int nelloa);

// The loads of the split beams re-derived for the pieces from the parents'
// end coordinates before the split (pend, 6 per element): first every piece
// from its parent's unsplit load, then the parent itself.
void ZonLoa2(int nel, int nldcs, const std::int32_t* mparnt, const std::int32_t* mnpc,
             const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melecc,
             int nwecc, const double* ecc, double* disloa, const double* pend,
             std::int32_t* eflag, int nelloa, int lpu, int& ierr);

// The load of the n listed elements (of one load case's DISLOA) from the
// parent's end points pend(6) and end loads pload(6), by linear
// interpolation at the pieces' ends; add 1 adds, otherwise replaces.
void LOA_0114(const double* pend, const double* pload, int n, const std::int32_t* list,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              double* disloa, const std::int32_t* melecc, int nwecc, const double* ecc, int add,
              int lpu, int& ierr);

// a for x <= 0, b for x >= 1, else a + x (b - a).
double CLPLIN(double x, double a, double b);

// Bow amplitude of the piece s1..s2 of a member of length len: the rise of
// the shape over the piece's chord at its middle, over plen.
double IMPAMP(int type, double amp, double len, double s1, double s2, double plen, int lpu,
              int& ierr);

// The transverse offset w at xi = s/len of imperfection shape type (0, 1, 2
// sine shapes with amplitude amp * len; 10, 11 circular arcs of radius amp).
void IMPCO2(int type, double amp, double len, double xi, double& w, int lpu, int& ierr);

}  // namespace zanto
