// Event history of the run: the events of each converged step appended to
// MEVREC and TEVREC, and in time-controlled runs the element status tables.
#include "analysis/nonlinear/event_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "analysis/nonlinear/status_tallies.h"
#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/element_types.h"
#include "loads/accidental/result_triples.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// The event code of elements that are still asleep.
constexpr int kStillSleeping = 9;

// Words of a load-control entry in MLOADI and CTRLOA.
constexpr int kLoadInts = 2;
constexpr int kLoadReals = 10;

// The largest of values first..last (1-based) of an element's result record.
double largest(const double* record, int first, int last) {
  return *std::max_element(record + first - 1, record + last);
}

// A beam position whose bounding-function value is within this of zero is
// on its surface (a plastic hinge): the beam's plasticity holds its force
// point there only to that tolerance, so its utilisation counts as 1.
constexpr double kBeamSurfaceTolerance = sp(1e-4);

// The utilisation of a beam from its three bounding-function values
// (values 11 to 13 of its result record).
double beam_utilisation(const double* record) {
  const double f = largest(record, 11, 13);
  return f >= -kBeamSurfaceTolerance ? std::max(f + 1.0, 1.0) : f + 1.0;
}

// The maxima of the strain kinds (2 to 4) persist from call to call.
std::array<double, 5> strain_maximum{};

// Whether the kind-4 notice has been given.
bool kind4_noticed = false;

// Whether a criterion has ended the loading of the run.
bool loading_ended_by_criterion = false;

}  // namespace

int EVRCPY(std::int32_t* mevrec, double* tevrec, int& nevrec, int mxevrec, int nev,
           const std::int32_t* mevent, int istepr, double time, int newlty, int mxevtpr) {
  int lost = 0;
  for (int e = 0; e < nev; ++e) {
    const std::int32_t* entry = mevent + 3 * e;
    if (entry[2] == kStillSleeping) continue;
    if (nevrec >= mxevrec) {
      ++lost;
      continue;
    }
    const int at = nevrec * mxevtpr;
    ++nevrec;
    for (int w = 0; w < 3; ++w) mevrec[at + w] = entry[w];
    tevrec[at] = newlty == 1 ? time : static_cast<double>(istepr);
  }
  return lost;
}

void Event_Record00(std::int32_t* iwa, double* rwa, int nev, int istepr, double time, int lpu,
                    int& ierr) {
  const auto fail = [&] {
    write_error_in(lpu, "Event_Record00");
    --ierr;
  };
  int st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  const int newlty = GTSTRU(mstru, "NEWLTY", lpu, st);
  int nevrec = GTSTRU(mstru, "NEVREC", lpu, st);
  const int mxevrec = GTSTRU(mstru, "MXEVREC", lpu, st);
  const int mxevtpr = GTSTRU(mstru, "MXEVTPR", lpu, st);
  if (st != 0) return fail();
  if (nev > 0) {
    std::int32_t* mevent = int_array_at(iwa, "MEVENT", lpu, st);
    std::int32_t* mevrec = int_array_at(iwa, "MEVREC", lpu, st);
    double* tevrec = real_array_at(iwa, rwa, "TEVREC", lpu, st);
    if (st != 0) return fail();
    // A record shorter than an event-list entry cannot hold it.
    if (mxevtpr < 3) return fail();
    const int lost =
        EVRCPY(mevrec, tevrec, nevrec, mxevrec, nev, mevent, istepr, time, newlty, mxevtpr);
    // A full event record is said in the print, step by step, with the
    // number of the step's events that the results file will not hold.
    if (lost > 0 && lpu >= 1) {
      unit_write_line(lpu, Edit(" *** WARNING: the event record is full (MAXEVENT")
                               .i(mxevrec, 8).a("):").i(lost, 8)
                               .a(" event(s) of this step not stored on the results file"));
    }
  }
  PTSTRU(mstru, "NEVREC", nevrec, lpu, st);
  if (st != 0) return fail();
  if (newlty == 1) {
    MKSTAT(iwa, rwa, nev, lpu, st);
    if (st != 0) return fail();
  }
}

void MKSTAT(std::int32_t* iwa, double* rwa, int nev, int lpu, int& ierr) {
  const auto fail = [&] {
    write_error_in(lpu, "MKSTAT");
    --ierr;
  };
  int st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int mxelre = GTSTRU(mstru, "MXELRE", lpu, st);
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, st);
  const int mxsta1 = GTSTRU(mstru, "MXSTA1", lpu, st);
  const int mxsta2 = GTSTRU(mstru, "MXSTA2", lpu, st);
  const int mxsta3 = GTSTRU(mstru, "MXSTA3", lpu, st);
  const int istep = GTSTRU(mstru, "ITOTST", lpu, st);
  const int mxutil = GTSTRU(mstru, "MXUTIL", lpu, st);
  if (st != 0) return fail();
  double* status = real_array_at(iwa, rwa, "STATUS", lpu, st);
  const std::int32_t* mevent = int_array_at(iwa, "MEVENT", lpu, st);
  const std::int32_t* melex = int_array_at(iwa, "MELEX", lpu, st);
  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, st);
  const std::int32_t* mpevec = int_array_at(iwa, "MPEVEC", lpu, st);
  const std::int32_t* melgeo = int_array_at(iwa, "MELGEO", lpu, st);
  const double* tfle = real_array_at(iwa, rwa, "TFLE", lpu, st);
  const double* tgepa = real_array_at(iwa, rwa, "TGEPA", lpu, st);
  const double* relpa = real_array_at(iwa, rwa, "RELPA", lpu, st);
  const double* tmidfo = real_array_at(iwa, rwa, "TMIDFO", lpu, st);
  if (st != 0) return fail();
  if (mxsta1 < 1 || mxsta2 < 1) return;

  // List k is slice k of STATUS; a table of fewer slices keeps fewer lists.
  const auto slice = [&](int k) {
    return k <= mxsta3 ? status + static_cast<std::ptrdiff_t>(k - 1) * mxsta1 * mxsta2 : nullptr;
  };
  int tally = 0;
  if (double* s = slice(1)) {
    STAT01(s, mxsta1, mxsta2, istep, nev, mevent, melex, nel, mpevec, tfle, melgeo, tgepa, mxgepr,
           relpa, mxelre, tmidfo, lpu, tally);
    if (tally != 0) return fail();
  }
  if (double* s = slice(2)) {
    STAT02(nel, meltyp, mxutil / 1000.0 - 1.0, relpa, mxelre, s, mxsta1, mxsta2, istep);
  }
  using EventTally = void (*)(int, const std::int32_t*, const std::int32_t*, int,
                              const std::int32_t*, const double*, int, double*, int, int, int,
                              int, int&);
  const EventTally event_tallies[] = {STAT03, STAT04, STAT05};
  for (int k = 3; k <= 5; ++k) {
    double* s = slice(k);
    if (s == nullptr) break;
    event_tallies[k - 3](nev, mevent, melex, nel, meltyp, relpa, mxelre, s, mxsta1, mxsta2, istep,
                         lpu, tally);
    if (tally != 0) return fail();
  }
}

void TRMXUT(int nel, const std::int32_t* meltyp, const double* relpa, int mxelre, double& vmax,
            int& iel, const std::int32_t* mchkterm) {
  vmax = 0.0;
  iel = 0;
  for (int e = 1; e <= nel; ++e) {
    if (mchkterm[e - 1] == 0) continue;
    const double* rec = relpa + static_cast<std::ptrdiff_t>(e - 1) * mxelre;
    double v = 0.0;
    switch (meltyp[e - 1]) {
      case kElemBeam: v = beam_utilisation(rec); break;
      case kElemShell4:
      case kElemMembrane: v = largest(rec, 8, 11); break;
      case kElemShell3: v = largest(rec, 8, 10); break;
      default: break;
    }
    if (v > vmax) {
      vmax = v;
      iel = e;
    }
  }
}

void GtMxStrain(bool kind2, bool kind3, bool, int nel, const std::int32_t* meltyp,
                const std::int32_t* mchkterm, const std::int32_t* mpstra, const double* elstra,
                int nwmnpc, const std::int32_t*, const std::int32_t*, const double*, int nelres,
                double* out, int msg_unit, int& ierr) {
  if (kind2 && nelres > 0) {
    out[0] = 0.0;
    out[1] = 0.0;
    for (int e = 1; e <= nel; ++e) {
      const int t = meltyp[e - 1];
      if (mchkterm[e - 1] == 0 || (t != kElemShell4 && t != kElemShell3)) continue;
      const int p = mpstra[e - 1];
      const double v = std::max(std::fabs(elstra[p + nwmnpc - 1]),
                                std::fabs(elstra[p + 2 * nwmnpc - 1]));
      if (v > out[0]) {
        out[0] = v;
        out[1] = e;
      }
    }
  }
  if (kind3) {
    out[2] = 0.0;
    out[3] = 0.0;
    for (int e = 1; e <= nel; ++e) {
      if (mchkterm[e - 1] == 0 || meltyp[e - 1] != kElemBeam) continue;
      std::array<double, 3> triple{};
      int st = 0;
      Res_Triple(e, mpstra, elstra, 3, triple.data(), msg_unit, st);
      if (st != 0) {
        ierr = -1;
        MSGSTO(msg_unit, -1, "*** ERROR IN GtMxStrain   ***", "Store");
        return;
      }
      const double v = *std::max_element(triple.begin(), triple.end());
      if (v > out[2]) {
        out[2] = v;
        out[3] = e;
      }
    }
  }
}

void MKNPRS(int iestep, int ildent, std::int32_t* mloadi, double time, double* ctrloa,
            int newlty, int mxlds, int& nloads, int action) {
  mloadi[(ildent - 1) * kLoadInts + 1] = iestep;
  if (newlty == 1) ctrloa[(ildent - 1) * kLoadReals] = time;
  if (action != 2) return;
  for (int k = ildent + 1; k <= mxlds; ++k) {
    std::fill_n(mloadi + (k - 1) * kLoadInts, kLoadInts, 0);
    std::fill_n(ctrloa + (k - 1) * kLoadReals, kLoadReals, 0.0);
  }
  nloads = ildent;
}

bool termination_criterion_ended_loading() { return loading_ended_by_criterion; }

void TermCtr_00(std::int32_t* iwa, double* rwa, int newlty, int ilcomb, int ildent, int iestep,
                double time, int& nloads, int msg_unit, int& ierr) {
  const auto fail = [&] {
    ierr = -1;
    MSGSTO(msg_unit, -1, "*** ERROR IN TermCtr_00 ***", "Store");
  };
  int st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", msg_unit, st);
  if (st != 0) return fail();
  const int per = GTSTRU(mstru, "MxUsrTrm", msg_unit, st);
  const int ncrit = GTSTRU(mstru, "nUsrTerm", msg_unit, st);
  if (st != 0) return fail();
  if (ncrit <= 0 || ilcomb == 0) return;
  const int nel = GTSTRU(mstru, "NEL", msg_unit, st);
  const int mxelre = GTSTRU(mstru, "MXELRE", msg_unit, st);
  const int mxlds = GTSTRU(mstru, "MXLDS", msg_unit, st);
  if (st != 0) return fail();
  const double* termctr = real_array_at(iwa, rwa, "TERMCTR", msg_unit, st);
  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", msg_unit, st);
  const std::int32_t* melex = int_array_at(iwa, "MELEX", msg_unit, st);
  std::int32_t* mchkterm = int_array_at(iwa, "MCHKTERM", msg_unit, st);
  std::int32_t* mloadi = int_array_at(iwa, "MLOADI", msg_unit, st);
  double* ctrloa = real_array_at(iwa, rwa, "CTRLOA", msg_unit, st);
  if (st != 0) return fail();

  std::array<bool, 5> present{};
  for (int c = 0; c < ncrit; ++c) {
    const long kind = std::lround(termctr[c * per + 1]);
    if (kind >= 1 && kind <= 4) present[static_cast<std::size_t>(kind)] = true;
  }
  if (present[4] && !kind4_noticed) {
    unit_write_line(kUnitTerminalOut,
                    " Termination criterion of kind 4: no equivalent strain is computed, "
                    "its limit is compared with 0");
    kind4_noticed = true;
  }
  // Maximum and its element for each kind.
  std::array<double, 5> vmax{};
  std::array<int, 5> where{};
  if (present[1]) {
    const double* relpa = real_array_at(iwa, rwa, "RELPA", msg_unit, st);
    if (st != 0) return fail();
    TRMXUT(nel, meltyp, relpa, mxelre, vmax[1], where[1], mchkterm);
  }
  if (present[2] || present[3]) {
    const int nwmnpc = GTSTRU(mstru, "NWMNPC", msg_unit, st);
    const int nelres = GTSTRU(mstru, "NELRES", msg_unit, st);
    if (st != 0) return fail();
    const std::int32_t* mpstra = int_array_at(iwa, "MPSTRA", msg_unit, st);
    const double* elstra = real_array_at(iwa, rwa, "ELSTRA", msg_unit, st);
    const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", msg_unit, st);
    if (st != 0) return fail();
    const double* telres = nullptr;
    if (present[3]) {
      telres = real_array_at(iwa, rwa, "TELRES", msg_unit, st);
      if (st != 0) return fail();
    }
    std::array<double, 4> out{strain_maximum[2], 0.0, strain_maximum[3], 0.0};
    GtMxStrain(present[2], present[3], present[4], nel, meltyp, mchkterm, mpstra, elstra, nwmnpc,
               mpmnpc, mpmnpc, telres, nelres, out.data(), msg_unit, st);
    if (st != 0) return fail();
    strain_maximum[2] = out[0];
    strain_maximum[3] = out[2];
    where[2] = static_cast<int>(out[1]);
    where[3] = static_cast<int>(out[3]);
  }
  vmax[2] = strain_maximum[2];
  vmax[3] = strain_maximum[3];
  vmax[4] = strain_maximum[4];

  static constexpr std::array<std::string_view, 5> kNotice = {"", "", "time & ShellMx:",
                                                              "time & BeamMx:", "time & EqSMx  "};
  for (int c = 0; c < ncrit; ++c) {
    const double* crit = termctr + c * per;
    const int action = static_cast<int>(std::lround(crit[0]));
    const long kind = std::lround(crit[1]);
    if (kind < 1 || kind > 4) continue;
    const auto k = static_cast<std::size_t>(kind);
    if (crit[2] > vmax[k]) continue;
    if (kind >= 2) {
      unit_write_line(kUnitTerminalOut,
                      std::string(kNotice[k]) + edit_e(time, 13, 5) + edit_e(vmax[k], 13, 5));
    }
    MKNPRS(iestep, ildent, mloadi, time, ctrloa, newlty, mxlds, nloads, action);
    if (action == 2 || ildent >= nloads) loading_ended_by_criterion = true;
    if (where[k] > 0) {
      mchkterm[where[k] - 1] = 0;
      unit_write_line(kUnitTerminalOut,
                      " Clearing check of elm:" + edit_i(melex[where[k] - 1], 8));
    }
  }
}

}  // namespace zanto
