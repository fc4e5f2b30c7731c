// Fuzz target: a dynamic-results file (".dyn") opened by the "dynres" tool
// (DYNRES2): its contents listed, its first series printed as a time
// history and as an amplitude spectrum, and every series exported as ASCII
// plot files, as the tool's dialogue does.
#include <cstdint>
#include <string>
#include <vector>

#include "data/raf/results_file.h"
#include "harness_support.h"
#include "platform/units.h"
#include "tools/dynres_tool.h"

using namespace zanto;

namespace {
constexpr int kAreaWords = 2000000;
}  // namespace

int zanto_fuzz_dyn_file(const std::uint8_t* data, std::size_t size) {
  static std::vector<std::int32_t> area;
  fuzz::run_catching_stops([&] {
    fuzz::start_up();
    fuzz::write_input(data, size, "series.dyn");
    const std::string prefix = fuzz::work_folder() + "/series";
    area.assign(kAreaWords, 0);
    std::int32_t* iwa = area.data();
    double* rwa = reinterpret_cast<double*>(iwa);
    int ipar[4] = {1, 0, 0, 1};
    int ierr = 0;
    DYNRES2(iwa, rwa, kAreaWords, prefix, kDynResOpen, ipar, kDynResFileUnit, kUnitPrint, ierr);
    if (ierr != 0) return;
    DYNRES2(iwa, rwa, kAreaWords, "IDYNRMOD", kDynResStoreParameter, ipar, kDynResFileUnit,
            kUnitPrint, ierr);
    if (ierr != 0) return;
    const std::string out = fuzz::work_folder() + "/series.txt";
    for (int mode : {0, 2}) {
      ipar[0] = 1;
      ipar[1] = mode;
      ipar[3] = 1;
      ierr = 0;
      DYNRES2(iwa, rwa, kAreaWords, out, kDynResPrint, ipar, kDynResFileUnit, kUnitPrint, ierr);
    }
    ipar[0] = 2;
    ierr = 0;
    DYNRES2(iwa, rwa, kAreaWords, fuzz::work_folder() + "/plot", kDynResExport, ipar,
            kDynResFileUnit, kUnitPrint, ierr);
  });
  // The tool closes the file when its dialogue ends.
  std::int32_t e = 0;
  RAFCLS(kDynResFileUnit, e);
  fuzz::finish();
  return 0;
}
