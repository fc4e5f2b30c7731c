// Placeholder of the load history file until the generated load files are
// built: a run that asks for it reports that it is not available.
#include "base/error_reporter.h"
#include "loads/environment/generated_load_files.h"

namespace zanto {

LoadRecordWriters& load_record_writers() {
  static LoadRecordWriters writers;
  return writers;
}

void Load_Write(std::int32_t*, double*, const double*, const double*, int, int, double, int, int,
                int, int lpu, int& ierr) {
  report_unavailable("Load_Write", lpu);
  ierr -= 1;
}

}  // namespace zanto
