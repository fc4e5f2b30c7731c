// The riser load model of load type 5: risers standing close together in a
// current are paired (upstream riser and the downstream riser in its wake)
// once per load evaluation, and each paired member gets an in-line and a
// cross-flow force per unit length from the tabulated coefficients of the
// pair's relative position, with oscillating parts, drag amplification by
// the response and velocity damping. Members without a partner get the load
// of the underlying wave.
//
// The type-5 wave record (o = LOASPW of the record, REC(k) its word k):
//   o+1 a            the parameter block starts at word o + a
//   o+2 .. o+7       TAB1, the element blocks, the group pointers, the group
//                    list, TAB3 and TAB4 start at word o + REC(o+k) - 1
//   o+a+3 NA         tabulated positions of a TAB1 block (its rows)
//   o+a+4 NB         coefficients per position (its columns; 1, 2 = x/D, y/D)
//   o+a+6 Cdamp      coefficient of the linear damping of force mode 1
//   o+a+7 NE         ten-word coefficient-set records in TAB3
// The element block (30 reals per element of the model, in element order):
//   1 role (0 no partner, 1 upstream, 2 downstream), 2 dx (3.402823466e38
//   unset), 3 dy, 4 partner element, 5 the partner's second cross-section
//   value, 7 the chosen coefficient set k; 11-20 and 21-30 the state of
//   integration points 1 and 2: s+1, s+2 filtered structure velocity (x, y),
//   s+3 in-line phase, s+4 cross-flow phase, s+5 amplitude state, s+6 the
//   last direction factor, s+7 a preset direction factor (s = 10 ip).
// The group arrays hold integers (two to a real word): entry g of the
// pointers gives the start of group g in the list, entry g + 1 its end; a
// group is the master element followed by its neighbours. Both have room
// for 10 NEL + 2 entries.
#pragma once

#include <cstdint>

namespace zanto {

// Words of an element block and the marker of an unset offset.
inline constexpr int kRiserBlockWords = 30;
inline constexpr double kRiserUnset = 3.402823466e38;

// Pairing of the risers for one load evaluation: with no contact
// definition (NSI 0) every element's role is 0; otherwise the neighbour
// search over the first contact definition, the slope decision (once, kept
// as "iVqzSlop"), the pairing of vertical or sloped risers and the partner
// distances "VQZ_RDIS". A failure writes "*** ERROR IN Load05c ***" after
// the called routine's lines and lowers the status by 1.
void Load05c(std::int32_t* iwa, double* rwa, double* riser, const double* current, int lpu,
             int& ierr);

// Neighbour search over contact definition 1 of MSI (type word, master
// start, slave start and data start per definition; the next definition's
// starts end the ranges). Definitions of type other than 1 search nothing.
// gptr / glist: the group arrays (room for 10 NEL + 2 entries each). Nine
// data words or fewer, or a group list that would pass its room: "*** ERROR
// IN SI_Vuxel ***" (the second with the element named) and the status
// lowered by 1.
void SI_Vuxel(const std::int32_t* msi, int nsi, const std::int32_t* mmmst,
              const std::int32_t* mmslv, int nel, int nnp, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const double* tsugeo,
              const std::int32_t* melgeo, const std::int32_t* msutyp, const std::int32_t* meltyp,
              const double* trot, const std::int32_t* melecc, const double* ecc,
              std::int32_t* gptr, std::int32_t* glist, int mxgepr, int lpu, int& ierr);
// The search itself: clears the group pointers (room entries) and appends
// the group [e, neighbours...] of every master e; `room` is the length of
// the group list; melex names the element of a message (nullptr: its
// internal number).
void SI_Vuxel01(int nmaster, const std::int32_t* masters, int nslave, const std::int32_t* slaves,
                const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                const double* trot, std::int32_t* gptr, std::int32_t* glist, int room,
                const std::int32_t* melex, int lpu, int& ierr);
// The slave elements with two nodes whose midpoint lies, along element e's
// axis (from its first node, turned by its rotation matrix rot, 3 x 3
// column-major, global to local), within [0, L] of e; e itself is no
// neighbour of its own. list needs room for nslave entries.
void Si_Fnd_Neighbour(int e, int unused, int nslave, const std::int32_t* slaves,
                      const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                      const double* rot, int& count, std::int32_t* list, int lpu, int& ierr);

// Slope decision: flag 1 (sloped) at the first group member whose
// horizontal end-node extent times `factor` exceeds its vertical one, else
// 3; every member examined and the flag are written on the terminal.
void Load05m(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
             const std::int32_t* gptr, const std::int32_t* glist, int& flag, double factor,
             int lpu, int& ierr);

// Pairing of vertical (Load05d) and of sloped risers (Load05n) into the
// element blocks; groups are taken in order until the first empty one, at
// most NEL of them.
void Load05d(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
             const std::int32_t* gptr, const std::int32_t* glist, double* blocks,
             const std::int32_t* melgeo, const double* tsugeo, int mxgepr, const double* current,
             const std::int32_t* melex, int lpu, int& ierr);
void Load05n(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
             const std::int32_t* gptr, const std::int32_t* glist, double* blocks,
             const std::int32_t* melgeo, const double* tsugeo, int mxgepr, const double* current,
             const std::int32_t* melex, int lpu, int& ierr);

// Partner distances of the beam masters (type 15) into dist ("VQZ_RDIS").
void Load05k(int nel, const double* blocks, const std::int32_t* meltyp, double* dist,
             const std::int32_t* masters, int nmaster, int lpu, int& ierr);

// Direction of a current record (kind 1001) at the depth of the point
// (radians), its direction offsets included; 0 for other kinds.
double Load05_CurDir(const double* current, const double* point);

// Force per unit length (global) at one integration point of element iel
// (0: a point of no element) of a load case whose records list(1..n) in W
// hold the type-5 record; vs is the structure velocity, from which the
// filtered part is taken away (written back). A failure writes
// "*** ERROR IN LOAD05 ***" and lowers the status by 1.
void LOAD05(double t, double* W, const std::int32_t* list, int n, const double* point, double* vs,
            const double* as, double* H, const double* T, const double* c, double* F, int iel,
            int ip, int lpu, int& ierr);

// The underlying wave of a type-5 load case (record rec of load type
// `type`): mode 2 the whole Morison load of its own driver (types 1, 2, 4,
// 8; any other type none) into F, mode 1 only the kinematics at the point
// (u, v, w, ax, ay, az) into kin (none for type 7).
void Lad05L(double t, const double* rec, int type, int mode, const double* point,
            const double* vs, const double* as, double* H, const double* T, const double* c,
            double* F, double* kin, int lpu, int& ierr);

// The in-line force F1 and the cross-flow force F2 per unit length of
// element iel at point ip from the coefficients of its pair, in water of
// density rho (the element's). ncyl is the
// number of blocks (cylinders) of the table: a block of the pair beyond it,
// or an isolated-riser line beyond na, writes "*** ERROR IN Load05a ***"
// with the block or line and what the table holds, and lowers the status.
void Load05a(int iel, int na, int nb, int ncyl, double D, double U, double rho, const double* tab1,
             double* blocks, double t, double& F1, double& F2, int mode, double across,
             double ain, double vc, double va, double response, int ne, const double* tab3,
             const double* tab4, int ip, double dt, int lpu, int& ierr);

// The velocity filter of point ip of element iel: the horizontal structure
// velocity relaxed at `rate` over dt into the stored state, which is taken
// away from the current c and the structure velocity vs.
void Load05_Filt(int iel, int ip, double* blocks, double rate, double dt, int unused, double* c,
                 double* vs);

}  // namespace zanto
