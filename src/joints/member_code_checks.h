// Code-check services of tubular members: the axial and bending stresses of
// a section and the local (pancake) buckling utilisation at a member end.
#pragma once

#include <cstdint>

namespace zanto {

// sa := force / area and sb := moment / section modulus of a section of
// type `type` (record sec from TCRGEO, parameters par from TGEPA).
void CodStress(int type, const double* sec, const double* par, double force, double moment,
               double& sa, double& sb, int lpu, int& ierr);

// util := the pancake buckling utilisation of end iend (1 or 2) of element
// iel (0 unless a beam with a tubular section); icomp 1 computes it. mat3
// and mat1 are the material's words 3 and 1. A failure lowers ierr.
void ISO_Buck00(int iel, int nel, int iend, int icomp, const std::int32_t* meltyp,
                const std::int32_t* mgetyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* melgeo, const double* tcrgeo, const double* tgepa, int mxgepr,
                double mat3, double mat1, const double* tfle, const std::int32_t* mpevec,
                const double* tcoord, double& util, int lpu, int& ierr);

// The tube at end iend (1 or 2) of element iel and its in-line neighbour: d
// and t the element's outer diameter and wall (the second-end diameter at
// end 2 of a tapered tube), d2 and t2 those of the other beam at that end's
// node when just two beams meet there at 140 degrees or more and the other is
// a tube; all 0 otherwise. icone 1 when either tube is tapered.
void BuckInfo_Geo(int iel, int iend, int nel, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const std::int32_t* meltyp,
                  const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
                  const std::int32_t* mgetyp, const double* tcoord, double& d, double& t,
                  double& d2, double& t2, int& icone, int lpu, int& ierr);

}  // namespace zanto
