// Spring model 4, the friction spring: up to two sliding directions with a
// Coulomb capacity |Fric * N| and up to two normal directions whose force
// sets N. The phases Spring40 .. Spring43 are declared with the other spring
// models (spring_models.h); this header declares the friction law.
//
// nF is the number of sliding directions; D and DT are nF x nF (column by
// column); the state block is the history words 51-60 (51 the accumulated
// sliding measure, 53 the yield word, 54 the sliding flag).
#pragma once

#include <string_view>

namespace zanto {

// "INI" nothing, "STF" the tangent (Fric_Tang), "UPD" the return mapping
// (Fric_Incr); another instruction sets ierr -1.
void Fric_Law(std::string_view instr, int nf, double n, double fric, const double* d,
              const double* du, double* dt, double* fnew, const double* fc, double* state, int it,
              int lpu, int& ierr);
// The tangent DT at the current force x.
void Fric_Tang(double fric, double n, const double* state, int nf, const double* d, double* dt,
               const double* x, int lpu, int& ierr);
// The new friction force fnew from the committed force fc and the increment
// du; the yield word and the sliding flag of the state block.
void Fric_Incr(int it, double fric, double n, int nf, const double* du, const double* d,
               double* state, const double* fc, double* fnew, int lpu, int& ierr);
// The cutting-plane return: mode 0 stick, 1 slide; the multiplier dlam, the
// sliding increment dup, the force increment df and the yield value f of
// the first trial.
void Fric_CutPlan(const double* du, const double* fc, int nf, const double* d, int& mode,
                  double fric, double n, double& dlam, double* dup, double* df, double* state,
                  double& f, int lpu, int& ierr);
// Yield function f of the force x against the capacities r, and its
// normal nv.
void Fric_Yf(int nf, const double* r, double one, const double* x, double* nv, double& f, int lpu,
             int& ierr);

}  // namespace zanto
