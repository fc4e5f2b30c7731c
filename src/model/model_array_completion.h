// Small routines of the model-input driver that complete model arrays after
// the keyword processors have run: ground-spring axes, default beam
// formulations, elastic materials, zone-element temperatures and tapered-pipe
// refinement, grout mass, calibration keys, buckling material data, the
// pointer list of beam acceleration data, the list of supported nodes and the
// number of load steps of the control table.
//
// Arrays are 1-based as the model keeps them: element arrays by internal
// element number, material and geometry tables column by column (MXMAPR or
// MXGEPR values per column).
#pragma once

#include <cstdint>

namespace zanto {

// Every element of type 18 or 48 (spring to ground) whose MELLOC is 0 gets
// MELLOC = -(external number of its first node).
void GRDLOC(int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, std::int32_t* melloc, const std::int32_t* mnpex);

// Every beam (type 15) with MELMOD 0 whose material's formulation code (the
// sixth material value, nearest integer) is -4 gets MELMOD 1.
void BMMOD4(int nel, std::int32_t* melmod, const std::int32_t* meltyp, const std::int32_t* melmat,
            const double* tmapa, int mxmapr);

// A material of kind 1 whose first and third values are equal (relative
// 1e-9) and that no beam with MELMOD 0 uses becomes kind 10; each such
// material is named on unit lterm by its external number.
void ELAMAT(int nma, int mxmapr, const double* tmapa, std::int32_t* matyp, int nel,
            const std::int32_t* melmat, const std::int32_t* melmod, const std::int32_t* meltyp,
            const std::int32_t* mexmat, int lterm);

// Copies, for every load case 1..nldcs, the MXTPEL temperature values of
// each element's parent (MPARNT) to the element. tempi is the first load-case
// block; a block holds nelblk x mxtpel values (the element rows of the load
// input). Elements or parents beyond nelblk have no row and are left alone.
void CHDTMP(int nel, int nldcs, const std::int32_t* mparnt, double* tempi, int mxtpel,
            int nelblk);

// Refines tapered pipes over zone families: a parent element and every
// element whose MPARNT names it. When the parent's geometry is a pipe whose
// end diameter (value 6) exceeds 1e-6 and differs from its start diameter
// (value 2), each of the m family members gets a new pipe geometry appended
// behind the geometries in use, the diameter stepping from start to end in m
// equal steps. nge is the room of the geometry arrays on entry and the
// geometry count in use on return. scratch holds nel integers. A family that
// needs more geometries than there is room for is reported and fails
// (ierr = -1) before anything of that family is written.
void CONREF(int nel, const std::int32_t* mparnt, int& nge, std::int32_t* melgeo,
            std::int32_t* mgetyp, double* tcrgeo, int mxgepr, std::int32_t* mexgeo,
            const std::int32_t* meltyp, std::int32_t* msutyp, double* tsugeo, int iaddex,
            std::int32_t* scratch, int lpu, int& ierr);

// Adds the grout mass 3.14159 x D^2 x 0.25 x rho to X_ELMASS of every
// element with a grout material of kind 14 and a pipe geometry (D its first
// geometry value, rho the grout's third material value).
void GRTMAS(int nel, const std::int32_t* melgrout, double* x_elmass, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* matyp, const double* tcrgeo,
            const double* tmapa, int mxgepr, int mxmapr);

// Only for isizindf 16: every beam with a pipe geometry gets the calibration
// key 19902 and factor 1.0 where its key is not positive or already 19902,
// and iCalibSW becomes 1. A beam whose auxiliary column is not set up (word
// 1 below 4) fails with ierr = -1.
void ISOAUX(int nel, int isizindf, int& icalibsw, int mxauxelm, std::int32_t* m_auxelm,
            double* t_auxelm, const std::int32_t* melgeo, const std::int32_t* mgetyp,
            const std::int32_t* meltyp, int& ierr);

// Every beam's seventh BUCKINFO value becomes the third value of its
// material. Records of fewer than seven values fail (ierr = -1, nothing
// written).
void BUCMAT(int nel, const std::int32_t* meltyp, int mxmapr, const std::int32_t* melmat,
            const double* tmapa, double* buckinfo, int mxbucinf, int& ierr);

// MPACCUP(1) = 1, MPACCUP(i + 1) = MPACCUP(i) + 9 for a beam, + 0 otherwise,
// over nelloa elements.
void MPACUP(int nelloa, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
            std::int32_t* mpaccup);

// Lists every node with a boundary code sum above 0 as seven integers
// (internal node number, its six codes); count is the number of nodes listed.
void MKNDBO(int nnp, const std::int32_t* nboun, int& count, std::int32_t* mnodbou);

// The number of load steps of the control table (rows of 10 reals, mxlds
// rows): over the rows from the first while the first value is at least
// 1e-20, the sum of first value / second value, each rounded to the nearest
// integer. A second value below 1e-35 in such a row prints
// "*** Too Small time Increment: " with the value on the terminal and ends
// the run with a non-zero exit status.
int NSTPLC(const double* ctrloa, int mxlds);

}  // namespace zanto
