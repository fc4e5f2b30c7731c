// Model-10 kernels: the interfaces and failure rules, no computations.
#include "elements/beam/global_beam_kernels.h"

#include <string>

#include "base/message_store.h"

namespace zanto {

namespace {

// A 256-character message line passed to the message store as an error.
void store_error_global_beam_kernels(std::string_view text, int lpu) {
  std::string buffer(256, ' ');
  buffer.replace(0, text.size(), text);
  MSGSTO(lpu, -1, buffer, "Store");
}

}  // namespace

void ELM_3001(int, int, int check, std::int32_t*, double, const double*, const double*,
              const double*, const double*, const double*, double*, int lpu, int& ierr) {
  if (check == 0) return;
  ierr = -1;
  store_error_global_beam_kernels("*** ERROR IN ELM_3001 ***", lpu);
}

void ELM_3002(int, int, int code, const std::int32_t*, int, int, const double*, const double*,
              double*, double*, double*, int lpu, int& ierr) {
  ierr = -1;
  if (code == 1 || code == 3) {
    store_error_global_beam_kernels("ELM_3002 is not available in this build", lpu);
  } else {
    store_error_global_beam_kernels("*** ERROR IN ELM_3002 ***", lpu);
  }
}

}  // namespace zanto
