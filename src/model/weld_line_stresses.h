// Hot-spot stresses of the shell elements on weld lines after a converged
// step.
#pragma once

#include <cstdint>
#include <span>

namespace zanto {

// Writes the hot-spot stresses h of every weld element e (melweld(e) >= 1)
// into values 21 = h2, 22 = h3, 23 = h1 of each of its result rows
// melres(e) .. melres(e+1)-1. The result table telres holds nrow rows
// column by column (value c of row r at (c-1)*nrow + r); its column count is
// telres.size() / nrow. The stresses s of a row are values 7, 13 and 16, or
// at a non-zero angle (whole degrees) those of ANGSTR.
//   meth 12: h = scale * s
//   meth 11: with the element b behind e (mwlelm, pointers mpmwlelm) and its
//            stresses s': h = s + (s - s') / 2; without one h = scale * s;
//            with more than one the element is skipped.
// Another meth, a table of fewer than 23 columns or a row outside the table
// writes "*** ERROR IN MOD_4033 ***" through the message store and sets ierr
// -1; otherwise ierr is left as it was.
void MOD_4033(int nel, const std::int32_t* melres, std::span<double> telres, int nrow,
              const std::int32_t* mwlelm, const std::int32_t* mpmwlelm,
              const std::int32_t* melweld, int meth, double scale, int angle, int lpu, int& ierr);

// The three stresses of a result row row(24) in the direction angle (whole
// degrees): sin^2 a + cos^2 b + sin cos c of the triples (6, 7, 8),
// (12, 13, 14) and (15, 16, 17); at 0 degrees values 7, 13 and 16.
void ANGSTR(const double* row, int angle, double& s1, double& s2, double& s3);

}  // namespace zanto
