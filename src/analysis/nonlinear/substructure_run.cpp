// The substructure-only run (see substructure_run.h).
#include "analysis/nonlinear/substructure_run.h"

#include <array>
#include <string>
#include <string_view>

#include "analysis/nonlinear/iteration_setup.h"
#include "base/process_records.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "linalg/element_assembly.h"
#include "linalg/skyline_solver.h"
#include "elements/superelement_stiffness_print.h"
#include "model/superelement_output.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr std::string_view kHead = "**** ERROR IN ROUTINE - SUBSTR ****";
constexpr int kStatusListLength = 1000;
constexpr int kSkyline = 1;

}  // namespace

void SUBSTR(std::int32_t* iwa, double* rwa, int& ierr) {
  const int lpu = unitcm().LPU > 0 ? unitcm().LPU : kUnitPrint;
  const auto head = [&] {
    unit_write_line(lpu, kHead);
    ierr -= 1;
  };
  const auto from = [&](std::string_view routine) {
    head();
    unit_write_line(lpu, "**** Error Return from Routine: " + std::string(routine));
  };
  const auto release = [&](std::string_view name) {
    std::int32_t st = 0;
    ARFREE(iwa, name, "CLEAN", lpu, st);
    if (st != 0) {
      head();
      unit_write_line(lpu, " OCCURED WHEN ATTEMPTING TO RELEASE  SCRATCH AREA ");
    }
  };

  // 1-2. The sizes of the equation system and the scratch arrays.
  std::int32_t st = 0;
  const std::int32_t* mpar = int_array_at(iwa, "MPAR", lpu, st);
  if (st != 0) return from("ARBOOK");
  const int ncond = mpar[3];
  const int nret = mpar[4];
  const int neq = mpar[10];
  std::int32_t pos = 0;
  ARBOOK(iwa, "MSCRA", pos, kStatusListLength, "SKIP", "IN", lpu, st);
  if (st != 0) return from("ARBOOK");
  ARBOOK(iwa, "TSCRA2", pos, neq > 0 ? neq : 1, "SKIP", "RE", lpu, st);
  if (st != 0) {
    from("ARBOOK");
    release("MSCRA");
    return;
  }

  // 3. The super-element's nodes by their boundary codes.
  int nsup = 0;
  {
    const std::int32_t* nboun = int_array_at(iwa, "NBOUN", lpu, st);
    const std::int32_t* mnpex = int_array_at(iwa, "MNPEX", lpu, st);
    std::int32_t* mscra = int_array_at(iwa, "MSCRA", lpu, st);
    int cst = 0;
    if (st == 0) SUPEND(nboun, mnpex, mscra, sizcom().NNP, nsup, cst);
    if (st != 0 || cst != 0) head();
  }

  // 4-7. Stiffness, condensation onto the retained equations, output.
  bool ok = true;
  int sst = 0;
  STIFMA(iwa, rwa, 0, 0, 0, sst);
  if (sst != 0) {
    from("STIFMA");
    ok = false;
  }
  const int neq1 = ncond + nret;
  if (ok && ncond > 0) {
    // The skyline solver condenses; a system in another storage cannot be.
    std::int32_t kst = 0, kount = 0;
    if (stpcom().ISOLVR != kSkyline) {
      kst = -1;
    } else {
      double* tk = real_array_at(iwa, rwa, "TK", lpu, st);
      const std::int32_t* msky = int_array_at(iwa, "MSOL", lpu, st);
      double* rhs = real_array_at(iwa, rwa, "TSCRA2", lpu, st);
      if (st != 0) kst = -1;
      if (kst == 0) {
        SKYSOL(tk, rhs, msky, swtcom().EPSSOL, neq1, ncond, 1, lpu, 2, kount, kst);
      }
    }
    if (kst != 0) {
      from("SKYSOL");
      ok = false;
    }
  }
  release("TSCRA2");
  if (ok) {
    ARBOOK(iwa, "TSCRA2", pos, nret * nret > 0 ? nret * nret : 1, "SKIP", "RE", lpu, st);
    if (st != 0) {
      from("ARBOOK");
      release("MSCRA");
      return;
    }
    double* se = rwa + (pos - 1);
    const double* tk = real_array_at(iwa, rwa, "TK", lpu, st);
    const std::int32_t* msky = int_array_at(iwa, "MSOL", lpu, st);
    std::int32_t est = 0;
    if (st == 0) EXSEM(tk, msky, neq1, nret, lpu, se, est);
    if (st != 0 || est != 0) {
      head();
    } else {
      const std::int32_t* mscra = int_array_at(iwa, "MSCRA", lpu, st);
      int pst = 0;
      PRISUP(1, nsup, mscra, se, nret, 6, lpu, pst);
      if (pst != 0) head();
    }
    release("TSCRA2");
  }
  release("MSCRA");
}

}  // namespace zanto
