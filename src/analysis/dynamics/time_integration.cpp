// HHT-alpha time integration (see time_integration.h).
#include "analysis/dynamics/time_integration.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_mass.h"
#include "analysis/dynamics/dynamic_work_arrays.h"
#include "analysis/dynamics/spring_dampers.h"
#include "analysis/nonlinear/load_vectors.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_copy.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "linalg/solver_interface.h"
#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "loads/hydro/floating_body_loads.h"
#include "loads/load_combination_services.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr double kLeastStep = 1e-20;

// y := sum of c_k x_k over NEQ values of named vectors.
std::vector<double> hht_combination(DynamicArrays& a, int neq,
                                    std::initializer_list<std::pair<double, std::string_view>> terms) {
  std::vector<double> y(static_cast<std::size_t>(neq), 0.0);
  for (const auto& [c, name] : terms) {
    const double* x = a.reals(name);
    if (x == nullptr) continue;
    for (int i = 0; i < neq; ++i) y[i] += c * x[i];
  }
  return y;
}

// Named vector y (op)= c x over NEQ values.
void hht_axpy(DynamicArrays& a, std::string_view y, double c, std::string_view x, int neq) {
  double* yy = a.reals(y);
  const double* xx = a.reals(x);
  if (yy == nullptr || xx == nullptr) return;
  for (int i = 0; i < neq; ++i) yy[i] += c * xx[i];
}

// y (op)= mat x over the whole storage of the solver (MPRMLT).
bool whole_storage_product(std::int32_t* iwa, double* rwa, int isolvr, std::string_view mat,
                           const double* x, std::string_view y, int iflag, int neq, int lpu);

// The products of the effective load with the mass and the dampers'
// matrices. In the sparse solver's factor-storage layout these matrices
// leave most entries zero (a lumped mass is block-diagonal; the fill of
// the factor is zero in every assembled matrix): their nonzero entries are
// gathered once per effective load and the products taken over those
// alone, in the order of the whole-layout product, with the same result to
// the bit for finite vectors. Other matrices, and the skyline solver, take
// the whole-layout product.
//
// The lists and the product's scratch stay with the thread from one
// effective load to the next (fresh ones would fault their pages in at
// every product); each effective load gathers its lists anew.
class MassTermProducts {
 public:
  MassTermProducts(std::int32_t* iwa, double* rwa, int isolvr, int neq, int lpu)
      : iwa_(iwa), rwa_(rwa), isolvr_(isolvr), neq_(neq), lpu_(lpu) {
    Store& store = thread_store();
    if (!store.busy) {
      store.busy = true;
      store_ = &store;
    } else {
      store_ = &own_;
    }
  }
  ~MassTermProducts() {
    if (store_ != &own_) store_->busy = false;
  }
  MassTermProducts(const MassTermProducts&) = delete;
  MassTermProducts& operator=(const MassTermProducts&) = delete;

  // y (op)= mat x; iflag 1 replace, -1 minus, 2 add, -2 subtract.
  bool operator()(std::string_view mat, const double* x, std::string_view y, int iflag) {
    if (isolvr_ != kSparseSolver || !(mat == "SMASS" || mat == "C0DAMP" || mat == "C0DMPPRE")) {
      return whole_storage_product(iwa_, rwa_, isolvr_, mat, x, y, iflag, neq_, lpu_);
    }
    if (iflag != 1 && iflag != -1 && iflag != 2 && iflag != -2) return false;
    DynamicArrays a{iwa_, rwa_, lpu_};
    const double* sm = a.reals(mat);
    double* yy = a.reals(y);
    std::int32_t* msol = a.ints("MSOL");
    if (!a.ok()) return false;
    const auto section = [msol](std::int32_t word) { return msol + (msol[word - 1] - 1); };
    std::int32_t* mspar = section(kMsolMspar);
    std::int32_t st = 0;
    if (!spr_status_cleared(mspar, kSparseProductNumber, "SPRPRM", lpu_, st)) return false;
    const bool minus = iflag < 0;
    std::vector<Kept>& lists = store_->lists;
    Kept* kept = nullptr;
    for (std::size_t i = 0; i < used_; ++i) {
      if (lists[i].name == mat && lists[i].minus == minus) kept = &lists[i];
    }
    if (kept == nullptr) {
      if (used_ == lists.size()) lists.emplace_back();
      kept = &lists[used_++];
      kept->name = mat;
      kept->minus = minus;
      // The assembled matrix lies behind the NEQ values of the pivot area.
      spr_gather_nonzeros(sm + mspar[kSpNeq - 1], mspar, section(kMsolMtrees),
                          section(kMsolMsifa), kept->nz);
      if (minus) {
        // The whole-layout product takes (-1 a) x: the same as (-a) x.
        for (double& v : kept->nz.diagonal) v = -v;
        for (double& v : kept->nz.value) v = -v;
      }
    }
    std::vector<double>& w = store_->w;
    w.resize(static_cast<std::size_t>(std::max(neq_, 1)));
    spr_nonzero_product(kept->nz, x, w.data(), neq_);
    if (iflag == 1 || iflag == -1) {
      std::copy_n(w.data(), neq_, yy);
    } else {
      for (int i = 0; i < neq_; ++i) yy[i] += w[static_cast<std::size_t>(i)];
    }
    return true;
  }

 private:
  static constexpr int kSparseSolver = 2;
  // The product's number in the sparse solver's status word.
  static constexpr std::int32_t kSparseProductNumber = 9;
  struct Kept {
    std::string_view name;
    bool minus = false;
    SprNonzeros nz;
  };
  struct Store {
    bool busy = false;
    std::vector<Kept> lists;  // the first used_ gathered by this effective load
    std::vector<double> w;
  };
  static Store& thread_store() {
    thread_local Store store;
    return store;
  }
  std::int32_t* iwa_;
  double* rwa_;
  int isolvr_, neq_, lpu_;
  Store own_;  // when the thread's store is taken
  Store* store_ = nullptr;
  std::size_t used_ = 0;
};

void hht_child_failure(int lpu, std::string_view child) {
  unit_write_line(lpu, "***ERROR in DYN300 , return from " + std::string(child) + ": IERR=");
}

}  // namespace

bool dynamic_product(std::int32_t* iwa, double* rwa, int isolvr, std::string_view mat,
                     const double* x, std::string_view y, int iflag, int neq, int lpu) {
  MassTermProducts products(iwa, rwa, isolvr, neq, lpu);
  return products(mat, x, y, iflag);
}

namespace {

bool whole_storage_product(std::int32_t* iwa, double* rwa, int isolvr, std::string_view mat,
                           const double* x, std::string_view y, int iflag, int neq, int lpu) {
  DynamicArrays a{iwa, rwa, lpu};
  const double* sm = a.reals(mat);
  double* yy = a.reals(y);
  std::int32_t* msol = a.ints("MSOL");
  if (!a.ok()) return false;
  std::vector<double> w(static_cast<std::size_t>(std::max(neq, 1)), 0.0);
  std::int32_t st = 0;
  MPRMLT(isolvr, sm, x, yy, w.data(), msol, neq, 1, 1, iflag, lpu, st);
  return st == 0;
}

}  // namespace

void FORINT(std::int32_t* iwa, double* rwa, std::string_view r_name, double factor, int mode,
            int& ierr) {
  const int lpu = unitcm().LPU > 0 ? unitcm().LPU : kUnitPrint;
  const auto failure = [&] {
    unit_write_line(lpu, "*** ERROR  IN  FORINT               ***");
    ierr -= 1;
  };
  if (mode != -2 && mode != -3) return failure();
  const ModelSizes& z = sizcom();
  const int nn = 6 * z.NNP;
  std::int32_t pos = 0, st = 0;
  ARBOOK(iwa, "TSCRA", pos, std::max(nn, 1), "SKIP", "RE", lpu, st);
  if (st != 0) return failure();
  DynamicArrays a{iwa, rwa, lpu};
  bool ok = true;
  SETRVA(a.reals("TSCRA"), nn, 1, 0.0);
  if (mode == -2) {
    int istep = 0, ndof = 0, bst = 0;
    double dummy[12] = {};
    BEAM(iwa, rwa, element_instruction(kInstrUpdateTfleMidnode), 0, istep, ndof, nullptr, dummy,
         dummy, dummy, lpu, bst);
    int mst = 0;
    if (bst == 0) {
      MKINTF(iwa, rwa, a.reals("TFLE"), a.ints("MPEVEC"), a.reals("TSCRA"), lpu, mst);
    }
    ok = bst == 0 && mst == 0 && a.ok();
    // The springs of the floating bodies that the structure carries.
    ok = ok && Hyd_Body_SpringForces(iwa, rwa, a.reals("TSCRA"), lpu) && a.ok();
  } else {
    int dst = 0;
    DMPFOR(iwa, rwa, a.reals("TSCRA"), z.NEL, lpu, dst);
    ok = dst == 0 && a.ok();
  }
  if (ok) {
    int nst = 0;
    NV2EQ(z.NNP, a.reals("TSCRA"), a.reals(r_name), 1, a.ints("MPAR"), a.ints("MADOF"),
          a.ints("MEQN"), a.reals("TTCC"), a.ints("MPMCEQ"), a.ints("MMCEQ"), a.ints("MNT"),
          a.reals("TROT"), factor, lpu, nst);
    ok = nst == 0 && a.ok();
  }
  std::int32_t rst = 0;
  ARFREE(iwa, "TSCRA", "CLEAN", lpu, rst);
  if (!ok || rst != 0) failure();
}

void DYN310(const double* c0, int isysdamp, const double* m, double* tk, int ntk, double a,
            double a1, double a2, double b, double g, double h, int /*nel*/, int /*idebug*/,
            int /*lpu*/, int& /*ierr*/) {
  const double ck = (1 + a) * (1 + g * a2 / (b * h));
  const double cm = 1 / (b * h * h) + (1 + a) * g * a1 / (b * h);
  const double cc = (1 + a) * g / (b * h);
  // Slices of the storage on the worker threads, one loop for each case
  // (no test per entry); the factors and pointers copied into the slice's
  // own variables, which a store into the storage cannot change.
  const bool damped = isysdamp > 0 && c0 != nullptr;
  system_matrix_slices(ntk, [=](Index from, Index to) {
    const double fk = ck, fm = cm, fc = cc;
    double* const t = tk;
    const double* const ms = m;
    const double* const cs = c0;
    if (damped) {
      for (Index i = from; i < to; ++i) t[i] = (fk * t[i] + fm * ms[i]) + fc * cs[i];
    } else {
      for (Index i = from; i < to; ++i) t[i] = fk * t[i] + fm * ms[i];
    }
  });
}

void DYN320(std::int32_t* iwa, double* rwa, int isolvr, int isysdamp, double fdamp, double a,
            double a1, double a2, double b, double g, double h, double share, int /*idebug*/,
            int neq, int /*nel*/, int lpu, int& ierr) {
  const auto failure = [&] {
    unit_write_line(lpu, "***ERROR in DYN320 ***");
    unit_write_line(lpu, " *** ERROR in routine HHTA  ");
    ierr = -1;
  };
  if (isysdamp != 0 && isysdamp != 1 && isysdamp != 2 && isysdamp != 4) return failure();
  DynamicArrays d{iwa, rwa, lpu};
  MassTermProducts products(iwa, rwa, isolvr, neq, lpu);
  const auto product = [&](std::string_view mat, const std::vector<double>& x, int iflag) {
    return products(mat, x.data(), "DREFF", iflag);
  };
  // 1. Mass terms.
  const double c1 = 1 / (b * h) + (1 + a) * g * a1 / b - a1;
  const double c2 = (1 / (2 * b) - 1) + (1 + a) * a1 * h * (g / (2 * b) - 1);
  if (!product("SMASS", hht_combination(d, neq, {{c1, "DYNV"}, {c2, "DYNA"}}), 1)) {
    return failure();
  }
  // 2. Stiffness-proportional damping, with the tangent stiffness of the
  //    last assembly.
  const double c3 = (1 + a) * a2 * g / b - a2;
  const double c4 = (1 + a) * a2 * h * (g / (2 * b) - 1);
  if ((c3 != 0.0 || c4 != 0.0) &&
      !product("TKBCK", hht_combination(d, neq, {{c3, "DYNV"}, {c4, "DYNA"}}), 2)) {
    return failure();
  }
  // 3. Dampers.
  const double d1 = (g / b) * (1 + a) - 1;
  const double d2 = h * (g / (2 * b) - 1) * (1 + a);
  if (isysdamp == 1 || isysdamp == 4) {
    if (!product("C0DAMP", hht_combination(d, neq, {{d1, "DYNV"}}), 2) ||
        !product("C0DAMP", hht_combination(d, neq, {{d2, "DYNA"}}), 2)) {
      return failure();
    }
  } else if (isysdamp == 2) {
    double* drdamp = d.reals("DRDAMP");
    if (!d.ok()) return failure();
    SETRVA(drdamp, neq, 1, 0.0);
    int st = 0;
    FORINT(iwa, rwa, "DRDAMP", fdamp, -3, st);
    if (st != 0) return failure();
    hht_axpy(d, "DREFF", -d1, "DRDAMP", neq);
    if (!product("C0DAMP", hht_combination(d, neq, {{d2, "DYNA"}}), 2)) return failure();
  }
  // 4. Load (the share of the step's load increment that a shorter time
  //    step reaches at its end), start-of-step load and internal forces.
  hht_axpy(d, "DREFF", (1 + a) * share, "DR", neq);
  hht_axpy(d, "DREFF", 1.0, "RNO", neq);
  int st = 0;
  FORINT(iwa, rwa, "DREFF", -1.0, -2, st);
  if (st != 0 || !d.ok()) return failure();
  // 5. Into DR.
  CPYRVS(d.reals("DREFF"), d.reals("DR"), neq, 1, 0);
}

void DYN330(std::int32_t* iwa, double* rwa, int isolvr, int isysdamp, double a, double a1,
            double a2, double /*b*/, double /*g*/, double /*h*/, int /*idebug*/, int neq,
            int /*nel*/, int lpu, int& ierr) {
  const auto failure = [&] {
    unit_write_line(lpu, "***ERROR returned from library routine PRESKY, ierr :" + edit_i(-1, 5));
    ierr = -1;
  };
  DynamicArrays d{iwa, rwa, lpu};
  MassTermProducts products(iwa, rwa, isolvr, neq, lpu);
  const auto product = [&](std::string_view mat, const std::vector<double>& x, int iflag) {
    return products(mat, x.data(), "DREFF", iflag);
  };
  // 1. Mass terms.
  if (!product("SMASS",
               hht_combination(d, neq, {{(1 + a) * a1, "DYNV"}, {1.0, "DYNA"}, {-a * a1, "DYNVPRE"}}),
               -1)) {
    return failure();
  }
  // 2. Stiffness-proportional damping: the tangent stiffness of the last
  //    assembly and that of the previous step.
  if (a2 != 0.0) {
    if (!product("TKBCK", hht_combination(d, neq, {{(1 + a) * a2, "DYNV"}}), -2) ||
        !product("TKPRE", hht_combination(d, neq, {{-a * a2, "DYNVPRE"}}), -2)) {
      return failure();
    }
  }
  // 3. Dampers.
  if (isysdamp > 0) {
    if (!product("C0DAMP", hht_combination(d, neq, {{1 + a, "DYNV"}}), -2) ||
        !product("C0DMPPRE", hht_combination(d, neq, {{-a, "DYNVPRE"}}), -2)) {
      return failure();
    }
  }
  // 4. The iteration's unbalance and the residual of the previous step.
  hht_axpy(d, "DREFF", 1 + a, "DR", neq);
  hht_axpy(d, "DREFF", -a, "TOTLOA", neq);
  if (!d.ok()) return failure();
  CPYRVS(d.reals("DREFF"), d.reals("DR"), neq, 1, 0);
}

void DYN340(double* dynwa, const double* dr, double* v, double* acc, double /*a*/,
            double /*a1*/, double /*a2*/, double b, double g, double fac, double h,
            double /*time*/, int neq, int iter, int lpu, int /*idebug*/, int& ierr) {
  if (h < kLeastStep || b < kLeastStep) {
    unit_write_line(lpu, "***ERROR in routine DYN340 , illegal input : ");
    unit_write_line(lpu, "   TDELAT = " + edit_e(h, 12, 4));
    unit_write_line(lpu, "   BETA   = " + edit_e(b, 12, 4));
    ierr = -1;
    return;
  }
  std::copy_n(acc, neq, dynwa);
  // The first solution of a step is applied to the geometry times the
  // step's factor; the corrections whole.
  const double f = iter == 0 ? fac : 1.0;
  for (int i = 0; i < neq; ++i) {
    const double aold = dynwa[i];
    const double du = f * dr[i];
    acc[i] += du / (b * h * h);
    if (iter == 0) {
      acc[i] -= v[i] / (b * h);
      acc[i] -= aold / (2 * b);
      v[i] -= (g / b) * v[i];
      v[i] += h * (1 - g / (2 * b)) * aold;
    }
    v[i] += g / (b * h) * du;
  }
}

void DYN341(const double* drpd, double* /*rpdis*/, double* rpvel, double* rpacc, double h,
            int npdof) {
  // (The increments are those applied, over the time step taken.)
  for (int k = 0; k < npdof; ++k) {
    rpvel[k] = drpd[k] / h;
    rpacc[k] = 0.0;
  }
}

namespace {

// The prescribed-dof coupling load t = -(SMIE wm + SKIE wk) added to DR (and
// to DREFF when `both`), through the scratch TSCRA.
void prescribed_coupling(std::int32_t* iwa, double* rwa, std::string_view routine,
                         const std::vector<double>& wm, const std::vector<double>& wk, int neq,
                         int npdof, bool both, int lpu, int& ierr) {
  const auto failure = [&] {
    unit_write_line(lpu, "*** ERROR IN " + std::string(routine) + " AT LABEL " + edit_i(900, 4) +
                             " ***");
    unit_write_line(lpu, "   Error allocating scratch array ");
    ierr = -1;
  };
  std::int32_t pos = 0, st = 0;
  ARBOOK(iwa, "TSCRA", pos, neq + npdof, "SKIP", "RE", lpu, st);
  if (st != 0) return failure();
  DynamicArrays d{iwa, rwa, lpu};
  double* t = d.reals("TSCRA") + npdof;
  SETRVA(t, neq, 1, 0.0);
  MPRDAB(d.reals("SMIE"), wm.data(), t, neq, npdof, 1, -2);
  MPRDAB(d.reals("SKIE"), wk.data(), t, neq, npdof, 1, -2);
  if (d.ok()) {
    double* dr = d.reals("DR");
    for (int i = 0; i < neq; ++i) dr[i] += t[i];
    if (both) {
      double* dreff = d.reals("DREFF");
      for (int i = 0; i < neq; ++i) dreff[i] += t[i];
    }
  }
  std::int32_t rst = 0;
  ARFREE(iwa, "TSCRA", "CLEAN", lpu, rst);
  if (!d.ok() || rst != 0) failure();
}

}  // namespace

void DYN350(std::int32_t* iwa, double* rwa, double a, double a1, double a2, double b, double g,
            double h, double share, int neq, int npdof, int /*idebug*/, int lpu, int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const double* drpd = d.reals("DRPD");
  const double* rpvel = d.reals("RPVEL");
  const double* rpacc = d.reals("RPACC");
  if (!d.ok()) {
    unit_write_line(lpu, "*** ERROR IN DYN350 AT LABEL " + edit_i(900, 4) + " ***");
    unit_write_line(lpu, "   Error allocating scratch array ");
    ierr = -1;
    return;
  }
  const double ca = -(1 / (h * h * b) + (1 + a) * a1 * g / (h * b));
  const double cv = 1 / (h * b) + (1 + a) * a1 * g / b - a1;
  const double cacc = (1 / (2 * b) - 1) + (1 + a) * a1 * h * (g / (2 * b) - 1);
  const double ca2 = -(1 + a) * (a2 * g / (h * b) + 1);
  const double cv2 = (g / b) * (1 + a) * a2 - a2;
  const double cacc2 = h * (g / (2 * b) - 1) * (1 + a) * a2;
  std::vector<double> wm(npdof), wk(npdof);
  for (int k = 0; k < npdof; ++k) {
    wm[k] = ca * share * drpd[k] + cacc * rpacc[k] + cv * rpvel[k];
    wk[k] = ca2 * share * drpd[k] + cacc2 * rpacc[k] + cv2 * rpvel[k];
  }
  prescribed_coupling(iwa, rwa, "DYN350", wm, wk, neq, npdof, false, lpu, ierr);
}

void DYN360(std::int32_t* iwa, double* rwa, double a, double a1, double a2, double /*b*/,
            double /*g*/, double /*h*/, int neq, int npdof, int /*idebug*/, int lpu, int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const double* rpvel = d.reals("RPVEL");
  const double* rpacc = d.reals("RPACC");
  if (!d.ok()) {
    unit_write_line(lpu, "*** ERROR IN DYN360 AT LABEL " + edit_i(900, 4) + " ***");
    unit_write_line(lpu, "   Error allocating scratch array ");
    ierr = -1;
    return;
  }
  std::vector<double> wm(npdof), wk(npdof);
  for (int k = 0; k < npdof; ++k) {
    wm[k] = rpacc[k] + (1 + a) * a1 * rpvel[k];
    wk[k] = (1 + a) * a2 * rpvel[k];
  }
  prescribed_coupling(iwa, rwa, "DYN360", wm, wk, neq, npdof, true, lpu, ierr);
}

void DYN300(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const int isysdamp = d.get("iSysDamp");
  const int npdof = d.get("NPDOF");
  if (!d.ok()) {
    unit_write_line(lpu, "***ERROR in DYN300 , pointer allocation: IERR=" + edit_i(-1, 5));
    ierr = -1;
    return;
  }
  StepState& s = stpcom();
  const ModelSizes& z = sizcom();
  const int neq = z.NEQ, nel = z.NEL;
  const double a = s.ALPHA, b = s.BETA, g = s.GAMMA, h = s.TDELTA;
  const double a1 = s.C0ALFA1, a2 = s.C0ALFA2;
  const std::string_view text = chmsg.substr(0, chmsg.find_last_not_of(' ') + 1);
  int st = 0;
  if (text == "EFFECTIVE STIFFNESS") {
    // Only a freshly assembled tangent stiffness is turned into the
    // effective one: in an iteration without assembly TK still holds the
    // factor of the effective stiffness of the last assembly, which the
    // solver uses again.
    if (!dynamic_run_state().stiffness_assembled) return;
    dynamic_run_state().stiffness_assembled = false;
    double* tk = d.reals("TK");
    const double* m = d.reals("SMASS");
    const double* c0 = isysdamp > 0 ? d.reals("C0DAMP") : nullptr;
    if (!d.ok()) {
      unit_write_line(lpu, "***ERROR in DYN300 , pointer allocation: IERR=" + edit_i(-1, 5));
      ierr = -1;
      return;
    }
    DYN310(c0, isysdamp, m, tk, z.NTK, a, a1, a2, b, g, h, nel, idebug, lpu, st);
    if (st != 0) {
      hht_child_failure(lpu, "DYN310");
      ierr = -1;
    }
    return;
  }
  if (text == "EFFECTIVE LOAD") {
    if (iter == 0) {
      DYN320(iwa, rwa, s.ISOLVR, isysdamp, 1.0, a, a1, a2, b, g, h, s.step_fraction, idebug, neq,
             nel, lpu, st);
      if (st != 0) {
        hht_child_failure(lpu, "DYN320");
        ierr = -1;
        return;
      }
      if (npdof > 0) {
        double* rpvel = d.reals("RPVEL");
        double* rpacc = d.reals("RPACC");
        if (!d.ok()) {
          ierr = -1;
          return;
        }
        if (s.ICSTEP == 1) {
          SETRVA(rpvel, npdof, 1, sp(0.1));
          SETRVA(rpacc, npdof, 1, 0.0);
        }
        int pst = 0;
        PDICEQ(d.reals("DRPD"), d.reals("TTCC"), d.get("NCEQ"), npdof, d.ints("MPMCEQ"),
               d.ints("MMCEQ"), d.ints("MPDOFS"), -1, lpu, pst);
        if (pst != 0 || !d.ok()) {
          hht_child_failure(lpu, "PDICEQ");
          ierr = -1;
          return;
        }
        DYN350(iwa, rwa, a, a1, a2, b, g, h, s.step_fraction, neq, npdof, idebug, lpu, st);
        if (st != 0) {
          hht_child_failure(lpu, "DYN350");
          ierr = -1;
        }
      }
      return;
    }
    DYN330(iwa, rwa, s.ISOLVR, isysdamp, a, a1, a2, b, g, h, idebug, neq, nel, lpu, st);
    if (st != 0) {
      hht_child_failure(lpu, "DYN330");
      ierr = -1;
      return;
    }
    if (npdof > 0) {
      DYN360(iwa, rwa, a, a1, a2, b, g, h, neq, npdof, idebug, lpu, st);
      if (st != 0) ierr = -1;
    }
    return;
  }
  if (text == "DYNAMIC TOTALS") {
    double* dynwa = d.reals("DYNWA");
    const double* dr = d.reals("DR");
    double* v = d.reals("DYNV");
    double* acc = d.reals("DYNA");
    if (!d.ok()) {
      unit_write_line(lpu, "***ERROR in DYN300 , pointer allocation: IERR=" + edit_i(-1, 5));
      ierr = -1;
      return;
    }
    DYN340(dynwa, dr, v, acc, a, a1, a2, b, g, s.dRMin, h, s.TIME, neq, iter, lpu, idebug, st);
    if (st != 0) {
      hht_child_failure(lpu, "DYN340");
      ierr = -1;
      return;
    }
    if (npdof > 0 && iter == 0) {
      DYN341(d.reals("DRPD"), d.reals("RPDIS"), d.reals("RPVEL"), d.reals("RPACC"), h, npdof);
      if (!d.ok()) ierr = -1;
    }
  }
}

}  // namespace zanto
