// Consistent tangent transformation of the corotated shell kernels: the
// change from rotation-vector to spin variables, the projection that removes
// the element's rigid motion with its geometric terms, and the node-block
// transformations to global axes, eccentric nodes and node systems. All
// matrices are stored by rows; an element matrix of n nodes has 6n rows of
// 6n entries (ux, uy, uz, thx, thy, thz per node) unless said otherwise.
#pragma once

namespace zanto {

// Inverse of the tangent operator of the rotation vector theta (3 x 3).
void tinv_rotvec(const double* theta, double* tinv);

// The moment term Kh (3 x 3) of a node with rotation vector theta and local
// moment m: the derivative of Ts^-T m with respect to theta, times Ts^-1.
void moment_stiffness(const double* theta, const double* m, double* kh);

// G (3 x 6n, by rows, row length 24): the derivative of the element frame's
// rotation (about e1, e2, e3) with respect to the local degrees of freedom,
// from the local current coordinates xl (3n) and, for two nodes, the local
// node vectors nodevec (6).
void gmat(int nnodes, const double* xl, const double* nodevec, double* g);

// The projector P = I - Pt - Psi G (6n x 6n, by rows, row length 24) that
// removes the element's rigid motion from local degrees of freedom. A node
// count other than 2, 3 or 4 ends the run.
void pmat_nonlin(int nnodes, const double* xl, const double* nodevec, double* p);

// The two geometric terms of the projection from the projected force f
// (6n): kgr = -Fnm G and kgp = -G^T Fn^T P (6n x 6n each, by rows, row
// length 24 like g and p).
void geo_stiffness(int nnodes, const double* g, const double* p, const double* f, double* kgr,
                   double* kgp);

// Change to spin variables of the local stiffness k and force f with the
// local deformations d (6n): k := Hb^T k Hb with Hb block-diagonal (identity
// on translations, Ts^-1 of the node's rotation vector on its rotations),
// plus each node's moment term Kh(theta, m) with m its local moment before
// the change; fs := Hb^T f (f itself is left as it is).
void spin_transformation(int nnodes, const double* d, const double* f, double* k, double* fs);

// Every 3-block of f and 3 x 3 block of k carried from the element frame e
// (rows e1, e2, e3) to global axes: E^T f, E^T k E.
void element_frame_to_global(int nnodes, const double* e, double* k, double* f);

// Node `node` (0-based) connected through the offset vector offset (global
// axes, initial configuration) turned by the node rotation matrix t: k and f
// are carried from the connection point to the node, with the geometric
// offset term of the node's force.
void eccentric_node_offset(int nnodes, int node, const double* t, const double* offset, double* k,
                           double* f);

// The degrees of freedom of node `node` (0-based) expressed in its own
// system m (3 x 3): M^T on its force blocks and rows, M on its columns.
void node_system_transformation(int nnodes, int node, const double* m, double* k, double* f);

}  // namespace zanto
