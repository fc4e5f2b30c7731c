// The small routines of the riser load model (load type 5) that work on the
// coefficient blocks and tables read from the Vuxel coefficient file
// (vuxel_coefficient_file.h) and on the member state records of the model.
#pragma once

namespace zanto {

// First-order relaxation of a value towards a new sample A: when p > 0,
// out = p q A + (1 - p q) B (B the previous value); otherwise out is left
// as it is.
void Load05_Blend(double a, double b, double& out, double p, double q);

// The coefficient block (ten reals each: value, code, ...) of code `code`
// whose value divided by the ratio r = X/Y (inverted when below 1) lies
// nearest to 1, among 0 < value/r < 2; ties keep the earlier block. 1 when
// no block is chosen (also when Y <= 0).
int Load05_Pick(const double* blocks, int n, double x, double y, int code);

// Inverse-distance interpolation of the NV columns of a column-major table
// of N rows (columns 1 and 2 the point's position in the parameter plane)
// at (p1, p2) from the four nearest rows; a row within 1e-10 of the point is
// copied. With fewer than four rows " Imin : " and the empty slot are written
// on the terminal for every column. The print unit and status are not used.
void Load05_Near4(double p1, double p2, double* out, const double* table, int n, int nv, int lpu,
                  int& ierr);

// Smooths the response amplitude As with the sample |a| (rate St/2, step dt)
// and amplifies the drag coefficient: Cd (1 + 2 c y / D), y = As/(2 pi St)
// limited to 1, when y > 0.
void Load05_CdAmp(double& cd, double st, double c, double d, double a, double& as, double dt);

// The sign factor of the oscillating lift of a member from its state record
// (ten reals, items 4 phase, 5 amplitude, 6 sign written here, 7 preset):
// the preset when its magnitude exceeds 1e-4, -1 when the member moves
// against its phase with a response of at least a tenth of the amplitude,
// else +1. The first and third arguments are not read.
void Load05_Sign(const double* first, double* state, const double* third, double a, double& s);

}  // namespace zanto
