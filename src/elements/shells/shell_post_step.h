// The post-step updates of the corotated shells: after the result list of a
// converged step they carry the softening, strain-rate, thinning and
// membrane/bending factors of the element's history into the next step.
#pragma once

namespace zanto {

// The element kinds whose history records the updates read; they differ in
// the positions of the words.
enum class ShellHistoryKind { Quad1, Quad2, Tri1 };

// Result parameters 2, 4 and 6: the bottom-surface stress, E times the
// current stiffness factor, the yield stress times the current strength
// factor.
void ShRes_RelPa(const double* matcopy, double* relpa, const double* list);

// Softening factor (never rising) from the largest in-plane strain, and the
// smoothed membrane strain rate with its strain-rate factor.
void ShRes_Soften(double* hist, const double* list, double tdelta, ShellHistoryKind kind);

// Thinning: the thickness ratio from the largest in-plane strains and the
// current thickness (quadrilateral of model code 1 and triangle).
void ShRes_Thin(double* hist, const double* list, ShellHistoryKind kind);

// The membrane/bending factor moved a fifth of the way towards its target.
void ShRes_MbFac(double* hist, const double* list, ShellHistoryKind kind);

// The softening curve at strain x as a ratio to y1.
double ShRes_SoftCurve(double x, double x1, double y1, double x2, double y2, double x3, double s1,
                       double s2);

// v / ((a + 1)(b + 1)).
double ShRes_ThinRat(double v, double a, double b);

}  // namespace zanto
