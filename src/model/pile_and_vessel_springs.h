// Small model routines of the forced-motion input, the pile modelling and
// the vessel spring: a prescribed nodal motion as a stiff spring material,
// the elements and nodes of one pile and sums over its segments, and the
// mass, stiffness and damping matrix of a vessel.
#pragma once

#include <cstdint>

namespace zanto {

// The spring material (type 5) of node inode: a new material nma + 1 with
// external number mexoff + its number when nodmat(inode) is 0 (inew 1, its
// 6x6 matrix zeroed), else the node's material (inew 0). Each degree of
// freedom k with dofflag(k) > 0 gets the diagonal term k = value and the
// node's boundary code k = 5 (prescribed motion). tmapa holds mxmapr
// parameters per material, the matrix column by column from parameter 1.
void FDIDOF(int& imat, int& nma, int inode, std::int32_t* matyp, std::int32_t* nodmat,
            double* tmapa, int mxmapr, std::int32_t* mexmat, std::int32_t* nboun, int mexoff,
            const std::int32_t* dofflag, double value, int& inew);

// The elements of pile ipile that are not beams (type 15): those with a
// non-negative signed value in list1, the others in list2. pilref holds two
// integers per element: its pile number and the signed value.
void PILSEL(int ipile, int nel, const std::int32_t* pilref, const std::int32_t* meltyp,
            std::int32_t* list1, std::int32_t* list2, int& n1, int& n2);

// The nodes of the elements of pile ipile other than iexcl that have no
// fixed degree of freedom (each once, in element order), and the beams that
// contributed such a node.
void PILNOD(const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel,
            const std::int32_t* pilref, const std::int32_t* nboun, std::int32_t* nodes, int ipile,
            int& nnodes, int iexcl, int& nbeams, std::int32_t* beams,
            const std::int32_t* meltyp);

// sum1 and sum2 over the pile segments: for list1 the last pair of the pile
// record it refers to (LSTPR2), for list2 value 6 of the element record.
void PILSUM(int n1, int n2, const std::int32_t* list1, const std::int32_t* list2,
            const double* erec, int nwe, double& sum1, double* prec, int nwp,
            const std::int32_t* imap, double& sum2);

// The last pair of the counted list of pairs that starts at value 9 + 2k of
// rec (k: value 8 of rec), as LSTPAR.
void LSTPR2(const double* rec, double& v1, double& v2);

// The last pair of the counted list tab (j pairs, j: value 2 of tab):
// v1 = -(value 3 + 2j), v2 = value 4 + 2j.
void LSTPAR(const double* tab, double& v1, double& v2);

// The vessel's 6x6 mass, stiffness and damping matrices: diagonals from the
// first six values of "RMASS", "STIFF" and "DAMP", the rest zero. A missing
// array or count: ierr -1.
void RAOMAT(std::int32_t* iwa, double* rwa, double* mass, double* stiff, double* damp, int lpu,
            int& ierr);

}  // namespace zanto
