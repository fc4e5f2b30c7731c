// The process-wide per-element result record of the shell handlers.
#include "elements/shells/shell_result_record.h"

namespace zanto {

std::vector<double>& ELRES_BUF() {
  static std::vector<double> record;
  return record;
}

}  // namespace zanto
