// The pre-generated wind field at the element end points: bilinear
// interpolation in the field's cells, the boundary and last-row cells,
// nodes outside the field, and the paging of the nodal work file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "loads/wind/wind_field_nodes.h"
#include "platform/units.h"
#include "support/direct_file.h"

namespace fs = std::filesystem;

namespace zanto {
namespace {

constexpr int kField = 61, kWork = 62, kTranscript = 63;
constexpr int kNy = 3, kNz = 3;
constexpr double kDy = 2.0, kDz = 3.0;

// The field of step s at (y, z), linear in y and z.
std::array<double, 3> linear_field(int s, double y, double z) {
  return {s + 0.5 * y + 0.25 * z, -y, z};
}

class WindFieldNodes : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zanto_wfn_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Header record, then steps 1 and 2.
    std::vector<float> all(3 * kNy * kNz * 3, 0.0f);
    for (int s = 1; s <= 2; ++s) {
      for (int r = 0; r < kNz; ++r) {
        for (int c = 1; c <= kNy; ++c) {
          const auto v = linear_field(s, (c - 1) * kDy, r * kDz);
          const int i = r * kNy + c;
          for (int k = 0; k < 3; ++k) all[std::size_t(3 * kNy * kNz * s + 3 * (i - 1) + k)] = float(v[k]);
        }
      }
    }
    std::ofstream(dir_ / "field.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(all.data()), std::streamsize(all.size() * 4));
    ASSERT_EQ(open_direct_file(kField, dir_ / "field.bin", OpenStatus::Old, 12 * kNy * kNz), 0);
    ASSERT_EQ(open_direct_file(kWork, dir_ / "nodes.bin", OpenStatus::Unknown, 12 * 6), 0);
    OpenSpec t;
    t.file = (dir_ / "transcript.err").string();
    ASSERT_EQ(unit_open(kTranscript, t), 0);
    p_.assign(50, 0.0);
    p_[8] = 2;             // N
    p_[6] = 0.5;           // dt
    p_[27] = kNy, p_[28] = kNz, p_[29] = kDy, p_[30] = kDz;
  }
  void TearDown() override {
    units_close_all();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // Three elements of two points each (table of 14 reals per element).
  void points(const std::vector<std::array<double, 3>>& pts) {
    table_.assign(14 * 3, 0.0);
    int ierr = 0;
    for (int e = 1; e <= 3; ++e) {
      LOAD20inia("upd", table_.data(), pts[std::size_t(2 * e - 2)].data(), e, 1, 4, 0, ierr);
      LOAD20inia("upd", table_.data(), pts[std::size_t(2 * e - 1)].data(), e, 2, 4, 0, ierr);
      LOAD20inia("build", table_.data(), nullptr, e, 2, 4, 0, ierr);
    }
    ASSERT_EQ(ierr, 0);
  }
  int extract() {
    const double w[2] = {20, 3};
    const double r[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    positions_.assign(24, 0.0);
    std::vector<float> nodes(18), record(3 * kNy * kNz);
    const std::int32_t units[4] = {0, kField, kWork, kTranscript};
    int ierr = 0;
    NODEWIND(w, p_.data(), table_.data(), 4, r, 6, kNy, kNz, positions_.data(), nodes.data(),
             record.data(), units, 0, ierr);
    return ierr;
  }
  std::vector<float> work_record(int s) {
    std::vector<float> v(18);
    EXPECT_EQ(unit_read_direct(kWork, s, v.data(), 72), 0);
    return v;
  }
  std::string transcript() {
    std::ifstream f(dir_ / "transcript.err");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::vector<double> p_, table_, positions_;
};

TEST_F(WindFieldNodes, BilinearInsideOnTheBoundaryAndOutside) {
  // (x, y, z): inside; last column and top row; the lower-left corner; the
  // right edge at the bottom; above the field; below it.
  const std::vector<std::array<double, 3>> pts = {
      {0, 1.3, 2.2}, {0, 4.0, 6.0}, {0, 0, 0}, {0, 4.0, 0.0}, {0, 1, 6.5}, {0, 1, -0.1}};
  points(pts);
  ASSERT_EQ(extract(), 0);
  for (int s = 1; s <= 2; ++s) {
    const std::vector<float> v = work_record(s);
    for (int node = 1; node <= 6; ++node) {
      const bool inside = node <= 4;
      const auto& q = pts[std::size_t(node - 1)];
      const auto f = linear_field(s, q[1], q[2]);
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(v[std::size_t(3 * (node - 1) + k)], inside ? f[k] : 0.0, 1e-5)
            << "step " << s << " node " << node << " component " << k;
      }
    }
  }
  // The node on the last column and top row sits on the corner of the cell
  // to its left and below: fy 0, fz 1, corners within the grid.
  double fy = 0, fz = 0;
  std::int32_t c[4];
  int ierr = 0;
  WORKRW("read", positions_.data() + 4, fy, fz, reinterpret_cast<std::int32_t*>(positions_.data() + 6),
         c[0], c[1], c[2], c[3], 0, ierr);
  EXPECT_EQ(fy, 0.0);
  EXPECT_EQ(fz, 1.0);
  EXPECT_EQ(c[3], kNy * kNz);
  const std::string t = transcript();
  EXPECT_NE(t.find("The following nodes are outside the fluctuating wind area:"), std::string::npos);
  EXPECT_NE(t.find("   3   1"), std::string::npos) << t;
  EXPECT_NE(t.find("   3   2"), std::string::npos) << t;
  EXPECT_EQ(t.find("   1   1"), std::string::npos) << t;
}

TEST_F(WindFieldNodes, EveryNodeOutsideGetsATranscriptLineAndNoWind) {
  points({{0, -1, 0}, {0, -2, 0}, {0, 5, 0}, {0, 1, 7}, {0, 1, -1}, {0, 9, 9}});
  ASSERT_EQ(extract(), 0);
  for (float x : work_record(2)) EXPECT_EQ(x, 0.0f);
  const std::string t = transcript();
  int lines = 0;
  for (char ch : t) lines += ch == '\n';
  EXPECT_EQ(lines, 3 + 6) << t;
}

TEST_F(WindFieldNodes, PagingStopsAtTheLastRecord) {
  points({{0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}});
  ASSERT_EQ(extract(), 0);
  const double w[5] = {20, 3, 4, 2, 10.0};  // series starts at W(5) = 10 s
  std::vector<double> table(36);
  std::vector<float> a(18), b(18);
  for (double t : {10.0, 10.5, 11.0, 40.0}) {
    int ierr = 0;
    LOAD20_RecRead(t, w, p_.data(), table.data(), a.data(), b.data(), 6, kWork, 0, ierr);
    ASSERT_EQ(ierr, 0) << t;
    EXPECT_EQ(p_[38], 2.0) << t;
    EXPECT_NEAR(table[0], linear_field(1, 1, 1)[0], 1e-5);
    EXPECT_NEAR(table[3], linear_field(2, 1, 1)[0], 1e-5);
  }
}

TEST_F(WindFieldNodes, IndexOfTheElementEnds) {
  // NEL 3: index(e) = 3 + 2 e - 1, then the wind nodes 1..6.
  std::vector<double> w(40, 0.0);
  w[0] = 20, w[1] = 3, w[7] = 0;  // no pairs: k = 9
  w[9 + 2] = 20;                  // block 3 at word 20
  int ierr = 0;
  LOAD20ini("mean", 0.0, w.data(), nullptr, 4, nullptr, nullptr, 0, ierr);
  ASSERT_EQ(ierr, 0);
  const auto* index = reinterpret_cast<const std::int32_t*>(w.data() + 19);
  const std::int32_t expected[9] = {4, 6, 8, 1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(index[i], expected[i]) << i;
  LOAD20ini("other", 0.0, w.data(), nullptr, 4, nullptr, nullptr, 0, ierr);
  EXPECT_EQ(ierr, -1);
}

}  // namespace
}  // namespace zanto
