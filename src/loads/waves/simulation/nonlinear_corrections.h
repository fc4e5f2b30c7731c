// Second-order and non-Gaussian corrections of a simulated linear sea: the
// deep-water sum- and difference-frequency terms added to the transform
// coefficients, the cubic Hermite map of an elevation series to a given
// skewness and kurtosis, and the moments of a series. Single precision;
// complex arrays as (real, imaginary) pairs.
#pragma once

namespace zanto {

// S (N/2 complex) receives the coefficients of bins 0..N/2-1 corrected by
// the second-order terms of Z (bins 0..N/2, read only); D (N/2 complex) is
// work space. |ISOW| 1 sum part, 2 difference part, 3 both within the band
// limits, 4 and above both without; ISOW >= 0 adds Z itself.
void Sim_SecondOrder(float* s, const float* z, float* d, float dt, int n, int isow);

// Y (which may be X) receives the N values of X mapped to the given
// skewness and kurtosis with X's standard deviation and mean 0. A kurtosis
// below 7/3 has no such map: the error lines go to the print unit, Y is
// left alone and IERR is -1.
void Sim_Hermite(float* y, float* x, int n, float skewness, float kurtosis, int& ierr);

// M(1) the mean of X(1..N), M(k) the k-th moment for k = 2..NM, about the
// mean for MODE 0 (X is shifted and restored), about zero otherwise.
void Sim_Moments(float* x, int n, int mode, int nm, float* m, int& status);

}  // namespace zanto
