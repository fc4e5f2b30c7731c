// Load type 22: the drag-load file.
#include "loads/environment/drag_load_sizes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "input/file_prompts.h"
#include "loads/environment/load_type_common.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

void Loai22(double* /*work*/, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr) {
  constexpr std::string_view kR = "Loai22";
  size = 0;
  const LoadTypeMessage m = load_type_message(msg);
  if (m == LoadTypeMessage::Init) return load_type_init_unavailable(kR, lpu, ierr);
  if (m == LoadTypeMessage::Other) return load_type_illegal_message(kR, msg, lpu, ierr);
  const int lti = ctx[0], lto = ctx[1], lwave1 = ctx[2], lwave2 = ctx[3];
  auto fail = [&]() {
    load_type_error_line(kR, lpu);
    ierr -= 1;
  };
  std::string name;
  if (!load_file_from_input(icfile, lwave2, "Drag", name)) return fail();
  if (name.empty() && !load_type_ask(lto, lti, "Give Drag Load File                 : ", name)) {
    return fail();
  }
  int status = 0;
  OPNNAM(name, lwave1, 1, status);
  if (status != 0) {
    if (lto > 0) unit_write_line(lto, "*** ERROR Opening File: " + name);
    return fail();
  }
  unit_rewind(lwave1);
  const std::int64_t words =
      std::max<std::int64_t>(ctx[7] / 20, 10 * std::int64_t{ctx[5]} + 10 * std::int64_t{ctx[6]} + 100000);
  if (words > std::numeric_limits<std::int32_t>::max()) {
    load_type_error_line(kR, lpu);
    if (lpu > 0) unit_write_line(lpu, Edit("Required special Data space too large:").i(words, 20).str());
    ierr -= 1;
    return;
  }
  size = static_cast<int>(words);
  if (lto > 0) unit_write_line(lto, Edit("Required special Data space for DragLoad: ").i(size, 9).str());
}

}  // namespace zanto
