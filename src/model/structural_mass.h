// Masses of the structure: weight packages, the gravity of extra beam
// masses, plate and shell masses lumped to the nodes, the element masses and
// the structure's total mass, moments of inertia and centre of gravity.
//
// Material rows: TMAPA, MXMAPR reals per material, density at value 4.
// Geometry rows: TCRGEO, MXGEPR reals per geometry, a shell's thickness at
// value 1. Element ends with their eccentricities come from COOELM (nine
// values an ECC entry). The element routines lower ierr by 1 on an error.
#pragma once

#include <cstdint>

namespace zanto {

// The weight packages of WGHTDATA (mxwghtpr reals each: 1 kind, 2 node or
// element, 3 direction code, 4 a, 7 b, 8 active flag) with active flag 1:
// kind 1 adds a b to the translational masses of the node by the direction
// code (10 all, 11 x, 12 y, 13 z), kind 2 adds a b to X_ELMASS of the
// element.
void GEOPAS(const double* wghtdata, int mxwghtpr, int nwghpack, double* tnmass, double* x_elmass,
            int lpu, int& ierr);

// For each load case c (gravity GLOADI(3c-2 .. 3c)) and beam k (type 15):
// X_ELMASS(k) g added to both ends of its DLOADI entry; dloadi starts at the
// block of load case 1.
void BEMACC(int nldcs, int nel, const std::int32_t* meltyp, double* dloadi, const double* gloadi,
            const double* x_elmass, int lpu, int& ierr);

// Lumps the mass of membrane or shell element iel (3 or 4 nodes, geometry
// type 10 or 18) into TNMASS: material types 1, 10 and 22 have the density
// of value 4; each node gets area rho t / n in its translations and 1e-6 of
// that in its rotations. Other material types lump nothing. Errors:
// "*** ERROR IN dMas2Nmas ***", ierr lowered by 1.
void dMas2Nmas(int iel, double* tnmass, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const std::int32_t* melecc, const std::int32_t* melmat, const double* tmapa,
               const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
               const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr, const double* tcoord,
               const double* ecc, int lpu, int& ierr);

// dMas2Nmas for every element of type 9, 24 or 25, arrays found by name.
// A failed look-up or lumping: "*** ERROR IN X_Mass  ***", ierr -1.
void X_Mass(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Mass and centre of a membrane or shell (3 or 4 nodes, geometry type 10 or
// 18): area rho t for material types 1, 10 and 22 (density value 4), 0 for
// others; the centre is the mean of the nodes (without eccentricities).
void ShellMass(int iel, double* centre, double& mass, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const std::int32_t* melecc,
               const std::int32_t* melmat, const double* tmapa, const std::int32_t* matyp,
               int mxmapr, const std::int32_t* melgeo, const double* tcrgeo,
               const std::int32_t* mgetyp, int mxgepr, const double* tcoord, const double* ecc,
               int lpu, int& ierr);

// Mass and centre of a two-node beam: L (rho A + X_ELMASS) for material
// types 1, 10 and 12, A the area of its section (value 1 of the input row
// for type 4, else of the GEO2CR record); other node counts and material
// types give no mass. The centre is the midpoint of the nodes.
void BeamMass_2(int iel, double* centre, double& mass, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* x_elmass,
                const std::int32_t* melmat, const double* tmapa, const std::int32_t* matyp,
                int mxmapr, const std::int32_t* melgeo, const double* tcrgeo,
                const std::int32_t* mgetyp, int mxgepr, const double* tcoord, const double* ecc,
                int lpu, int& ierr);

// The nodal masses of a beam without its extra mass: m = L rho A / 2 in the
// translations of each end, em = (m, m, m, 0, 0, 0, m, m, m, 0, 0, 0).
void BeamMass(int iel, double* em, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* melecc, const std::int32_t* melmat, const double* tmapa,
              const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
              const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr, const double* tcoord,
              const double* ecc, int lpu, int& ierr);

// The nodal masses (six per node) of a membrane or shell with geometry type
// 10: area rho t / n in each node's translations, density value 4 for
// material types 1 and 10.
void dMas2Nmas_2(int iel, double* em, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* melecc, const std::int32_t* melmat, const double* tmapa,
                 const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
                 const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr,
                 const double* tcoord, const double* ecc, int lpu, int& ierr);

// The structure's centre of gravity and masses (three times the total, then
// the moments of inertia about x, y, z through the centre, each with the sum
// of the nodes' rotational masses). work: four reals per node (mass, x, y,
// z); mode 0 builds it from the elements and nodes, mode 1 only refreshes its
// coordinates. An element failure stores "*** ERROR IN Get_COG_Main ***" and
// sets ierr -1.
void Get_COG_Main(int mode, double* work, double* centre, double* masses, int nnp, int nel,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                  const std::int32_t* meltyp, const std::int32_t* melecc,
                  const std::int32_t* melmat, const double* tmapa, const std::int32_t* matyp,
                  int mxmapr, const std::int32_t* melgeo, const double* tcrgeo,
                  const std::int32_t* mgetyp, int mxgepr, const double* tcoord, const double* ecc,
                  const double* tnmass, const double* x_elmass, int lpu, int& ierr);

}  // namespace zanto
