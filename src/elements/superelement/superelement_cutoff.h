// Cut-off of a region of the shell model.
#pragma once

#include <cstdint>

namespace zanto {

// Region removal on a shell model. cutoff: the region record (5 reals: code,
// x1, x2, phi1, phi2; code -5 a sector about the x axis between x1 and x2).
// mskpel (nel integers) returns the marks (1 = removed). When any element is
// marked the elements are removed (SKPCHG); nel and nnp return the new
// counts. Failure: "*** ERROR IN LIMMOD ***", ierr - 1.
void LIMMOD(int& nel, int& nnp, int mxelnp, const double* cutoff, std::int32_t* mskpel,
            std::int32_t* melgeo, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* mnpex,
            std::int32_t* melnp, std::int32_t* mnelnp, std::int32_t* melex, std::int32_t* meltyp,
            std::int32_t* melmat, std::int32_t* melloc, std::int32_t* melecc, std::int32_t* nboun,
            double* tcoord, const double* ecc, const std::int32_t* mgetyp, int mxgepr,
            const double* tcrgeo, int lpu, int& ierr);

// Removes the marked elements and the nodes no kept element uses; the kept
// ones move up in order. Failure: "*** ERROR IN SKPCHG ***", ierr - 1.
void SKPCHG(int& nel, int& nnp, int mxelnp, const std::int32_t* mskpel, std::int32_t* melgeo,
            std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* mnpex, std::int32_t* melnp,
            std::int32_t* mnelnp, std::int32_t* melex, std::int32_t* meltyp,
            std::int32_t* melmat, std::int32_t* melloc, std::int32_t* melecc,
            std::int32_t* nboun, double* tcoord, int lpu, int& ierr);

// The cut-off of the shell model in the local work array iwl, while the
// transfer builds it (after the element lists, before the ties): prompts
// "Give CutOff Coord, x1,x2, phi1, phi2 :  " on the terminal and reads four
// reals; the ntied reserved end-beam slots and the nsup super nodes (the
// last nodes, coordinates xsup, 3 per node) are set aside, the region's
// elements removed, TCOLOC of the kept nodes carried along, the super nodes
// appended again (NBOUN 4, their outside numbers kept) and TCOOR0 := TCOORD.
// nel and nnp (reserved slots and super nodes included) return the new
// counts. End of input at the prompt or a failing step: ierr < 0.
void KMB_CutOff(std::int32_t* iwl, double* rwl, int& nel, int& nnp, int mxelnp, int ntied,
                int nsup, const double* xsup, int lpu, int& ierr);

}  // namespace zanto
