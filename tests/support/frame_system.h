// Test support for the phases of a step on a model of classic beams: the
// ClassicBeamModel work array completed with the equation system (MPAR,
// MADOF, MEQN, MSOL, the constraint equations of prescribed dofs), the
// system arrays of a step (TK, SKIE, DR, DRNO, RNO, REAC, CLOADI, DRPD) and
// the element tables of the step phases (MELTYP, MELMOD, MELACT, MEVENT),
// with the named parameters they read. The solver is set in the step state
// (the ClassicBeamTest fixture restores it).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/process_records.h"
#include "data/named_array_register.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "linalg/system_setup.h"
#include "support/classic_beam_model.h"
#include "support/frame_beams.h"

namespace zanto {

class FrameSystem {
 public:
  using I32 = std::int32_t;
  using Vec = std::vector<double>;
  static constexpr I32 kSkyline = 1;
  static constexpr I32 kSparse = 2;
  static constexpr int kEvents = 20;

  // A dof given a value by a constraint equation without masters.
  struct Prescribed {
    I32 dof;
    double value;
  };

  // fixed: dofs held at 0; prescribed: dofs moved by the constraint vector;
  // retained: dofs numbered last (status code 2).
  FrameSystem(ClassicBeamModel& m, const std::vector<I32>& fixed, I32 isolvr,
              const std::vector<Prescribed>& prescribed = {},
              const std::vector<I32>& retained = {})
      : m_(m) {
    const I32 nnp = m.nnp(), nel = m.nel(), ndof = 6 * nnp;
    const I32 nceq = static_cast<I32>(prescribed.size());
    std::vector<I32> madof, msc(ndof, 1), mpmceq, mmceq, meqn(ndof, 0), mpar(25, 0);
    Vec ttcc;
    for (I32 n = 0; n <= nnp; ++n) madof.push_back(6 * n + 1);
    for (I32 d : fixed) msc[d - 1] = 0;
    for (I32 d : retained) msc[d - 1] = 2;
    for (I32 c = 1; c <= nceq; ++c) {
      mpmceq.push_back(c);
      mmceq.push_back(prescribed[c - 1].dof);
      ttcc.push_back(prescribed[c - 1].value);
      msc[prescribed[c - 1].dof - 1] = 0;
    }
    mpmceq.push_back(nceq + 1);
    if (mmceq.empty()) {
      mmceq.push_back(0);
      ttcc.push_back(0.0);
    }
    mpar[0] = nnp;
    mpar[1] = nel;
    mpar[2] = ndof;
    mpar[6] = nceq;
    std::vector<I32> msol(std::size_t(400) * ndof + 4000, 0);
    I32 length = I32(msol.size()), err = 0;
    MPRASS(isolvr, msol.data(), length, m.ia("MNPEX"), madof.data(), m.ia("MPMNPC"),
           m.ia("MNPC"), msc.data(), mpmceq.data(), mmceq.data(), mpar.data(), meqn.data(), 0,
           err);
    EXPECT_EQ(err, 0) << "MPRASS";
    neq_ = mpar[10];
    npdof_ = mpar[8];
    const I32 ncols = 2;  // CLOADI: the increment column and one more
    const struct {
      std::string_view name, type;
      I32 length;
    } arrays[] = {
        {"MPAR", "IN", 25},
        {"MADOF", "IN", nnp + 1},
        {"MEQN", "IN", ndof},
        {"MSC", "IN", ndof},
        {"MPMCEQ", "IN", nceq + 1},
        {"MMCEQ", "IN", I32(mmceq.size())},
        {"TTCC", "RE", I32(ttcc.size())},
        {"MSOL", "IN", length},
        {"TK", "RE", std::max<I32>(mpar[11], 1)},
        {"SKIE", "RE", std::max<I32>(neq_ * npdof_, 1)},
        {"MPDOFS", "IN", std::max<I32>(npdof_, 1)},
        {"DRPD", "RE", std::max<I32>(npdof_, 1)},
        {"DR", "RE", neq_},
        {"DRNO", "RE", neq_},
        {"RNO", "RE", neq_},
        {"REAC", "RE", 6 * nnp},
        {"CLOADI", "RE", 6 * nnp * ncols},
        {"MELTYP", "IN", nel},
        {"MELMOD", "IN", nel},
        {"MELACT", "IN", nel},
        {"MEVENT", "IN", 3 * kEvents},
    };
    for (const auto& a : arrays) {
      I32 pos = 0;
      ARBOOK(m.iw(), a.name, pos, a.length, "SKIP", a.type, 0, err);
      EXPECT_EQ(err, 0) << a.name;
    }
    std::copy(mpar.begin(), mpar.end(), m.ia("MPAR"));
    std::copy(madof.begin(), madof.end(), m.ia("MADOF"));
    std::copy(meqn.begin(), meqn.end(), m.ia("MEQN"));
    std::copy(msc.begin(), msc.end(), m.ia("MSC"));
    std::copy(mpmceq.begin(), mpmceq.end(), m.ia("MPMCEQ"));
    std::copy(mmceq.begin(), mmceq.end(), m.ia("MMCEQ"));
    std::copy(ttcc.begin(), ttcc.end(), m.ra("TTCC"));
    std::copy(msol.begin(), msol.begin() + length, m.ia("MSOL"));
    if (npdof_ > 0) {
      MKPDOF(m.ia("MEQN"), m.ia("MPMCEQ"), m.ia("MPAR"), m.ia("MPDOFS"), 0, err);
      EXPECT_EQ(err, 0) << "MKPDOF";
    }
    for (int e = 1; e <= nel; ++e) m.in("MELTYP", e) = kElemBeam;
    const std::pair<std::string_view, int> params[] = {
        {"NPDOF", npdof_}, {"MXWELK", 144}, {"iChkRott", 0}, {"NMMCEQ", I32(ttcc.size())},
        {"NCEQ", nceq},    {"NSHELL", 0},   {"NEQ", neq_},    {"IDYNSW", 0}};
    for (const auto& [name, value] : params) m.put(name, value);
    sizcom().NNP = nnp;
    sizcom().NEL = nel;
    sizcom().NEQ = neq_;
    sizcom().NCEQ = nceq;
    stpcom().ISOLVR = isolvr;
    isolvr_ = isolvr;
  }

  static constexpr int kElemBeam = 15;

  // Dof k of a node, all six dofs of some nodes, and the solver's name.
  static I32 dof(int node, int k) { return 6 * (node - 1) + k; }
  static std::vector<I32> clamped(std::initializer_list<int> nodes) {
    std::vector<I32> d;
    for (int n : nodes)
      for (int k = 1; k <= 6; ++k) d.push_back(dof(n, k));
    return d;
  }
  static const char* solver_name(I32 s) { return s == kSkyline ? "skyline" : "sparse"; }

  I32 neq() const { return neq_; }
  I32 npdof() const { return npdof_; }
  I32 isolvr() const { return isolvr_; }
  // Equation of dof d (0 fixed, negative constrained).
  I32 eq(I32 d) { return m_.in("MEQN", d); }

  // Column j of the assembled TK (before any factorisation), through the
  // solver's own product.
  Vec tk_column(I32 j) {
    Vec x(neq_, 0.0), y(neq_, 0.0), w(neq_, 0.0);
    x[j - 1] = 1.0;
    I32 err = 0;
    MPRMLT(isolvr_, m_.ra("TK"), x.data(), y.data(), w.data(), m_.ia("MSOL"), neq_, 1, 1, 1, 0,
           err);
    EXPECT_EQ(err, 0);
    return y;
  }

  // Factorises TK and solves it for rhs in place; the solution by dof
  // (constrained dofs take their constant terms).
  Vec solve(Vec rhs, I32& kount, I32& ierr) {
    Vec rwork(std::max(MSOLWS(isolvr_, m_.ia("MSOL")), 0) + 1);
    const double eps = 1e-20;
    I32 ieqerr = 0;
    double ratio = 0.0, detlog = 0.0;
    MSOLVE(isolvr_, 3, m_.ia("MSOL"), ieqerr, m_.ra("TK"), rhs.data(), rwork.data(), &eps, neq_,
           neq_, 1, kount, ratio, detlog, 0, ierr);
    Vec u(6 * m_.nnp(), 0.0);
    GETEVC(rhs.data(), m_.ra("TTCC"), m_.ia("MPMCEQ"), m_.ia("MMCEQ"), m_.ia("MEQN"), 1.0, 1.0,
           6 * m_.nnp(), u.data());
    return u;
  }

  // The global stiffness of the whole model by dof (6 nnp square, column by
  // column), element by element from frame_beams with the model's section
  // and material; elements for which `take` is false are left out.
  template <class Take>
  Vec global_matrix(const std::vector<P3>& points, const std::vector<std::vector<int>>& elements,
                    const frame_beams::Section& s, Take take) {
    const int ndof = 6 * m_.nnp();
    Vec k(std::size_t(ndof) * ndof, 0.0);
    for (std::size_t e = 0; e < elements.size(); ++e) {
      if (!take(static_cast<int>(e) + 1)) continue;
      const int a = elements[e][0], b = elements[e][1];
      const Vec ke = frame_beams::beam_matrix(points[a - 1], points[b - 1], s);
      const int dofs[2] = {6 * (a - 1), 6 * (b - 1)};
      for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
          const int gi = dofs[i / 6] + i % 6, gj = dofs[j / 6] + j % 6;
          k[gi + std::size_t(ndof) * gj] += ke[i + 12 * j];
        }
      }
    }
    return k;
  }

 private:
  ClassicBeamModel& m_;
  I32 neq_ = 0, npdof_ = 0, isolvr_ = 0;
};

// The frame_beams section of a classic-beam model.
inline frame_beams::Section frame_section(const ClassicBeamModel& m) {
  frame_beams::Section s;
  s.e = m.material().e;
  s.g = m.material().g();
  s.a = m.section().area;
  s.iy = m.section().iy;
  s.iz = m.section().iz;
  s.j = m.section().torsion;
  return s;
}

}  // namespace zanto
