// Transfer of the finished shell mesh of the super-element module into the
// local work array of one super element: a complete shell model (elements,
// thickness geometries, materials, mesh nodes followed by the super nodes,
// boundary codes and the ties to the super nodes).
#pragma once

#include <cstdint>

namespace zanto {

// iw/rw: the module's input area after the mesh step; iwl/rwl: the local
// work array of nwl words, formatted afresh. On return nwl holds the first
// free word of the local work array. Also hands the member's frame
// (TRANS0, TRANSI) and its load records (KMBLOA) to the local array.
// Failure: "***        ERROR IN MKSHL4       ***", ierr -1.
void MKSHL4(std::int32_t* iw, double* rw, std::int32_t* iwl, double* rwl, int& nwl, int lpu,
            int& ierr);

}  // namespace zanto

namespace zanto {

// The transfer proper: formats iwl (nwl words) afresh and builds the shell
// model from the mesh and templates of the input area iw/rw, with the nsup
// super nodes at xsup (3 reals each) behind the mesh nodes; ties, optional
// cut-off and line springs; with IOPQAF >= 1 the model is exported and the
// run ends. On return nwl holds the first free word of iwl. Failure:
// "***        ERROR IN FAT2SH       ***", ierr -1.
void FAT2SH(std::int32_t* iwl, double* rwl, int& nwl, std::int32_t* iw, double* rw, int nsup,
            const double* xsup, int lpu, int& ierr);

// The coordinates of every node (eccentricities included) of the input
// elements of types 9, 15, 24, 25, 28, 49, 491 and above 1008, element by
// element, into xsup (3 each); nsup their number. A failing COOELM: "***
// ERROR IN SUPNOD ***", ierr -1.
void SUPNOD(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* meltyp, const double* tcoord, const std::int32_t* melecc,
            const double* ecc, int& nsup, double* xsup, int lpu, int& ierr);

// The number of reals SUPNOD needs for the nel input elements: 3 for every
// node of every element it lists.
int supnod_reals(int nel, const std::int32_t* mpmnpc, const std::int32_t* meltyp);

// The defaults of the shell model's store: units, size limits, solver.
void INISHL(std::int32_t* mstru, int lpu, int& ierr);

// unique(1..count) := the values of t(1..n) that do not agree with an
// earlier kept value within the relative band 0.99999 .. 1.00001.
void KMB_UniqThick(int n, const double* t, double* unique, int& count);

// Splits every element of type 9 or 24 of the nel elements (mnpc0, mpmnpc0)
// into the triangles (c1, c2, c3) and (c3, c4, c1) and sets its type
// (meltyp) to 25; other elements are copied. mnpc, mpmnpc receive the new
// lists, map(k) the old element of new element k, melex(k) = k; nel returns
// the new count.
void Q42TRI(int& nel, const std::int32_t* mnpc0, const std::int32_t* mpmnpc0,
            std::int32_t* meltyp, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* map,
            std::int32_t* melex);

// The line springs of the shell model in iwl: material imat of type 11 from
// words 11-14 of the first input geometry record w (mxgepr_in words), and a
// geometry of type 12 from geometry slot first_geo on for each element of
// type 241, in order, which takes that geometry and material; at most nline
// of them ("***        ERROR IN FAT2SH       ***" beyond, ierr -1).
void KMB_LineSpring(std::int32_t* iwl, double* rwl, const double* w, int mxgepr_in, int nline,
                    int first_geo, int imat, int lpu, int& ierr);

}  // namespace zanto
