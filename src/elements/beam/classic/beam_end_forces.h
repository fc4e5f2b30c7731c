// End forces and plastic surfaces of a classic beam after an iteration:
// the end forces recomputed from the total elastic deformation, and the
// update of a beam whose mid-span point is plastic (two half elements).
#pragma once

#include <cstdint>

namespace zanto {

// End forces of a classic beam from its total elastic deformation: the
// axial forces FLE(1), FLE(7) take their increments; the other ten are
// -F0 + K (UL - UPL) with K and F0 the beam-column stiffness of the current
// axial force and the fixed-end forces of the loads DLOADT (with the end
// releases of words 18 and 19 of the element record R when word 18 exceeds
// 0.001), plus the moments of the temperature gradients TEMPT(2..3) beyond
// 0.001, less the linear-stiffness forces of the initial deformation RINDEF
// when IMPFLG is non-zero. S and M are the section and material records.
// DU, DUPL and FLE2 are not read. R holds at least 19 words.
void BCFORC(int lpu, int impflg, const double* r, const double* s, const double* m,
            const double* dloadt, const double* tempt, const double* du, const double* ul,
            const double* rindef, const double* dupl, const double* upl, const double* dfle,
            double* fle, const double* fle2);

// The plastic rotations of a beam (or half beam) under which its end
// forces FLE, formed again from its deformation by BCFORC (same arguments),
// keep the torque and the four bending moments they carry: the rotation
// components of UPL (words 4-6 and 10-12) take the change that closes the
// gap, the twist at end TWIST_END (1 or 2) alone; in a plane freed at one
// end (no stiffness there) the other end's rotation alone. For a beam that leaves
// a state whose forces followed another stiffness (the plastic tension
// mode of a beam with a mid-span point): from then on its forces are formed
// from its deformation, and go on from those it had instead of jumping.
void match_plastic_rotations(int lpu, int impflg, const double* r, const double* s,
                             const double* m, const double* dloadt, const double* tempt,
                             const double* ul, const double* rindef, double* upl,
                             const double* fle, int twist_end);

// Both halves of a beam with a mid-span point (its extra record X, word k
// at X[k-1]; RELPA the element record of MXELRE words, UPL its 12 plastic
// displacements) keep the forces they carry (words 73-84 and 97-108) when
// they are next formed from their deformation: match_plastic_rotations for
// half 1 (end 1: UPL 1-6, the mid-span point: words 529-534; twist at end
// 1) and for half 2 (end 2: UPL 7-12, twist at end 2), whose mid-span end
// has no plastic displacements: its rotations there (words 52-54) take the
// change instead. TEMPT may be null (no temperatures).
void keep_midspan_half_forces(int lpu, int impflg, const double* relpa, int mxelre,
                              const double* s, const double* m, const double* dloadt,
                              const double* tempt, double* upl, double* x);

// What the mid-span update of one beam reads and updates.
struct MidSpanBeam {
  int mode = 0;                    // |failure mode|, 4 or above
  int impflg = 0;                  // initial-deformation flag of the element
  int itflag = 0;                  // "IEQCOR" + ITMAX
  double drmin = 0.0;              // step factor
  int gtyp = 0;                    // geometry code of the section
  int mxelre = 0;                  // words of the element record
  const double* relpa = nullptr;   // element record
  const double* geo = nullptr;     // section record
  const double* mat = nullptr;     // material record
  const double* dloadt = nullptr;  // element load totals (6)
  const double* tempt = nullptr;   // temperatures
  const double* upl = nullptr;     // element plastic displacements (12)
  // Change of the element's line-load totals (DLOADT, element axes) in the
  // update that no force increment carries (nullptr: none).
  const double* load_change = nullptr;
  double* rextra = nullptr;        // the element's mid-span record
  double* lambac = nullptr;        // the element's plastic work (3)
  const std::int32_t* mmfc = nullptr;   // plastic states of end 1, end 2, mid-span
  const double* ratios = nullptr;  // surface ratio of each of the three points
  double* yso = nullptr;           // element surfaces and increments (12 each)
  double* bso = nullptr;
  double* dyso = nullptr;
  double* dbso = nullptr;
};

// Scales and accumulates the mid-span record's increments, adds the
// mid-span plastic work, brings the half elements' forces up to date
// (accumulated, or recomputed by BCFORC when itflag is 1 or more and the
// mode is not 8) and updates the surfaces of end 1, end 2 and mid-span with
// SUROF. IERR is SUROF's status of the first failing point (0 when none);
// the points after it are not updated.
void midspan_beam_update(const MidSpanBeam& b, int lpu, int& ierr);

}  // namespace zanto
