// The module's input area of a super element: its parameter store and the
// parent element as a one-element model (counts, model arrays, defaults).
// KMB010 itself is declared with the module's entries
// (superelement_module.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zanto {

// Blanks the first NHDLIN title lines of header (as many as it holds; each
// 72 blanks) and puts the module's default units and limits into the store
// mstru. Failure: "*** ERROR IN INIKMB ***", ierr lowered by one.
void INIKMB(std::int32_t* mstru, std::span<std::string> header, int lpu, int& ierr);

// Books the model arrays of the input area from the counts of its store
// (nel = NEL + NELZON, nnp = NNP + NNPZON). A count that cannot be read:
// " *** ERROR  IN   KMBMAN ******"; a booking that does not fit:
// " Available  space  : " with NWIW; ierr -1.
void KMBMAN(std::int32_t* iw, double* rw, std::int32_t* mstru, int lpu, int& ierr);

}  // namespace zanto

namespace zanto {

// The counts of the one-element model of a parent of element type eltyp:
// beam (15), membrane (9), 4-node shell (24) or 3-node shell (25); any
// other type gives NEL = NNP = 0. Failure: "*** ERROR IN KMB012 ***", ierr
// lowered by one.
void KMB012(std::int32_t* mstru, int eltyp, int lpu, int& ierr);

// The parent element iel as element 1 of the input area (iw, rw): material,
// section (mid-surface dimensions), nodes (all super nodes), eccentricities,
// local axes, imperfection, the elements at each node, the mesh divisions
// and the super element's row isub of TELSUB. The global arrays are passed
// by their first word; the optional ones (mexecc, ecc, zloc, mexloc, melimp,
// timper, mimpty, telsub) may be nullptr when the model has none. Failure:
// " * ERROR   IN ROUTINE KMB014 *", ierr lowered by one.
void KMB014(std::int32_t* iw, double* rw, std::int32_t* mstru, int iel,
            const std::int32_t* melmat, const double* tmapa, const std::int32_t* melgeo,
            const double* tcrgeo, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* mnpex, const std::int32_t* melex, const std::int32_t* mgetyp,
            const double* tcoord, const std::int32_t* meltyp, const std::int32_t* mexecc,
            const double* ecc, const std::int32_t* melecc, const double* zloc,
            const std::int32_t* mexloc, const std::int32_t* melloc, const std::int32_t* melimp,
            const double* timper, const std::int32_t* mimpty, const std::int32_t* meshpr,
            const double* telsub, int mxesub, int isub, int lpu, int& ierr);

// The member's frame: TRANS0 (its 3 x 3 local system, then end 1) and X_INI
// (the global end points). A beam parent is moved into its local system
// (node 1 at the origin, node 2 on the local x axis) and loses its
// eccentricities and local-axis reference. Failure: " * ERROR   IN ROUTINE
// KMB015 *", ierr lowered by one.
void KMB015(std::int32_t* iw, double* rw, int lpu, int& ierr);

// The parent's load records (KMBLOA of this element) and the number of
// distinct load cases of all nkmbloa global records. A record of this
// element whose geometry code differs from the parent's section, or more
// than 1000 distinct load cases: " * ERROR   IN ROUTINE KMB016 *", ierr
// lowered by one.
void KMB016(std::int32_t* iw, double* rw, std::int32_t* mstru, int iel, int mxkmbloa,
            const std::int32_t* melgeo, const std::int32_t* mgetyp, const double* kmbloa,
            int nkmbloa, int lpu, int& ierr);

// Outer section dimensions of geometry type `type` turned into mid-surface
// dimensions, in place (g: the record of `length` values): pipes, I-
// profiles, boxes and angles (an angle's flange at its mid-plane, its web
// on its centre line).
void KMB_Geo2Mid(int type, double* g, int length);

}  // namespace zanto
