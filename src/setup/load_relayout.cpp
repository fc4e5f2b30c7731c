// Re-layout of the load arrays (see load_relayout.h).
#include "setup/load_relayout.h"

#include <algorithm>
#include <cstddef>

#include "data/memory_check.h"
#include "data/model_array_access.h"

namespace zanto {

namespace {

// Changes the node or element count of load arrays stored as consecutive slabs. The template
// builds the new layout in scratch and copies it back, and RELAYR and RELAYI apply it to reals and
// integers. relayout_load_arrays reads the old counts, checks sizes, moves the real arrays, then
// MLOTYP, and stores the new counts last.
template <typename T>
void relayout_slabs(T* a, int k, int nold, int l, T* scratch, int nnew) {
  if (static_cast<std::ptrdiff_t>(k) * nold * l == 0) return;
  const std::ptrdiff_t so = static_cast<std::ptrdiff_t>(k) * nold;
  const std::ptrdiff_t sn = static_cast<std::ptrdiff_t>(k) * nnew;
  const std::ptrdiff_t keep = std::min(so, sn);
  for (int s = 0; s < l; ++s) {
    // With k = 6, nold = 2 and nnew = 3, slab 1 moves from offset 12 to 18; writing that directly
    // into a would overwrite slab 2, which starts at 24.
    T* to = scratch + s * sn;
    const T* from = a + s * so;
    std::copy(from, from + keep, to);
    std::fill(to + keep, to + sn, T{0});
  }
  std::copy(scratch, scratch + sn * l, a);
}

}  // namespace

void RELAYR(double* a, int k, int nold, int l, double* scratch, int, int nnew, int) {
  relayout_slabs(a, k, nold, l, scratch, nnew);
}

void RELAYI(std::int32_t* a, int k, int nold, int l, std::int32_t* scratch, int, int nnew, int) {
  relayout_slabs(a, k, nold, l, scratch, nnew);
}

void relayout_load_arrays(ModelArrays& m, int nnp, int nel, int mxldcs, int mxtpel, int lpu,
                          int& ierr) {
  const int nnploa = m.get("NNPLOA"), nelloa = m.get("NELLOA");
  if (!m.ok()) {
    ierr = -1;
    return;
  }
  if (nnploa == nnp && nelloa == nel) return;
  struct Real {
    const char* name;
    int k, nold, l, nnew;
  };
  const Real reals[] = {{"CLOADI", 6, nnploa, mxldcs + 2, nnp},
                        {"DLOADI", 6, nelloa, mxldcs + 1, nel},
                        {"TEMPI", mxtpel, nelloa, mxldcs + 1, nel},
                        {"PRESSI", 1, nelloa, mxldcs + 1, nel}};
  std::ptrdiff_t most = 0;
  for (const Real& r : reals) {
    // A slab layout larger than the booked array cannot be written.
    const std::ptrdiff_t need = static_cast<std::ptrdiff_t>(r.k) * r.nnew * r.l;
    // The old extent is tested too, because the copy reads that far.
    if (need > m.size(r.name) ||
        static_cast<std::ptrdiff_t>(r.k) * r.nold * r.l > m.size(r.name)) {
      ierr = -1;
      return;
    }
    most = std::max(most, need);
  }
  // One booking, sized for the largest new layout, serves all four arrays; the limit keeps the
  // cast to int in range.
  if (most > 2147483647 || !m.book("TSCRA", static_cast<int>(most), "SKIP", "RE")) {
    ierr = -1;
    return;
  }
  // Checked while the scratch is booked and before any array has changed.
  if (MEMCHK(m.iwa(), lpu) != 0) {
    m.release("TSCRA", "CLEAN");
    ierr = -1;
    return;
  }
  for (const Real& r : reals) {
    double* a = m.R(r.name);
    double* s = m.R("TSCRA");
    if (!m.ok()) {
      ierr = -1;
      return;
    }
    RELAYR(a, r.k, r.nold, r.l, s, r.k, r.nnew, r.l);
  }
  if (!m.release("TSCRA", "CLEAN")) {
    ierr = -1;
    return;
  }
  // The load types hold mxldcs + 1 slabs where the array was booked for
  // them, else the slabs it has room for.
  const int l = std::min(mxldcs + 1, m.size("MLOTYP") / std::max({nelloa, nel, 1}));
  // Dividing by the larger element count makes both layouts fit: size 300, counts 80 and 100 and
  // mxldcs 4 give min(5, 3) = 3 slabs.
  if (l >= 1 && !m.book("MSCRA", nel * l, "SKIP", "IN")) {
    ierr = -1;
    return;
  }
  if (l >= 1) RELAYI(m.I("MLOTYP"), 1, nelloa, l, m.I("MSCRA"), 1, nel, l);
  if (!m.ok() || (l >= 1 && !m.release("MSCRA", "CLEAN"))) {
    ierr = -1;
    return;
  }
  // The next call takes these as the old layout, so they change only after the arrays have moved.
  m.put("NNPLOA", nnp);
  m.put("NELLOA", nel);
  if (!m.ok()) ierr = -1;
}

}  // namespace zanto
