// Opening of auxiliary text files named in a file-name table.
#include "input/auxiliary_input_files.h"

#include <string>

#include "base/message_store.h"
#include "input/file_prompts.h"
#include "platform/text_conversion.h"

namespace zanto {

void INP_0102(int i, const std::int32_t* names, int l, const std::int32_t* units,
              std::string_view mode, int lpu, int& ierr) {
  std::string name(256, ' ');
  int st = 0;
  INT2CH(name, names + static_cast<std::ptrdiff_t>(i - 1) * l, l, lpu, st);
  const bool blank = name.find_first_not_of(' ') == std::string::npos;
  if (st == 0 && !blank) {
    const bool old = !mode.empty() && (mode[0] == 'O' || mode[0] == 'o');
    const std::size_t b = name.find_first_not_of(' '), e = name.find_last_not_of(' ');
    OPNNAM(name.substr(b, e - b + 1), units[i - 1], old ? 1 : 0, st);
    if (st == 0) return;
  }
  MSGSTO(lpu, -1, "*** ERROR IN INP_0102 ***", "Store");
  ierr = -1;
}

}  // namespace zanto
