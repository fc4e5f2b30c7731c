// The Newmark predictor of the predictor-corrector method, the residual of
// the end of an HHT step, and the masses of impacting bodies attached to and
// detached from the impacted nodes.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// "PREDICTOR INCREMENT" (DYN410) and the "DYNAMIC TOTALS" of the predictor
// (DYN420).
void DYN400(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr);

// Predictor of iteration 0: dr := h v + h^2 (1 - 2b)/2 acc. iter must be 0,
// h and b at least 1e-20; else the values are written and ierr is -1.
void DYN410(std::int32_t* iwa, double* rwa, const double* v, const double* acc, double* dr,
            double a, double a1, double a2, double b, double g, double fac, double h, double time,
            int neq, int iter, int lpu, int idebug, int& ierr);

// Predictor totals: v := v + (1 - g) h acc, acc := 0, and the same for the
// prescribed dofs (RPVEL, RPACC) when the model has them. Checks as DYN410.
void DYN420(std::int32_t* iwa, double* rwa, double* v, double* acc, double a, double a1,
            double a2, double b, double g, double fac, double h, double time, int neq, int iter,
            int lpu, int idebug, int& ierr);

// "DYNAMIC RN": the residual of the end of the step with the Rayleigh
// damping forces into TOTLOA (DYN610, DYN630 for the prescribed dofs).
void DYN600(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr);
void DYN610(std::int32_t* iwa, double* rwa, int isolvr, double a, double a1, double a2, double b,
            double g, double h, int idebug, int neq, int nel, int lpu, int& ierr);
void DYN630(std::int32_t* iwa, double* rwa, double a, double a1, double a2, double b, double g,
            double h, int neq, int npdof, int nel, int idebug, int lpu, int& ierr);

// "DYNAMIC IMPACT": with "IMPDYN" 1 the impact masses are attached and
// detached at TIME + TDELTA (DYN710).
void DYN700(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr);

// Impact cases of TIMPCT (a leading record, then seven values per load-case
// position p at timpct[7p..7p+6]): attaches the cases active at tnew, gives
// the impacted node the body's velocity, adds the body's mass to TNMASS,
// and detaches the masses whose rule says so.
void DYN710(const std::int32_t* mnelnp, const std::int32_t* melnp, const std::int32_t* meltyp,
            const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpevec,
            double* tnmass, double* timpct, const double* tdfle, const double* tfle, double* dynv,
            const std::int32_t* moptnp, const double* velnp, const std::int32_t* mcomb,
            const std::int32_t* mexloa, const std::int32_t* loahst, int nlohst,
            const double* timhst, int nthist, int mxthst, int nnp, int neq, int nldcs, int mxelnp,
            double h, double tnew, int newlty, int ilcomb, int lpu, int& ierr);

// The positions list(1..count) of the mass-impact cases active at time t:
// from the load histories (newlty 1) or the first three load cases of
// combination ilcomb. work holds NLOHST reals and integers.
void DYN711(int newlty, int ilcomb, double t, const std::int32_t* mcomb,
            const std::int32_t* loahst, int nlohst, const double* timhst, int nthist, int mxthst,
            int& count, std::int32_t* list, double* work, const double* timpct,
            const std::int32_t* mexloa, int nldcs, int lpu, int& ierr);

// Adds (IMPMAD) or subtracts (IMPMSB) the six mass values to or from the
// node's TNMASS.
void IMPMAD(int node, const double* mass6, double* tnmass, int lpu, int& ierr);
void IMPMSB(int node, const double* mass6, double* tnmass, int lpu, int& ierr);

// Contact-force criterion of a detachment: 1 when the contact force f has
// fallen (below fprev) to zero or below after more than nine checks, and is
// not negligible against the largest force seen; record is the case's
// seven values (5 counts the checks, 6 keeps the largest force).
int IMPDET(double* record, double fprev, double f);

}  // namespace zanto
