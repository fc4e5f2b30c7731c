// Dynamic-result series, the writing of the steps: the value of every
// series kind, the packs on the ".dyn" file read back by a reader of its
// own, the final flush, the initial time, and the refusal of a definition
// the writer has no value for.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/raf/results_file.h"
#include "data/work_array_store.h"
#include "results/dynamic_results.h"
#include "support/dynamic_series_model.h"

namespace zanto {
namespace {

using i32 = std::int32_t;
using PackInts = std::vector<i32>;
using PackReals = std::vector<double>;

constexpr int kReadUnit = 72;

// The ".dyn" file read through the results-file library alone: the
// register's own arrays (101 NUMRAF, 102 KEYRAF, 103 the packed names) give
// each array's number, length and group sequence numbers, from which its
// slot follows: structure and control arrays at 100 + sequence 1, result
// arrays of step s at 100 + F1 + (s - 1)(F2 + F3) + sequence 2.
struct DynFileReader {
  PackInts numraf, keyraf, names;
  int unit = kReadUnit;

  bool open(const std::string& path) {
    i32 e = 0;
    RAFOLD(unit, path, e);
    if (e != 0) return false;
    numraf.assign(20, 0);
    RAFGIN(numraf.data(), 20, 101, unit, e);
    const int n = numraf[7], recl = numraf[6];
    keyraf.assign(static_cast<std::size_t>(n * recl), 0);
    names.assign(static_cast<std::size_t>(2 * n), 0);
    RAFGIN(keyraf.data(), n * recl, 102, unit, e);
    RAFGIN(names.data(), 2 * n, 103, unit, e);
    return e == 0;
  }
  ~DynFileReader() {
    i32 e = 0;
    RAFCLS(unit, e);
  }
  static std::string unpack(i32 p1, i32 p2) {
    std::string s;
    for (i32 v : {p1, p2})
      for (i32 w : {1000000, 10000, 100, 1}) {
        const i32 d = (w == 1000000 ? v / w : (v / w) % 100);
        if (d == 0) return s;
        s.push_back(static_cast<char>(d + 30));
      }
    return s;
  }
  // The array number of a name; 0 when the register has none.
  int number(const std::string& name) const {
    for (std::size_t k = 0; k + 1 < names.size(); k += 2)
      if (unpack(names[k], names[k + 1]) == name) return static_cast<int>(k / 2) + 1;
    return 0;
  }
  const i32* record(int num) const { return keyraf.data() + (num - 1) * numraf[6]; }
  PackInts fixed_ints(const std::string& name) const {
    const int num = number(name);
    if (num == 0) return {};
    PackInts v(static_cast<std::size_t>(record(num)[2]), 0);
    i32 e = 0;
    RAFGIN(v.data(), static_cast<i32>(v.size()), numraf[9] + record(num)[4], unit, e);
    return e == 0 ? v : PackInts{};
  }
  std::vector<float> pack(int step) const {
    const int num = number("DYNRES");
    std::vector<float> v(static_cast<std::size_t>(record(num)[2]), -1.0f);
    const int slot =
        numraf[9] + numraf[3] + (step - 1) * (numraf[4] + numraf[5]) + record(num)[5];
    i32 e = 0;
    RAFGRE(v.data(), static_cast<i32>(v.size()), slot, unit, e);
    return e == 0 ? v : std::vector<float>{};
  }
  int param(const std::string& name) const {
    const PackInts store = fixed_ints("MSTRU");
    int e = 0;
    return store.empty() ? -999 : GTSTRU(store.data(), name, 0, e);
  }
  double real_param(const std::string& name) const {
    const PackInts store = fixed_ints("MSTRU");
    int e = 0;
    return store.empty() ? -999.0 : GTTSTR(store.data(), name, 0, e);
  }
};

class DynamicResults : public DynamicSeriesModel {
 protected:
  // A series work area whose free room gives packs of `pack` steps for
  // `planned` series (NGE 1, MXGEPR 4 of the model).
  int area_for_pack(int planned, int nwmdynr, int pack) {
    std::vector<double> probe(20000, 0.0);
    i32* w = reinterpret_cast<i32*>(probe.data());
    i32 e = 0, pos = 0;
    DMSOPN_32(w, 40000, -33, 0, 0, e);
    ARINIT(w, std::span<const std::string_view>{}, 8, 30, 1, 0, e);
    ARBOOK(w, "MSTRU", pos, 310, "CTRL", "IN", 0, e);
    ARBOOK(w, "MPDYNR", pos, planned + 1, "STRU", "IN", 0, e);
    ARBOOK(w, "MDYNR", pos, nwmdynr, "STRU", "IN", 0, e);
    ARBOOK(w, "ICDYNR", pos, 80 * planned, "STRU", "IN", 0, e);
    EXPECT_EQ(e, 0);
    const int used = 40000 - ARFREW(w);
    const int room = 32 + (pack * (planned + 1) * 10 + 7) / 8;
    return (used + room + 1) / 2 * 2;
  }

  void start(const std::string& deck, int pack = 3) {
    const int planned = 100, nwmdynr = 800;
    const SetUpResult r = set_up(deck, planned, nwmdynr, area_for_pack(planned, nwmdynr, pack));
    ASSERT_EQ(r.ierr, 0) << r.print;
    ASSERT_EQ(dyn_param("nDRpack"), pack);
    ndynres_ = r.ndynres;
    set_param("LPUDYN", kDynUnit);
  }

  // One converged step at time t (or the final call).
  int step(double t, double wi = 0.0) {
    put_real("Time", t);
    put_real("Wi", wi);
    int ierr = 0;
    WriDynRes3(ndynres_, rwd(), meqn.data(), u.data(), v.data(), a.data(), mstru(), ul.data(),
               fl.data(), mpevec.data(), 6, timhst.data(), reac.data(), xyz.data(), trot.data(),
               tnrot.data(), kPrint, ierr);
    return ierr;
  }
  int flush() {
    set_param("iDRflush", 1);
    return step(param_real(mstru(), "Time", 0));
  }
  void put_real(std::string_view name, double x) {
    int e = 0;
    PTTSTR(mstru(), name, x, 0, e);
  }
  // Row r (1-based) of the pack in the work area.
  std::vector<float> row(int r) {
    i32 e = 0;
    const float* p = reinterpret_cast<const float*>(int_array_at(iwd(), "DYNRES", 0, e));
    const float* first = p + (r - 1) * (ndynres_ + 1);
    return std::vector<float>(first, first + ndynres_ + 1);
  }
  void close_file() {
    i32 e = 0;
    RAFCLS(kDynUnit, e);
  }

  int ndynres_ = 0;
  // Node 2: components 1, 3, 5, 6 free (equations 1..4), 2 and 4 supported.
  PackInts meqn = {0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 3, 4, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  PackReals u = PackReals(30, 0.0), v = {1.5, 2.5, 3.5, 4.5}, a = {-1.0, -2.0, -3.0, -4.0};
  PackReals ul = PackReals(48, 0.0), fl = PackReals(84, 0.0), reac = PackReals(30, 0.0), xyz = PackReals(15, 0.0);
  PackInts mpevec = {1, 13, 25, 49, 85};
  PackReals trot = PackReals(36, 0.0), tnrot = PackReals(45, 0.0);
  PackReals timhst = {1, 2, 0, 0, 10, 100};  // f(t) = 10 t
};

// A turn of 90 degrees about z: local x = global y, local y = -global x
// (rows of the matrix, stored by columns).
void dynamic_results_quarter_turn(double* m) {
  const double by_columns[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
  std::copy(by_columns, by_columns + 9, m);
}

TEST_F(DynamicResults, EverySeriesKindRecordsItsValue) {
  start(
      "DYNRES_N 1 12 3\nDYNRES_N 2 12 2\nDYNRES_N 2 12 1\nDYNRES_N 3 12 5\n"
      "DYNRES_N 4 12 1 13 2\nDYNRES_N 5 12 3\nDYNRES_N 6 11 15\nDYNRES_N -1 12 1\n"
      "DYNRES_N -2 12 4\nDYNRES_N -3 12 2\n"
      "DYNRES_E 1 101 2 3\nDYNRES_E 1 101 2 1 102\nDYNRES_E 2 102 1 5\n"
      "DYNRES_E 2 103 2 2 101\n"
      "DYNRES_G 1\nDYNRES_G 40\nDYNRES_X 1 7\n");
  ASSERT_EQ(ndynres_, 17);
  for (int c = 0; c < 6; ++c) u[static_cast<std::size_t>(6 + c)] = 10.0 + c;  // node 2
  u[13] = 4.0;                                                                // node 3, dof 2
  reac[8] = -7.0;                                                             // node 2, dof 3
  xyz = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 12};                       // node 5
  dynamic_results_quarter_turn(tnrot.data() + 9);                                             // node 2
  ul[6 + 2] = 0.25;                                   // element 1, end 2, dof 3
  fl[12 + 4] = 6.5;                                   // element 2, end 1, dof 5
  fl[24 + 6] = 2.0, fl[24 + 7] = 3.0;                 // element 3, end 2, dofs 1 and 2
  dynamic_results_quarter_turn(trot.data() + 9);                      // element 2
  dynamic_results_quarter_turn(trot.data());                          // element 1
  // Element 1 runs from node 1 (at rest) to node 2.
  ASSERT_EQ(step(0.5, 42.0), 0) << print_file();
  const std::vector<float> got = row(1);
  EXPECT_EQ(got[0], 0.5f);
  EXPECT_EQ(got[1], 12.0f);
  EXPECT_EQ(got[2], 0.0f);
  EXPECT_EQ(got[3], 1.5f);
  EXPECT_EQ(got[4], -3.0f);
  EXPECT_EQ(got[5], 6.0f);
  EXPECT_EQ(got[6], -7.0f);
  EXPECT_EQ(got[7], 13.0f);
  EXPECT_EQ(got[8], 11.0f);
  // Local rotation rate about x = the rate about global y (component 5,
  // equation 3), gathered component by component.
  EXPECT_EQ(got[9], 3.5f);
  // Local acceleration along y = -(global x) = -(equation 1).
  EXPECT_EQ(got[10], 1.0f);
  EXPECT_EQ(got[11], 0.25f);
  // Relative translation of element 1 (node 2 - node 1) turned by element
  // 2's matrix: local x = global y = 11.
  EXPECT_EQ(got[12], 11.0f);
  EXPECT_EQ(got[13], 6.5f);
  // Shell force of end 2 turned by beam 101: local y = -global x = -2.
  EXPECT_EQ(got[14], -2.0f);
  EXPECT_EQ(got[15], 42.0f);
  EXPECT_EQ(got[16], 0.0f);  // a quantity nobody wrote
  EXPECT_EQ(got[17], 5.0f);  // the time history 10 t
  EXPECT_EQ(print_file(), "");
}

TEST_F(DynamicResults, PacksOfThreeStepsOnTheFile) {
  start("DYNRES_G 1\n");
  for (int s = 1; s <= 7; ++s) ASSERT_EQ(step(0.1 * s, s), 0) << print_file();
  EXPECT_EQ(dyn_param("iDRpack"), 1);
  EXPECT_EQ(dyn_param("LOADST"), 2);
  ASSERT_EQ(flush(), 0) << print_file();
  close_file();

  DynFileReader f;
  ASSERT_TRUE(f.open(dyn_path().string()));
  EXPECT_EQ(f.number("MSTRU"), 14);
  EXPECT_EQ(f.fixed_ints("MPDYNR").at(1), 3);
  const PackInts mdynr = f.fixed_ints("MDYNR");
  ASSERT_GE(mdynr.size(), 2u);
  EXPECT_EQ(PackInts(mdynr.begin(), mdynr.begin() + 2), (PackInts{3, 1}));
  EXPECT_EQ(f.param("iDRpack"), 1);
  EXPECT_EQ(f.param("nDRpack"), 3);
  EXPECT_EQ(f.param("nDRstep"), 7);
  EXPECT_EQ(f.param("LOADST"), 3);
  EXPECT_NEAR(f.real_param("Time"), 0.7, 1e-6);
  for (int p = 1; p <= 3; ++p) {
    const std::vector<float> pack = f.pack(p);
    ASSERT_GE(pack.size(), 6u) << p;
    for (int r = 1; r <= 3; ++r) {
      const int s = 3 * (p - 1) + r;
      const float t = s <= 7 ? static_cast<float>(0.1 * s) : 0.0f;
      const float wi = s <= 7 ? static_cast<float>(s) : 0.0f;
      EXPECT_FLOAT_EQ(pack[static_cast<std::size_t>(2 * (r - 1))], t) << p << " " << r;
      EXPECT_EQ(pack[static_cast<std::size_t>(2 * (r - 1) + 1)], wi) << p << " " << r;
    }
  }
}

TEST_F(DynamicResults, FinalCallAfterAFullPackWritesNothing) {
  start("DYNRES_G 1\n");
  for (int s = 1; s <= 6; ++s) ASSERT_EQ(step(0.1 * s, s), 0);
  ASSERT_EQ(flush(), 0);
  close_file();
  DynFileReader f;
  ASSERT_TRUE(f.open(dyn_path().string()));
  EXPECT_EQ(f.param("iDRpack"), 2);
  EXPECT_EQ(f.param("LOADST"), 2);
  EXPECT_EQ(f.param("nDRstep"), 6);
  EXPECT_TRUE(f.pack(3).empty());
}

TEST_F(DynamicResults, InitialTimeShiftsTheRecordedTime) {
  start("DYNRES_N 1 12 1\n");
  set_param("INI_TIME", 1);
  put_real("T_INI", 2.0);
  ASSERT_EQ(step(1.5), 0);
  EXPECT_EQ(dyn_param("nDRstep"), 0);
  EXPECT_EQ(dyn_param("iDRpack"), 0);
  set_param("INI_TIME", 2);
  u[6] = 0.125;  // the displacements the driver hands over (URES)
  ASSERT_EQ(step(2.5), 0);
  EXPECT_EQ(dyn_param("nDRstep"), 1);
  EXPECT_EQ(row(1), (std::vector<float>{0.5f, 0.125f}));
}

TEST_F(DynamicResults, UnknownDefinitionStopsTheWriter) {
  start("DYNRES_G 1\n");
  i32 e = 0;
  int_array_at(iwd(), "MDYNR", 0, e)[0] = 5;
  EXPECT_EQ(step(0.1), -1);
  EXPECT_EQ(print_file(),
            "*** ERROR IN WriDynRes2 ***\n"
            "   Illegal Dynamic Result Type       :          5\n"
            "*** ERROR IN WriDynRes3 ***\n");
}

}  // namespace
}  // namespace zanto
