// Load type 22: the drag-load file.
#include "loads/hydro/drag_load_sizes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "input/file_prompts.h"
#include "loads/hydro/drag_segment_model.h"
#include "loads/waves/load_type_common.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

// "SIZE" must come before "INIT": it finds and opens the file and returns the space wanted, and
// "INIT" then reads from that same unit. icfile is used only for "SIZE", so "INIT" may pass null.
void Loai22(double* work, std::string_view msg, int& size, const std::int32_t* ctx,
            const std::int32_t* icfile, int lpu, int& ierr) {
  // The drag-load record is not checked for its type.
  const LoadTypeCall call("Loai22", lpu, ierr);
  const LoadTypeMessage m = load_type_message(msg);
  if (m == LoadTypeMessage::Init) {
    // The file opened by "SIZE" into a drag store of half the context's
    // four-byte words.
    size = 0;
    int st = 0;
    // The same memory serves as the integer and the real view of the store.
    LOA_1230(reinterpret_cast<std::int32_t*>(work), work, ctx[7] / 2, ctx[2], lpu, st);
    if (st != 0) call.fail();
    return;
  }
  if (!call.size_requested(nullptr, 0, msg, size)) return;
  const int lti = ctx[0], lto = ctx[1], lwave1 = ctx[2], lwave2 = ctx[3];
  std::string name;
  if (!load_file_from_input(icfile, lwave2, "Drag", name)) return call.fail();
  // The user is asked only when the input names no file.
  if (name.empty() && !load_type_ask(lto, lti, "Give Drag Load File                 : ", name)) {
    return call.fail();
  }
  int status = 0;
  OPNNAM(name, lwave1, 1, status);
  if (status != 0) {
    if (lto > 0) unit_write_line(lto, "*** ERROR Opening File: " + name);
    return call.fail();
  }
  unit_rewind(lwave1);
  // The larger of two estimates, formed in 64 bits. With ctx[7] = 4000000, 5000 elements and 6000
  // nodes these are 200000 and 50000 + 60000 + 100000 = 210000, so 210000 is returned.
  const std::int64_t words =
      std::max<std::int64_t>(ctx[7] / 20, 10 * std::int64_t{ctx[5]} + 10 * std::int64_t{ctx[6]} + 100000);
  if (words > std::numeric_limits<std::int32_t>::max()) return call.too_large(words);
  size = static_cast<int>(words);
  if (lto > 0) unit_write_line(lto, Edit("Required special Data space for DragLoad: ").i(size, 9).str());
}

}  // namespace zanto
