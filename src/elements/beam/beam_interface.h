// The beam element interface: besides the handler BEAM (element_handlers.h),
// the stiffness transformation common to every beam model and the filling of
// the element force vectors in element axes (TFLELOC).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Stiffness of beam iel from element axes to global and nodal axes. The
// first instr_len characters of instr are compared:
// - "**Special Only": only the node systems are applied, to r in place;
// - "**Calculate...": the kept matrix b := a first;
// - otherwise (recall) the kept matrix b is used as it is.
// Then r := b turned into global axes with the element's frame (TROT entry
// iel) and the eccentricities of its two ends, and into the special axes of
// its nodes (MNT). Matrices are 6n x 6n, column by column. Failure:
// "*** ERROR IN BeamU1 ***", ierr = -1.
void BeamU1(std::string_view instr, int instr_len, int iel, const double* a, double* b,
            double* r, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melecc, const double* ecc, const double* trot,
            const std::int32_t* mnt, int lpu, int& ierr);

// The kept matrix (element axes) from which BeamU1's recall gives back the
// 12 x 12 matrix kg of beam iel in global and nodal axes: the inverse of
// the node systems, the end eccentricities and the element frame. Used when
// a model delivers its matrix in global axes but recalls transform the kept
// one. False (nothing written) for an element that is not two-noded.
bool beam_kept_from_global(int iel, const double* kg, double* kept, const std::int32_t* mnpc,
                           const std::int32_t* mpmnpc, const std::int32_t* melecc,
                           const double* ecc, const double* trot, const std::int32_t* mnt);

// Fills TFLELOC: a copy of TFLE, then, when the model has beams of the
// fibre models (NKMM > 0), the element-axes forces kept in the history
// records of the active beams of model 6 and of the bearings. Failure:
// "*** ERROR IN Mk_FleLoc ***", ierr = -1.
void Mk_FleLoc(std::int32_t* iw, double* rw, int lpu, int& ierr);

// The 12 element-axes forces of a model-6 beam from its history record hist
// (from the position in word 8) into tfleloc. A record whose first word is
// negative (never computed): "*** ERROR IN Beam63D ***", ierr = -1.
void Beam63D(const double* hist, double* tfleloc, int lpu, int& ierr);

// The same for a bearing, from the position in history word 7.
void Spring53D(const double* hist, double* tfleloc, int lpu, int& ierr);

}  // namespace zanto
