// The yield and bounding surfaces of one plastic point of a classic beam
// after an iteration, and the end-release codes of a half element.
#pragma once

#include <string_view>

namespace zanto {

// One plastic point in state STATE (0 elastic, 1 on the yield surface, 2 on
// the bounding surface) of a beam in failure mode MODE (its absolute value):
// the surface increments DBSO and DYSO (6 each) are scaled by DRMIN and
// accumulated into the positions BSO and YSO; on the bounding surface of the
// two-surface model the yield surface is placed from the forces F and the
// ratio RATIO of the two surfaces. GTYP is the section's geometry code (1
// and 4 keep no yield components 2 and 3, 2 none of 2 to 4). The
// one-surface model (switch ISURF1 1) keeps the yield surface on the
// bounding one. IERR 0; -2 for a point on the yield surface of the
// one-surface model, -1 for a ratio below 1e-20 on the bounding surface:
// reported on the print unit under "SUROF", the point left unchanged.
void SUROF(const double* f, double drmin, double ratio, int mode, int state, double* dbso,
           double* dyso, int gtyp, double* bso, double* yso, int& ierr);

// The release codes of a half element whose record HALF is a copy of the
// element's record SOURCE: only in failure mode MODE above 3 and when word
// 18 of HALF is at least 0.001. SIDE "Left" (compared on its first N
// characters) keeps end 1's code and frees the mid-span end (word 19
// 111111); any other side frees word 18 and keeps end 2's code.
void HALFFX(int mode, std::string_view side, int n, const double* source, double* half);

}  // namespace zanto
