// Spring model 5, the two-node bearing: six uncoupled linear springs between
// two points riding on the nodes at fixed offsets, corotational with node
// 1's rotation. The phases Spring50 .. Spring53 are declared with the other
// spring models (spring_models.h); this header declares the element
// kinematics they call and the Euler-angle extraction.
#pragma once

#include <string_view>

namespace zanto {

// Angles (3) of Q (3 x 3, column-major) = R_i(a_i) R_j(a_j) R_k(a_k), the
// R_m active rotations about axis m and (i, j, k) = (1, 2, 3), (2, 3, 1),
// (3, 1, 2) for order code 1, 2, 3. prev holds the previous angles: the
// branch of the middle angle nearest to it is taken (ties pi - asin), and an
// angle more than pi from its previous value is shifted by whole turns.
// ierr 0; 1 in the singular section (|Q(i,k)| >= 0.999), where the line
// "####### Singular section mat_to_euler ######" goes to the terminal, the
// middle angle is +-pi/2, the third keeps its previous value and the first
// reproduces Q.
void mat_to_euler(int order, const double* q, const double* prev, double* angles, int& ierr);

// The bearing's kinematics for instruction "INI" (clears the current and
// committed angles), "STF" (em, n x n global) or "UPD" (f, the n nodal
// forces; local, the local forces; defo, six zeros then the translational
// measure and the turn of node 2 relative to node 1 about element axes 1,
// 2, 3, the axes the moments k4..k6 act about). n must be 12. k: k1..k6;
// ref: the reference deformation (6); x: the node coordinates X1, X2 at initiation (3, 2);
// t: the element rotation matrix (3 x 3); e1, e2: the end-point offsets;
// u: the node displacements (6, 2); r: the node rotation matrixes
// (3, 3, 2); angles: the current (1-3) and committed (7-9) angles of the
// 12-value angle state. "STF" and "UPD" store the current angles.
// committed and it are carried for the record. Any other instruction or n:
// ierr -1.
void ELM_1100(std::string_view instr, int n, const double* k, const double* ref, const double* x,
              const double* t, const double* e1, const double* e2, const double* u,
              const double* r, double* em, double* f, const double* committed, double* angles,
              double* local, double* defo, int it, int lpu, int& ierr);

}  // namespace zanto
