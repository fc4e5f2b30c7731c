// Spring model 3, the four-node joint spring: four generalised deformations
// (the relative transverse displacement and the relative rotation of the
// node pairs N1-N2 and N4-N3, in the element's axes through the brace node
// and the two chord nodes) with the tangent of one of two joint
// formulations, completed by two linear springs. The phases Spring30 ..
// Spring33 are declared with the other spring models (spring_models.h).
//
// History record (154 reals, 1-based words): 1 the length, -154 until the
// first stiffness call, then 154; 2-9 the block starts 17, 27, 37, 47, 51,
// 55, 105, 155; 10-12 the brace node and the two chord nodes (internal
// numbers); 15-16 the linear springs k1, k2; 17 the formulation code; 27-36
// ten material parameters (material words 3-12); 37 the distance between
// the first and the far node; 38-46 nine geometry values (TCRGEO words
// 3-11); 47-50 the generalised forces of the last update, 51-54 their
// committed values; 55-104 the working state of the formulation (57-60 the
// deformations q, 73-88 the 4 x 4 tangent, 95-104 formulation values that
// start at the largest single-precision number; formulation 2: 95 yield
// flag, 96 failure flag, 97 bending factor); 105-154 its committed copy.
#pragma once

#include <string_view>

namespace zanto {

// Formulation 1 (line-spring points of the joint code) and formulation 2
// (axial yield with hardening or softening and a bending factor): from the
// material parameters m, the geometry block g, the deformation increments
// dq, the committed forces fcom and state blocks com and work, the four
// forces f and the 4 x 4 tangent k (column by column; entries a
// formulation does not set are zero).
void Spring3_u1(const double* m, const double* g, const double* dq, const double* fcom,
                const double* com, double* work, double* f, double* k, int lpu, int& ierr);
void Spring3_f2(const double* m, const double* g, const double* dq, const double* fcom,
                const double* com, double* work, double* f, double* k, int lpu, int& ierr);

// The 24 x 24 element matrix (local axes) from the 4 x 4 tangent k and the
// linear springs k1, k2, and the 24 element forces from the generalised
// forces f and the local displacements ul (24) with the linear springs.
void Spring3_u2(const double* k, double k1, double k2, double* ek);
void Spring3_fv(const double* f, double k1, double k2, const double* ul, double* fe);

// The joint's twelve result values (the element's UPL row) from the state
// block s (word 55 on), the material parameters m and the geometry g.
void Spring3_res(double* upl, const double* s, const double* m, const double* g, int lpu,
                 int& ierr);

// Prints the m x n matrix a (column by column, at most 24 x 24) divided by
// its largest absolute value, under the title, on unit lu.
void Spring3_u3(std::string_view title, int tlen, const double* a, int m, int n, int lu);

}  // namespace zanto
