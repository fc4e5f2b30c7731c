#include "results/dynamic_series_restart.h"

#include <string>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "model/model_array_completion.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;

// Register words of the file numbers of a store set (as on the results
// file): fixed count, result count, restart count, base number.
constexpr int kFixedWord = 4, kResultWord = 5, kRestartWord = 6, kBaseWord = 10;

// Data type code of 4-byte reals on the file.
constexpr i32 kRafSingle = 2;

bool series_refused(int lpu, const std::string& file, const std::string& reason) {
  for (const int unit : {lpu, static_cast<int>(kUnitTerminalOut)}) {
    unit_write_line(unit, "");
    unit_write_line(unit, " *** ERROR: the dynamic-result series file " + file);
    unit_write_line(unit, "     " + reason + ";");
    unit_write_line(unit, "     the restart cannot continue its series and is refused");
  }
  return false;
}

// The name of the run's ".dyn" file ("" when the prefix cannot be read).
std::string series_file_name(std::int32_t* iwa, int lpu) {
  i32 e = 0;
  const i32* icrpre = int_array_at(iwa, "ICRPRE", lpu, e);
  if (e != 0 || icrpre == nullptr) return "";
  std::string prefix(256, ' ');
  int terr = 0;
  INT2CH(prefix, icrpre, 256, lpu, terr);
  if (terr != 0) return "";
  prefix.erase(prefix.find_last_not_of(' ') + 1);
  return prefix + ".dyn";
}

}  // namespace

bool dynamic_series_file_opens(std::int32_t* iwa, int lpu) {
  i32 e = 0;
  const i32* mstru = int_array_at(iwa, "MSTRU", lpu, e);
  if (e != 0 || mstru == nullptr) return false;
  int serr = 0;
  const int ndynres = GTSTRU(mstru, "NDYNRES", lpu, serr);
  const int lpudyn = GTSTRU(mstru, "LPUDYN", lpu, serr);
  if (serr != 0) return false;
  if (ndynres < 1) return true;
  const std::string file = series_file_name(iwa, lpu);
  if (file.empty()) return false;
  INIRAF("OLD", file, 1, lpudyn, lpu, lpu, e);
  if (e != 0) return series_refused(lpu, file, "cannot be opened");
  RAFCLS(lpudyn, e);
  return e == 0;
}

bool reopen_dynamic_series(std::int32_t* iwa, double* rwa, int lpu) {
  i32 e = 0;
  i32* mstru = int_array_at(iwa, "MSTRU", lpu, e);
  double* rwd = real_array_at(iwa, rwa, "RWDYNR", lpu, e);
  if (e != 0 || mstru == nullptr || rwd == nullptr) return false;
  int serr = 0;
  const int lpudyn = GTSTRU(mstru, "LPUDYN", lpu, serr);
  const std::string file = series_file_name(iwa, lpu);
  if (serr != 0 || file.empty()) return false;

  // The series register and parameter store, as put back.
  i32* iwd = reinterpret_cast<i32*>(rwd);
  i32* store = optional_int_array(iwd, "MSTRU");
  const i32* numraf = optional_int_array(iwd, "NUMRAF");
  if (store == nullptr || numraf == nullptr)
    return series_refused(lpu, file, "has no series register in the state of the restart row");
  const int loadst = GTSTRU(store, "LOADST", lpu, serr);
  int mxdrst = GTSTRU(store, "MXDRST", lpu, serr);
  const int ndrpack = GTSTRU(store, "nDRpack", lpu, serr);
  if (serr != 0 || ndrpack < 1 || loadst < 0)
    return series_refused(lpu, file, "has no series register in the state of the restart row");
  // The steps of the load history that the restart input gives: a restart
  // that runs longer than the run that wrote the file counts them in both
  // stores as the uninterrupted run did, and the file gets the directory
  // entries of their packs.
  const double* ctrloa = optional_real_array(iwa, rwa, "CTRLOA");
  if (ctrloa != nullptr) {
    int steps = NSTPLC(ctrloa, maxcom().MXLDS);
    if (GTSTRU(mstru, "NSI", lpu, serr) > 0) steps *= 10;
    if (serr == 0 && steps > mxdrst) {
      mxdrst = steps;
      PTSTRU(store, "MXDRST", mxdrst, lpu, serr);
      PTSTRU(mstru, "MXDRST", mxdrst, lpu, serr);
      if (serr != 0)
        return series_refused(lpu, file, "cannot take the steps of the longer run");
    }
  }
  const i32 maxarr = mxdrst / ndrpack + 222;

  INIRAF("OLD", file, maxarr, lpudyn, lpu, lpu, e);
  if (e != 0) return series_refused(lpu, file, "cannot be opened");
  RAFEXT(lpudyn, maxarr, e);
  if (e != 0) return series_refused(lpu, file, "cannot take the steps of the longer run");

  // The file numbers of pack p: those of result store set p.
  const auto first_of_pack = [&](int p) {
    return numraf[kFixedWord - 1] + numraf[kBaseWord - 1] +
           (numraf[kResultWord - 1] + numraf[kRestartWord - 1]) * (p - 1) + 1;
  };
  if (loadst > 0) {
    i32 slot = 0, itype = 0, nwpi = 0, len = 0, iclass = 0, s1 = 0, s2 = 0, s3 = 0, single = 0;
    std::string ctext, ttext;
    ARKEYS(iwd, "DYNRES", loadst, slot, itype, nwpi, len, iclass, s1, s2, s3, single, ctext,
           ttext, 0, e);
    i32 type = 0, allocated = 0, written = 0;
    if (e == 0 && slot > 0) RAFLEN(lpudyn, slot, type, allocated, written, e);
    if (e != 0 || slot <= 0 || type != kRafSingle || written < 1)
      return series_refused(lpu, file,
                            Edit("holds no pack").i(loadst, 6).a(" of the restart row").str());
  }
  const i32 first = first_of_pack(loadst + 1);
  if (first <= maxarr) {
    RAFDEL(lpudyn, first, maxarr, e);
    if (e == 0) RAFSHR(lpudyn, e);
  }
  if (e == 0) RAFUPD(lpudyn, e);
  if (e != 0) return series_refused(lpu, file, "cannot be cut back to the restart row");
  return true;
}

}  // namespace zanto
