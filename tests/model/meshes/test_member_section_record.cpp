// The section record of a beam for the surface meshes, and the imperfection
// option of a kind code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/meshes/member_section_record.h"
#include "platform/units.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

constexpr int kLd = 20;  // values per geometry row

class SectionRecord : public TerminalTest {
 protected:
  // Element 2 (element 1 is a shell) uses geometry 3 of section type
  // `stype`, whose row is g (g1 .. g20).
  struct Result {
    std::vector<double> record;
    std::vector<std::int32_t> mesh;
    int ierr = 0;
  };
  Result record(int stype, const std::vector<double>& g, int eltype = 15, int len = 25) {
    std::vector<double> table(3 * kLd, 0.0);
    std::copy(g.begin(), g.end(), table.begin() + 2 * kLd);
    const std::int32_t meltyp[2] = {24, eltype};
    const std::int32_t melgeo[2] = {1, 3};
    const std::int32_t mgetyp[3] = {1, 1, stype};
    Result r;
    r.record.assign(static_cast<std::size_t>(len) + 1, -1.0);  // one guard entry
    r.mesh = {7, 7, 7, 7, 7};
    SI_get_CroPar(2, kLd, len, meltyp, melgeo, mgetyp, r.mesh.data(), table.data(),
                  r.record.data(), kUnitTerminalOut, r.ierr);
    EXPECT_EQ(r.record[len], -1.0) << "written past the record";
    r.record.resize(len);
    return r;
  }
  static std::vector<double> padded(std::vector<double> head) {
    head.resize(kLd, 0.0);
    return head;
  }
  static std::vector<double> expected(std::vector<double> head) {
    head.resize(25, 0.0);
    return head;
  }
};

TEST_F(SectionRecord, BySectionType) {
  const std::vector<double> ipro = padded({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0.0005});
  std::vector<double> ipro_given = ipro;
  ipro_given[11] = 0.002;
  const std::vector<double> box = padded({1, 2, 3, 4, 5, 6, 7, 8, 9, 0.0009});
  std::vector<double> box_given = box;
  box_given[9] = 0.5;
  const std::vector<double> lsec = padded({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
  // A box read for the general beam (section code 3 in the last value):
  // h = 1, tw = 0.05, flanges 0.05, b = 1: area 1 - 0.9 x 0.9 = 0.19.
  std::vector<double> general_box = padded({1, 0.05, 0.05, 0.05, 1});
  general_box[kLd - 1] = 3;
  std::vector<double> general_pipe = padded({0, 2.0, 0.05});
  general_pipe[kLd - 1] = 1;
  const double rb = std::sqrt(0.19 / 3.14);
  struct Case {
    const char* what;
    int stype;
    std::vector<double> g;
    std::vector<double> record;
    std::vector<std::int32_t> mesh;
  };
  const Case cases[] = {
      {"pipe", 1, padded({0, 1.0, 0.02}), expected({1, 0.5, 0.5, 0.02}), {4, 8, 7, 7, 7}},
      {"cone pipe", 1, padded({0, 1.0, 0.02, 0, 0, 0.8}), expected({1, 0.5, 0.4, 0.02}),
       {4, 8, 7, 7, 7}},
      {"I-profile, small g12", 2, ipro, expected({2, 5, 3, 1, 5, 3, 1, 2, 4, 6}), {4, 4, 4, 4, 7}},
      {"I-profile", 2, ipro_given, expected({2, 5, 3, 1, 5, 3, 0.002, 2, 4, 6}), {4, 4, 4, 4, 7}},
      {"box, small g10", 3, box, expected({3, 5, 5, 1, 5, 5, 1, 2, 4, 3}), {4, 4, 4, 4, 7}},
      {"box", 3, box_given, expected({3, 5, 5, 1, 5, 5, 0.5, 2, 4, 3}), {4, 4, 4, 4, 7}},
      {"general beam, area", 4, padded({3.14}), expected({1, 1.0, 1.0, 0.1}), {4, 4, 7, 7, 7}},
      {"general beam as a box", 4, general_box, expected({1, rb, rb, rb / 10}), {4, 4, 7, 7, 7}},
      {"general beam as a pipe", 4, general_pipe, expected({1, 1.0, 1.0, 0.05}), {4, 8, 7, 7, 7}},
      {"L-section", 5, lsec, expected({6, 3, 5, 3, 5, 7, 9, 10, 13, 11}), {4, 4, 4, 7, 7}},
      {"other", 6, padded({1, 2}), expected({15}), {7, 7, 7, 7, 7}},
  };
  for (const Case& c : cases) {
    const Result r = record(c.stype, c.g);
    EXPECT_EQ(r.ierr, 0) << c.what;
    for (int k = 0; k < 25; ++k) EXPECT_NEAR(r.record[k], c.record[k], 1e-15) << c.what << " " << k;
    EXPECT_EQ(r.mesh, c.mesh) << c.what;
  }
  // Arbitrary plates: kind 4 and the whole row from entry 5 on.
  std::vector<double> plates(kLd);
  for (int k = 0; k < kLd; ++k) plates[k] = k + 1.5;
  const Result r = record(9, plates);
  EXPECT_EQ(r.record[0], 4.0);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(r.record[k], 0.0);
  for (int k = 0; k < kLd; ++k) EXPECT_EQ(r.record[4 + k], plates[k]);
  EXPECT_EQ(r.record[24], 0.0);
  EXPECT_EQ(printed(), "");
}

TEST_F(SectionRecord, ElementTypesAndFailures) {
  const std::vector<double> pipe = padded({0, 1.0, 0.02});
  for (const int type : {15, 492, 1015}) {
    const Result r = record(1, pipe, type);
    EXPECT_EQ(r.ierr, 0) << type;
    EXPECT_EQ(r.record[0], 1.0);
  }
  struct Case {
    const char* what;
    int stype;
    std::vector<double> g;
    int eltype, len;
  };
  std::vector<double> bad_box = padded({1, 0.05, 0.05, 0.05, 0});  // no width
  bad_box[kLd - 1] = 3;
  const Case cases[] = {
      {"a shell", 1, pipe, 24, 25},
      {"a failing area", 4, bad_box, 15, 25},
      {"a plate row longer than the record", 9, pipe, 15, 23},
  };
  for (const Case& c : cases) {
    const Result r = record(c.stype, c.g, c.eltype, c.len);
    EXPECT_EQ(r.ierr, -1) << c.what;
    for (double v : r.record) EXPECT_EQ(v, 0.0) << c.what;  // cleared
    const std::string out = printed();
    EXPECT_TRUE(out.ends_with("*** ERROR IN SI_get_CroPar ***\n")) << c.what << "\n" << out;
  }
}

TEST(ImpFlag, FirstDecimalOne) {
  struct Case {
    double kind;
    bool set;
  };
  const Case cases[] = {{1.1, true},  {2.1, true},  {3.1, true},  {1.06, true}, {1.0, false},
                        {1.2, false}, {0.95, false}, {15.0, false}, {16.1, true}};
  for (const Case& c : cases) EXPECT_EQ(ImpFlag(c.kind), c.set) << c.kind;
}

}  // namespace
}  // namespace zanto
