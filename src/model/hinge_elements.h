// Hinge-to-element conversion: every hinged beam end replaced by a short
// spring element. A new node takes the beam end's place (the beam becomes
// fully connected there), and a new two-node element with a linear bearing
// material (type 18) joins it to the old node, stiff in the connected
// directions and free (or softly held) in the released ones.
#pragma once

#include <cstdint>

namespace zanto {

// The model arrays the conversion of one beam changes. melmat, melgeo and
// melecc hold internal numbers (the conversion works on copies of them);
// nnp, nel, nma and nwmnpc are the room of the node, element, material and
// node-list arrays.
struct HingeModel {
  std::int32_t* mnpex;
  double* tcoord;
  std::int32_t* melex;
  std::int32_t* meltyp;
  std::int32_t* mpmnpc;
  std::int32_t* mnpc;
  std::int32_t* melfix;
  std::int32_t* melecc;
  std::int32_t* melgeo;
  std::int32_t* melloc;
  std::int32_t* melmat;
  std::int32_t* meltrans;
  std::int32_t* mexmat;
  std::int32_t* matyp;
  double* tmapa;
  const std::int32_t* mgetyp;
  const double* tcrgeo;
  const double* ecc;
  int nnp, nel, nma, nwmnpc;
};

// Converts all qualifying beams; iext 0 when the element arrays hold
// external material, geometry and eccentricity numbers. The sizing pass
// has counted the new items (NNP_H2E, NEL_H2E, NMA_H2E); a count that does
// not match, or any failure: "*** ERROR IN MOD_0114 ***" stored at error
// level, ierr -1. Identifiers that occur twice: three lines stored and ierr
// lowered by one.
void MOD_0114(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
              const std::int32_t* ilast, int iext, int lpu, int& ierr);

// Converts beam i (type 15; other types are left alone): new nodes,
// elements and materials are appended after nnpu, nelu and nmau (updated)
// and get the identifiers idadd + their number. The spring stiffness is
// 1000 A E / L (at most 1e15), or hingstif when that exceeds 1e-6; released
// directions get rlsstiff when that exceeds 1e-12. A new material equal
// within 1e-6 to an earlier type-18 material is dropped for it. The ends
// cannot be formed, or no room for a new item: "*** ERROR IN MOD_0111 ***"
// stored at error level, ierr -1.
void MOD_0111(int i, int idadd, double hingstif, int& nnpu, int& nelu, int& nmau,
              HingeModel& model, int mxgepr, int mxmapr, double rlsstiff, int idprog, int lpu,
              int& ierr);

// The element ends that keep their hinges in the hinge-to-element
// conversion: nodes of CHJOINT and SHELL records (field 1) and of FATIGUE
// records whose field 2 is 1 (fields 3..n); each beam end at such a node
// whose MELFIX code is below 111111 is marked (marks 2 per element), unless
// both ends sum to 222222. More than 10000 nodes, or a keyword the
// identifier table does not know: "*** ERROR IN qafkey_h2e ***", ierr
// lowered by 1.
void qafkey_h2e(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                int nnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* mnpex, const std::int32_t* melfix, std::int32_t* marks,
                int lpu, int& ierr);

}  // namespace zanto
