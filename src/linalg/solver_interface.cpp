// Solver interface: factorisation and solution, work-space size, element
// assembly, matrix product, negative pivots and pivot statistics, each
// branching on the solver code to the skyline or the sparse routines.
#include "linalg/solver_interface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "linalg/element_assembly.h"
#include "linalg/equation_system.h"
#include "linalg/skyline_solver.h"
#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "linalg/sparse_factor.h"
#include "linalg/sparse_substitution.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void say_solver_interface(std::int32_t lpu, const std::string& text) {
  if (lpu > 0) unit_write_line(lpu, text);
}

void error_in(std::string_view routine, std::int32_t lpu) {
  say_solver_interface(lpu, error_in_line(routine));
}

void illegal_solver(std::string_view routine, std::int32_t isolvr, std::int32_t lpu,
                    std::int32_t& ierr) {
  error_in(routine, lpu);
  say_solver_interface(lpu, "*** ILLEGAL SOLVER  : " + std::to_string(isolvr));
  --ierr;
}

constexpr std::int32_t kSkyline = 1;
constexpr std::int32_t kSparse = 2;

// The sections of the sparse solver area MSOL, found through its words 1
// to 6 (start indexes within MSOL).
struct SparseArea {
  std::int32_t* mspar;
  std::int32_t* meqmap;
  std::int32_t* msica;
  std::int32_t* mtrees;
  std::int32_t* msifa;
  std::int32_t* iwork;  // integer work of the numeric routines
};

SparseArea sparse_area(std::int32_t* msol) {
  const auto section = [msol](std::int32_t word) { return msol + (msol[word - 1] - 1); };
  return {section(kMsolMspar), section(kMsolMeqmap), section(kMsolMsica),
          section(kMsolMtrees), section(kMsolMsifa), section(kMsolIwork)};
}

// std::frexp of a non-negative A, the normal numbers taken apart inline
// from their bits (the same mantissa and exponent).
inline double binary_mantissa(double a, int& e) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  const std::uint64_t field = (bits >> 52) & 0x7ff;
  if (field == 0 || field == 0x7ff) return std::frexp(a, &e);
  e = static_cast<int>(field) - 1022;
  return std::bit_cast<double>((bits & ~(std::uint64_t{0x7ff} << 52)) | (std::uint64_t{1022} << 52));
}

// Shared by SKYDET and SPRDET: PIVOT(i) is the i-th factorised pivot.
template <class Pivot>
void pivot_statistics(std::string_view routine, Pivot pivot, std::int32_t neq,
                      double& ratio, double& detlog, std::int32_t lpu, std::int32_t& ierr) {
  ierr = 0;
  double smallest = neq >= 1 ? std::fabs(pivot(1)) : 0.0;
  double largest = smallest;
  // The logarithm of the product of the magnitudes, from their binary
  // mantissas and exponents: the mantissas (0.5 to 1) are multiplied and the
  // exponents summed, the product brought back to a mantissa every 512
  // pivots (before it could leave the normal range), and one log10 at the
  // end. A zero pivot makes it -infinity, an infinite one +infinity, as the
  // sum of the logarithms would.
  constexpr std::int32_t kRenormalise = 512;
  double mantissa = 1.0;
  std::int64_t exponent = 0;
  for (std::int32_t i = 1; i <= neq; ++i) {
    const double a = std::fabs(pivot(i));
    int e = 0;
    mantissa *= binary_mantissa(a, e);
    exponent += e;
    if (i % kRenormalise == 0) {
      mantissa = std::frexp(mantissa, &e);
      exponent += e;
    }
    smallest = std::min(smallest, a);
    largest = std::max(largest, a);
  }
  constexpr double kLog10Of2 = 0.301029995663981195213738894724493027;
  detlog = std::log10(mantissa) + static_cast<double>(exponent) * kLog10Of2;
  if (largest < 1.0e-38) {
    ierr = -1;
    say_solver_interface(lpu, "***ERROR IN SUBROUTINE " + std::string(routine));
    say_solver_interface(lpu, "DIAGONAL TERMS IN STIFFNESS MATRIX IS UNREASONABLE LOW");
    say_solver_interface(lpu, edit_e(largest, 12, 4));
    return;
  }
  ratio = smallest / largest;
}

}  // namespace

void MSOLVE(std::int32_t isolvr, std::int32_t iflag, std::int32_t* msol, std::int32_t& ieqerr,
            double* sm, double* b, double* rwork, const double* eps, std::int32_t neq,
            std::int32_t neq1, std::int32_t nrhs, std::int32_t& kount, double& ratio,
            double& detlog, std::int32_t lpu, std::int32_t& ierr) {
  if (iflag < 1 || iflag > 6) {
    error_in("MSOLVE", lpu);
    say_solver_interface(lpu, "*** ILLEGAL IFLAG   : " + std::to_string(iflag));
    --ierr;
    return;
  }
  if (isolvr != kSkyline && isolvr != kSparse) {
    illegal_solver("MSOLVE", isolvr, lpu, ierr);
    return;
  }
  // A private copy of the tolerance: the factorisation receives no more
  // (the sparse factorisation writes two diagnostics behind it).
  std::array<double, 3> tol = {eps[0], 0.0, 0.0};
  std::int32_t solver_status = 0;
  std::int32_t stat_status = 0;

  if (isolvr == kSkyline) {
    SKYSOL(sm, b, msol, tol[0], neq, neq1, nrhs, lpu, iflag, kount, solver_status);
    if (solver_status == 0) SKYDET(ratio, detlog, sm, msol, neq, lpu, stat_status);
  } else {
    const SparseArea s = sparse_area(msol);
    if (iflag <= 3) {
      SPRFC1(s.mspar, s.mtrees, s.msifa, sm, tol.data(), s.iwork, rwork, lpu, solver_status);
      if (solver_status == 0) kount = s.mspar[kSpNegativePivots - 1];
    }
    if (solver_status == 0 && iflag >= 2 && iflag <= 5) {
      SPRFS1(s.mspar, s.mtrees, s.msifa, sm, b, neq, nrhs, s.iwork, rwork, lpu, solver_status);
    }
    if (solver_status == 0 && (iflag == 3 || iflag == 4 || iflag == 6)) {
      SPRBS1(s.mspar, s.mtrees, s.msifa, sm, b, neq, nrhs, s.iwork, rwork, lpu, solver_status);
    }
    if (solver_status == 0) SPRDET(ratio, detlog, sm, neq, lpu, stat_status);
  }
  if (solver_status == 0 && stat_status == 0) return;

  error_in("MSOLVE", lpu);
  ieqerr = 0;
  --ierr;
  if (isolvr == kSkyline && solver_status <= -2) {
    ieqerr = std::abs(kount);
    ierr = solver_status;
  } else if (isolvr == kSparse && solver_status == -3) {
    // The numeric factorisation stopped at an equation: a singular system.
    ieqerr = sparse_area(msol).mspar[kSpStopEquation - 1];
    ierr = -3;
  }
}

std::int32_t MSOLWS(std::int32_t isolvr, const std::int32_t* msol) {
  if (isolvr == kSkyline) return 0;
  if (isolvr == kSparse) {
    const std::int32_t* mspar = msol + (msol[kMsolMspar - 1] - 1);
    return std::max(mspar[kSpMaxFront - 1], mspar[kSpFrontalPeak - 1]);
  }
  return -9999;
}

void MADDEM(std::int32_t isolvr, const double* em, const double* ttcc, const std::int32_t* mpar,
            const std::int32_t* madof, const std::int32_t* meqn, const std::int32_t* mpmnpc,
            const std::int32_t* mnpc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
            std::int32_t* msol, std::int32_t iel, std::int32_t nedof, std::int32_t lpu,
            std::int32_t nsv, double* sm, double* sv, std::int32_t& ierr) {
  std::int32_t st = 0;
  if (isolvr == kSkyline) {
    std::array<std::int32_t, kMaxElementDofs> list{};
    ADDEM(em, ttcc, mpar, madof, meqn, mpmnpc, mnpc, mpmceq, mmceq, msol, iel, nedof, lpu, nsv,
          sm, sv, list.data(), st);
  } else if (isolvr == kSparse) {
    const SparseArea s = sparse_area(msol);
    SPRADM(em, ttcc, mpar, s.mspar, madof, meqn, mpmnpc, mnpc, mpmceq, mmceq, s.msica, s.mtrees,
           s.msifa, s.meqmap, sm, sv, s.iwork, iel, nedof, lpu, nsv, st);
  } else {
    illegal_solver("MADDEM", isolvr, lpu, ierr);
    return;
  }
  if (st < 0) {
    error_in("MADDEM", lpu);
    --ierr;
  }
}

bool assembly_listed(std::int32_t isolvr, std::int32_t* msol, const std::int32_t* mpar,
                     const std::int32_t* madof, const std::int32_t* meqn,
                     const std::int32_t* mpmnpc, const std::int32_t* mnpc, std::int32_t iel,
                     std::int32_t nedof, std::int32_t nsv, SprListedElement& e) {
  if (isolvr != kSparse) return false;
  const SparseArea s = sparse_area(msol);
  return spr_listed_element(mpar, s.mspar, madof, meqn, mpmnpc, mnpc, s.msica, s.msifa, iel,
                            nedof, nsv, e);
}

void assembly_pack(const SprListedElement& e, const double* ek, double* values) {
  spr_pack_listed(e, ek, values);
}

void assembly_add_packed(std::int32_t* msol, double* sm, const SprListedElement& e,
                         const double* values) {
  spr_add_packed(sparse_area(msol).mspar, sm, e, values);
}

void assembly_prefetch_listed(std::int32_t* msol, const double* sm, const SprListedElement& e) {
  spr_prefetch_listed(sparse_area(msol).mspar, sm, e);
}

void MPRMLT(std::int32_t isolvr, const double* sm, const double* x, double* y, double* w,
            std::int32_t* msol, std::int32_t m, std::int32_t n, std::int32_t ksa,
            std::int32_t iflag, std::int32_t lpu, std::int32_t& ierr) {
  std::int32_t st = 0;
  if (isolvr == kSkyline) {
    PRESKY(sm, x, y, w, msol, m, n, ksa, iflag, lpu, st);
  } else if (isolvr == kSparse) {
    const SparseArea s = sparse_area(msol);
    // The assembled matrix lies behind the NEQ values of the pivot area; a
    // diagonal matrix (KSA below 1) is SM itself.
    const double* a = ksa >= 1 ? sm + s.mspar[kSpNeq - 1] : sm;
    SPRPRM(a, x, y, w, s.mspar, s.mtrees, s.msifa, m, n, ksa, iflag, lpu, st);
  } else {
    illegal_solver("MPRMLT", isolvr, lpu, ierr);
    return;
  }
  if (st < 0) {
    error_in("MPRMLT", lpu);
    --ierr;
  }
}

std::int64_t system_diagonal_position(std::int32_t isolvr, const std::int32_t* msol,
                                      std::int32_t neq, std::int32_t eq) {
  if (eq < 1 || eq > neq || msol == nullptr) return 0;
  if (isolvr == kSkyline) return msol[eq - 1];
  if (isolvr != kSparse) return 0;
  // The supernode s whose equations part(s) .. part(s+1) - 1 hold EQ; its
  // columns are stored one after the other from ystart(s), each from its
  // diagonal down its nrow - k + 1 rows.
  const auto section = [msol](std::int32_t word) { return msol + (msol[word - 1] - 1); };
  const std::int32_t* mspar = section(kMsolMspar);
  const std::int32_t* mtrees = section(kMsolMtrees);
  const std::int32_t* msifa = section(kMsolMsifa);
  const std::int32_t nsuper = mspar[kSpNsuper - 1];
  const std::int32_t* part = mtrees + mspar[kSpOffPartition - 1] - 2;     // part[s]
  const std::int32_t* xrow = mtrees + mspar[kSpOffRowPointers - 1] - 2;   // xrow[s]
  const std::int32_t* ystart = msifa + mspar[kSpOffFactorPointers - 1] - 2;
  std::int32_t lo = 1, hi = nsuper;
  while (lo < hi) {
    const std::int32_t mid = lo + (hi - lo + 1) / 2;
    if (part[mid] <= eq) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  const std::int32_t s = lo;
  if (nsuper < 1 || eq < part[s] || eq >= part[s + 1]) return 0;
  const std::int64_t k = eq - part[s] + 1;
  const std::int64_t nrow = xrow[s + 1] - xrow[s];
  return std::int64_t{neq} + ystart[s] + (k - 1) * (nrow + 1) - k * (k - 1) / 2;
}

void GETNND(std::int32_t isolvr, const std::int32_t* msky, const double* sm, std::int32_t neq,
            std::int32_t& kount, std::int32_t* list, std::int32_t lpu, std::int32_t& ierr) {
  kount = 0;
  if (isolvr != kSkyline && isolvr != kSparse) {
    illegal_solver("GETNND", isolvr, lpu, ierr);
    return;
  }
  for (std::int32_t i = 1; i <= neq; ++i) {
    const double pivot = isolvr == kSkyline ? sm[msky[i - 1] - 1] : sm[i - 1];
    if (pivot < -1.0e-35) list[kount++] = i;
  }
}

void SKYDET(double& ratio, double& detlog, const double* sm, const std::int32_t* msky,
            std::int32_t neq, std::int32_t lpu, std::int32_t& ierr) {
  pivot_statistics("SKYDET", [&](std::int32_t i) { return sm[msky[i - 1] - 1]; }, neq, ratio,
                   detlog, lpu, ierr);
}

void SPRDET(double& ratio, double& detlog, const double* sm, std::int32_t neq, std::int32_t lpu,
            std::int32_t& ierr) {
  // The statistics are asked for after every solver call, and the
  // substitutions that follow a factorisation find its pivots as they were:
  // pivots equal bit for bit to the last ones measured give the same
  // numbers, which a comparison with a copy of them finds several times
  // faster than the product of the mantissas is formed again. (Only
  // statistics that succeeded are kept: a failure says so every time.)
  struct Kept {
    std::vector<double> pivots;
    double ratio = 0.0, detlog = 0.0;
  };
  thread_local Kept kept;
  const auto n = static_cast<std::size_t>(std::max<std::int32_t>(neq, 0));
  if (n > 0 && kept.pivots.size() == n &&
      std::memcmp(kept.pivots.data(), sm, n * sizeof(double)) == 0) {
    ratio = kept.ratio;
    detlog = kept.detlog;
    ierr = 0;
    return;
  }
  pivot_statistics("SPRDET", [&](std::int32_t i) { return sm[i - 1]; }, neq, ratio, detlog, lpu,
                   ierr);
  if (ierr == 0 && n > 0) {
    kept.pivots.assign(sm, sm + n);
    kept.ratio = ratio;
    kept.detlog = detlog;
  } else {
    kept.pivots.clear();
  }
}

}  // namespace zanto
