// Velocity averages and node histories of a dynamic run, one converged step
// at a time (see node_history_series.h). Both keep ring buffers of fixed
// length (numerics/ring_buffers.h) in named arrays of the work array.
#include "analysis/nonlinear/node_history_series.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "linalg/element_assembly.h"
#include "numerics/ring_buffers.h"
#include "platform/units.h"

namespace zanto {

namespace {

// A step's lookups: every failure is counted in `err`, and the step then
// stores nothing.
struct NodeHistoryLookups {
  // Borrowed pointers into the work arrays. The struct owns nothing and is rebuilt for each step.
  std::int32_t* iwa;
  double* rwa;
  int lpu;
  int err = 0;
  // Set by open(), which must succeed before get, get_real or put_real is called, since those read
  // through it. ints and reals need the work arrays alone.
  std::int32_t* mstru = nullptr;

  bool open() {
    mstru = int_array_at(iwa, "MSTRU", lpu, err);
    return mstru != nullptr;
  }
  int get(std::string_view name) { return GTSTRU(mstru, name, lpu, err); }
  double get_real(std::string_view name) { return GTTSTR(mstru, name, lpu, err); }
  void put_real(std::string_view name, double v) { PTTSTR(mstru, name, v, lpu, err); }
  std::int32_t* ints(std::string_view name) { return int_array_at(iwa, name, lpu, err); }
  double* reals(std::string_view name) { return real_array_at(iwa, rwa, name, lpu, err); }
};

// Lowers ierr by one where other routines set it to -1, so failures over several calls add up. It
// returns void, so a caller can report and leave in one return statement.
void node_history_series_failed(std::string_view routine, int lpu, int& ierr) {
  unit_write_line(lpu, error_in_line(routine));
  ierr -= 1;
}

}  // namespace

// Puts the current U into the ring of the last nMovAvg steps and has HSTAVG form AVGVEL from the
// ring.
void Save_Avg00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  NodeHistoryLookups w{iwa, rwa, lpu};
  if (!w.open()) return node_history_series_failed("Save_Avg00", lpu, ierr);
  const int nmovavg = w.get("nMovAvg");
  const int nnp = w.get("NNP");
  const double time = w.get_real("Time");
  double window = w.get_real("dTmvavg");
  std::int32_t* mswap = w.ints("MSWAP");
  double* tmvavg = w.reals("TMVAVG");
  double* umvavg = w.reals("UMVAVG");
  double* avgvel = w.reals("AVGVEL");
  const double* u = w.reals("U");
  // One test covers all the lookups above, so nothing is written when a single array is missing. A
  // ring of length below 1 has no slot to give.
  if (w.err != 0 || nmovavg < 1) return node_history_series_failed("Save_Avg00", lpu, ierr);

  int slot = 0;
  HSTFRE(mswap, nmovavg, slot);
  const std::ptrdiff_t words = 6 * static_cast<std::ptrdiff_t>(std::max(nnp, 0));
  // slot counts from 1, and each slot holds 6 NNP reals: with 100 nodes, slot 3 starts at offset
  // 1200. The sample and its time must be in place before HSTAVG reads the ring.
  std::copy_n(u, words, umvavg + (slot - 1) * words);
  tmvavg[slot - 1] = time;
  HSTAVG(mswap, nmovavg, window, nnp, tmvavg, umvavg, avgvel);
  // The window goes back to its parameter, so that a change made to it by HSTAVG carries to the
  // next step.
  w.put_real("dTmvavg", window);
  if (w.err != 0) node_history_series_failed("Save_Avg00", lpu, ierr);
}

void Stor_Hist00(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  NodeHistoryLookups w{iwa, rwa, lpu};
  if (!w.open()) return node_history_series_failed("Stor_Hist00", lpu, ierr);
  const double time = w.get_real("Time");
  const double last = w.get_real("T_StoHst");
  const double interval = w.get_real("dTStoHst");
  if (w.err != 0) return node_history_series_failed("Stor_Hist00", lpu, ierr);
  // The margin keeps rounding in the summed time from missing a step that is due. With the last
  // store at 2.0 and an interval of 0.5, time 2.5 is stored and 2.4 returns with ierr unchanged.
  if (!(time + 1.0e-6 > last + interval)) return;

  const int nstohist = w.get("nStoHist");
  const int nstornnp = w.get("nStorNNP");
  const int nnp = w.get("NNP");
  const double wave = w.get_real("WaveElev");
  std::int32_t* swap = w.ints("MSTOSWAP");
  const std::int32_t* nodes = w.ints("MSTORNNP");
  double* stortime = w.reals("STORTIME");
  double* storwave = w.reals("STORWAVE");
  double* storvel = w.reals("STORVEL");
  double* storacc = w.reals("STORACC");
  double* velnp = w.reals("VELNP");
  double* accnp = w.reals("ACCNP");
  const double* dynv = w.reals("DYNV");
  const double* dyna = w.reals("DYNA");
  const std::int32_t* meqn = w.ints("MEQN");
  // A model without linear dependencies has these arrays empty.
  const double* ttcc = optional_real_array(iwa, rwa, "TTCC");
  const std::int32_t* mpmceq = optional_int_array(iwa, "MPMCEQ");
  const std::int32_t* mmceq = optional_int_array(iwa, "MMCEQ");
  if (w.err != 0 || nstohist < 1) return node_history_series_failed("Stor_Hist00", lpu, ierr);
  // The next interval counts from the time stored, not from a fixed grid: with steps of 0.3 and an
  // interval of 0.5, stores fall at 0.6 and 1.2.
  w.put_real("T_StoHst", time);
  if (w.err != 0) return node_history_series_failed("Stor_Hist00", lpu, ierr);

  const std::int32_t n6 = 6 * std::max(nnp, 0);
  // Cleared first, so that a component GETEVC leaves alone reads zero instead of the rate of an
  // earlier store.
  std::fill_n(velnp, n6, 0.0);
  std::fill_n(accnp, n6, 0.0);
  // A dependent component takes its masters' rates; the constant term of
  // its dependency is a displacement and moves neither rate.
  GETEVC(dynv, ttcc, mpmceq, mmceq, meqn, 1.0, 0.0, n6, velnp);
  GETEVC(dyna, ttcc, mpmceq, mmceq, meqn, 1.0, 0.0, n6, accnp);

  int slot = 0;
  // Called once per stored step: the time, the wave and the nodes below are put through the same
  // swap state, so they share one slot. HSTPUT takes that state, not slot.
  HSTFRE(swap, nstohist, slot);
  HSTPUT(nstohist, 1, swap, &time, stortime);
  HSTPUT(nstohist, 1, swap, &wave, storwave);
  const std::ptrdiff_t block = 6 * static_cast<std::ptrdiff_t>(nstohist);
  for (int j = 1; j <= nstornnp; ++j) {
    const std::ptrdiff_t node = nodes[j - 1];
    if (node < 1 || node > nnp) return node_history_series_failed("Stor_Hist00", lpu, ierr);
    // The block follows the position j in the node list, not the node number. With a ring of 200,
    // the third listed node starts at offset 2400.
    HSTPUT(nstohist, 6, swap, velnp + 6 * (node - 1), storvel + (j - 1) * block);
    HSTPUT(nstohist, 6, swap, accnp + 6 * (node - 1), storacc + (j - 1) * block);
  }
}

}  // namespace zanto
