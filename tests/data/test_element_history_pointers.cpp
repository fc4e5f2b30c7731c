// Element block pointers: history words per element type, formulation,
// material kind and section; strain-result and integration-point blocks;
// and the flat sizes of a frame of classic beams.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/element_history_pointers.h"
#include "data/pointer_lists.h"
#include "platform/edit.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IVec = std::vector<std::int32_t>;

constexpr int kLpu = 6;

// Elements, one material and one section each (element e uses material e
// and section e).
struct Elements {
  IVec meltyp, melmod, matyp, mgetyp, melint, melmat, melgeo;
  void add(int type, int f, int kind, int g, IVec counts = {0, 0, 0}) {
    meltyp.push_back(type);
    melmod.push_back(f);
    matyp.push_back(kind);
    mgetyp.push_back(g);
    melint.insert(melint.end(), counts.begin(), counts.end());
    melmat.push_back(int(melmat.size()) + 1);
    melgeo.push_back(int(melgeo.size()) + 1);
  }
  int nel() const { return int(meltyp.size()); }
  // MKMPEH on the elements; the pointers start as -9.
  IVec history(int& ierr) const {
    IVec mp(nel() + 1, -9);
    MKMPEH(nel(), mp.data(), meltyp.data(), melmat.data(), melgeo.data(), mgetyp.data(),
           melint.data(), melmod.data(), matyp.data(), kLpu, ierr);
    return mp;
  }
};

using ElementHistory = TerminalTest;

TEST_F(ElementHistory, HistoryWordsPerElement) {
  struct Case {
    const char* what;
    int type, f, kind, g;
    IVec counts;
    int want;
  } const cases[] = {
      // (2 * 20 * 3 + 3) * 8 + 34 * 3 + 62 and (...) * 1 + 102 + 62.
      {"pipe f=1", 15, 1, 1, 1, {0, 0, 0}, 1148},
      {"pipe f=3", 15, 3, 1, 1, {0, 0, 0}, 287},
      {"f=10 any", 15, 10, 5, 7, {0, 0, 0}, 65},
      {"beam f=0", 15, 0, 5, 7, {0, 0, 0}, 7},
      {"beam f=2", 15, 2, 1, 1, {0, 0, 0}, 100},
      {"beam f<0", 15, -1, 5, 7, {0, 0, 0}, 0},
      // Kind 10: c = 2; I-profile 3 + 2 * 3 points; -5 points along: 5.
      {"I f=6", 15, 6, 10, 2, {-5, 0, 0}, (2 * 2 * 5 + 3) * 9 + 34 * 5 + 84},
      {"box f=5", 15, 5, 1, 3, {2, 4, 4}, (2 * 20 * 2 + 3) * 1 + 34 * 2 + 52},
      {"box f=1", 15, 1, 1, 3, {2, 4, 0}, (2 * 20 * 2 + 3) * 14 + 34 * 2 + 62},
      {"arbitrary", 15, 1, 1, 9, {0, 0, 0}, (2 * 20 * 3 + 3) * 90 + 102 + 62},
      {"491 f=0", 491, 0, 0, 0, {0, 0, 0}, 27},
      {"48 f=0", 48, 0, 0, 0, {0, 0, 0}, 24},
      {"49 f=2", 49, 2, 0, 0, {0, 0, 0}, 182},
      {"shell24 f=1", 24, 1, 22, 0, {0, 0, 0}, 1080},
      {"shell24 f=1 kind 1", 24, 1, 1, 0, {0, 0, 0}, 880},
      {"shell24 f=1 kind 10", 24, 1, 10, 0, {0, 0, 0}, 880},
      // Stiffened panel: 930 + 10 R, R = 5 (kinds 1, 10) or 15 (kind 22).
      {"shell24 f=2 kind 1", 24, 2, 1, 0, {0, 0, 0}, 980},
      {"shell24 f=2 kind 10", 24, 2, 10, 0, {0, 0, 0}, 980},
      {"shell24 f=2 kind 22", 24, 2, 22, 0, {0, 0, 0}, 1080},
      {"shell25 f=3", 25, 3, 5, 0, {0, 0, 0}, 191},
      {"495 f=4", 495, 4, 0, 0, {0, 0, 0}, 0},
      {"floating 113", 113, 0, 0, 0, {0, 0, 0}, 6000001},
  };
  for (const Case& c : cases) {
    Elements els;
    els.add(c.type, c.f, c.kind, c.g, c.counts);
    int ierr = 0;
    const IVec mp = els.history(ierr);
    EXPECT_EQ(ierr, 0) << c.what;
    EXPECT_EQ(mp, (IVec{1, 1 + c.want})) << c.what;
  }
  EXPECT_EQ(printed(), "");
}

TEST_F(ElementHistory, ElementWithoutHistoryLayoutStopsTheBuild) {
  // A beam of material kind 5, a beam on an unknown section, and shells
  // whose material or formulation has no layout: each stops the pointers
  // at the element, the later entries stay unwritten.
  // A beam names its model, material type, section type and element (a
  // fibre beam of a composite section, type 14, has no section points).
  const auto beam = [](int f, int kind, int g) {
    return "   No history layout for beam model : " + edit_i(f, 10) +
           "\n   Material type                    : " + edit_i(kind, 10) +
           "\n   Section type                     : " + edit_i(g, 10) +
           "\n   Internal element number          :          2\n";
  };
  struct Case {
    const char* what;
    int type, f, kind, g;
    std::string detail;
  } const cases[] = {
      {"beam kind 5", 15, 1, 5, 1, beam(1, 5, 1)},
      {"beam section 7", 15, 1, 1, 7, beam(1, 1, 7)},
      {"fibre beam of a composite section", 15, 1, 1, 14, beam(1, 1, 14)},
      {"shell24 kind 5", 24, 2, 5, 0, ""},
      {"shell25 kind 5", 25, 1, 5, 0, ""},
      {"shell25 f=4", 25, 4, 1, 0, ""},
  };
  for (const Case& c : cases) {
    Elements els;
    els.add(15, 0, 1, 1);
    els.add(c.type, c.f, c.kind, c.g);
    els.add(15, 0, 1, 1);
    int ierr = -2;
    const IVec mp = els.history(ierr);
    EXPECT_EQ(ierr, -3) << c.what;
    EXPECT_EQ(mp, (IVec{1, 8, -9, -9})) << c.what;
    EXPECT_EQ(printed(), "*** ERROR IN MKMPEH ***\n" + c.detail) << c.what;
  }
}

TEST_F(ElementHistory, IntegrationPointBlocks) {
  Elements els;
  els.add(15, 1, 1, 1, {5, 8, 0});   // b = 5 points, a = 8
  els.add(24, 0, 1, 0);              // shell: (0, 0), 4 results
  els.add(15, 3, 1, 1, {0, 8, 0});   // b = 3 (0), a = 1
  els.add(15, 4, 1, 1, {1, 8, 0});   // a single point sits at 0
  els.add(15, 0, 1, 1, {5, 8, 0});   // classic beam: none
  els.add(491, 0, 0, 0);             // spring: none
  IVec mp(7, -9), res(7, -9);
  IVec mippar(40, -7);
  MkMpIpPar(els.nel(), mp.data(), els.meltyp.data(), els.melmod.data(), els.melint.data(),
            res.data(), mippar.data(), 1);
  EXPECT_EQ(mp, (IVec{1, 8, 10, 15, 18, 18, 18}));
  EXPECT_EQ(res, (IVec{1, 41, 45, 48, 49, 49, 49}));
  EXPECT_EQ(mippar, IVec(40, -7));  // pass 1 leaves it alone

  MkMpIpPar(els.nel(), mp.data(), els.meltyp.data(), els.melmod.data(), els.melint.data(),
            res.data(), mippar.data(), 2);
  EXPECT_EQ(mp, (IVec{1, 8, 10, 15, 18, 18, 18}));
  const IVec want = {8, 5, 0, 250, 500, 750, 1000,  // beam f=1
                     0, 0,                           // shell
                     1, 3, 0, 500, 1000,             // beam f=3, three points
                     1, 1, 0};                       // beam f=4, one point
  EXPECT_EQ(IVec(mippar.begin(), mippar.begin() + 17), want);
  EXPECT_EQ(mippar[17], -7);
}

TEST(ElementBlocks, FlatSizesOfClassicBeams) {
  // n two-node classic beams: 6 dofs per node in the element vectors and
  // matrices, 7 history words, 67 strain-result words per element.
  for (int n : {1, 4, 25}) {
    IVec mpmnpc(n + 1), meltyp(n, 15), melmod(n, 0), melint(3 * n, 0), ones(n, 1);
    for (int e = 0; e <= n; ++e) mpmnpc[e] = 1 + 2 * e;
    const IVec matyp = {1}, mgetyp = {1};
    IVec vec(n + 1), sq(n + 1), hist(n + 1), stra(n + 1);
    int ierr = 0;
    MPKNOD(mpmnpc.data(), n, vec.data(), 6, kLpu, ierr);
    MPKSQR(mpmnpc.data(), n, sq.data(), 6, kLpu, ierr);
    MKMPEH(n, hist.data(), meltyp.data(), ones.data(), ones.data(), mgetyp.data(),
           melint.data(), melmod.data(), matyp.data(), kLpu, ierr);
    MkMpStra(n, stra.data(), meltyp.data());
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(vec[n] - 1, 6 * 2 * n);
    EXPECT_EQ(sq[n] - 1, (6 * 2) * (6 * 2) * n);
    EXPECT_EQ(hist[n] - 1, 7 * n);
    EXPECT_EQ(stra[n] - 1, 67 * n);
  }
  // Any other element keeps one strain-result word.
  const IVec types = {24, 15, 491};
  IVec stra(4);
  MkMpStra(3, stra.data(), types.data());
  EXPECT_EQ(stra, (IVec{1, 2, 69, 70}));
}

}  // namespace
}  // namespace zanto
