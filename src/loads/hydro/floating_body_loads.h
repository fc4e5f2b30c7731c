// Loads of the floating-body elements (types 111 to 113) at one load
// evaluation of a dynamic run: the spring loads of body kinds 1 and 2, the
// memory load of kind 3, the time-domain body equation of kind 11 (matrix
// terms, radiation memory and wave excitation) and the zero loads of types
// 112 and 113. The element history record H is laid out by the body
// set-up (floating_body.h); M is the body's material row.
#pragma once

#include <cstdint>

namespace zanto {

// The element driver. eltyp 111, 112 or 113; ihist the load case's time
// history (0: none); strumass the structure mass record (words 7, 8: the
// horizontal centre of gravity); d, v, a the node's motion (6 values each,
// global axes); histvel the stored velocity histories (6 x nstohist per
// node listed in mstornnp, oldest first); nodes the element's nodes; f
// (6 x 4) the nodal loads out; massblk (6 x 6) the body-mass block out;
// flag6 := 1, flag2 := 0; dt the time step; t the element's 3 x 3
// transformation (global to element axes, column by column). A body node
// that is not among the stored nodes is refused (kinds 3 and 11), naming
// it. Failures: "*** ERROR IN Hyd_Body00 ***" stored as an error, ierr -1.
void Hyd_Body00(int eltyp, double time, double spare1, const double* timhst, int mxthst, int ihist,
                const double* strumass, const double* m, double* h, const double* d,
                const double* v, const double* a, int nstornnp, int nstohist,
                const double* histvel, const std::int32_t* mstornnp, const std::int32_t* nodes,
                int nnodes, double* f, int& flag6, double* massblk, int& flag2, double dt,
                const double* t, double spare2, int lpu, int& ierr);

// The entry of the wave-load evaluation: gathers the element's record,
// material, motion and history from the work array and calls the driver;
// the body-mass block goes to RMASS at MPESEL(iel). f (6 x 4) out, nodal
// := 1 when f holds six-component nodal loads.
void Hyd_Body00(std::int32_t* iwa, double* rwa, int iel, int eltyp, double tprev, double time,
                const double* first, double* f, int& nodal, int idynsw, int lpu, int& ierr);

// The spring of a kind-1 body (element type 111 whose material is of the
// spring types 1 or 2) belongs to the structure: its stiffness is
// assembled with the elements' and its force K u is an internal force, so
// that the time integration treats it as it treats the structure (as a load
// from the displacement of the step before, the spring fed a free swing,
// which grew). k6 := the body's 6 x 6 spring matrix (global axes, by
// columns) of element iel; false when iel is no such body, or when its
// loads follow a time history of their own (their spring stays a load).
bool Hyd_Body_Spring(std::int32_t* iwa, double* rwa, int iel, double* k6);

// nodal (six values a node) += K u of every such body at its node, u the
// displacement vector U. False when the model arrays cannot be found.
bool Hyd_Body_SpringForces(std::int32_t* iwa, double* rwa, double* nodal, int lpu);

// Loads of a type-111 body by its kind (1, 2, 3 or 11); kind 11 also
// writes TIME and F on unit 40. "*** ERROR IN LOA_1020 ***" on failure.
void LOA_1020(double time, double dt, const double* strumass7, const double* d, const double* v,
              const double* a, const double* m, double* h, const double* t, double* f,
              double* massblk, int lpu, int& ierr);

// The kind-3 memory load in heave and pitch (element axes of t, returned
// in global axes) from the user memory tables and the velocity history.
void LOA_1051(double time, double dt, const double* t, const double* d, const double* v,
              const double* a, double timespan, int ntab, int ntimtabl, const double* velh,
              int nstohist, double dtstohst, const double* h33usr, const double* h55usr,
              double tlstusrt, double* h33tab, double* h55tab, double stohstl, double* times,
              double* eta3dt, double* eta5dt, double* scra33, double* scra55, double* f, int lpu,
              int& ierr);

// The rectangle-rule convolution sums of kind 3 into f(3) and f(5).
void LOA_1052(double dt, int ntimneed, int ntimtabl, const double* h33tab, const double* h55tab,
              const double* eta3dt, const double* eta5dt, double* f, double* scra33,
              double* scra55, int lpu, int& ierr);

// The wave excitation x (ndof values) of a kind-11 body at time from its
// excitation transfer functions and the wave components, ramped in over
// the longest component period. Status 2 when the wave heading differs
// from the first excitation block's; -1 when nxtf exceeds 2000.
void LOA_1032(double time, int ndof, int nfreq, const double* frqs, const double* amps,
              const double* wavenums, const double* wphases, const double* beta, const double* p,
              int nxtf, const double* frqvec, const double* xtfamp, const double* xtfphs,
              const double* theta, double* x, int& ierr);

// Linear interpolation at x1 in the table x, y of n points; outside the
// range (or at its ends) a warning on the terminal and linear
// extrapolation; -9.99e30 when n < 2.
double Interp1(const double* x, const double* y, int n, double x1);

// The type-112 body: counts the evaluation; its load is zero.
void LOA_1090(double time, double dt, const double* strumass7, const double* d, const double* v,
              const double* a, double* h, const double* t, double* f, int lpu, int& ierr);

}  // namespace zanto
