// Plastic interaction evaluation of one section of a classic beam element
// (an end section or the midspan section): the force state is normalised by
// the current interaction surface (origin S0, size C), brought into the sign
// convention of the section end and handed to the interaction formula of the
// section kind and damage state. F is the value at the normalised point (0 on
// the surface, negative inside); G, on request, the gradient with respect to
// the unscaled section forces.
#pragma once

#include <cstdint>

namespace zanto {

// Section forces, origin, normalised forces and gradient are ordered
// N, Vy, Vz, Mx, My, Mz.
//  s        section forces (6)                      relpa   element record (RELPA block)
//  sec      section record (20, or 60 when slot 20 is 1: end records at 21 and 41)
//  rscpar   residual-strength parameters (RSDENT)   s0      surface origin (6)
//  dentang  dent direction angle                    dentval further dent value of the section
//  dentdep  current dent depth                      dentst  dent state value (in/out)
//  c        surface size (at least 1.1e-6)          igtyp   geometry type 1..5
//  iflag    1 value and gradient, 0 value, -1 dent and impact models only
//  iloc     0 midspan (element as a whole), 1 the end section IEND
//  lpu      print unit                              irsmod  residual-strength mode (> 0 evaluate)
//  dentsw   non-zero: damaged-section branch        impcod  impact location 0 none, 1, 2, 3 midspan
//  imp1..3  impact values                           e       correction value (in/out): a shift
//                                                           of F, 0 from the tube branch
//  f, g     value and gradient (out)                impst   impact status (in/out)
//  r        residual section record (9, in/out)     upl     plastic displacements (12)
//  eldent   further dent value of the element       isel29, isel30 dented-cylinder selectors
//  auxelm   auxiliary-element integers: count, option A, option B
//  iunused  not used
//  ierr     0, or -1 on failure (the dent and impact models' own status is passed on)
// F and G are written only by the formula that runs.
void EL01PL(const double* s, double* relpa, const double* sec, const double* rscpar,
            const double* s0, double dentang, double dentval, double dentdep, double& dentst,
            double c, int igtyp, int iflag, int iloc, int iend, int lpu, int irsmod, int dentsw,
            int impcod, double imp1, double imp2, double imp3, double& e, double& f, double* g,
            int& impst, double* r, const double* upl, double eldent, int isel29, int isel30,
            const std::int32_t* auxelm, int iunused, int& ierr);

// The dent and impact models only (EL01PL's iflag -1, residual strength
// evaluated), for the re-evaluation of a section whose hinge has been
// released: the arguments as for EL01PL, the dent depth updated in place.
void EL01PL_dent_update(const double* s, double* relpa, const double* sec,
                        const double* rscpar, const double* s0, double dentang, double dentval,
                        double& dentdep, double& dentst, double c, int igtyp, int iloc, int iend,
                        int lpu, int dentsw, int impcod, double imp1, double imp2, double imp3,
                        double& e, int& impst, double* r, const double* upl, double eldent,
                        int isel29, int isel30, const std::int32_t* auxelm, int& ierr);

// The external element number that EL01PL's external-pressure warnings name;
// the callers set it before they evaluate an element's sections.
void EL01PL_set_element(int iel);

// The local dent depth of the last evaluation: the dent depth as the dent
// and impact models of a tube left it, or the depth passed in when none ran.
double EL01PL_local_dent_depth();

// What the evaluations of one thread carry from call to call: the element
// that the warnings name and the dent wall-stress factor of the dented-tube
// models (recomputed by each call until it reaches 80, then kept for the
// rest of the run). A loop that evaluates elements on worker threads gives
// each worker the carry of the thread that started it; the calls run in an
// order of their own there, so it does that only once the factor is fixed.
struct SectionEvaluationCarry {
  int element = 0;
  double dent_factor = 0.0;
};
SectionEvaluationCarry EL01PL_carry();
void EL01PL_set_carry(const SectionEvaluationCarry& carry);
// The terms of the plain tube interaction (an intact tube, no dent or impact
// model): F = a1 sqrt(my^2 + mz^2 + (vy^2 + vz^2)^2) - r cos(pi/2 n / r)
// + q^2 with r = sqrt(1 - t^2), each force ratio its normalised force over
// its capacity (N, Vy, Vz, Mx, My, Mz) and a1 = sqrt(1 - q^2) the moment
// factor of the hoop ratio q.
struct PlainTubeTerms {
  double capacity[6] = {};
  double moment_factor = 1.0;
};
// True (and the terms) when the calling thread's last EL01PL call evaluated
// the plain tube interaction.
bool EL01PL_plain_tube(PlainTubeTerms& terms);
// True when the calling thread's dent wall-stress factor is fixed: every
// further evaluation reads it and none changes it.
bool EL01PL_dent_factor_fixed();

}  // namespace zanto
