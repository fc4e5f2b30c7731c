// The lowest eigenpairs of the tangent stiffness during a run: the
// bifurcation check of a requested step (buckling values and modes in a
// static run, natural frequencies and vibration modes with the system mass
// in a dynamic run) with its print and its bifurcation load file, the modes
// for a buckling imperfection, and the inertia forces of the stored modes.
//
// Both checks work on the stiffness in skyline storage; a run with the
// sparse solver is refused (the eigenvalue analysis serves those runs). The
// eigenvalue and error buffers hold as many values as there are iteration
// vectors (MXEIG may reach 1000).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/dynamics/eigen_analyses.h"
#include "base/error_reporter.h"
#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_arrays_on_file.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "formats/qaf/load_record_writers.h"
#include "input/file_prompts.h"
#include "linalg/element_assembly.h"
#include "linalg/solver_interface.h"
#include "linalg/subspace_iteration.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

using std::int32_t;
using std::int64_t;
using std::ptrdiff_t;

constexpr int kEigForceUnit = 29;

// Subspace parameters of both checks: eigenvalue tolerance 1e-9 (the
// factorisation tolerance takes the solver's default), diagonal-ratio start
// vectors with the last one renewed, at most 50 iterations, the reduced
// problem in inverse form, and the shift 0.001 (single precision).
constexpr double kBifurcShift = static_cast<double>(0.001f);

// The outcome of one subspace solution of a check.
struct BifurcSolution {
  std::vector<double> evl;
  int32_t accepted = 0;
};

void bifurc_line(int lpu, std::string_view text) {
  if (lpu >= 1) unit_write_line(lpu, text);
}

// The refusal of a matrix that is not in skyline storage.
bool bifurc_skyline_only(std::int32_t* iwa, double* rwa, std::string_view routine, int lpu,
                         int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const int isolvr = m.get("ISOLVR");
  if (isolvr == 1) return true;
  write_error_in(lpu, routine);
  bifurc_line(lpu, Edit("     The eigenvalues of the check need the skyline solver; ISOLVR =")
                       .i(isolvr, 5));
  ierr = -1;
  return false;
}

// Books TDIAG and TSSSI, runs SSSIT on A with B (the diagonal of ones when
// ksb is 2, else the skyline matrix b), and releases both. Returns the
// status of the check: 0, -1 (no work space), 1 (solver error or no
// eigenvector) or the solver's positive warning; the accepted pairs
// (sol.accepted, 0 after an error) are usable after a warning too.
int bifurc_subspace(std::int32_t* iwa, double* rwa, double* a, const double* b, int32_t ksb,
                    const int32_t* msky, double* teivec, int mxeig, int neq, int iprint,
                    std::string_view routine, int lpu, BifurcSolution& sol) {
  int32_t niv = mxeig;
  int32_t neval = mxeig / 2;
  if (neq == 1) {
    niv = 1;
    neval = 1;
  } else if (neq < niv) {
    niv = neq;
    neval = neq - 1;
  }
  int32_t st = 0;
  int32_t pdiag = 0;
  ARBOOK(iwa, "TDIAG", pdiag, std::max(neq, 1), "SKIP", "RE", lpu, st);
  if (st != 0) {
    bifurc_line(lpu, " ** ERROR IN BIFURC - CALLED FROM ZANTO:      ");
    bifurc_line(lpu, " ** NOT ENOUGH FREE ELEMENTS TO ALLOCATE \"DIAG\"");
    return -1;
  }
  const int64_t nw = std::max<int64_t>(
      {int64_t{niv} * (niv + neq), 3 * int64_t{niv} * niv + neq, 114});
  int32_t pwork = 0;
  ARBOOK(iwa, "TSSSI", pwork, static_cast<int32_t>(nw), "SKIP", "RE", lpu, st);
  if (st != 0) {
    bifurc_line(lpu, Edit(" ** ERROR IN ").a(routine).a(" - CALLED FROM ZANTO:      "));
    bifurc_line(lpu, " ** NOT ENOUGH FREE ELEMENTS TO ALLOCATE \"SSSI\"");
    int32_t rel = 0;
    ARFREE(iwa, "TDIAG", "CLEAN", lpu, rel);
    return -1;
  }
  double* diag = rwa + (pdiag - 1);
  double* work = rwa + (pwork - 1);
  if (ksb == 2) {
    SETRVA(diag, neq, 1, 1.0);
    b = diag;
  }
  double rtol[3] = {1e-9, -10.0, 1e-10};
  const int32_t mop[5] = {1, ksb, -2, 50, 1};
  int32_t minf[4] = {0, 0, 0, 0};
  sol.evl.assign(static_cast<std::size_t>(std::max(niv, 1)), 0.0);
  std::vector<double> rerr(sol.evl.size(), 0.0);
  double shift = kBifurcShift;
  int32_t serr = 0;
  SSSIT(a, b, rtol, msky, mop, minf, sol.evl.data(), rerr.data(), teivec,
        work, shift, neq, neval, niv, lpu, iprint, serr);
  int status = 0;
  if (serr > 0) {
    bifurc_line(lpu, " **EIGENVALUE CALCULATION - WARNING FROM   S S S I T:");
    bifurc_line(lpu, Edit("   IERR =").i(serr, 5));
    status = serr;
  } else if (serr < 0) {
    bifurc_line(lpu, " **EIGENVALUE CALCULATION - ERROR IN       S S S I T:");
    bifurc_line(lpu, Edit("   IERR =").i(1, 5).a("   refer User Manual "));
    status = 1;
  }
  if (serr >= 0) {
    sol.accepted = minf[0];
    if (sol.accepted == 0) {
      bifurc_line(lpu, " **EIGENVALUE CALCULATION - ERROR IN       S S S I T:");
      bifurc_line(lpu, "   ACTUAL NUMBER OF EIGENVECTORS IS ZERO");
      status = 1;
    }
  }
  int32_t rel = 0;
  ARFREE(iwa, "TSSSI", "CLEAN", lpu, rel);
  ARFREE(iwa, "TDIAG", "CLEAN", lpu, rel);
  if (rel != 0 && status == 0) status = -1;
  return status;
}

// Column k of TEIVEC expanded to the nodal dofs in column k of TEIVNO.
void bifurc_expand(const double* teivec, double* teivno, int k, int neq, int ndof,
                   const double* ttcc, const int32_t* mpmceq, const int32_t* mmceq,
                   const int32_t* meqn) {
  double* col = teivno + static_cast<ptrdiff_t>(k - 1) * ndof;
  SETRVA(col, ndof, 1, 0.0);
  GETEVC(teivec + static_cast<ptrdiff_t>(k - 1) * neq, ttcc, mpmceq, mmceq, meqn, 1.0, 1.0, ndof,
         col);
}

void bifurc_normalise(double* teivno, int k, int ndof) {
  int32_t st = 0;
  NRMVEC(teivno + static_cast<ptrdiff_t>(k - 1) * ndof, ndof, -1, st);
}

}  // namespace

void Bifurc2(std::int32_t* iwa, double* rwa, double* k, std::int32_t* msol, double* teivec,
             double* teivno, int mxeig, int& neval, double* ttcc, std::int32_t* mpmceq,
             std::int32_t* mmceq, std::int32_t* meqn, int /*nnp*/, int neq, int ndof,
             std::int32_t* /*madof*/, int lpu, int& ierr) {
  ierr = 0;
  if (!bifurc_skyline_only(iwa, rwa, "Bifurc2", lpu, ierr)) return;
  BifurcSolution sol;
  ierr = bifurc_subspace(iwa, rwa, k, nullptr, 2, msol, teivec, mxeig, neq, 0, "Bifurc2", lpu, sol);
  // A warning of the solver still leaves its accepted pairs.
  if (ierr < 0 || sol.accepted == 0) return;
  neval = sol.accepted;
  for (int m = 1; m <= neval; ++m) {
    bifurc_expand(teivec, teivno, m, neq, ndof, ttcc, mpmceq, mmceq, meqn);
    bifurc_normalise(teivno, m, ndof);
  }
}

void BNLFIL(const double* v, const std::int32_t* moptnp, int unit, int lc, int /*ndof6*/,
            int inode, int nnp, int lpu, int& ierr) {
  auto failed = [&]() {
    bifurc_line(lpu, " ** ERROR IN ROUTINE  B I F U R C - CALLED FROM ZANTO:");
    bifurc_line(lpu, " ** OCCURED WHEN WRITING TO BIFURCATION LOAD FILE ");
    ierr = -1;
  };
  const int k = IPOSIN(inode, moptnp, nnp);
  if (k == 0) return failed();
  double sq = 0.0;
  for (int i = 0; i < 6; ++i) sq += v[i] * v[i];
  if (std::sqrt(sq) < 0.001) return;
  int st = 0;
  st |= unit_write_line(unit, Edit(" BNLOAD")
                                  .t(15)
                                  .i(lc, 12)
                                  .x(2)
                                  .e0(0.0, 12, 5)
                                  .x(2)
                                  .e0(0.0, 12, 5)
                                  .x(2)
                                  .e0(0.0, 12, 5)
                                  .str());
  st |= unit_write_line(unit, Edit("       ")
                                  .t(15)
                                  .i(k, 12)
                                  .x(2)
                                  .i(6, 12)
                                  .x(2)
                                  .e0(v[0], 12, 5)
                                  .x(2)
                                  .e0(v[1], 12, 5)
                                  .str());
  st |= unit_write_line(unit, Edit()
                                  .t(15)
                                  .e0(v[2], 12, 5)
                                  .x(2)
                                  .e0(v[3], 12, 5)
                                  .x(2)
                                  .e0(v[4], 12, 5)
                                  .x(2)
                                  .e0(v[5], 12, 5)
                                  .str());
  if (st != 0) failed();
}

void BIFPRI(int idynsw, int neval, int ndof, const double* evl, const double* teivno, int lpu,
            int& /*ierr*/) {
  const bool dynamic = idynsw != 0;
  unit_write_line(lpu, "");
  unit_write_line(lpu, dynamic ? "--------  E I G E N V A L U E      A N A L Y S I S "
                                 "---------------------------"
                               : "--------  B I F U R C A T I O N    A N A L Y S I S "
                                 "---------------------------");
  unit_write_line(lpu, "");
  unit_write_line(lpu, dynamic ? "                 NATURAL VIBRATION FREQUENCIES:"
                               : "                 BUCKLING VALUES :          ");
  for (int k = 1; k <= neval; ++k) {
    unit_write_line(lpu, Edit().x(13).i(k, 10).a(" Mode :  ").e(evl[k - 1], 15, 7));
  }
  unit_write_line(lpu, "");
  unit_write_line(lpu, dynamic ? "                 VIBRATION  MODES: "
                               : "                 BUCKLING MODES: ");
  for (int first = 1; first <= neval; first += 4) {
    const int last = std::min(neval, first + 3);
    Edit head;
    head.x(5);
    for (int k = first; k <= last; ++k) head.i(k, 15);
    unit_write_line(lpu, head);
    for (int d = 1; d <= ndof; ++d) {
      Edit row;
      row.x(5);
      for (int k = first; k <= last; ++k) {
        row.e(teivno[static_cast<ptrdiff_t>(k - 1) * ndof + d - 1], 15, 7);
      }
      unit_write_line(lpu, row);
    }
    unit_write_line(lpu, "");
  }
}

void BIFURC(double* tk, double* smass, int lunraf, int istep, double*, double*, double*, double*,
            double* teivec, double* teivno, double*, double*, int mxeig, int& neval, double* rwa,
            std::int32_t* iwa, std::int32_t* msol, double* ttcc, std::int32_t* mpmceq,
            std::int32_t* mmceq, std::int32_t* meqn, int nnp, int neq, int ndof, double*,
            std::int32_t* moptnp, int, int nldcs, int lunbif, int idynsw, int lpu, int& ierr) {
  ierr = 0;
  if (!bifurc_skyline_only(iwa, rwa, "BIFURC", lpu, ierr)) return;
  const bool dynamic = idynsw != 0;
  if (dynamic && smass == nullptr) {
    write_error_in(lpu, "BIFURC");
    bifurc_line(lpu, "     The system mass SMASS of the dynamic run is not assembled");
    ierr = -1;
    return;
  }
  BifurcSolution sol;
  const int status = bifurc_subspace(iwa, rwa, tk, smass, dynamic ? 1 : 2, msol, teivec, mxeig,
                                     neq, 1, "BIFURC", lpu, sol);
  ierr = status;
  // A warning of the solver still leaves its accepted pairs (processed, but
  // the status stays).
  if (status < 0 || sol.accepted == 0) return;
  ModelArrays m(iwa, rwa, lpu);
  // A model read in the QAF format: the store keeps that as INPQAF.
  const int inpufo = m.get("INPUFO") == 1 || m.get("INPQAF") == 1 ? 1 : 0;
  const double eigfofac = m.getr("EigFoFac");
  neval = sol.accepted;
  std::vector<double>& evl = sol.evl;

  const int32_t* mnpex = dynamic || inpufo != 1 ? nullptr : m.I("MNPEX");
  if (!dynamic && inpufo == 1 && mnpex == nullptr) {
    ierr = -1;
    return;
  }
  for (int k = 1; k <= neval; ++k) {
    const int lc = nldcs + k;
    bifurc_expand(teivec, teivno, k, neq, ndof, ttcc, mpmceq, mmceq, meqn);
    if (dynamic) {
      // The frequency in Hz; an unstable mode (negative eigenvalue) prints
      // with a negative sign.
      const double lam = evl[k - 1];
      const double f = std::sqrt(std::fabs(lam)) / (2.0 * std::numbers::pi);
      evl[k - 1] = lam < 0.0 ? -f : f;
    }
    bifurc_normalise(teivno, k, ndof);
    if (dynamic) continue;
    const double* mode = teivno + static_cast<ptrdiff_t>(k - 1) * ndof;
    if (inpufo == 1) {
      int32_t pos = 0;
      int32_t st = 0;
      ARBOOK(iwa, "MSCRA", pos, std::max(nnp, 1), "SKIP", "IN", lpu, st);
      if (st != 0) {
        bifurc_line(lpu, " ** ERROR IN BIFURC - CALLED FROM ZANTO:      ");
        ierr = -1;
        return;
      }
      const int32_t case_number = lc;
      int werr = 0;
      UWRNLO(nnp, 1, m.I("MNPEX"), &case_number, mode, iwa + (pos - 1), lunbif, werr);
      ARFREE(iwa, "MSCRA", "CLEAN", lpu, st);
      if (werr < 0) {
        ierr = werr;
        return;
      }
    } else {
      for (int n = 1; n <= nnp; ++n) {
        int berr = 0;
        BNLFIL(mode + 6 * static_cast<ptrdiff_t>(n - 1), moptnp, lunbif, lc, 6, n, nnp, lpu,
               berr);
        if (berr != 0) {
          bifurc_line(lpu, " ** ERROR IN BIFURC - CALLED FROM ZANTO:      ");
          bifurc_line(lpu, Edit(" ** ERROR RETURN FROM BNLFIL , IERR = ").i(berr, 5));
          ierr = -1;
          return;
        }
      }
    }
  }
  int perr = 0;
  BIFPRI(idynsw, neval, ndof, evl.data(), teivno, lpu, perr);

  // The results of the check stored like those of the eigenvalue analysis.
  m.put("NEIG", neval);
  double* eigmod = m.R("EIGMOD");
  double* eigper = m.R("EIGPER");
  if (eigmod == nullptr || eigper == nullptr) {
    ierr = -1;
    return;
  }
  CPYRVS(teivno, eigmod, ndof, neval, 0);
  for (int k = 1; k <= neval; ++k) {
    const double v = evl[k - 1];
    eigper[k - 1] = dynamic ? (v > 1e-20 ? 1.0 / v : 0.0) : v;
  }
  int32_t st = 0;
  for (std::string_view instruction :
       {"**Store exclusive data  *", "**Store structure data **", "**Overwrite control data*",
        "**Overwrite global data**"}) {
    ARSTOR(iwa, rwa, instruction, istep, lunraf, lpu, st);
    if (st < 0) {
      ierr = st;
      return;
    }
  }
  const double* usermass = optional_real_array(iwa, rwa, "USERMASS");
  if (usermass != nullptr) {
    ArFool_R(iwa, rwa, "TNMASS", usermass, istep, lunraf, lpu, st);
    if (st < 0) {
      ierr = st;
      return;
    }
  }
  if (ierr == 0 && eigfofac > 1e-9) Eig_Force(iwa, rwa, lpu, ierr);
}

void Eig_Force(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  auto failed = [&]() {
    write_error_in(lpu, "Eig_Force");
    ierr -= 1;
  };
  ModelArrays m(iwa, rwa, lpu);
  const int neq = m.get("NEQ");
  const int nnp = m.get("NNP");
  const int isolvr = m.get("ISOLVR");
  const int neig = m.get("NEIG");
  const double fac = m.getr("EigFoFac");
  // The constraint-equation arrays are empty in a model without
  // constraint equations.
  if (!m.booked("SMASS")) {
    failed();
    bifurc_line(lpu, "     The inertia forces need the system mass SMASS of a dynamic run");
    return;
  }
  for (std::string_view name : {"TEIVEC", "MSOL", "MEQN", "MNPEX", "ICRPRE"}) {
    if (!m.booked(name)) return failed();
  }
  const int ndof = 6 * nnp;
  const int64_t len = (int64_t{neq} + ndof) * neig + neq;
  if (!m.book("TSCRA", static_cast<int32_t>(std::max<int64_t>(len, 1)), "SKIP", "RE")) {
    return failed();
  }
  if (!m.book("MSCRA", std::max(nnp, 1), "SKIP", "IN")) {
    m.release("TSCRA", "CLEAN");
    return failed();
  }
  auto release = [&]() {
    m.release("MSCRA", "CLEAN");
    m.release("TSCRA", "CLEAN");
  };
  double* tscra = m.R("TSCRA");
  double* products = tscra;
  double* scratch = tscra + static_cast<ptrdiff_t>(neq) * neig;
  double* nodal = scratch + neq;
  SETRVA(nodal, ndof, neig, 0.0);
  int32_t st = 0;
  MPRMLT(isolvr, m.R("SMASS"), m.R("TEIVEC"), products, scratch, m.I("MSOL"), neq, neig, 1, 1,
         lpu, st);
  if (st != 0) {
    release();
    return failed();
  }
  for (int k = 1; k <= neig; ++k) {
    GETEVC(products + static_cast<ptrdiff_t>(k - 1) * neq, optional_real_array(iwa, rwa, "TTCC"),
           optional_int_array(iwa, "MPMCEQ"), optional_int_array(iwa, "MMCEQ"), m.I("MEQN"), 1.0,
           1.0, ndof, nodal + static_cast<ptrdiff_t>(k - 1) * ndof);
  }
  std::string prefix(256, ' ');
  int cst = 0;
  INT2CH(prefix, m.I("ICRPRE"), 256, lpu, cst);
  const std::string name = std::string(trim_right(prefix)) + "_EigForce.fem";
  int ost = 0;
  if (cst == 0) OPNNAM(name, kEigForceUnit, 0, ost);
  if (cst != 0 || ost != 0) {
    release();
    return failed();
  }
  const std::string rule = " " + std::string(62, '=');
  unit_write_line(kUnitTerminalOut, rule);
  unit_write_line(kUnitTerminalOut, "   Calculating Inertia Forces.   ");
  unit_write_line(kUnitTerminalOut, "   Printing \"LoadVector\" on file: " + name);
  unit_write_line(kUnitTerminalOut, rule);
  SCLRMA(nodal, nodal, ndof, neig, fac);
  for (int k = 1; k <= neig; ++k) {
    const int32_t case_number = k;
    int werr = 0;
    UWRNLO(nnp, 1, m.I("MNPEX"), &case_number, nodal + static_cast<ptrdiff_t>(k - 1) * ndof,
           m.I("MSCRA"), kEigForceUnit, werr);
    if (werr < 0) {
      release();
      unit_close(kEigForceUnit);
      return failed();
    }
  }
  release();
  unit_close(kEigForceUnit);
}

}  // namespace zanto
