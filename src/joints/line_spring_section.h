// The line-spring section of the tubular-joint code: one load step of a
// part-through crack point (membrane force and bending moment per unit
// length against opening and rotation), with its tangent and fracture
// parameters. Used by the joint formulation 1 of the four-node joint spring.
#pragma once

namespace zanto {

// One step at one point: w0, w the point weights, x the relative crack
// depth, p = x / q, q = 1 - x, xi the point's coordinate, mat the material
// (E, nu, k, n), ctl the control values, t the wall thickness, du the four
// deformation increments, sold the point's state of the last converged
// step; out: d the 2 x 2 tangent, s the forces, b and bt the interpolation
// arrays, tt the T-stress, ki, ctod and j the fracture parameters. ierr
// negative on failure.
void MSLSEC(double w0, double w, double x, double p, double q, double xi, const double* mat,
            const double* ctl, double t, const double* du, const double* sold, double* d,
            double* s, double* b, double* bt, double& tt, double& ki, double& ctod, double ctod0,
            double& j, int lpu, int& ierr);

}  // namespace zanto
