// Readers of the records of a MERLA interface file: materials, cross
// sections, eccentricities, nodes, elements, masses of mass elements,
// boundary codes and transformations (the loads: merla_loads.h).
#pragma once

#include <cstdint>

namespace zanto {

void MRLMAT(int nma, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int mxmapr, std::int32_t* mexmat, std::int32_t* matyp, double* tmapa, int lpu,
            int& ierr);
// nge: the geometry slots available; lowered to the number filled.
void PROGE1(int& nge, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int mxgepr, std::int32_t* mexgeo, std::int32_t* mgetyp, double* tcrgeo, int lpu,
            int& ierr);
void PROECC(int necc, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            std::int32_t* mexecc, double* ecc, int lpu, int& ierr);
void PRONOD(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            std::int32_t* mnpex, double* tcoord, int lpu, int& ierr);
void PROELM(int nel, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            std::int32_t* meltyp, std::int32_t* melmat, std::int32_t* melgeo, std::int32_t* melecc,
            std::int32_t* melloc, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melex,
            std::int32_t* nboun, int nnp, int lpu, int& ierr);
// Adds the mass diagonal of the material of every mass element (type 11)
// to the six nodal masses of its node. melmat holds external material
// numbers, found among the nma entries of mexmat; a material that is not
// there or not a mass matrix (kind 6) fails with ierr -1.
void MrlMas2Nod(int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* melmat,
                const std::int32_t* mexmat, int nma, const std::int32_t* matyp,
                const double* tmapa, int mxmapr, double* tnmass, int lpu, int& ierr);
void PROBOU(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            std::int32_t* nboun, int lpu, int& ierr);
void PROTRA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nlc,
            std::int32_t* mexloc, double* zloc, double* rntran, int ntrans, std::int32_t* mextra,
            int lpu, int& ierr);

}  // namespace zanto
