// Ties of the super-element module's shell model to its super nodes: the
// super node and lever arm of every tied mesh node, end beams in place of
// ties off the member axis, and the edge elements at the ties.
#pragma once

#include <cstdint>

namespace zanto {

// Element type of the end beams between a super node and a shell node.
inline constexpr int kEndBeamType = 16;

// cceqdat(3, nnp) := 0, then for every mesh node (the first nnp - nsup)
// whose first boundary code is 3: (its nearest super node, its local y and
// z from tcoloc). No super node found, or the node found not coded 4: "***
// ERROR IN CEQKMB ***", ierr -1.
void CEQKMB(int nnp, int nsup, const std::int32_t* nboun, const double* tcoord,
            const double* xsup, double* ceqdat, const double* tcoloc, int lpu, int& ierr);

// The number of the super node (the last nsup of nnp nodes, at xsup)
// nearest to node `node`, the first of equally near ones; 0 when there are
// more than 100 super nodes ("*** ERROR IN GTMNOD ***" on the terminal).
int GTMNOD(int node, const double* tcoord, int nnp, int nsup, const double* xsup);

// An end beam (type eltype, nodes (super node, shell node), geometry igeo,
// material imat, outside number 990000 + its number) behind the nel
// elements for every tied node farther than tol from the member axis; the
// node loses its tie. nslots enters as the element slots reserved and
// returns the end beams made; nel and nceq (6 per node still tied) return
// updated. More end beams than slots: "*** ERROR IN CEQ2BEAM ***", ierr -1,
// nothing written beyond the slots.
void CEQ2BEAM(int& nel, const double* ceqdat, std::int32_t* nboun, const double* tcoord,
              std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* meltyp,
              std::int32_t* melmat, std::int32_t* melex, std::int32_t* melgeo, int& nceq, int nnp,
              double tol, int igeo, int imat, int& nslots, int eltype, int lpu, int& ierr);

// The super nodes (mexsup, nsup entries) and the edge elements (meledg,
// nledg of them): elements other than end beams with a tied node or a node
// on an end beam; edge(12, .) holds for node positions 1-4 (the place of
// the node's super node in mexsup, its y, its z), 0 elsewhere. A super-node
// count other than nsup, or a super node not in mexsup: "*** ERROR IN
// edge_key1 ***", ierr -1.
void edge_key1(int nnp, int nel, const double* ceqdat, const std::int32_t* nboun,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
               const std::int32_t* mnelnp, const std::int32_t* melnp, int mxelnp, int nsup,
               std::int32_t* mexsup, int& nledg, std::int32_t* meledg, double* edge, int lpu,
               int& ierr);

}  // namespace zanto
