// Linear dependencies written as zero-length springs on unit 78.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/program_identity.h"
#include "model/linear_dependency_text.h"
#include "platform/edit.h"
#include "platform/units.h"
#include "support/print_file.h"

namespace zanto {
namespace {

using I = std::vector<std::int32_t>;

// Nodes 1..4 (external 101..104); elements 11 (nodes 1, 2) and 12 (nodes
// 2, 1).
class LinearDependencyText : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zanto_ldep_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    set_unopened_prefix((dir_ / "run").string());
  }
  void TearDown() override {
    set_unopened_prefix("zanto" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::remove_all(dir_);
  }
  std::vector<std::string> written(const I& mtceq, int& ierr) {
    ierr = 0;
    Wri_LDep(static_cast<int>(mtceq.size() / 8), mtceq.data(), mnpex.data(), tcoord.data(),
             melex.data(), mnpc.data(), mpmnpc.data(), kLinearDependencyBase, kUnitPrint, ierr);
    return lines_of(dir_ / "run_unit78.txt");
  }
  std::string tolerance_line(const I& mtceq) {
    int ierr = 0;
    const std::vector<std::string> lines = written(mtceq, ierr);
    EXPECT_EQ(ierr, 0);
    return lines.size() >= 4 ? lines[lines.size() - 4] : "";
  }

  std::filesystem::path dir_;
  I mnpex = {101, 102, 103, 104};
  I melex = {11, 12};
  I mnpc = {1, 2, 2, 1};
  I mpmnpc = {1, 3, 5};
  std::vector<double> tcoord = {0, 0, 0, 1, 0, 0, 0, 0.2, 0, 0.5, 0, 0};
};

TEST_F(LinearDependencyText, TwoDependenciesAsSprings) {
  // Slave 103 is 0.2 from node 101; slave 104 halfway between the nodes of
  // element 12 takes its second node, 101.
  int ierr = 0;
  const std::vector<std::string> got =
      written({3, 1, 1, 1, 1, 0, 0, 0, 4, 2, 0, 0, 0, 1, 1, 1}, ierr);
  EXPECT_EQ(ierr, 0);
  const std::vector<std::string> want =
      lines_of(std::string(ZANTO_FIXTURES) + "/input_processing/linear_dependencies.txt");
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (i == 4) {  // the program and its version
      EXPECT_NE(got[i].find(std::string(kProgramName)), std::string::npos) << got[i];
      EXPECT_NE(got[i].find(std::string(kProgramVersion)), std::string::npos) << got[i];
      EXPECT_EQ(got[i].front(), '\'');
      continue;
    }
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  }
}

TEST_F(LinearDependencyText, ToleranceFromTheFarthestSlave) {
  // 1.01 times the farthest slave's distance, at least 0.05.
  EXPECT_EQ(tolerance_line({3, 1, 1, 0, 0, 0, 0, 0}),
            Edit(" ElmTrans   Tolerance").e(1.01 * 0.2, 12, 3).str());
  EXPECT_EQ(tolerance_line({3, 1, 1, 0, 0, 0, 0, 0}), " ElmTrans   Tolerance   2.020E-01");
  // Slave on its master node (a one-node master takes that node).
  tcoord[6] = 1.0;
  tcoord[7] = 0.0;
  EXPECT_EQ(tolerance_line({3, 1, 1, 0, 0, 0, 0, 0}), " ElmTrans   Tolerance   5.000E-02");
  mpmnpc = {1, 2, 3};
  mnpc = {2, 1};
  EXPECT_EQ(tolerance_line({3, 1, 1, 0, 0, 0, 0, 0}), " ElmTrans   Tolerance   5.000E-02");
}

TEST_F(LinearDependencyText, NothingWithoutDependenciesAndRefusedBeyondTenThousand) {
  int ierr = 0;
  EXPECT_TRUE(written({}, ierr).empty());
  EXPECT_EQ(ierr, 0);
  Wri_LDep(kMaxLinearDependencies + 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
           kLinearDependencyBase, kUnitPrint, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "run_unit78.txt"));
}

}  // namespace
}  // namespace zanto
