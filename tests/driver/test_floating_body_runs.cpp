// A floating body end to end: the built program runs the deck of
// tests/fixtures/waves/floating_body_* dynamically: a kind-1 body (spring
// loads -K d in all six degrees of freedom) on a free node of mass m, in a
// calm sea, under a constant load P along x switched on over the first
// step. The node oscillates about the static offset P / K with the period
// 2 pi sqrt(m / K): the mean of its x displacement over whole periods is
// P / K and it swings between 0 and 2 P / K (closed form of the undamped
// step response P / K (1 - cos w t)).
// Before the body's loads, the node was free and ran off as P t^2 / 2m.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <cmath>
#include <utility>
#include <numbers>
#include <string>
#include <vector>

#include "support/print_file.h"
#include "support/program_run.h"
#include "support/results_file_reader.h"
#include "support/test_paths.h"

namespace zanto {
namespace {

using namespace results_reader;

class FloatingBodyRuns : public ProgramRunTest {
 protected:
  const std::string waves_ = std::string(ZANTO_FIXTURES) + "/waves/";

  // The (time, x displacement) rows of the run's one dynamic-result series
  // (".dyn": packs of rows, each row the time and the series value).
  std::vector<std::pair<double, double>> surge() {
    std::vector<std::pair<double, double>> rows;
    const ResultsFile dyn(dir_ / "run.dyn");
    const Register reg(dyn);
    if (!dyn.readable() || !reg.readable()) return rows;
    for (int pack = 1;; ++pack) {
      const long slot = reg.slot("DYNRES", pack);
      if (slot < 1) break;
      const std::vector<float> v = dyn.reals(slot);
      if (v.size() < 2) break;
      for (std::size_t k = 0; k + 1 < v.size(); k += 2) rows.emplace_back(v[k], v[k + 1]);
    }
    return rows;
  }
};

TEST_F(FloatingBodyRuns, ConstantLoadOnASpringBodyOscillatesAboutPOverK) {
  const DeckRecords deck = read_deck(waves_ + "floating_body_structure.fem");
  const double K = deck.at("HBODYDAT").at(0)[2];  // M(3): stiffness in x
  const double m = deck.at("NODEMASS").at(0)[1];
  const double P = deck.at("NODELOAD").at(0)[2];
  const ProgramRun r = run(
      "10", waves_ + "floating_body_control\n" + waves_ + "floating_body_structure\n\nrun\n");
  ASSERT_EQ(r.status, 0) << r.terminal << r.print_file;
  EXPECT_NE(r.print_file.find("Run ended: the load history is exhausted"), std::string::npos)
      << r.print_file;
  const auto x = surge();
  // The rows of the run's steps: 0.01 s apart over four periods of 1 s.
  const double period = 2.0 * std::numbers::pi * std::sqrt(m / K);
  ASSERT_NEAR(period, 1.0, 1e-6);
  std::vector<double> u;
  for (const auto& [t, value] : x) {
    if (t <= 0.0) break;  // the unused rows of the last pack
    u.push_back(value);
  }
  ASSERT_EQ(u.size(), 400u);
  double sum = 0.0, top = 0.0, low = 1.0;
  for (double v : u) {
    sum += v;
    top = std::max(top, v);
    low = std::min(low, v);
  }
  const double offset = P / K;
  EXPECT_NEAR(sum / 400.0, offset, 0.01 * offset);
  // It swings about the offset from 0 to twice it, period after period:
  // the body's spring is the structure's (its stiffness and its force K u),
  // so the swing neither grows nor (but for the scheme's slight damping)
  // decays. As a load from the step before it grew by a fifth a period.
  EXPECT_GT(top, 1.5 * offset);
  EXPECT_LT(low, 0.5 * offset);
  for (std::size_t p = 0; p < 4; ++p) {
    const auto from = u.begin() + static_cast<std::ptrdiff_t>(100 * p);
    const auto to = from + 100;
    EXPECT_NEAR(*std::max_element(from, to), 2.0 * offset, 2e-3 * offset) << "period " << p;
    EXPECT_NEAR(*std::min_element(from, to), 0.0, 2e-3 * offset) << "period " << p;
  }
}

// The body's history record is booked with the part it uses: a spring body
// keeps its key data up to the call counter, 101 words, so the element
// histories on the results file (the model has no other element) are 101
// words, the first the record's length. A run restarted at 2 s from its results file continues the
// body's motion exactly as the run that went through.
TEST_F(FloatingBodyRuns, HistoryOfTheBodyIsThePartInUseAndARestartContinuesIt) {
  const std::string structure = waves_ + "floating_body_structure\n\nrun\n";
  ProgramRun r = run("10", waves_ + "floating_body_control\n" + structure);
  ASSERT_EQ(r.status, 0) << r.terminal;
  const auto straight = surge();
  {
    const ResultsFile raf(dir_ / "run.raf");
    const Register reg(raf);
    ASSERT_TRUE(reg.readable());
    const std::vector<float> h = raf.reals(reg.slot("ELHIST", 0));
    ASSERT_EQ(h.size(), 101u);
    EXPECT_EQ(h[0], 101.0f);
    EXPECT_EQ(h[1], 101.0f);  // the key data start at word 101
  }
  {
    std::ofstream c(dir_ / "continue.fem");
    c << read_file(waves_ + "floating_body_control.fem") << "CRESTART 2.005\n";
  }
  r = run("10", "continue\n" + structure);
  ASSERT_EQ(r.status, 0) << r.terminal;
  const auto continued = surge();
  ASSERT_EQ(continued.size(), straight.size());
  int after = 0;
  for (std::size_t k = 0; k < straight.size(); ++k) {
    if (straight[k].first <= 2.0) continue;
    ++after;
    EXPECT_EQ(continued[k].first, straight[k].first) << k;
    EXPECT_EQ(continued[k].second, straight[k].second) << k;
  }
  EXPECT_GT(after, 0);
}

}  // namespace
}  // namespace zanto
