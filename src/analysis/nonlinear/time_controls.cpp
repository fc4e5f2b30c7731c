// Time-triggered controls of a step: the time-dependent material data, the
// step counter of the results sequence with the result and print cycles,
// the time-coded eigenvalue request, the coordinate-update suspension, the
// advance of the analysis time and the wake-up test of a sleep code.
#include "analysis/nonlinear/time_controls.h"

#include <algorithm>
#include <cstdlib>

#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "loads/time_dependent_materials.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Tolerance of the time comparisons of the result and print cycles.
constexpr double kCycleTolerance = 1.0e-9;
// A step that ends this share of its cycle's interval short of the cycle's
// next time still reaches it: a static step that reaches the largest load
// level of its step plan passes it by a hundred-thousandth of its increment,
// and the next step, which runs to the next point of the histories from
// there, is that much shorter than the interval; by the bare tolerance it
// was neither stored nor printed.
constexpr double kCycleShare = 1.0e-4;
// "IWYKOD" code of a suspension that is always on.
constexpr int kAlwaysSuspended = 99999999;

}  // namespace

void TimDepMat(std::int32_t* iwa, double* rwa, double time, int lpu, int& ierr) {
  const auto fail = [&] {
    if (lpu > 0) unit_write_line(lpu, "* ERROR   IN ROUTINE TimDepMat *");
    --ierr;
  };
  std::int32_t aerr = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, aerr);
  std::int32_t* matyp = int_array_at(iwa, "MATYP", lpu, aerr);
  double* tmapa = real_array_at(iwa, rwa, "TMAPA", lpu, aerr);
  double* timhst = real_array_at(iwa, rwa, "TIMHST", lpu, aerr);
  double* tfle = real_array_at(iwa, rwa, "TFLE", lpu, aerr);
  std::int32_t* mpevec = int_array_at(iwa, "MPEVEC", lpu, aerr);
  double* tlcomb = real_array_at(iwa, rwa, "TLCOMB", lpu, aerr);
  if (aerr != 0 || mstru == nullptr) return fail();
  int err = 0;
  const int nma = GTSTRU(mstru, "NMA", lpu, err);
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, err);
  const int nthist = GTSTRU(mstru, "NTHIST", lpu, err);
  const int mxthst = GTSTRU(mstru, "MXTHST", lpu, err);
  const int ilcomb = GTSTRU(mstru, "ILCOMB", lpu, err);
  if (err != 0) return fail();
  int status = 0;
  TimDepMat01(nma, matyp, tmapa, mxmapr, nthist, timhst, mxthst, mpevec, tfle, tlcomb, ilcomb,
              time, lpu, status);
  if (status != 0) fail();
}

void SCyUpd(std::int32_t* mstru, int& lststo, int lpu, int& ierr) {
  int err = 0;
  const auto real = [&](std::string_view name) {
    double x = GTTSTR(mstru, name, lpu, err);
    RNDSIG(x);
    return x;
  };
  const int newlty = GTSTRU(mstru, "NEWLTY", lpu, err);
  const double dtres = real("DtRes");
  const double dtpri = real("DtPri");
  const double restim = real("ResTim");
  const double pritim = real("PriTim");
  const double time = real("Time");
  const double tdelta = real("TDelta");
  if (err == 0) {
    if (newlty == 0) {
      ++lststo;
    } else {
      // The step stores (prints) at the first step and whenever the end of
      // the step reaches the next time of the cycle; the cycle then counts
      // from the end of this step.
      const double e = time + tdelta;
      const bool first = time <= kCycleTolerance;
      // The cycle counts from where the last stored (printed) step ended.
      // A step is booked with the end it is planned to; one scaled to an
      // event or cut ended short of it, at the time reached now, and by the
      // planned end the step that takes the rest to it was neither stored
      // nor printed.
      const double res_from = std::min(restim, time);
      const double pri_from = std::min(pritim, time);
      const bool store_due = e + kCycleTolerance + kCycleShare * dtres >= res_from + dtres;
      const bool print_due = e + kCycleTolerance + kCycleShare * dtpri >= pri_from + dtpri;
      if (first || store_due) ++lststo;
      if (store_due) PTTSTR(mstru, "ResTim", e, lpu, err);
      if (print_due) PTTSTR(mstru, "PriTim", e, lpu, err);
      PTSTRU(mstru, "ISTFIL", (first || store_due) ? 1 : 0, lpu, err);
      PTSTRU(mstru, "ISTTRM", (first || print_due) ? 1 : 0, lpu, err);
    }
    PTSTRU(mstru, "ITOTST", lststo, lpu, err);
  }
  if (err != 0) {
    if (lpu > 0) unit_write_line(lpu, "*** ERROR IN SCyUpd ***");
    --ierr;
  }
}

void TIMSWI(int ilcomb, double time, int& ieigv1, int ibifsw, int& idynsw) {
  // A code below 10 is a combination number, not a time.
  if (ieigv1 < 10) return;
  // The code is 10 plus the wanted time in units of 0.0001.
  const double wanted = static_cast<double>(ieigv1 - 10) / 10000.0;
  if (wanted <= time) {
    // The driver compares the current combination with the request.
    ieigv1 = ilcomb;
    if (idynsw == 0) idynsw = 1;
  } else if (ibifsw == -2) {
    idynsw = 0;
  }
}

void EWYKSW(int ilcomb, double time, std::int32_t* mstru, int lpu, int& ierr) {
  int err = 0;
  int code = GTSTRU(mstru, "IWYKOD", lpu, err);
  const int newlty = GTSTRU(mstru, "NEWLTY", lpu, err);
  if (err == 0 && code != 0 && code != kAlwaysSuspended) {
    const int magnitude = std::abs(code);
    if (newlty == 0) {
      // The suspension lasts for its combination.
      if (code > 0 && code != ilcomb) {
        code = 0;
      } else if (code < 0 && magnitude == ilcomb) {
        code = magnitude;
      }
    } else if (newlty == 1) {
      // Start and end times in units of 0.01; integer division first.
      const double end = static_cast<double>(magnitude / 10000) / 100.0;
      const double start = static_cast<double>(magnitude % 10000) / 100.0;
      if (code > 0 && end <= time) {
        code = 0;
      } else if (code < 0 && start <= time) {
        code = magnitude;
      }
    }
    PTSTRU(mstru, "IWYKOD", code, lpu, err);
  }
  if (err != 0) {
    if (lpu > 0) unit_write_line(lpu, "* ERROR   IN ROUTINE EWYKSW *");
    --ierr;
  }
}

void TIMACC(double& time, double tdelta, double curlod, int idynsw, int newlty, int, int,
            std::int32_t*, double*, int, double*, int, int&) {
  if (idynsw != 0) {
    time += tdelta;
  } else if (newlty > 0) {
    // In a time-controlled static run the load level is the time.
    time = curlod;
  }
}

bool Chk_StoStep(int a, int b, int mode, double t) {
  if (a <= 0) return false;
  if (mode == 1) return static_cast<double>(a) / 100000.0 <= t;
  return a == b;
}

}  // namespace zanto
