// Opening an auxiliary text file named in a file-name table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "input/auxiliary_input_files.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

namespace fs = std::filesystem;

// A name table of two rows of 64 words; row 2 holds `name`.
std::vector<std::int32_t> table(const std::string& name) {
  std::vector<std::int32_t> t(128, 0);
  for (std::size_t k = 0; k < name.size(); ++k) t[64 + k] = static_cast<unsigned char>(name[k]);
  return t;
}

TEST(AuxiliaryInputFiles, OpensByModeAndFailsOnBlankOrMissing) {
  const fs::path dir =
      fs::path(::testing::TempDir()) / ("zanto_aux_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::vector<std::int32_t> units = {0, 61};
  TemporaryPrintFile print("auxiliary_input_files");
  ASSERT_TRUE(print.opened());
  const std::string error = "*** ERROR IN INP_0102 ***\n";

  // A blank name fails without opening anything.
  int ierr = 0;
  INP_0102(2, table("    ").data(), 64, units.data(), "UNKNOWN", kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print.text(), error);
  EXPECT_FALSE(unit_is_open(61));

  // Status old: a missing file fails and is not created.
  const std::string missing = (dir / "missing.txt").string();
  ierr = 0;
  INP_0102(2, table(missing).data(), 64, units.data(), "old", kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(print.text(), error);
  EXPECT_FALSE(unit_is_open(61));
  EXPECT_FALSE(fs::exists(missing));

  // UNKNOWN creates it; then status old opens the existing file.
  ierr = 0;
  INP_0102(2, table(missing).data(), 64, units.data(), "UNKNOWN", kUnitPrint, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(unit_is_open(61));
  unit_close(61);
  EXPECT_TRUE(fs::exists(missing));
  std::ofstream(missing) << "first line\n";
  INP_0102(2, table(missing).data(), 64, units.data(), "OLD", kUnitPrint, ierr);
  EXPECT_EQ(ierr, 0);
  std::string line;
  EXPECT_EQ(unit_read_line(61, line), 0);
  EXPECT_EQ(line, "first line");
  unit_close(61);
  EXPECT_EQ(print.text(), "");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zanto
