// Node triads of joint-flexibility elements from the current coordinates,
// and the axes of springs that follow the rotation of a node.
#pragma once

#include <cstdint>

namespace zanto {

// The triads of the NSHELL joint-flexibility elements: for joint element k
// (element MNENOD(k), node count MNENOD(NSHELL+k) from the input) with first
// node F and chord element MCHELM(NSHELL+k), whose node other than F is H,
// every further node N of the element gets the triad NODTRA(F, H, N) in the
// next entry of TROT after the first NEL - NSHELL element transformations,
// and MNT(N) the entry. IPRI is set to 0. A node-count mismatch fails at once
// (IERR -1, with the element and both counts on LPU); a triad beyond the
// NROT entries of TROT is refused (IERR -1); a degenerate triad (F and H at
// one place) gives IERR -1 after all triads are formed.
void ADDROT(int nshell, int nel, int nrot, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mnenod, const std::int32_t* mchelm, std::int32_t* mnt,
            const double* tcoord, double* trot, int& ipri, int lpu, int& ierr);

// Springs of types 18, 48 and 49 whose MELLOC is negative follow node
// n = -MELLOC: their TROT is turned by the rotation increment DU(4..6, n)
// taken in the element's axes (ROTRA1, option 0). A failing turn prints its
// line, lowers IERR by 1 and stops.
void SPRTRA2(int nel, const std::int32_t* meltyp, const std::int32_t* melloc, const double* du,
             double* trot, int lpu, int& ierr);

// Rotation matrices of n nodes set to the identity: the 3 x 3 blocks
// a(9, n) and b(9, n) (b may be a itself) become identities and the
// integer list(n) numbers the blocks 1 .. n.
void ROTID3(int n, std::int32_t* list, double* a, double* b);

}  // namespace zanto
