// The current state of the corotated fibre beam: its current element frame,
// the current vectors from the nodes to the beam ends and the seven natural
// deformations (the rotations of each end relative to the current frame and
// the elongation).
//
// Frames are 3 x 3 arrays stored column by column whose rows are the local
// x, y, z axes in global components. A node rotation TNOD carries a vector v
// of the initial configuration to TNOD^T v.
#pragma once

namespace zanto {

// From the initial length AL, the end eccentricities ECCIN1, ECCIN2 (node to
// beam end, initial global axes), the initial frame TC0, the node rotations
// TNOD1, TNOD2, the initial node coordinates XU1, XU2 and the total node
// translations UT1, UT2:
//   IECC(k)  1 when end k has an eccentricity, else 0;
//   ECCDk    TNODk^T ECCINk (0 without eccentricity);
//   TC0N     row 1 along the current beam ends, row 3 normal to it and to
//            the mean of the nodes' carried-along y axes, row 2 = z x x (a
//            row that cannot be formed keeps what the caller's array held);
//   ELDISP   rotations of end 1 about the current x, y, z (LNOROT), the
//            elongation ALD - AL, the rotations of end 2.
// A current length ALD of at most 1e-12 AL fails: IERR -1 and the error
// dump whatever the print level. IERR is 0 otherwise.
void BECO3D(int ipri, int lpu, double al, const double* eccin1, const double* eccin2,
            const double* tc0, const double* tnod1, const double* tnod2, const double* xu1,
            const double* xu2, const double* ut1, const double* ut2, int* iecc, double* eccd1,
            double* eccd2, double* eldisp, double* tc0n, int& ierr);

// The rotation vector ROT (axis times angle, in current element axes) that
// carries the current frame TC0N to the node's carried-along initial frame
// TC0 TNOD: from Q = (TC0 TNOD) TC0N^T, theta = arccos((trace Q - 1) / 2)
// with the cosine held within [-1, 1], ROT = theta / (2 sin theta) (Q23 -
// Q32, Q31 - Q13, Q12 - Q21). Near a half turn the axis comes from the
// symmetric part of Q instead, so a half turn gives a rotation of pi. IERR 0.
void LNOROT(int ipri, int lpu, const double* tc0, const double* tc0n, const double* tnod,
            double* rot, int& ierr);

}  // namespace zanto
