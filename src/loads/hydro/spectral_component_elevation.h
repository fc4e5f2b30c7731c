// The surface elevation of one component of a spectral sea (amplitude A,
// angular frequency w, direction beta and phase phi in radians) at the
// point (x, y) in water of depth d, for the spectral wave pressure.
#pragma once

namespace zanto {

double spectral_component_elevation(double t, const double* point, double A, double w,
                                    double beta, double phi, double d, int lpu, int& ierr);

}  // namespace zanto
