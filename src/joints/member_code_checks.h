// Code-check services of tubular members: the fibre stresses of a section
// from its end forces, the axial and bending stresses of a section, the tube
// at an element end with its in-line neighbour, and the local (pancake)
// buckling utilisation at a member end where the wall steps up.
//
// Geometry records are the MXGEPR-word columns of TCRGEO (pipe: word 2 the
// outer diameter, 3 the wall, 6 the outer diameter at end 2 of a tapered
// tube, 0 when straight); section property sets are the columns of TGEPA
// (word 1 the area, 3 and 4 the second moments, 5 and 6 the moduli; a
// tapered section has word 20 = 1 and the sets of end 1 and end 2 in words
// 21-40 and 41-60).
#pragma once

#include <cstdint>

namespace zanto {

// sa := force / area and sb := moment / section modulus of a section of
// type `type` (record sec from TCRGEO, parameters par from TGEPA). The
// modulus is the smaller one of the two bending axes. Cannot fail.
void CodStress(int type, const double* sec, const double* par, double force, double moment,
               double& sa, double& sb, int lpu, int& ierr);

// util := the pancake buckling utilisation of end iend (1 or 2) of element
// iel (0 unless a beam with a tubular section); icomp 1 computes it. mat3
// and mat1 are the material's words 3 (the yield stress) and 1. A failure
// writes "*** ERROR IN ISO_Buck00 ***" (when lpu > 0) and lowers ierr by 1.
void ISO_Buck00(int iel, int nel, int iend, int icomp, const std::int32_t* meltyp,
                const std::int32_t* mgetyp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* melgeo, const double* tcrgeo, const double* tgepa, int mxgepr,
                double mat3, double mat1, const double* tfle, const std::int32_t* mpevec,
                const double* tcoord, double& util, int lpu, int& ierr);

// The tube at end iend (1 or 2) of element iel and its in-line neighbour: d
// and t the element's outer diameter and wall (the second-end diameter at
// end 2 of a tapered tube), d2 and t2 those of the other beam at that end's
// node when just two beams meet there at 140 degrees or more and the other is
// a tube; all 0 otherwise. icone 1 when either tube is tapered. A failing
// node search or angle sets ierr -1.
void BuckInfo_Geo(int iel, int iend, int nel, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const std::int32_t* meltyp,
                  const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
                  const std::int32_t* mgetyp, const double* tcoord, double& d, double& t,
                  double& d2, double& t2, int& icone, int lpu, int& ierr);

// True when one of the n geometries (types mgetyp, records tcrgeo) is a
// pipe whose word 6 is above 1e-10.
bool Geo_IsCone(const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr, int n);

// The other beam element (type 15) at node `node` when just two beams meet
// there and one of them is iel; 0 otherwise.
int Elm_OtherBeamAtNode(int iel, int node, int nel, const std::int32_t* mnpc,
                        const std::int32_t* mpmnpc, const std::int32_t* meltyp);

// Angle in degrees at node `node` between iel and the other beam there;
// -999.9 when the node does not carry just two beams, 999.9 when the two
// beams are too short to give a direction. A failing angle stores
// "*** ERROR IN MSC_0119 ***" and sets ierr -1.
double MSC_0119(int iel, int node, int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const std::int32_t* meltyp, const double* tcoord, int lpu, int& ierr);

// Five fibre stresses (axial plus and minus each bending stress, then the
// axial stress alone) of section kind `kind` of geometry igeo from the
// element force record f (12 values): end code 1 the end-1 forces, 2 the
// end-2 forces, 3 half their difference. A tapered section uses the set of
// its end for codes 1 and 2 and the base set (of the mean dimensions) for
// code 3. Another end code, or a section without area or modulus, leaves
// the outputs unset and sets ierr -1.
void FIBSTR(int kind, int igeo, int iend, const double* f, const double* tcrgeo,
            const double* tgepa, int mxgepr, double* out, int& ierr);

// Pancake utilisation of a tube of diameter d and wall t stepping up to the
// wall t2 (cone flag icone) under the axial term a and bending term b for
// the yield stress fy; 0 without a thickness step.
double MSC_0120(double a, double b, double fy, double d, double t, double t2, int icone);

}  // namespace zanto
