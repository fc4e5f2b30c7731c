// Tubular-joint interaction of the force update: the check of the joints'
// capacity measures and the weakening of the joint springs that it asks for.
#pragma once

#include <cstdint>

namespace zanto {

// Checks the tubular joints against their interaction measures.
// ierr: 0, nonzero on failure.
void Jim_Check(int njoint, const std::int32_t* mjntda, const std::int32_t* mpjim, double* tjim,
               const std::int32_t* mpdiv, double* tdiv, double* trc, const std::int32_t* melmat,
               int mxmapr, double* tmapa, const std::int32_t* matyp, const std::int32_t* meltyp,
               int mxelnp, const std::int32_t* mnelnp, const std::int32_t* melnp,
               const double* ul, std::int32_t* mfract, int lpu, int& ierr);

// Weakens the joint springs by the measures of the check. tdiv is not used.
// ierr: 0, nonzero on failure.
void Jim_Update(int njoint, const std::int32_t* mjntda, const std::int32_t* mpdiv,
                const double* tdiv, double* trc, const std::int32_t* melmat, int mxmapr,
                double* tmapa, const std::int32_t* matyp, const std::int32_t* meltyp, int mxelnp,
                const std::int32_t* mnelnp, const std::int32_t* melnp, std::int32_t* mfract,
                int lpu, int& ierr);

// The measure of one degree of freedom of a joint spring at deformation d
// on its curve record (word 8 the point count, the points (force,
// deformation) from word 9): (|d| - e8) / (e9 - e8) with e8, e9 the
// deformations of points 8 and 9 of a ten-point curve; a curve of another
// point count gives no measure (-1).
double JNTRAT(double d, const double* curve);

// Multiplies the force of every point of the curve record by (1 - r).
void JNTRED(double r, double* curve);

}  // namespace zanto
