// Fuzz target: an arbitrary file opened as an existing results file, then
// arrays read, put, deleted and the file compacted and closed, as a restart
// and a storing run do.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/raf/results_file.h"
#include "harness_support.h"
#include "platform/units.h"

using namespace zanto;

int zanto_fuzz_results_file(const std::uint8_t* data, std::size_t size) {
  fuzz::run_catching_stops([&] {
    fuzz::start_up();
    const std::string file = fuzz::write_input(data, size, "results.raf");
    constexpr std::int32_t kUnit = 10;
    RAFINI(kUnitPrint);
    std::int32_t ierr = 0;
    RAFOLD(kUnit, file, ierr);
    if (ierr != 0) return;
    std::vector<std::int32_t> ints(256);
    std::vector<double> reals(256);
    std::vector<float> singles(256);
    for (std::int32_t a = 1; a <= 8; ++a) {
      ierr = 0;
      RAFGIN(ints.data(), 16, a, kUnit, ierr);
      ierr = 0;
      RAFGRE(singles.data(), 16, a, kUnit, ierr);
      ierr = 0;
      RAFGDP(reals.data(), 16, a, kUnit, ierr);
    }
    for (std::int32_t k = 0; k < 256; ++k) ints[static_cast<std::size_t>(k)] = k;
    ierr = 0;
    RAFPIN(ints.data(), 200, 3, kUnit, ierr);
    ierr = 0;
    RAFDEL(kUnit, 1, 2, ierr);
    ierr = 0;
    RAFSHR(kUnit, ierr);
    for (std::int32_t a = 1; a <= 8; ++a) {
      ierr = 0;
      RAFGIN(ints.data(), 16, a, kUnit, ierr);
    }
    ierr = 0;
    RAFCLS(kUnit, ierr);
  });
  fuzz::finish();
  return 0;
}
