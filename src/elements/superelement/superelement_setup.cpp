// Set-up of the shell super-elements (see superelement_setup.h).
#include "elements/superelement/superelement_setup.h"

#include <cmath>
#include <string>
#include <string_view>

#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "elements/superelement/superelement_module.h"
#include "input/keyword_records.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Shares of the free doubles offered to the two storages and the work area.
constexpr double kStorageShare = 0.5;
constexpr double kSecondStorageShare = 0.05;
constexpr double kWorkShare = 0.1;
// Model code of a beam replaced by a super-element.
constexpr int kSuperElementModel = 2;

int percent(double used, double of) {
  return of > 0.0 ? static_cast<int>(std::lround(100.0 * used / of)) : 0;
}

}  // namespace

void KMB000(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN KMB000 ***");
    ierr = -1;
  };
  std::int32_t st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  int pst = 0;
  const int nelsub = GTSTRU(mstru, "NELSUB", lpu, pst);
  if (pst != 0) return fail();

  const double half = static_cast<double>(ARFREW(iwa)) / 2.0;
  const std::int32_t ltscra = static_cast<std::int32_t>(std::lround(kStorageShare * half));
  const std::int32_t ltscra2 = static_cast<std::int32_t>(std::lround(kSecondStorageShare * half));
  const std::int32_t lkmbscr = static_cast<std::int32_t>(std::lround(kWorkShare * half));
  std::int32_t at = 0;
  ARBOOK(iwa, "TSCRA", at, ltscra, "SKIP", "RE", lpu, st);
  ARBOOK(iwa, "TSCRA2", at, ltscra2, "SKIP", "RE", lpu, st);
  ARBOOK(iwa, "KMBSCR", at, lkmbscr, "SCRA", "RE", lpu, st);
  if (st != 0) return fail();

  // Start indexes move when the module books: found again for each element.
  auto arrays = [&](std::int32_t*& mpsub, std::int32_t*& mpsub2, std::int32_t& s1,
                    std::int32_t& s2) {
    mpsub = int_array_at(iwa, "MPSUB", lpu, st);
    mpsub2 = int_array_at(iwa, "MPSUB2", lpu, st);
    s1 = ARGTIP(iwa, "TSCRA", lpu, st);
    s2 = ARGTIP(iwa, "TSCRA2", lpu, st);
    return st == 0 && mpsub != nullptr && mpsub2 != nullptr;
  };
  std::int32_t *mpsub = nullptr, *mpsub2 = nullptr;
  std::int32_t s1 = 0, s2 = 0;
  if (!arrays(mpsub, mpsub2, s1, s2)) return fail();
  mpsub[0] = 1;
  mpsub2[0] = 1;
  for (int i = 1; i <= nelsub; ++i) {
    const std::int32_t* melsub = int_array_at(iwa, "MELSUB", lpu, st);
    if (melsub == nullptr) return fail();
    const int e = melsub[i - 1];
    if (e < 1) return fail();
    std::int32_t kmbscr = ARGTIP(iwa, "KMBSCR", lpu, st);
    if (st != 0) return fail();
    int kst = 0;
    KMB010(e, iwa, rwa, iwa + (2 * kmbscr - 2), rwa + (kmbscr - 1), 2 * lkmbscr, i, lpu, kst);
    if (kst < 0) return fail();
    if (!arrays(mpsub, mpsub2, s1, s2)) return fail();
    kmbscr = ARGTIP(iwa, "KMBSCR", lpu, st);
    int w1 = 0, p1 = 0, w2 = 0, p2 = 0;
    SEGADR(i, mpsub, s1, w1, p1);
    SEGADR(i, mpsub2, s2, w2, p2);
    int niw = 2 * lkmbscr;
    int niwl = 2 * (ltscra - mpsub[i - 1]);
    int niwl2 = 2 * (ltscra2 - mpsub2[i - 1]);
    if (KOMBRA(iwa + (2 * kmbscr - 2), rwa + (kmbscr - 1), niw, iwa + (w1 - 1), rwa + (p1 - 1),
               niwl, iwa + (w2 - 1), rwa + (p2 - 1), niwl2, kKombraSetUp) != 0)
      return fail();
    if (!arrays(mpsub, mpsub2, s1, s2)) return fail();
    mpsub[i] = mpsub[i - 1] + niwl / 2;
    mpsub2[i] = mpsub2[i - 1] + niwl2 / 2;
    std::int32_t* melmod = int_array_at(iwa, "MELMOD", lpu, st);
    if (melmod == nullptr) return fail();
    melmod[e - 1] = kSuperElementModel;
  }
  ARFREE(iwa, "KMBSCR", "NOCLEAN", lpu, st);
  if (st != 0 || !arrays(mpsub, mpsub2, s1, s2)) return fail();

  const int u1 = mpsub[nelsub] - 1, u2 = mpsub2[nelsub] - 1;
  write_line(kUnitTerminalOut, " ");
  write_line(kUnitTerminalOut, " =========== Used Workspace ===========");
  write_line(kUnitTerminalOut,
             Edit(" Rwl /Tscra                  : ").i(percent(u1, ltscra), 3).a("%").str());
  write_line(kUnitTerminalOut,
             Edit(" Rwl2/Tscra2                 : ").i(percent(u2, ltscra2), 3).a("%").str());
  write_line(kUnitTerminalOut,
             Edit(" Rwl+Rwl2 ( must be < 45% )  : ").i(percent(u1 + u2, half), 3).a("%").str());
  write_line(kUnitTerminalOut, " ======================================");
  write_line(kUnitTerminalOut, " ");

  ARBOOK(iwa, "RWL", at, u1, "STRU", "DP", lpu, st);
  ARBOOK(iwa, "RWL2", at, u2, "POST", "DP", lpu, st);
  if (st != 0) return fail();
  arcopy_2(iwa, "TSCRA", "RWL", lpu, st);
  arcopy_2(iwa, "TSCRA2", "RWL2", lpu, st);
  ARFREE(iwa, "TSCRA2", "NOCLEAN", lpu, st);
  ARFREE(iwa, "TSCRA", "NOCLEAN", lpu, st);
  if (st != 0) return fail();
  mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (mstru == nullptr) return fail();
  PTSTRU(mstru, "NWRWL", u1, lpu, pst);
  PTSTRU(mstru, "NWRWL2", u2, lpu, pst);
  if (pst != 0) return fail();
}

}  // namespace zanto
