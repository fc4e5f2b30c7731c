// The buckling-mode imperfection (see buckling_modes.h). It sits with the
// result storage because it writes the updated-coordinates model file.
#include "results/buckling_modes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "analysis/dynamics/eigen_analyses.h"
#include "analysis/nonlinear/iteration_setup.h"
#include "base/error_reporter.h"
#include "data/model_array_access.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "base/process_records.h"
#include "elements/element_drivers.h"
#include "elements/element_types.h"
#include "model/element_geometry.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "results/model_dumps.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

// The beams whose chord, length and axes the element set-up forms from the
// node coordinates (the elastic-plastic beam materials and element type
// 491); the other elements take the moved geometry through their own
// initiation.
bool chord_element(int type, int mat, const std::int32_t* matyp) {
  if (type == 491) return true;
  if (type != kElemBeam || mat < 1) return false;
  const int m = matyp[mat - 1];
  return m == 1 || m == 10 || m == 12 || m == 13;
}

// The chord of beam i between its (eccentric) ends from the moved
// coordinates: its length into RELPA(1) and its axes into row i of both
// TROT and TROT_INI (x along the chord, y the reference vector YLOC made
// orthogonal to it). The moved geometry so becomes the beam's stress-free
// initial state, as if the coordinates had been given so in the deck:
// without this the beam keeps the straight chord as its reference and the
// first steps pull the nodes back onto it. False for a zero chord or a
// reference vector along it.
bool reset_chord(int i, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                 const std::int32_t* melecc, const double* ecc, const double* tcoord,
                 const double* yloc, double* relpa_row, double* trot, double* trot_ini) {
  double len = 0.0, axes[9];
  if (!beam_chord_axes(i, mnpc, mpmnpc, melecc, ecc, tcoord, yloc + 3 * Index(i - 1), len, axes))
    return false;
  relpa_row[0] = len;
  for (double* t : {trot + 9 * Index(i - 1), trot_ini + 9 * Index(i - 1)})
    for (int j = 0; j < 9; ++j) t[j] = axes[j];
  return true;
}

}  // namespace

void BuckMode(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  auto failed = [&]() {
    write_error_in(lpu, "BuckMode");
    ierr = -1;
  };
  ierr = 0;
  ModelArrays m(iwa, rwa, lpu);
  // The constraint-equation arrays are empty in a model without
  // constraint equations.
  for (std::string_view name : {"MSTRU", "TK", "TEIVEC", "TEIVNO", "MSOL", "MEQN", "TCOORD"}) {
    if (!m.booked(name)) return failed();
  }
  const int nnp = m.get("NNP");
  const int neq = m.get("NEQ");
  const int mxeig = m.get("MXEIG");
  const int mode = m.get("IBUCMODE");
  const int lunraf = m.get("LUNRAF");
  const double bucfac = m.getr("BUCFAC");
  const int ndof = 6 * nnp;
  int neval = m.get("NEVAL");
  int st = 0;
  Bifurc2(iwa, rwa, m.R("TK"), m.I("MSOL"), m.R("TEIVEC"), m.R("TEIVNO"), mxeig, neval,
          optional_real_array(iwa, rwa, "TTCC"), optional_int_array(iwa, "MPMCEQ"),
          optional_int_array(iwa, "MMCEQ"), m.I("MEQN"), nnp, neq, ndof,
          optional_int_array(iwa, "MADOF"), lpu, st);
  if (st != 0) return failed();
  if (mode < 1 || mode > neval) {
    write_error_in(lpu, "BuckMode");
    if (lpu >= 1) {
      unit_write_line(lpu, Edit("     Buckling mode").i(mode, 6).a(" requested, but").i(neval, 6)
                               .a(" modes were found"));
    }
    ierr = -1;
    return;
  }
  // The mode is scaled so that the largest move of a node (the length of
  // its translation) is the factor: the amplitude of the imperfection in
  // the mode's own plane, also where the mode lies between two axes (as
  // the two equal modes of a tube do) or its largest component is a
  // rotation.
  const double* phi = m.R("TEIVNO") + static_cast<Index>(mode - 1) * ndof;
  double largest = 0.0;
  for (int n = 0; n < nnp; ++n) {
    const double* t = phi + 6 * Index(n);
    largest = std::max(largest, std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]));
  }
  if (!(largest > 0.0) || !std::isfinite(largest)) {
    write_error_in(lpu, "BuckMode");
    if (lpu >= 1) {
      unit_write_line(lpu, Edit("     Buckling mode").i(mode, 6)
                               .a(" moves no node: no imperfection to scale"));
    }
    ierr = -1;
    return;
  }
  const double scale = bucfac / largest;
  double* tcoord = m.R("TCOORD");
  double* tcoord0 = optional_real_array(iwa, rwa, "TCOORD_0");
  for (int n = 0; n < nnp; ++n) {
    for (int c = 0; c < 3; ++c) {
      const double move = scale * phi[6 * n + c];
      tcoord[3 * n + c] += move;
      // The start-of-analysis coordinates take the same move: the chord
      // of a beam is measured from them and the displacements.
      if (tcoord0 != nullptr) tcoord0[3 * n + c] += move;
    }
  }
  {
    const int nel = m.get("NEL");
    const int mxelre = maxcom().MXELRE;
    for (std::string_view name : {"MELTYP", "MELMAT", "MATYP", "MNPC", "MPMNPC", "YLOC", "RELPA",
                                  "TROT", "TROT_INI"}) {
      if (!m.booked(name)) return failed();
    }
    const std::int32_t* meltyp = m.I("MELTYP");
    const std::int32_t* melmat = m.I("MELMAT");
    const std::int32_t* matyp = m.I("MATYP");
    const std::int32_t* mnpc = m.I("MNPC");
    const std::int32_t* mpmnpc = m.I("MPMNPC");
    const std::int32_t* melecc = optional_int_array(iwa, "MELECC");
    const double* ecc = optional_real_array(iwa, rwa, "ECC");
    const double* yloc = m.R("YLOC");
    double* relpa = m.R("RELPA");
    double* trot = m.R("TROT");
    double* trot_ini = m.R("TROT_INI");
    tcoord = m.R("TCOORD");
    for (int i = 1; i <= nel; ++i) {
      if (!chord_element(meltyp[i - 1], melmat[i - 1], matyp)) continue;
      if (!reset_chord(i, mnpc, mpmnpc, melecc, ecc, tcoord, yloc,
                       relpa + Index(i - 1) * mxelre, trot, trot_ini)) {
        return failed();
      }
    }
  }
  ARSTO1(iwa, rwa, "TCOORD", 0, lunraf, lpu, st);
  if (st != 0) return failed();
  WriUpdCoo(iwa, rwa, lpu, st);
  if (st != 0) return failed();
  X_Initiate(iwa, rwa, lpu, st);
  if (st != 0) return failed();
  STIFMA(iwa, rwa, 0, 0, 0, st);
  if (st != 0) return failed();
}

}  // namespace zanto
