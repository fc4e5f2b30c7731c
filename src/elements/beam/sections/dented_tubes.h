// Fully plastic capacity of dented tubular sections: the shared capacity
// kernel (dented-section moment contour at a given axial force and torsion)
// and the set-up routines that the classic beam plasticity calls to get the
// dented section's interaction value and its gradient.
//
// Conventions of the set-ups (as the classic beam plasticity calls them):
//  s      normalised section forces N, Vy, Vz, Mx, My, Mz (6)
//  sec    working section record (20): 1 area A, 5 plastic modulus Z,
//         9 torsional modulus, 10 outer diameter D, 11 wall thickness t,
//         12/13 the dent growth coefficient c8 of the end section / of the
//         element (read at 13 - k; from D/t, not a dent depth), 14/15 added
//         to the slenderness term (at 15 - k)
//  relpa  element record: 4 current Young's modulus, 6 current yield stress
//  depth  dent depth given for the section (the growing-dent set-ups write
//         back the value limited to 1e-7 D .. 0.9999 D)
//  state  reference axial force of the section, in the sign convention of
//         the force record (in/out)
//  dentang  dent orientation angle around the circumference from local y
//  e      effective dent depth used (out)
//  ks     dent stress factor shared between calls (in/out)
//  iopt   orientation option: 1 mirrors the second bending axis of the dent
// F is positive outside the dented interaction surface; G (iflag 1 only) is
// its gradient with respect to the forces s. iflag -1 only updates the
// dent depth (e) and writes neither F nor G.
#pragma once

#include <functional>

namespace zanto {

// Kernel of a fixed dent. phid: dent angle of the dent length, rhod: dent
// ratio (written once when below 1e-20). control -1 returns right after the
// effective depth d is set. flag is 1 when the boundary lies beyond the
// centre (L negative). Non-convergence writes a warning naming iel (> 0).
void DENTCY(int lpu, int side, int control, double D, double t, double c7, double c8,
            double& d0, double fy, double& ks, double rp, double n, double nr, double mx,
            double my, double mz, double phid, double& rhod, double& d, double& f, double& el,
            int& flag, int iel, int& ierr);

// Kernel of a growing dent. variant 1: growth with the axial force history
// (u0 reference and u1 current axial ratio magnitudes, c7, c8); variant 2:
// growth with the two perturbed bending values p1, p2.
void DENTUB(int lpu, int side, int control, double D, double t, double c7, double c8,
            double& d0, double fy, double& ks, double rp, double n, double nr, double mx,
            double my, double mz, int variant, double u0, double u1, double p1, double p2,
            double& d, double& f, double& el, int& flag, int iel, int& ierr);

// Dented cylinder. dentval: dent ratio of the section (in/out, see DENTCY);
// eldent: dent angle of the element; upl: plastic displacements (12, not
// used by this model). state receives the current axial force.
void Dent_CapCy(int lpu, int iend, int k, int iflag, const double* s, const double* sec,
                const double* relpa, double& depth, double& state, double dentang,
                double& dentval, double eldent, const double* upl, double& e, double& f,
                double* g, double& ks, int iopt, int& ierr);

// Dent growing with the axial force history (first model).
void Dent_CapTub(int lpu, int iend, int k, int iflag, const double* s, const double* sec,
                 const double* relpa, double& depth, double& state, double dentang,
                 double dentval, double& e, double& f, double* g, double& ks, int iopt,
                 int& ierr);

// Dent growing with the bending values u1, u2 (element axes; second model).
// With iflag 1, dfu1 and dfu2 receive dF/du1 and dF/du2; otherwise they are
// left as they are.
void Dent_CapTub2(int lpu, int iend, int k, int iflag, const double* s, const double* sec,
                  const double* relpa, double& depth, double& state, double dentang,
                  double dentval, double& e, double& f, double* g, double& ks, int iopt,
                  double u1, double u2, double& dfu1, double& dfu2, int& ierr);

// Perturbation steps of the two bending values for the second model.
// D, t: diameter and wall thickness; fy, w: yield stress and elastic section
// modulus (their product is the elastic moment); s: normalised forces; upl:
// plastic displacements (words 5 and 6 are the stored bending values).
// ierr is 0, or -1 when D, t or the elastic moment is not positive.
void Dent_Pert(double D, double t, double fy, double w, const double* s, const double* upl,
               double& d1, double& d2, int lpu, int& ierr);

// Shared by the dented and the impacted tube kernels: the torsion factor,
// moment angle and reduced angle of one force point, and the capacity
// evaluation for an effective dent depth d. single selects the
// single-precision constants; impact the impacted-tube details (reduced
// angle below 1e-20 replaced by 1e-5, no substitute for a zero first step,
// no element line in the warning).
struct DentForcePoint {
  double s = 1.0;      // torsion factor
  double np = 0.0;     // axial ratio divided by the torsion factor
  double theta = 0.0;  // moment angle
  double th = 0.0;     // its magnitude
  double tr = 0.0;     // its magnitude reduced modulo pi/2
};
DentForcePoint dent_force_point(bool single, bool impact, double n, double mx, double my,
                                double mz);
void dent_capacity(const DentForcePoint& fp, bool single, bool impact, const char* name,
                   int lpu, int iel, double D, double t, double d, double fy, double& ks,
                   double rp, double my, double mz, double& f, double& el, int& flag);


// Set-up steps shared by the dented and the impacted pipe sections.
struct DentSetup {
  double np = 0.0, mp = 0.0, tp = 0.0;  // axial, bending and torsional capacity
  double c = 1.0, s = 0.0, sg = 1.0;    // dent axes: cos, sin, sign of the second axis
  double n = 0.0, mx = 0.0, my = 0.0, mz = 0.0;  // normalised forces in dent axes
  double D = 0.0, t = 0.0, fy = 0.0;
};
// Capacities, dent axes and normalised forces; false (after the error lines
// on lpu naming routine) when a section or material value needed is not
// positive. sqrt3 is the root of three of the routine's precision.
bool dent_setup_forces(const char* routine, int lpu, const double* s, const double* sec,
                       const double* relpa, double dentang, int iopt, bool single, double sqrt3,
                       DentSetup& st);
// Reduced wall stress of the dented section from the given depth d0.
double dent_reduced_stress(double pi, double D, double d0, double fy);
// Reference axial force kept by the growing-dent set-ups: state holds it in
// the sign convention of the forces and is updated to the one used; returns
// the one used, in the sign convention of the normalised axial ratio.
double dent_reference_force(double& state, double n_force);
// Gradient by finite differences of F = kernel(n, mx, my, mz), rotated back
// to element axes: g = (dF/dN, 0, 0, dF/dMx, dF/dMy, dF/dMz).
void dent_setup_gradient(const DentSetup& st, double f, bool single,
                         const std::function<double(double, double, double, double)>& kernel,
                         double* g);

}  // namespace zanto
