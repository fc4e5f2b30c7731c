// Edge tables of the three- and four-node elements: the edges of each
// element as signed line numbers, the lines (node pairs) in order of first
// appearance, and the elements at each line.
#pragma once

#include <cstdint>

namespace zanto {

// Books and fills MPMEDC, MEDC, MLINP, MNELED and MELED (class "SCRA")
// from the element arrays of the work array, releasing earlier ones first,
// and puts NLIN and MXELLI into MSTRU. A failure writes
// " * ERROR   IN ROUTINE Edge_MkEdgeTab *" on lpu and lowers ierr by 1.
void Edge_MkEdgeTab(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// The edges of elements 1..nel: medc(mpmedc(e) .. mpmedc(e+1)-1) the signed
// line numbers of element e (+i along line i, -i against it; elements with
// other than three or four nodes have none), lines(2, nlin) the node pairs.
// medc needs a word per node entry of the three- and four-node elements,
// lines two words per edge.
void EDGNOD(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& nlin,
            std::int32_t* medc, std::int32_t* mpmedc, std::int32_t* lines, int lpu, int& ierr);

// End nodes of edge k of element iel: nodes k and k+1, the last edge ending
// at node 1.
void EDGEND(int iel, int k, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int& na,
            int& nb);

// +i when line i of lines(2, nlin) is (na, nb), -i when it is (nb, na), the
// first match in line order; 0 when none.
int EDGMAT(int na, int nb, const std::int32_t* lines, int nlin);

// The largest number of element edges at one line; cnt(nlin) is scratch.
// With lpu >= 0 a line without elements is reported and gives 0.
int GtMxElLi(const std::int32_t* medc, const std::int32_t* mpmedc, int nel, int nlin,
             std::int32_t* cnt, int lpu);

// mneled(l) the number and meled(1.., l) (mxelli slots per line) the
// elements at line l, in element order. A line with more than mxelli
// elements writes "*** ERROR IN MKELLI ***" and sets ierr -1.
void MKELLI(const std::int32_t* medc, const std::int32_t* mpmedc, int nel, int nlin, int mxelli,
            std::int32_t* mneled, std::int32_t* meled, int lpu, int& ierr);

}  // namespace zanto
