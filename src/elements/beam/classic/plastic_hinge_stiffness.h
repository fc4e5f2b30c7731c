// Plastic-hinge modification of the classic beam element: turns the elastic
// beam-column matrix K and load vector Q of an element (or of one half of an
// element with a midspan node) into the elastoplastic ones for the active
// hinge sections, and returns the force point of each active section to its
// yield surface.
//
// Sections: section 1 is the first end of the element or half element
// (degrees of freedom 1-6), section 2 the second (7-12). CASE is the number
// of section 2 in the element's dent record TDENT (2 the element's end 2,
// 3 the midspan); MODE 1 hinge at section 1, 2 at section 2, 3 at both.
//
// Dent record: section k (1 end 1, 2 end 2, 3 midspan) is evaluated with
// TDENT(k) its dent depth, TDENT(k+3) a further dent value, TDENT(k+6) its
// dent state value (written back for pipes), TDENT(k+9) its dent direction
// angle, TDENT(13+k) the element's further dent value and the selectors
// TDENT(16+k), TDENT(13); for boxes the four values k, k+3, k+6, k+9 open the
// residual section record of the evaluation.
//
// Failures end the call with IERR negative and the line "**** EL01S2 : ERROR
// RETURN FROM " with the failing step (EL01TP, EL01SH, EL01PL, RSCSTF,
// CSCSTF, or "SWI=2 " for an auxiliary switch other than 0 and 1). A hinge
// whose plastic stiffness term (or, for two hinges, determinant) is zero is
// refused through the common reporter with IERR -1 and K, Q unchanged.
#pragma once

#include <cstdint>

namespace zanto {

// f           the 12 end forces of the element or half element
// relpa       the element parameter record; section: the section record used
// thapa1/2    the hardening parameters (12 values) of each section
// tzyb1/2     the yield-surface size ratio of each section
// bso1/2, yso1/2  bounding- and yield-surface origins (6 values each)
// tempi       the element's temperature increments
// dinit1/2, dcur1/2  plastic state values of each section
// dentsw      dent formulation switch; itype, imp1..3: the impact data
// iter        iteration number (0 first); igtyp geometry type code
// tdent       the element's dent record (updated for pipes)
// rscpar      residual-strength parameters of the element
// trla1/2     out: 18-value state block of each active section
// lambda1/2   out: plastic multiplier of each active section
// k, q        in/out: element matrix (12 x 12) and load vector (12)
// kept        in/out: six hardening terms per section (12)
// upl         plastic displacements, six per section (12)
// idamg       damage flag; m_auxelm, t_auxelm: the element's auxiliary record
// ierr        0, or negative on failure (with the routine's message)
void EL01S2(const double* f, const double* relpa, const double* section, const double* thapa1,
            const double* thapa2, double tzyb1, double tzyb2, const double* bso1,
            const double* bso2, const double* tempi, const double* yso1, const double* yso2,
            double dinit1, double dinit2, double dcur1, double dcur2, int dentsw, int itype,
            double imp1, double imp2, double imp3, int iter, int igtyp, int lpu, int icase,
            int mode, double* tdent, const double* rscpar, double* trla1, double* trla2,
            double& lambda1, double& lambda2, double* k, double* q, double* kept,
            const double* upl, int idamg, const std::int32_t* m_auxelm, const double* t_auxelm,
            int& ierr);

}  // namespace zanto
