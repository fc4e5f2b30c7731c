// Pointer arrays of the per-element blocks: history words (MPELHI, into
// ELHIST), strain-result words (MPSTRA), integration-point parameters
// (MPMIPPAR, into MIPPAR) and integration-point results (MPTIPRES). Each has
// NEL+1 entries, entry 1 = 1, and entry NEL+1 less 1 is the size of the
// flat array it points into.
//
// Per element e: type MELTYP(e), formulation MELMOD(e), material kind
// MATYP(MELMAT(e)), cross-section type MGETYP(MELGEO(e)) and the integration
// counts MELINT(1..3, e) (points along the member, two cross-section counts).
#pragma once

#include <cstdint>

namespace zanto {

// History words of a beam element (type 15) of formulation f, material kind
// k, cross-section type g and integration counts melint(1..3); -1 when the
// combination has no history layout. Formulation 10 has 65 words whatever
// the rest; otherwise kind 1 keeps 20 words per material point, kinds from
// 10 on 2, others have no layout. A point count 0 means 3 points along the
// member, a negative one its absolute value.
int NHIS15(const std::int32_t* melint, int g, int k, int f);
// History words of a four-node shell of formulation f and material kind k:
// formulation 1, 880 for kinds 1 and 10 and 1080 for kind 22; formulation 2
// (stiffened panel, 5 material-state words per point for kinds 1 and 10,
// 15 for kind 22), 930 + 10 x those words: 980 and 1080; else -1.
int NHIS24(int k, int f);
// History words of a three-node shell: formulation 1, 574 for kinds 1 and
// 10 (else -1); formulation 2, 1367; formulation 3, 191; other
// formulations -1.
int NHIS25(int k, int f);

// MPELHI from the element types, formulations and materials. A beam or
// shell element whose combination has no history layout prints
// "*** ERROR IN MKMPEH ***" on lpu, lowers ierr by 1 and returns at once;
// the entries of MPELHI after that element are not written. An element
// without a material or section (number 0) counts as one without a layout.
void MKMPEH(int nel, std::int32_t* mpelhi, const std::int32_t* meltyp,
            const std::int32_t* melmat, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* melint,
            const std::int32_t* melmod, const std::int32_t* matyp, int lpu, int& ierr);

// MPSTRA: 67 words per beam element (type 15), 1 for every other element.
void MkMpStra(int nel, std::int32_t* mpstra, const std::int32_t* meltyp);

// MPMIPPAR and MPTIPRES; pass 2 also fills MIPPAR (pass 1 does not touch
// it). A beam of formulation 1 keeps b + 2 parameter words and a * b result
// words, of formulation 3 or 4 b + 2 and b (a = 1), with b the points along
// the member (|MELINT(1)|, 3 when 0) and a the cross-section points
// (|MELINT(2)|); its parameters are a, b and the positions of the b points
// in thousandths of the length, (j-1) 1000 / (b-1) (0 for a single point).
// Shells keep two parameter words (0, 0) and 4 (type 24) or 3 (type 25)
// result words; every other element none.
void MkMpIpPar(int nel, std::int32_t* mpmippar, const std::int32_t* meltyp,
               const std::int32_t* melmod, const std::int32_t* melint, std::int32_t* mptipres,
               std::int32_t* mippar, int pass);

}  // namespace zanto
