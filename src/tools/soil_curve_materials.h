// Soil-data conversion, output side: for each converted pile diameter a
// SOILCHAR record listing the soil layers with their levels and the three
// curve materials of each layer (P-y, T-z, Q-z), then the curve materials
// themselves, scaled to forces per pile, in the MERLA interface file format
// or the QAF format.
//
// Curve arrays hold (point, diameter slot, layer) column by column: value
// (i, k, l) at index (i-1) + npt * ((k-1) + mxp * (l-1)).
#pragma once

#include <cstdint>

namespace zanto {

// Capacities of the conversion.
inline constexpr int kSoilCurvePoints = 23;
inline constexpr int kSoilDiameters = 15;
inline constexpr int kSoilLayers = 80;
inline constexpr int kSoilMaterials = 2000;    // material table
inline constexpr int kSoilMaterialWords = 58;  // reals of one material record
inline constexpr int kSoilMaterialsWritten = 1000;

// Writes the SOILCHAR records of the ndu first diameters and then the
// materials (iformat 1 MERLA, 2 QAF) on lun. ierr := -1 on failure (the
// lines written stay).
void G2ZANTO(int ndu, int npt, int mxp, int nlay, const double* p_py, const double* d_py,
             const double* p_tz, const double* d_tz, const double* p_qz, const double* d_qz,
             const double* d, const double* depth, double dir, double zmud, double ffac, double lfac,
             int iformat, int idoff, int lun, int& ierr);

// Scaled curves of diameter slot k (d = its diameter): w_py, w_tz, w_qz get
// npt (force, delta) pairs per layer; forces D P, pi D P and pi D^2 / 4 P.
void G2Z_Curves(int k, int nlay, double d, int npt, int mxp, const double* p_py, const double* d_py,
                const double* p_tz, const double* d_tz, const double* p_qz, const double* d_qz,
                double* w_py, double* w_tz, double* w_qz);

// Appends the three materials of every layer (P-y, T-z, Q-z) to the table:
// count the materials held, matid / matkind / matdata (ldim records of 58
// reals) the table. ierr := -1 when the table is full.
void G2Z_MATR(int& count, std::int32_t* matid, std::int32_t* matkind, double* matdata, int ldim,
              int nlay, int npt, int idoff, const double* w_py, const double* w_tz,
              const double* w_qz, double d, int lun, int& ierr);

// Material number of curve kind 1 .. 3 of layer l for diameter d.
int G2Z_MatId(double d, int l, int kind, int idoff);

// Copies the n (force, delta) pairs of w into out without the points equal
// (within 1 %) to the last one kept, then limits the end displacements to
// twice their neighbours'; n := the points kept.
void G2Z_Thin(const double* w, double* out, int& n);

// Writes one SOILCHAR record: identifier, levels of the nlay layers and
// their material numbers (three per layer in matids).
void G2Z_WSoil(int id, double d, double zmud, double lfac, double ffac, const double* depth,
               const std::int32_t* matids, int nlay, double dir, int lun);

// Writes the count materials in format iformat. ierr := -1 on failure.
void G2Z_WMAT(int count, int ldim, const std::int32_t* matid, const std::int32_t* matkind,
              const double* matdata, int iformat, int lun, int& ierr);

// The MERLA branch of G2Z_WMAT: MISOPL cards of every kind-2 material.
void G2Z_WMisopl(const std::int32_t* matid, const double* matdata, int count, int ldim,
                 const std::int32_t* matkind, int lun);

}  // namespace zanto
