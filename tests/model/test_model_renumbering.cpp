// Node renumbering of the model: the new order, every per-node table moved
// with its node, the stored node numbers replaced, the scratch checks, and
// the family of routines that carry the new numbers into other tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "linalg/node_renumbering.h"
#include "model/model_renumbering.h"
#include "support/terminal_capture.h"

namespace zanto {
namespace {

using IVec = std::vector<std::int32_t>;
using Vec = std::vector<double>;

constexpr int kModelRenumberingLpu = 6;
constexpr int kCases = 2;  // load cases; CLOADI has kCases + 1 columns

// A model of two-node elements with every table the renumbering moves,
// each filled with values that tell the node they belong to.
struct Model {
  int nnp = 0, mxelnp = 2;
  IVec mnpc, mpmnpc{1};
  IVec mnpex, mxafnp, mnelnp, melnp, npso, nboun, ndtran, msoiln;
  Vec tcoord, cloadi, tnmass;
  IVec mtceq, mcnodi, mpmass;
  IVec moptnp;
  int ierr = 0;

  Model(int nodes, std::vector<IVec> elements) : nnp(nodes) {
    for (const IVec& e : elements) {
      mnpc.insert(mnpc.end(), e.begin(), e.end());
      mpmnpc.push_back(int(mnpc.size()) + 1);
    }
    for (int n = 1; n <= nnp; ++n) {
      mnpex.push_back(100 + n);
      mxafnp.push_back(200 + n);
      mnelnp.push_back(300 + n);
      melnp.insert(melnp.end(), {400 + n, 450 + n});
      npso.push_back(500 + n);
      for (int d = 1; d <= 6; ++d) nboun.push_back(10 * n + d % 6);
      ndtran.push_back(600 + n);
      msoiln.push_back(700 + n);
      tcoord.insert(tcoord.end(), {1.5 * n, 0.25 * n, -n * 1.0});
      for (int d = 1; d <= 6; ++d) tnmass.push_back(n + 0.01 * d);
    }
    for (int c = 0; c <= kCases; ++c) {
      for (int n = 1; n <= nnp; ++n) {
        for (int d = 1; d <= 6; ++d) cloadi.push_back(1000.0 * c + 10.0 * n + d);
      }
    }
    moptnp.assign(nnp, -9);
  }
  int nel() const { return int(mpmnpc.size()) - 1; }
  int nldp() const { return int(mtceq.size()) / 8; }
  int ncnods() const { return int(mcnodi.size()) / 2; }
  int nmass() const { return int(mpmass.size()); }

  void optnod(int& isize, int& rsize) {
    IVec is(std::size_t(std::max(isize, 1)), 0);
    Vec rs(std::size_t(std::max(rsize, 1)), 0.0);
    OPTNOD(nnp, mxelnp, kCases, nel(), nldp(), ncnods(), nmass(), mnpc.data(), mpmnpc.data(),
           is.data(), isize, rs.data(), rsize, mnpex.data(), mxafnp.data(), mnelnp.data(),
           melnp.data(), npso.data(), nboun.data(), mtceq.data(), mcnodi.data(), mpmass.data(),
           ndtran.data(), moptnp.data(), tcoord.data(), cloadi.data(), tnmass.data(), msoiln.data(),
           kModelRenumberingLpu, ierr);
  }
};

// Row i of `before` (w values a row, one row a node) is row new(i) of
// `after`.
template <class T>
void expect_moved(const std::vector<T>& before, const std::vector<T>& after, const IVec& neu,
                  int w, const char* what) {
  const int nnp = int(neu.size());
  ASSERT_EQ(before.size(), after.size()) << what;
  const int slices = int(before.size()) / (w * nnp);
  for (int s = 0; s < slices; ++s) {
    for (int i = 1; i <= nnp; ++i) {
      for (int k = 0; k < w; ++k) {
        EXPECT_EQ(after[std::size_t(s) * w * nnp + std::size_t(neu[i - 1] - 1) * w + k],
                  before[std::size_t(s) * w * nnp + std::size_t(i - 1) * w + k])
            << what << " slice " << s << " node " << i;
      }
    }
  }
}

void expect_all_moved(const Model& before, const Model& after) {
  const IVec& neu = after.moptnp;
  expect_moved(before.mnpex, after.mnpex, neu, 1, "MNPEX");
  expect_moved(before.mxafnp, after.mxafnp, neu, 1, "MXAFNP");
  expect_moved(before.mnelnp, after.mnelnp, neu, 1, "MNELNP");
  expect_moved(before.melnp, after.melnp, neu, 2, "MELNP");
  expect_moved(before.npso, after.npso, neu, 1, "NPSO");
  expect_moved(before.nboun, after.nboun, neu, 6, "NBOUN");
  expect_moved(before.ndtran, after.ndtran, neu, 1, "NDTRAN");
  expect_moved(before.msoiln, after.msoiln, neu, 1, "MSOILN");
  expect_moved(before.tcoord, after.tcoord, neu, 3, "TCOORD");
  expect_moved(before.cloadi, after.cloadi, neu, 6, "CLOADI");
  expect_moved(before.tnmass, after.tnmass, neu, 6, "TNMASS");
  for (std::size_t k = 0; k < before.mnpc.size(); ++k)
    EXPECT_EQ(after.mnpc[k], neu[before.mnpc[k] - 1]) << "MNPC " << k;
  EXPECT_EQ(after.mpmnpc, before.mpmnpc);
}

// Plenty of scratch.
constexpr int kIsize = 1000, kRsize = 1000;

using ModelRenumbering = TerminalTest;

TEST_F(ModelRenumbering, ChainNumberedAcrossItself) {
  // Along the chain the nodes are 1, 3, 2, 4: the new numbers put 3 before 2.
  Model m(4, {{1, 3}, {3, 2}, {2, 4}});
  m.mcnodi = {3, 2};
  m.mpmass = {2};
  const Model before = m;
  int isize = kIsize, rsize = kRsize;
  m.optnod(isize, rsize);
  EXPECT_EQ(m.ierr, 0);
  EXPECT_EQ(m.moptnp, (IVec{1, 3, 2, 4}));
  EXPECT_EQ(m.mnpc, (IVec{1, 2, 2, 3, 3, 4}));
  expect_all_moved(before, m);
  // Coordinates along the chain now follow the numbers.
  EXPECT_EQ(m.tcoord[3 * 1], 1.5 * 3);
  EXPECT_EQ(m.mcnodi, (IVec{2, 2}));  // word 2 (a direction) stays
  EXPECT_EQ(m.mpmass, (IVec{3}));
  // Sizes used: 6 NNP (NLDCS + 1) reals; integers for the renumbering.
  EXPECT_EQ(rsize, 6 * 4 * (kCases + 1));
  EXPECT_EQ(isize, 12 * 4 + 4 + 3 * 2);
  EXPECT_EQ(printed(), "");
}

TEST_F(ModelRenumbering, DependencyTakesPartInTheOrder) {
  // Node 5 has no element of its own: it follows element 3 (nodes 2, 4)
  // through a linear dependency, which couples it to both.
  Model m(5, {{1, 3}, {3, 2}, {2, 4}});
  m.mtceq = {5, 3, 77, 78, 79, 80, 81, 82};
  m.mcnodi = {3, 1, 4, 2};
  m.mpmass = {2, 5};
  const Model before = m;
  // The order expected: the renumbering of the connectivity with the
  // dependency's couplings (5, 2) and (5, 4) added.
  IVec mnpc = {1, 3, 3, 2, 2, 4, 5, 2, 5, 4}, mpmnpc = {1, 3, 5, 7, 9, 11};
  IVec want(5), work(500);
  std::int32_t pct = 0, ref = 0, st = 0;
  OPTMAN(want.data(), pct, ref, 0, mnpc.data(), mpmnpc.data(), work.data(), 5, 5, 500, 2, 6,
         kModelRenumberingLpu, st);
  ASSERT_EQ(st, 0);
  ASSERT_LT(pct, 100);

  int isize = kIsize, rsize = kRsize;
  m.optnod(isize, rsize);
  EXPECT_EQ(m.ierr, 0);
  EXPECT_EQ(m.moptnp, want);
  expect_all_moved(before, m);
  const IVec& neu = m.moptnp;
  EXPECT_EQ(m.mtceq, (IVec{neu[4], 3, 77, 78, 79, 80, 81, 82}));
  EXPECT_EQ(m.mcnodi, (IVec{neu[2], 1, neu[3], 2}));
  EXPECT_EQ(m.mpmass, (IVec{neu[1], neu[4]}));
  EXPECT_EQ(printed(), "");
}

TEST_F(ModelRenumbering, ChainInOrderMovesNothing) {
  Model m(4, {{1, 2}, {2, 3}, {3, 4}});
  m.mtceq = {4, 1, 0, 0, 0, 0, 0, 0};
  m.mcnodi = {3, 2};
  m.mpmass = {2};
  const Model before = m;
  int isize = kIsize, rsize = kRsize;
  m.optnod(isize, rsize);
  EXPECT_EQ(m.ierr, 0);
  EXPECT_EQ(m.moptnp, (IVec{1, 2, 3, 4}));
  m.moptnp = before.moptnp;
  EXPECT_EQ(m.mnpc, before.mnpc);
  EXPECT_EQ(m.tcoord, before.tcoord);
  EXPECT_EQ(m.cloadi, before.cloadi);
  EXPECT_EQ(m.mnpex, before.mnpex);
  EXPECT_EQ(m.mtceq, before.mtceq);
  EXPECT_EQ(m.mcnodi, before.mcnodi);
  EXPECT_EQ(printed(), "");
}

TEST_F(ModelRenumbering, ScratchTooSmallChangesNothing) {
  const int real_need = 6 * 4 * (kCases + 1);
  struct Case {
    const char* what;
    int mxelnp, isize, rsize;
    std::string out;
  } const cases[] = {
      {"real one short", 2, kIsize, real_need - 1,
       "*** ERROR IN OPTNOD ***\n"
       "    REAL    SCRATCH AREA NEEDED =       72\n"
       "    AVAILABLE SCRATCH AREA      =       71\n"},
      // Forty elements a node: the rows of MELNP need 40 NNP words.
      {"integer rows of MELNP", 40, 159, real_need,
       "*** ERROR IN OPTNOD ***\n"
       "    INTEGER SCRATCH AREA NEEDED =      160\n"
       "    AVAILABLE SCRATCH AREA      =      159\n"},
  };
  for (const Case& c : cases) {
    Model m(4, {{1, 3}, {3, 2}, {2, 4}});
    m.mxelnp = c.mxelnp;
    m.melnp.assign(std::size_t(4) * c.mxelnp, 7);
    const Model before = m;
    int isize = c.isize, rsize = c.rsize;
    m.optnod(isize, rsize);
    EXPECT_EQ(m.ierr, -1) << c.what;
    EXPECT_EQ(printed(), c.out) << c.what;
    EXPECT_EQ(isize, c.isize) << c.what;
    EXPECT_EQ(m.moptnp, before.moptnp) << c.what;
    EXPECT_EQ(m.mnpc, before.mnpc) << c.what;
    EXPECT_EQ(m.tcoord, before.tcoord) << c.what;
  }
}

TEST_F(ModelRenumbering, FailuresOfTheOrderLeaveTheModel) {
  // A dependency on an element that does not exist, and an element at a
  // node beyond NNP.
  Model dep(4, {{1, 3}, {3, 2}, {2, 4}});
  dep.mtceq = {4, 9, 0, 0, 0, 0, 0, 0};
  Model bad(4, {{1, 3}, {3, 2}, {2, 6}});
  for (Model* m : {&dep, &bad}) {
    const Model before = *m;
    int isize = kIsize, rsize = kRsize;
    m->optnod(isize, rsize);
    EXPECT_EQ(m->ierr, -1);
    EXPECT_EQ(m->mnpc, before.mnpc);
    EXPECT_EQ(m->tcoord, before.tcoord);
  }
  const std::string out = printed();
  EXPECT_NE(out.find("*** ERROR IN MKNGRF ***\n"), std::string::npos) << out;
  EXPECT_NE(out.find("*** ERROR IN OPTMAN ***\n"
                     "*** ERROR IN OPTNOD ***\n"
                     "    Error return from *OPTMAN*   \n"),
            std::string::npos)
      << out;
}

TEST(RenumberingFamily, NodeNumbersInOtherTables) {
  // New numbers of the four nodes; 0, negative values and values beyond
  // NNP are not nodes and stay.
  const IVec neu = {2, 4, 1, 3};
  int ierr = 0;
  struct Case {
    const char* what;
    IVec target, want;
    void (*run)(IVec&, const IVec&, int&);
  } const cases[] = {
      {"RNMLST",
       {1, 0, 4, 9, 3},
       {2, 0, 3, 9, 3},
       [](IVec& t, const IVec& n, int& e) {
         RNMLST(4, t.data(), n.data(), 4, kModelRenumberingLpu, e);
       }},
      {"RNMLS2",
       {1, 2, 4, 3},
       {2, 4, 3, 3},
       [](IVec& t, const IVec& n, int& e) {
         RNMLS2(3, t.data(), n.data(), 4, kModelRenumberingLpu, e);
       }},
      // Three node sets of 2, 0 and 2 nodes; the entry behind them stays.
      {"RNMPLS",
       {1, 2, 3, 4, 1},
       {2, 4, 1, 3, 1},
       [](IVec& t, const IVec& n, int& e) {
         const IVec mp = {1, 3, 3, 5};
         RNMPLS(3, mp.data(), t.data(), n.data(), 4, kModelRenumberingLpu, e);
       }},
      {"RNMTRN",
       {1, -2, 0, 4},
       {2, -2, 0, 3},
       [](IVec& t, const IVec& n, int& e) {
         RNMTRN(4, t.data(), n.data(), 4, kModelRenumberingLpu, e);
       }},
      // Records of three words: the two ends of each weld line.
      {"RNMWLD",
       {1, 2, 3, 4, 1, 2},
       {2, 4, 3, 3, 2, 2},
       [](IVec& t, const IVec& n, int& e) {
         RNMWLD(2, 3, t.data(), n.data(), 4, kModelRenumberingLpu, e);
       }},
      // Records of four words: word 3 where word 1 is positive.
      {"RNMSIM",
       {1, 2, 2, 3, 0, 2, 2, 3},
       {1, 2, 4, 3, 0, 2, 2, 3},
       [](IVec& t, const IVec& n, int& e) {
         RNMSIM(2, 4, t.data(), n.data(), 4, kModelRenumberingLpu, e);
       }},
      // Connection records of 3 and 2 words: the word after each start.
      {"RNMJCD",
       {7, 3, 8, 9, 4},
       {7, 1, 8, 9, 3},
       [](IVec& t, const IVec& n, int& e) {
         const IVec mp = {1, 4, 6};
         RNMJCD(2, mp.data(), t.data(), n.data(), 4, kModelRenumberingLpu, e);
       }},
  };
  for (const Case& c : cases) {
    IVec t = c.target;
    c.run(t, neu, ierr);
    EXPECT_EQ(t, c.want) << c.what;
  }
  EXPECT_EQ(ierr, 0);

  // Prescribed motions: case 1 has one record (node 2, code, two values),
  // case 2 one (node 4, code, one value).
  const IVec mpmppd = {1, 2, 3}, mpprdi = {1, 5, 8};
  Vec predis = {2.0, 110000001.0, 0.5, 0.25, 4.0, 1000001.0, 0.1};
  RNMPDI(2, mpmppd.data(), mpprdi.data(), predis.data(), neu.data(), 4, kModelRenumberingLpu, ierr);
  EXPECT_EQ(predis, (Vec{4.0, 110000001.0, 0.5, 0.25, 3.0, 1000001.0, 0.1}));
  EXPECT_EQ(ierr, 0);
}

}  // namespace
}  // namespace zanto
