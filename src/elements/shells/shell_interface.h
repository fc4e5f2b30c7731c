// The shell element interface: QuadSh (four-node shell, type 24) and TRISH
// (triangular shell, type 25) are declared with the other element handlers
// in elements/element_handlers.h; this header holds the service they share.
#pragma once

namespace zanto {

// The user fracture value of element iel: word 3 of the last record of
// kind 10 in TUSFRA (nusfra records of mxufpr reals) that names the element,
// -1.0 when none does. Word 1 of a record is an element number, or minus the
// count of element numbers listed from word 4 on.
double Sh_UsrFrac(int iel, const double* tusfra, int mxufpr, int nusfra);

}  // namespace zanto
