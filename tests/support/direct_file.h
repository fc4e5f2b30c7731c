// Test support: a direct-access unformatted file of fixed record length
// opened on a unit, as the program's binary work and field files are.
#pragma once

#include <filesystem>

#include "platform/units.h"

namespace zanto {

// unit_open's status (0 when the file is open on the unit).
inline int open_direct_file(int unit, const std::filesystem::path& file, OpenStatus status,
                            int recl) {
  OpenSpec s;
  s.file = file.string();
  s.status = status;
  s.access = OpenAccess::Direct;
  s.form = OpenForm::Unformatted;
  s.recl = recl;
  return unit_open(unit, s);
}

}  // namespace zanto
