// Pile options: depth scaling of the soil curves, soil damping, cyclic
// degradation and rate options of chosen piles, depth overrides of the pile
// material and section, and the sub-shell hub option that joins two hub
// nodes to the model.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the "PILEOPT" records. Depth-scaling (type 1) and damping (type 4)
// options become columns of pileopt (mxpilopt words, option IDs in
// mpileopt): word 1 mxpilopt, words 2-4 the starts of the three blocks,
// word 5 the first word after them; each block the pair count and the pairs
// in reverse input order. Hub options (type 2) become columns marked -9876.
// Degradation (type 3) and rate (type 5) options fill three blocks of
// mxpilopt words each in soilcyc / soilrate (IDs in msoilcyc / msoilrat),
// pairs in input order. Kind-4 records assign an option to piles (mpile
// words 9 to 12). At most npileopt columns and options of each kind.
void Pro_PileOpt(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 int npileopt, int mxpilopt, double* pileopt, std::int32_t* mpileopt,
                 std::int32_t* mpile, int npile, std::int32_t* msoilcyc, double* soilcyc,
                 std::int32_t* msoilrat, double* soilrate, int lpu, int& ierr);

// The depth-dependent material overrides of the piles from the "PILEMAT"
// records: per pile (pile IDs in pile_ids, npile of them) up to ntrip
// triples (top depth, bottom depth, internal material number) in table (3
// ntrip words a pile); pile -987 sets the triples of every pile.
void Pro_PileMat(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const std::int32_t* pile_ids, const std::int32_t* mexmat, int nma, int npile,
                 int ntrip, double* table, int lpu, int& ierr);

// The same for the cross-sections, from the "PILEGEO" records whose value 1
// is -9876 (the pile in value 2, the triples from value 3).
void Pro_PileGeo(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const std::int32_t* pile_ids, const std::int32_t* mexgeo, int nge, int npile,
                 int ntrip, double* table, int lpu, int& ierr);

// The node nearest to node (another node; 0 when none), lowest number first
// among equally near ones.
int NEARND(int node, const double* tcoord, int nnp);

// Applies the hub options: for each column of pileopt marked -9876 the one
// element that holds both nodes nearest to the two hubs becomes passive, and
// every occurrence of each hub in the element node lists is replaced by its
// nearest node.
void Pils31(int npileopt, int mxpilopt, const double* pileopt, const std::int32_t* melex,
            const std::int32_t* mnpex, std::int32_t* mnpc, int nel, int nnp, int nwmnpc,
            std::int32_t* melpas, const std::int32_t* mpmnpc, const double* tcoord, int lpu,
            int& ierr);

}  // namespace zanto
