// The element result list of the corotated shells: what the final update of
// a converged step reports of an element's integration points, and the point
// routines it is built from.
#pragma once

namespace zanto {

// Number of reals of the result list: (30, 2) and 30 pairs (code, value).
inline constexpr int kShellResultListLength = 62;

// The result list of an element with r x c integration points: matstate k
// reals per point (entry 3 the yield residual), resultants (Nx, Ny, Nxy, Mx,
// My, Mxy) and strain records (8 reals, the first six read) per point, the
// thickness t and the material copy (the kernel property array, entries 1
// to 11). lpu and ierr are not used: the list cannot fail.
void ShRes_List(int r, int c, int k, const double* matstate, const double* resultants,
                const double* strains, double* list, double t, const double* matcopy, int lpu,
                int& ierr);

// Signed equivalent strains of the bottom and top surface of a strain record.
void ShRes_SurfEps(const double* strain, double t, double& bottom, double& top);
// Membrane strains ex, ey and half the shear strain.
void ShRes_MemEps(const double* strain, double& x, double& y, double& xy);
// Von Mises stresses of the bottom and top surface.
void ShRes_SurfSig(const double* resultants, double t, double& bottom, double& top);
// Membrane, bending, bottom and top stresses (x, y, xy each): 12 values.
void ShRes_SigComp(const double* resultants, double t, double* values);
// A surface stress beyond the current yield stress taken to the material's
// stress-strain table at the surface strain.
double ShRes_FlowSig(double stress, double strain, const double* matcopy);
// Principal values and angle (degrees) of the plane stress (A, B, tau); the
// last two arguments are not used.
void ShRes_Princ(double a, double b, double tau, double& p1, double& p2, double& angle,
                 double unused1, double unused2);
double ShRes_VMises(double p1, double p2);
double ShRes_Tresca(double p1, double p2);
// +1 or -1: the sign of the larger of a and b in magnitude (+1 when tiny).
double ShRes_DomSign(double a, double b);

}  // namespace zanto
