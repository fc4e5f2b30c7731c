// Aerodynamic section loads per unit length of wind-loaded elements and
// rotor-blade elements, with the Reynolds-number drag of pipes.
#pragma once

#include <cstdint>

namespace zanto {

// Rotor switches and relaxation parameters of one section-load evaluation.
struct WindSectionSwitches {
  int idynstal = 0, istruvel = 0, iwingrot = 0, iredepcd = 0;
  // SyrupAlf, SyrupLif, SyrupDra, SyrupGWF, SyrupCd.
  double syrup[5] = {0, 0, 0, 0, 0};
};

// Force (f1) and moment (f2) per unit length, global axes, at one load
// point of an element with transformation t (column-major, rows the local
// axes) and coefficient record `coef`, under wind vw and structural
// velocity vs. k: blade-element number (0 for another element); disp: the
// 12 local end displacements of every element; lpoint 1 or 2 for blades.
void LOA_2010(const double* vw, const double* vs, const double* t, double* coef, double* f1,
              double* f2, double tprev, double time, double rho, double* tblade,
              const std::int32_t* mptblade, int k, const std::int32_t* mblade,
              const std::int32_t* mpmblade, const double* disp, int lpoint,
              const WindSectionSwitches& sw, int lpu, int& ierr);

// Filtered local structural velocity of a blade load point (words 65, 66 or
// 89, 90 of its blade record hold the filtered lateral components; the
// axial component is kept in word 97 or 98).
void LOA_2015(const double* vs, double* filtered, double* blade, double syruplif,
              double syrupdra, const double* t, int lpoint, int lpu, int& ierr);

// Relative wind in element axes, t * vw - filtered, and its section angle.
void LOA_2016(const double* vw, const double* filtered, const double* t, double* local,
              double& angle, int lpu, int& ierr);

// Relaxation weight of the Reynolds-number drag update.
double ReCd_Relax(double tprev, double dt, double syrupcd);

// Draws the single drag value of a pipe record towards the drag of a
// circular cylinder at speed u.
void ReCd_Update(double u, double rho, double* coef, double weight, int lpu, int& ierr);

// Drag coefficient of a circular cylinder of diameter d at speed u in air of
// density rho.
double Cyl_CdRe(double d, double u, double rho);
// Kinematic viscosity of air of density rho (m2/s); 0 for rho <= 0.
double Air_KinVisc(double rho);
// u * d / nu.
double Reynolds_No(double u, double d, double nu);
// Drag coefficient of a circular cylinder at Reynolds number re.
double Cyl_CdCurve(double re);

// Section force and moment per unit length in element axes.
void Blade_SecForce(const double* coef, const double* values, const double* slopes,
                    double alpha, const double* u, double rho, double* f1, double* f2,
                    double& drag, double& lift, double offset);

// t rotated about its local x axis by `angle` degrees.
void MSC_0040(const double* t, double angle, double* rotated, int lpu, int& ierr);

}  // namespace zanto
