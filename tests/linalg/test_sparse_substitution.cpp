// Sparse substitutions (SPRFS1/SPRBS1 after SPRFC1, SPRFS2/SPRBS2 after
// SPRFC2) on the worker threads: the solutions are the same, word for word,
// for any number of threads, on every instruction-set path, and they solve
// the system (residual computed here from the element matrices).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "linalg/sparse_factor.h"
#include "linalg/sparse_substitution.h"
#include "platform/threads.h"
#include "support/dense_kernel_paths.h"
#include "support/sparse_model.h"

namespace zanto {
namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;

// A plate of NX x NY nodes with four-node shells over its bays, three
// equations per node: a bushier tree than the tower's.
SparseModel substitution_plate(I32 nx, I32 ny) {
  SparseModel m{nx * ny, sparse_grid(nx, ny, true), {}};
  m.weight.assign(m.nv + 1, 3);
  return m;
}

// A factorised sparse system: random symmetric element matrices (positive
// semidefinite) plus SHIFT times a random factor in (0.5, 1.5) on the
// diagonal, kept element by element for the residual.
struct SubstitutionSystem : SparseSymbolic {
  std::vector<std::vector<I32>> eqs;    // per element, final numbering
  std::vector<std::vector<double>> ke;  // per element, h x h
  std::vector<double> diag;             // shift per equation
  std::vector<double> sm;
  std::vector<I32> iwork;
  std::vector<double> rwork;
  bool cholesky;
  I32 negatives = -1;

  SubstitutionSystem(const SparseModel& m, bool chol, double shift, std::mt19937& gen)
      : SparseSymbolic(m), cholesky(chol) {
    order_by_sprrnm();
    trees();
    EXPECT_EQ(ierr, 0);
    rows();
    EXPECT_EQ(ierr, 0);
    std::uniform_real_distribution<double> u(-1.0, 1.0), d(0.5, 1.5);
    for (I32 e = 0; e < nel; ++e) {
      std::vector<I32> q;
      for (I32 v : md.els[e])
        for (I32 a = at(vqp() + v); a < at(vqp() + v + 1); ++a)
          q.push_back(meqn[at(vdof() + a) - 1]);
      const std::size_t h = q.size();
      std::vector<double> g(h * h), k(h * h, 0.0);
      for (auto& x : g) x = u(gen);
      for (std::size_t i = 0; i < h; ++i)
        for (std::size_t j = 0; j < h; ++j)
          for (std::size_t p = 0; p < h; ++p) k[i * h + j] += g[i * h + p] * g[j * h + p];
      eqs.push_back(std::move(q));
      ke.push_back(std::move(k));
    }
    diag.resize(neq);
    for (auto& x : diag) x = shift * d(gen);
  }

  // A x for the columns of X (leading dimension LDX).
  std::vector<double> times(const std::vector<double>& x, I32 ldx, I32 nrhs) const {
    std::vector<double> y(x.size(), 0.0);
    for (I32 c = 0; c < nrhs; ++c) {
      const double* xc = x.data() + static_cast<std::size_t>(c) * ldx - 1;
      double* yc = y.data() + static_cast<std::size_t>(c) * ldx - 1;
      for (I32 i = 1; i <= neq; ++i) yc[i] += diag[i - 1] * xc[i];
      for (std::size_t e = 0; e < eqs.size(); ++e) {
        const std::size_t h = eqs[e].size();
        for (std::size_t i = 0; i < h; ++i)
          for (std::size_t j = 0; j < h; ++j) yc[eqs[e][i]] += ke[e][i * h + j] * xc[eqs[e][j]];
      }
    }
    return y;
  }

  // Factor storage from the assembled entries through the row structure,
  // then the factorisation on the instruction-set path in force.
  void factorise() {
    std::unordered_map<I64, double> a;
    auto key = [this](I32 i, I32 j) {
      return static_cast<I64>(std::max(i, j)) * (neq + 1) + std::min(i, j);
    };
    for (I32 i = 1; i <= neq; ++i) a[key(i, i)] += diag[i - 1];
    for (std::size_t e = 0; e < eqs.size(); ++e) {
      const std::size_t h = eqs[e].size();
      for (std::size_t i = 0; i < h; ++i)
        for (std::size_t j = 0; j <= i; ++j) a[key(eqs[e][i], eqs[e][j])] += ke[e][i * h + j];
    }
    const I32 nsub = mspar[14];
    sm.assign(static_cast<std::size_t>(neq) + mspar[15], 0.0);
    for (I32 j = 1; j <= ns(); ++j) {
      const I32 ncols = tree(1, j + 1) - tree(1, j);
      const std::vector<I32> r = supernode_rows(j);
      I32 pos = msifa[nsub + j - 1];
      for (I32 k = 0; k < ncols; ++k)
        for (std::size_t p = k; p < r.size(); ++p) {
          const auto it = a.find(key(r[p], r[k]));
          sm[neq + pos++ - 1] = it == a.end() ? 0.0 : it->second;
        }
    }
    iwork.assign(std::max(mspar[13] + 1, mspar[12]), -3);
    rwork.assign(std::max(mspar[16], mspar[13]), -5.0);
    double tol[3] = {0.0, -1.0, -1.0};
    I32 status = 99;
    (cholesky ? SPRFC2 : SPRFC1)(mspar.data(), mtrees.data(), msifa.data(), sm.data(), tol,
                                 iwork.data(), rwork.data(), 6, status);
    ASSERT_EQ(status, 0);
    negatives = mspar[25];
  }

  // The forward and/or backward step on B (LDB, NRHS).
  void substitute(bool forward, bool backward, std::vector<double>& b, I32 ldb, I32 nrhs) {
    I32 status = 99;
    if (forward) {
      (cholesky ? SPRFS2 : SPRFS1)(mspar.data(), mtrees.data(), msifa.data(), sm.data(), b.data(),
                                   ldb, nrhs, iwork.data(), rwork.data(), 6, status);
      ASSERT_EQ(status, 0);
    }
    if (backward) {
      (cholesky ? SPRBS2 : SPRBS1)(mspar.data(), mtrees.data(), msifa.data(), sm.data(), b.data(),
                                   ldb, nrhs, iwork.data(), rwork.data(), 6, status);
      ASSERT_EQ(status, 0);
    }
  }
};

class SparseSubstitutionThreads : public ::testing::Test {
 protected:
  // Every system here takes the parallel path whenever there are threads.
  void SetUp() override { entries_before_ = set_substitution_parallel_entries(0); }
  void TearDown() override {
    set_substitution_parallel_entries(entries_before_);
    set_thread_count(0);
  }

 private:
  std::int64_t entries_before_ = -1;
};

// For each system, kernel path, step (forward, backward, both) and number of
// right-hand sides, the result with 2, 3 and 8 threads is the result with
// one thread, word for word; the rows between NEQ and LDB are untouched;
// both steps together leave a residual at rounding level.
TEST_F(SparseSubstitutionThreads, SameWordsForAnyThreadCountAndTheSystemIsSolved) {
  struct Case {
    const char* name;
    SparseModel model;
    bool cholesky;
    double shift;
  };
  const Case cases[] = {
      {"tower 3x3x40, L D L^T", sparse_space_frame(3, 3, 40), false, 0.1},
      {"tower 3x3x40, L D L^T, indefinite", sparse_space_frame(3, 3, 40), false, -8.0},
      {"tower 3x3x40, Cholesky", sparse_space_frame(3, 3, 40), true, 0.1},
      {"plate 24x24, L D L^T", substitution_plate(24, 24), false, 0.1},
      {"plate 24x24, Cholesky", substitution_plate(24, 24), true, 0.1},
  };
  struct Step {
    const char* name;
    bool forward, backward;
  };
  const Step steps[] = {{"forward", true, false}, {"backward", false, true}, {"both", true, true}};
  constexpr double kPad = -1234.5;
  std::mt19937 gen(7);
  for (const auto& c : cases) {
    SubstitutionSystem sys(c.model, c.cholesky, c.shift, gen);
    const I32 neq = sys.neq, ldb = neq + 3;
    ASSERT_GT(sys.ns(), 50) << c.name;
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> b(2 * static_cast<std::size_t>(ldb), kPad);
    for (I32 col = 0; col < 2; ++col)
      for (I32 i = 0; i < neq; ++i) b[static_cast<std::size_t>(col) * ldb + i] = u(gen);
    for (DenseKernelPath path : available_dense_kernel_paths()) {
      DenseKernelPathScope scope(path);
      set_thread_count(1);
      sys.factorise();
      if (c.shift < 0.0) {
        EXPECT_GT(sys.negatives, 0) << c.name;
      }
      for (const Step& s : steps)
        for (I32 nrhs : {1, 2}) {
          SCOPED_TRACE(std::string(c.name) + ", " + dense_kernel_path_name(path) + ", " + s.name +
                       ", nrhs " + std::to_string(nrhs));
          set_thread_count(1);
          std::vector<double> ref = b;
          sys.substitute(s.forward, s.backward, ref, ldb, nrhs);
          for (int threads : {2, 3, 8}) {
            set_thread_count(threads);
            std::vector<double> got = b;
            sys.substitute(s.forward, s.backward, got, ldb, nrhs);
            EXPECT_EQ(std::memcmp(got.data(), ref.data(), got.size() * sizeof(double)), 0)
                << threads << " threads";
          }
          // The padding rows, and a column beyond NRHS, are not touched.
          for (I32 col = 0; col < 2; ++col)
            for (I32 i = col < nrhs ? neq : 0; i < ldb; ++i) {
              const std::size_t k = static_cast<std::size_t>(col) * ldb + i;
              EXPECT_EQ(ref[k], b[k]) << "column " << col + 1 << ", row " << i + 1;
            }
          if (!s.forward || !s.backward) continue;
          const std::vector<double> ax = sys.times(ref, ldb, nrhs);
          for (I32 col = 0; col < nrhs; ++col) {
            double bmax = 0.0, rmax = 0.0;
            for (I32 i = 0; i < neq; ++i) {
              const std::size_t k = static_cast<std::size_t>(col) * ldb + i;
              bmax = std::max(bmax, std::fabs(b[k]));
              rmax = std::max(rmax, std::fabs(ax[k] - b[k]));
            }
            EXPECT_LT(rmax, 1e-9 * bmax) << "column " << col + 1;
          }
        }
    }
  }
}

// Systems of different trees solved in turn with the same number of threads
// (the thread's plan of the pieces is made again for each tree): the same
// words as with one thread.
TEST_F(SparseSubstitutionThreads, SystemsOfDifferentTreesInTurn) {
  std::mt19937 gen(11);
  SubstitutionSystem tower(sparse_space_frame(2, 3, 30), false, 0.1, gen);
  SubstitutionSystem plate(substitution_plate(20, 16), true, 0.1, gen);
  SubstitutionSystem* order[] = {&tower, &plate, &tower, &plate};
  std::vector<std::vector<double>> rhs, ref;
  set_thread_count(1);
  for (SubstitutionSystem* sys : {&tower, &plate}) {
    sys->factorise();
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    rhs.emplace_back(sys->neq);
    for (auto& x : rhs.back()) x = u(gen);
    ref.push_back(rhs.back());
    sys->substitute(true, true, ref.back(), sys->neq, 1);
  }
  set_thread_count(4);
  for (int k = 0; k < 4; ++k) {
    SubstitutionSystem& sys = *order[k];
    std::vector<double> got = rhs[k % 2];
    sys.substitute(true, true, got, sys.neq, 1);
    EXPECT_EQ(std::memcmp(got.data(), ref[k % 2].data(), got.size() * sizeof(double)), 0)
        << "solve " << k + 1;
  }
}

}  // namespace
}  // namespace zanto
