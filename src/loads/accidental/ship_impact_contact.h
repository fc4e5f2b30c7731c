// Ship-impact contact during a time-controlled run: the contact forces of
// all impact definitions for a step, their change into the step load, the
// table of impact records and the impact velocities.
//
// Contact definitions: MSI holds 4 integers per definition (type: 1 tube
// against tube, 2 surface against nodes; the start of its items in MMMST,
// MMSLV and TSIKEY) and a closing group; TSIKEY the key values (entry 1
// their count, at least 10). Impact records: MSIREC the element of each
// record (negative while open), TSIREC mxsircpr reals per record (1 start
// time, 2 end time, 3 impulse, 4 deepest penetration, 5 penetration rate,
// below -1e6 while unset, 6 crossing angle, 7-8 the element pair, 9 impact
// velocity, 10-12 entry 4, the depth and the time since the start when
// entry 5 was set).
#pragma once

#include <cstdint>

namespace zanto {

// Room of the step's list of impacted elements and of one definition's
// hit-node list.
inline constexpr int kSiMaxImpacted = 20000;
inline constexpr int kSiMaxHitNodes = 10000;
// Entry 5 of a record before its penetration rate is known.
inline constexpr double kSiRateUnset = -2000000.0;

// Contact forces of the step into HITFOR / MHITFO at the time `time` (dt
// the step); penetration := the negated smallest gap; nhitfo and nsirec the
// contact-node and contact-record counts (in/out). Fetches MSTRU, MSI,
// MMMST, MMSLV, TSIKEY, HITFOR, MHITFO, MSIREC, TSIREC and the model arrays
// by name. Status lowered on failure.
void SI_Impact(std::int32_t* iwa, double* rwa, double time, double dt, double& penetration,
               int& nhitfo, int& nsirec, int lpu, int& ierr);

// One contact step over all nsi definitions: every definition's search, its
// forces into the step's hit list (mhitfo(1..nhitfo), hitfor 6 per slot),
// its impacted elements into the impact records, and the records of
// elements no longer in contact closed. gap := the smallest signed gap of
// the step (0 or negative). "*** ERROR IN SI_Impact ***" and ierr lowered
// on failure.
void SI_Impact(const std::int32_t* msi, int nsi, const std::int32_t* mmmst,
               const std::int32_t* mmslv, double* tsikey, int mxelnp, const std::int32_t* melnp,
               int nel, int nnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const double* tcoord, const double* tsugeo, const std::int32_t* melgeo,
               const std::int32_t* msutyp, const std::int32_t* meltyp, const double* trot,
               const std::int32_t* melecc, const double* ecc, double* hitfor, int& nhitfo,
               std::int32_t* mhitfo, int nnp_again, int mxsirec, int& nsirec,
               std::int32_t* msirec, double* tsirec, double time, double dt, double& gap,
               int mxsircpr, int mxgepr, int lpu, int& ierr);

// The search box of a surface definition: all nodes of the nm master
// elements and the ns slave nodes, widened on each side by a thousandth of
// its diagonal, into key entries 5-10.
void SI_BoxAll(int nm, int ns, const std::int32_t* mlist, const std::int32_t* slist,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
               double* key);

// The impacted elements of a surface definition: for each hit node in
// order the first element of its element list melnp (mxelnp per node), with
// the node's force row, passed on to SI_Add_Impulse without element pairs.
// "*** ERROR IN SI_Main02 ***" and ierr lowered on failure.
void SI_Main02(int nhit, const std::int32_t* hitnodes, const double* rows, int mxelnp,
               const std::int32_t* melnp, std::int32_t* msirec, double* tsirec, int& nsirec,
               int mxsirec, int mxsircpr, int& nimp, std::int32_t* impacted, int room,
               double dt, double time, int lpu, int& ierr);

// Impulse and penetration of the n impacted elements (rows: 6 per element,
// force 1-3, depth 4) into their open records, or new records opened for
// them; pairs(3, npair) the element pairs (A, B, angle in millionths of a
// degree). A full record table: "    Number of Impact records exceeds max
// of: " on the terminal and lpu, ierr lowered.
void SI_Add_Impulse(int n, const std::int32_t* elems, const double* rows, std::int32_t* msirec,
                    double* tsirec, int& nsirec, int mxsirec, int mxsircpr, int npair,
                    const std::int32_t* pairs, double dt, double time, int lpu, int& ierr);

// Closes the records among the first nsirec0 that are open and whose
// element is not among elems(1..n): the element made positive, entry 2 the
// time.
void SI_Term_Impact(int n, const std::int32_t* elems, int nsirec0, std::int32_t* msirec,
                    double* tsirec, int nsirec, int mxsircpr, double time, int lpu, int& ierr);

// The change of the contact forces into the nodal load vector cload (6 per
// node): current rows minus previous rows of the nodes in both lists, the
// current row of a new node, minus the previous row of a node that dropped
// out; then the current list and rows replace the previous ones.
void SI_LoadUpd(const std::int32_t* cur, int ncur, const double* cur_rows,
                std::int32_t* prev, int nprev, double* prev_rows, double* cload);
// The same on the halves of MHITFO and HITFOR (current first, previous
// behind NNP entries); nhitfo the current and nhitfo_prev the previous list
// length. Status lowered when the arrays are missing.
void SI_LoadUpd(std::int32_t* iwa, double* rwa, double* cload, int nhitfo, int nhitfo_prev,
                int lpu, int& ierr);

// The impact velocities of the records opened since the last call, from
// the dynamic velocities. "*** ERROR IN SI_Velo ***" and the status lowered
// on failure.
void SI_Velo(std::int32_t* iwa, double* rwa, double dt, int lpu, int& ierr);

// Entry 9 of the records nsirec_o+1..nsirec whose penetration rate is unset
// and whose pair elements both have two nodes: their closing velocity from
// the nodal velocities velnp (6 per node).
void SI_Get_Vel(int nsirec, int nsirec_o, double* tsirec, int mxsircpr, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
                const double* ecc, const double* velnp, int lpu, int& ierr);

// The largest rate at which element A (ends a(3, 2), node velocities
// va(3, 2)) approaches element B (ends b, velocities vb) along the line
// from A's point nearest to B.
void SI_Close_Vel(const double* a, const double* b, const double* va, const double* vb,
                  double& v);

}  // namespace zanto
