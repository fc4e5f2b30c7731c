// Node renumbering of the model: a new node order for a shorter equation
// profile (MOPTNP(old node) = new node), the moves of the per-node tables
// into it, and the replacement of node numbers stored in other tables.
#pragma once

#include <cstdint>

namespace zanto {

// Renumbers the nodes of the model.
//   The order comes from OPTMAN (mode 2, six degrees of freedom a node) on
//   MNPC / MPMNPC; with NLDP linear dependencies (MTCEQ, 8 words each: the
//   dependent node, the element whose first two nodes it follows) it works
//   on a copy in the integer scratch to which MKNGRF adds the couplings of
//   each dependency, and copies the elements' own lists back.
//   When the new profile is not below the old one MOPTNP(i) := i and nothing
//   else changes. Otherwise MNPC holds the new numbers and these per-node
//   tables move row i to row MOPTNP(i): MNPEX, MXAFNP, MNELNP, NPSO, NDTRAN,
//   MSOILN (1 word a node), MELNP (MXELNP), NBOUN (6), TCOORD (3 reals),
//   CLOADI (6 reals a node in each of its NLDCS + 1 columns) and, when
//   nmass >= 1, TNMASS (6 reals); word 1 of the NLDP MTCEQ records and of
//   the NCNODS MCNODI records (2 words each) and the nmass entries of MPMASS
//   take the new numbers.
//   Scratch: the real area must hold 6 NNP (NLDCS + 1) values; the integer
//   area the larger of max(6, MXELNP) NNP (the table moves) and the words
//   the copy and the renumbering may use (the copy, and 12 NNP + 4 + the
//   sum over the elements and couplings of n (n - 1) for n nodes). Both are
//   checked before anything changes: "*** ERROR IN OPTNOD ***" with
//   "    REAL    SCRATCH AREA NEEDED = " (or INTEGER) and
//   "    AVAILABLE SCRATCH AREA      = ", ierr -1. On success isize and
//   rsize return those sizes.
//   A failure of OPTMAN prints "*** ERROR IN OPTNOD ***" and
//   "    Error return from *OPTMAN*   ", ierr -1; a failure of MKNGRF returns
//   its status. Either leaves the model tables unchanged.
void OPTNOD(int nnp, int mxelnp, int nldcs, int nel, int nldp, int ncnods, int nmass,
            std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* iscratch, int& isize,
            double* rscratch, int& rsize, std::int32_t* mnpex, std::int32_t* mxafnp,
            std::int32_t* mnelnp, std::int32_t* melnp, std::int32_t* npso, std::int32_t* nboun,
            std::int32_t* mtceq, std::int32_t* mcnodi, std::int32_t* mpmass,
            std::int32_t* ndtran, std::int32_t* moptnp, double* tcoord, double* cloadi,
            double* tnmass, std::int32_t* msoiln, int lpu, int& ierr);

// The renumbering family: each replaces the node numbers v of its target by
// MOPTNP(v). A stored value outside 1..NNP is not a node (0 marks "none",
// negative values are other references) and stays as it is. None can fail:
// lpu and ierr are accepted and left untouched.

// Every entry of a list of n nodes (the shell chord nodes MCHELM, the joint
// nodes at the head of MJNTDA).
void RNMLST(int n, std::int32_t* list, const std::int32_t* moptnp, int nnp, int lpu, int& ierr);
// The same for the forced-displacement nodes MFDINOD.
void RNMLS2(int n, std::int32_t* list, const std::int32_t* moptnp, int nnp, int lpu, int& ierr);
// Every entry of a pointer list of n segments (node sets MNSET / MPMNSET):
// entries 1 .. MP(n+1) - 1.
void RNMPLS(int n, const std::int32_t* mp, std::int32_t* list, const std::int32_t* moptnp,
            int nnp, int lpu, int& ierr);
// The positive entries of MELTRANS (NEL entries): node references of the
// element transformations.
void RNMTRN(int nel, std::int32_t* meltrans, const std::int32_t* moptnp, int nnp, int lpu,
            int& ierr);
// Words 1 and 2 of each of the n weld-line records of `stride` words
// (MWELDLIN).
void RNMWLD(int n, int stride, std::int32_t* mweldlin, const std::int32_t* moptnp, int nnp,
            int lpu, int& ierr);
// Word 3 of each of the NEL records of `stride` words (MSURFIMP) whose word 1
// is positive.
void RNMSIM(int nel, int stride, std::int32_t* msurfimp, const std::int32_t* moptnp, int nnp,
            int lpu, int& ierr);
// The node (a real, first value of each record) of the prescribed-motion
// records of the NLDCS load cases: records MPMPPD(i) .. MPMPPD(i+1) - 1 of
// case i, record r starting at PREDIS(MPPRDI(r)).
void RNMPDI(int nldcs, const std::int32_t* mpmppd, const std::int32_t* mpprdi, double* predis,
            const std::int32_t* moptnp, int nnp, int lpu, int& ierr);
// The word after the start of each of the n joint connection records
// (MJCD from MPMJCD(c)): the joint node.
void RNMJCD(int n, const std::int32_t* mpmjcd, std::int32_t* mjcd, const std::int32_t* moptnp,
            int nnp, int lpu, int& ierr);

}  // namespace zanto
