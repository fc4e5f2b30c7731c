// Element increments and the elastic-unloading pass of an iteration: the
// solved displacement increment of a full load-control increment becomes
// the node increments DU, every element's local displacement and force
// increments, its plastic increments and surface-centre increments, and the
// node force increments DREAC; in the first solution of a step, plastic
// hinges, nonlinear springs and spud-cans that unload elastically are
// released and reported to the driver (IUNLO -1), which solves the step
// again with the changed stiffness.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/dependency_reactions.h"
#include "analysis/nonlinear/element_vector_transforms.h"
#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/spring_unloading.h"
#include "analysis/nonlinear/surface_increments.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/event_list.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "elements/beam/classic/beam_column_stiffness.h"
#include "elements/beam/classic/beam_end_forces.h"
#include "elements/beam/classic/section_plasticity.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/element_vector_services.h"
#include "elements/shells/classic_shells.h"
#include "elements/springs/axial_lateral_spring.h"
#include "elements/springs/capacity_joint_spring.h"
#include "elements/springs/general_matrix_element.h"
#include "linalg/element_assembly.h"
#include "loads/load_combination_services.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "platform/threads.h"
#include "platform/units.h"
#include "soil/spud_can.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kUnloadingEvent = 4;
constexpr int kSpudCanPosition = 7;
constexpr int kElasticUnloadingPipe = 1;
constexpr int kElasticUnloadingTensionMode = 8;
constexpr int kElasticUnloadingMidspan = 3;
// The increments' status of an element that has none to add.
constexpr int kNoIncrement = -1;

bool elastic_unloading_is_one_of(int type, std::initializer_list<int> codes) {
  return std::find(codes.begin(), codes.end(), type) != codes.end();
}

// Types of the element layer's newer handlers.
bool layer_type(int t, int m) {
  return elastic_unloading_is_one_of(t, {112, 120, 241, 495, 24, 25}) || (t == kElemBeam && (m == 6 || m == 10));
}
// Types whose vectors are held in element axes.
bool has_element_axes(int t) {
  return elastic_unloading_is_one_of(t, {15, 18, 48, 49, 181, 484, 485, 486, 491, 494, 495, 496, 497, 498});
}
bool two_node_type(int t) { return elastic_unloading_is_one_of(t, {15, 49, 491, 494, 495, 496, 497, 498}); }
bool one_node_type(int t) { return elastic_unloading_is_one_of(t, {18, 48, 484, 485, 486}); }

void error_return(int lpu, std::string_view callee) {
  unit_write_line(lpu, "*** DFUL : ERROR RETURN FROM " + std::string(callee) + " ***");
}

// One plastic position's data for the hinge work: its increments and
// totals, its surfaces and its plastic increment (6 values each).
struct Position {
  int s = 1;                    // 1 end 1, 2 end 2, 3 midspan
  const double* dul = nullptr;  // 12-value displacement increment the multiplier follows
  const double* dfle = nullptr;
  const double* fle = nullptr;
  double* dupl = nullptr;
  const double* bso = nullptr;
  double* dbso = nullptr;
  const double* yso = nullptr;
  double* dyso = nullptr;
  const double* ekh = nullptr;
};

class ElasticUnloading {
 public:
  ElasticUnloading(std::int32_t* iwa, double* rwa, int iter, int nunlit)
      : a_{iwa, rwa}, iter_(iter), nunlit_(nunlit) {}

  // 0 on success, else the positive status of the failing step.
  int run(int& iunlo);

 private:
  bool lookups();
  int element(int iel, int& iunlo);
  int layer_element(int iel);
  int classic(int iel, int& iunlo);
  bool classic_beam(int iel) const;
  int beam_run(int first, int& last, int& iunlo);
  void counters(int iel);
  void impact_words(int iel);
  void failure_counter(int iel);
  void blocking(int iel);
  int increments(int iel, double* fg) const;
  void add_forces(int iel, const double* fg);
  int after_increments(int iel, const double* fg, int& iunlo);
  int beam_hinges(int iel, int& iunlo);
  int position(int iel, const Position& p, bool& unloads);
  double step_multiplier(int iel, const Position& p, double lam) const;
  int surfaces(int iel, const Position& p, int code);
  void release(int iel, int s, int node);
  int dent_update(int iel, int s, const double* fle, const double* bso, const double* dupl);
  void event(int iel, int pos);
  void keep_half_forces(int iel, double* x);

  int param(std::string_view name) const {
    int err = 0;
    const int v = GTSTRU(mstru_, name, 0, err);
    return err == 0 ? v : 0;
  }
  int node(int iel, int k) const { return mnpc_[mpmnpc_[iel - 1] + k - 2]; }
  int nodes(int iel) const { return mpmnpc_[iel] - mpmnpc_[iel - 1]; }
  Index evec(int iel) const { return mpevec_[iel - 1] - 1; }
  double* relpa(int iel) const { return relpa_ + Index(iel - 1) * mxelre_; }
  static int failed(int st) { return st == 0 ? 1 : std::abs(st); }

  WorkArrays a_;
  int iter_, nunlit_;
  // A time step of a dynamic run that iterates: the unloading test is made
  // in every iteration, on the plastic multiplier of the whole step so far.
  bool dynamic_ = false;
  int lpu_ = 0;
  std::int32_t* mstru_ = nullptr;
  int nnp_ = 0, nel_ = 0, npdof_ = 0, mxitunlo_ = 0, isoilunl_ = 0;
  int mxsrfimp_ = 0, mxauxelm_ = 0, ichkrott_ = 0;
  int mxelre_ = 0, mxgepr_ = 0, mxhapr_ = 0, mxdnpr_ = 0, mxzyb_ = 0, mxelrx_ = 0;
  int mxrscp_ = 0, mxmapr_ = 0;
  double eps_ = 0.0, drmin_ = 0.0;
  // The element in the loop: blocked from releases, unloading count, code
  // at entry.
  bool blocked_ = false;
  int unloads_ = 0, code0_ = 0;
  // The element's impact words for the dent re-evaluation.
  int impcod_ = 0;
  double imp_[3] = {};

  double *du_ = nullptr, *dreac_ = nullptr, *laminc_ = nullptr, *dr_ = nullptr;
  double *ttcc_ = nullptr, *trot_ = nullptr, *ecc_ = nullptr, *eskel_ = nullptr;
  double *dql_ = nullptr, *ql_ = nullptr, *tdfle_ = nullptr, *tfle_ = nullptr;
  double *dul_ = nullptr, *ul_ = nullptr;
  double *dupl_ = nullptr, *trla_ = nullptr, *lambda_ = nullptr, *dinit_ = nullptr;
  double *dcur_ = nullptr, *bso_ = nullptr, *yso_ = nullptr, *dbso_ = nullptr;
  double *dyso_ = nullptr, *ekh_ = nullptr, *thapa_ = nullptr, *tzyb_ = nullptr;
  double *tdent_ = nullptr, *rextra_ = nullptr, *relpa_ = nullptr, *tgepa_ = nullptr;
  double *rscpar_ = nullptr, *timpct_ = nullptr, *timpfo_ = nullptr, *tsurfimp_ = nullptr;
  double *elhist_ = nullptr, *tmapa_ = nullptr, *drpd_ = nullptr;
  double *dloadt_ = nullptr, *tempt_ = nullptr;
  double *upl_ = nullptr, *uplpre_ = nullptr, *ulpre_ = nullptr;
  std::int32_t* melimp_ = nullptr;
  std::int32_t *meqn_ = nullptr, *mpmceq_ = nullptr, *mmceq_ = nullptr, *mnt_ = nullptr;
  std::int32_t *mtceq_ = nullptr, *meltyp_ = nullptr, *melmod_ = nullptr, *melpas_ = nullptr;
  std::int32_t *mfract_ = nullptr, *melact_ = nullptr, *mpmnpc_ = nullptr, *mnpc_ = nullptr;
  std::int32_t *mpevec_ = nullptr, *mpesel_ = nullptr, *melecc_ = nullptr, *melex_ = nullptr;
  std::int32_t *mmfail_ = nullptr, *mmfold_ = nullptr, *mnunlo_ = nullptr, *mnfnp_ = nullptr;
  std::int32_t *mmfc_ = nullptr, *mcycl_ = nullptr, *melhin_ = nullptr, *mpxtra_ = nullptr;
  std::int32_t *melgeo_ = nullptr, *mgetyp_ = nullptr, *melmat_ = nullptr, *mevent_ = nullptr;
  std::int32_t *mimpct_ = nullptr, *msurfimp_ = nullptr, *m_auxelm_ = nullptr;
  std::int32_t *mel2pi_ = nullptr, *mpelhi_ = nullptr, *mpdofs_ = nullptr;
};

bool ElasticUnloading::lookups() {
  mstru_ = a_.ints("MSTRU");
  if (mstru_ == nullptr) return false;
  nnp_ = param("NNP"), nel_ = param("NEL"), npdof_ = param("NPDOF");
  mxitunlo_ = param("MXITUNLO"), isoilunl_ = param("ISOILUNL");
  mxsrfimp_ = param("MxSrfImp"), mxauxelm_ = param("MxAuxElm"), ichkrott_ = param("iChkRott");
  mxelre_ = param("MXELRE"), mxgepr_ = param("MXGEPR"), mxhapr_ = param("MXHAPR");
  mxmapr_ = param("MXMAPR");
  mxdnpr_ = maxcom().MXDNPR, mxzyb_ = maxcom().MXZYB, mxelrx_ = maxcom().MXELRX;
  mxrscp_ = maxcom().MXRSCP;

  du_ = a_.reals("DU"), dreac_ = a_.reals("DREAC"), laminc_ = a_.reals("LAMINC");
  dr_ = a_.reals("DR"), ttcc_ = a_.reals("TTCC"), trot_ = a_.reals("TROT");
  ecc_ = a_.reals("ECC"), eskel_ = a_.reals("ESKEL"), dql_ = a_.reals("DQL");
  ql_ = a_.reals("QL");
  tdfle_ = a_.reals("TDFLE"), tfle_ = a_.reals("TFLE"), dul_ = a_.reals("DUL");
  ul_ = a_.reals("UL"), dupl_ = a_.reals("DUPL"), trla_ = a_.reals("TRLA");
  lambda_ = a_.reals("LAMBDA"), dinit_ = a_.reals("DINIT"), dcur_ = a_.reals("DCUR");
  bso_ = a_.reals("BSO"), yso_ = a_.reals("YSO"), dbso_ = a_.reals("DBSO");
  dyso_ = a_.reals("DYSO"), ekh_ = a_.reals("EKH"), thapa_ = a_.reals("THAPA");
  tzyb_ = a_.reals("TZYB"), tdent_ = a_.reals("TDENT"), rextra_ = a_.reals("REXTRA");
  relpa_ = a_.reals("RELPA"), tgepa_ = a_.reals("TGEPA"), rscpar_ = a_.reals("RSCPAR");
  timpct_ = a_.reals("TIMPCT"), timpfo_ = a_.reals("TIMPFO");
  tsurfimp_ = a_.reals("TSURFIMP"), elhist_ = a_.reals("ELHIST"), tmapa_ = a_.reals("TMAPA");
  dloadt_ = a_.reals("DLOADT"), tempt_ = a_.reals("TEMPT"), melimp_ = a_.ints("MELIMP");
  upl_ = a_.reals("UPL"), uplpre_ = a_.reals("UPLPRE"), ulpre_ = a_.reals("ULPRE");
  meqn_ = a_.ints("MEQN"), mpmceq_ = a_.ints("MPMCEQ"), mmceq_ = a_.ints("MMCEQ");
  mnt_ = a_.ints("MNT"), mtceq_ = a_.ints("MTCEQ"), meltyp_ = a_.ints("MELTYP");
  melmod_ = a_.ints("MELMOD"), melpas_ = a_.ints("MELPAS"), mfract_ = a_.ints("MFRACT");
  melact_ = a_.ints("MELACT"), mpmnpc_ = a_.ints("MPMNPC"), mnpc_ = a_.ints("MNPC");
  mpevec_ = a_.ints("MPEVEC"), mpesel_ = a_.ints("MPESEL"), melecc_ = a_.ints("MELECC");
  melex_ = a_.ints("MELEX"), mmfail_ = a_.ints("MMFAIL"), mmfold_ = a_.ints("MMFOLD");
  mnunlo_ = a_.ints("MNUNLO"), mnfnp_ = a_.ints("MNFNP"), mmfc_ = a_.ints("MMFC");
  mcycl_ = a_.ints("MCYCL"), melhin_ = a_.ints("MELHIN"), mpxtra_ = a_.ints("MPXTRA");
  melgeo_ = a_.ints("MELGEO"), mgetyp_ = a_.ints("MGETYP"), melmat_ = a_.ints("MELMAT");
  mevent_ = a_.ints("MEVENT"), mimpct_ = a_.ints("MIMPCT"), msurfimp_ = a_.ints("MSURFIMP");
  m_auxelm_ = a_.ints("M_AUXELM"), mel2pi_ = a_.ints("MEL2PI"), mpelhi_ = a_.ints("MPELHI");
  if (npdof_ > 0) {
    drpd_ = a_.reals("DRPD"), mpdofs_ = a_.ints("MPDOFS");
    if (drpd_ == nullptr || mpdofs_ == nullptr) return false;
  }

  for (const void* p : {static_cast<const void*>(du_), static_cast<const void*>(dreac_),
                        static_cast<const void*>(dr_), static_cast<const void*>(meqn_)}) {
    if (p == nullptr) return false;
  }
  if (nel_ >= 1) {
    for (const void* p :
         {static_cast<const void*>(laminc_), static_cast<const void*>(trot_),
          static_cast<const void*>(eskel_), static_cast<const void*>(dql_),
          static_cast<const void*>(tdfle_), static_cast<const void*>(tfle_),
          static_cast<const void*>(dul_), static_cast<const void*>(ul_),
          static_cast<const void*>(dupl_), static_cast<const void*>(dbso_),
          static_cast<const void*>(dyso_), static_cast<const void*>(meltyp_),
          static_cast<const void*>(melmod_), static_cast<const void*>(mpmnpc_),
          static_cast<const void*>(mnpc_), static_cast<const void*>(mpevec_),
          static_cast<const void*>(mpesel_), static_cast<const void*>(melex_),
          static_cast<const void*>(mmfail_), static_cast<const void*>(mmfold_),
          static_cast<const void*>(mnunlo_), static_cast<const void*>(mevent_)}) {
      if (p == nullptr) return false;
    }
  }
  return true;
}

int ElasticUnloading::run(int& iunlo) {
  lpu_ = unitcm().LPU;
  iunlo = 0;
  if (!lookups()) {
    unit_write_line(lpu_, "*** DFUL : Error getting array  pointers ***");
    return 1;
  }
  // The numerical zero of the machine.
  eps_ = std::pow(10.0, -static_cast<double>(MACHCO(3)));
  drmin_ = stpcom().dRMin;
  dynamic_ = swtcom().IDYNSW > 0 && swtcom().ITMAX != 0;

  // 2. Cleared increments.
  const Index n6 = 6 * Index(nnp_);
  std::fill(du_, du_ + n6, 0.0);
  std::fill(dreac_, dreac_ + n6, 0.0);
  if (laminc_ != nullptr) std::fill(laminc_, laminc_ + 3 * Index(nel_), 0.0);

  // 3. Node increments from the solution.
  GETEVC(dr_, ttcc_, mpmceq_, mmceq_, meqn_, 1.0, 1.0, static_cast<std::int32_t>(n6), du_);

  // 4. Rotten numbers.
  int st = 0;
  if (ichkrott_ == 1) {
    std::int32_t unit = lpu_;
    Rotten_DP_Arr(du_, static_cast<int>(n6), &unit, st);
    if (st != 0) {
      error_return(lpu_, "Rotten_DP_Arr");
      return failed(st);
    }
  }

  // 5. Prescribed increments back from their dependencies.
  if (npdof_ > 0) {
    PDICEQ(drpd_, ttcc_, sizcom().NCEQ, npdof_, mpmceq_, mmceq_, mpdofs_, -1, lpu_, st);
    if (st != 0) {
      error_return(lpu_, "PDICEQ");
      return failed(st);
    }
  }

  // 6. Nodes with axes of their own: increments into global axes.
  if (mnt_ != nullptr) {
    for (int n = 1; n <= nnp_; ++n) {
      const int m = mnt_[n - 1];
      if (m <= 0) continue;
      TSGV01(m, 0, du_ + 6 * Index(n - 1), trot_ + 9 * Index(m - 1), nullptr, st);
      if (st != 0) {
        error_return(lpu_, "TSGV01");
        return failed(st);
      }
    }
  }

  // 7. Elements. The increments of runs of classic beams are formed on the
  // worker threads (each beam writes only its own records); the node sums,
  // releases and events follow in element order.
  const bool threads = thread_count() > 1;
  for (int iel = 1; iel <= nel_; ++iel) {
    int r = 0;
    if (threads && classic_beam(iel)) {
      r = beam_run(iel, iel, iunlo);
    } else {
      r = element(iel, iunlo);
    }
    if (r != 0) return r;
  }

  // 8. Force increments at dependent degrees of freedom to their masters.
  if (sizcom().NLDP > 0) {
    REACSL(mmceq_, mnt_, mpmceq_, mtceq_, trot_, ttcc_, dreac_, st);
    if (st != 0) {
      error_return(lpu_, "REACSL");
      return failed(st);
    }
  }
  return 0;
}

void ElasticUnloading::event(int iel, int pos) {
  int nev = stpcom().NEV;
  int st = 0;
  // A full list reports itself; the release stands.
  UPEVEN(nev, mevent_, melex_[iel - 1], kUnloadingEvent, pos, lpu_, st);
  stpcom().NEV = nev;
}

int ElasticUnloading::element(int iel, int& iunlo) {
  const int t = meltyp_[iel - 1];
  if (XELCLS(t) == 0 || t == kElemJointFlex) return 0;
  if ((melpas_ != nullptr && melpas_[iel - 1] != 0) ||
      (mfract_ != nullptr && mfract_[iel - 1] != 0) ||
      (melact_ != nullptr && melact_[iel - 1] != 0))
    return 0;
  const int m = melmod_[iel - 1];
  int st = 0;
  if (t == kElemMembrane) {
    int w1 = 0, w2 = 0;
    double w3 = 0.0;
    PLATE(a_.iwa, a_.rwa, element_instruction("**Calculate full increment**"), iel, w1, w2, w3,
          nullptr, lpu_, st);
    return st == 0 ? 0 : failed(st);
  }
  if (layer_type(t, m) && m >= 1) return layer_element(iel);
  if (t == kElemSpudCan) {
    int w1 = iter_, w2 = mmfail_[iel - 1];
    double w3 = drmin_;
    SPUCEL(a_.iwa, a_.rwa, "**Full increment**", iel, w1, w2, w3, nullptr, lpu_, st);
    if (st != 0) return failed(st);
    if (mmfail_[iel - 1] == 1 && iter_ == 0) {
      int answer = 0, w = 0;
      double x = drmin_;
      SPUCEL(a_.iwa, a_.rwa, "**Elastic unloading ?**", iel, answer, w, x, nullptr, lpu_, st);
      if (st != 0) return failed(st);
      if (answer > 0) {
        mmfail_[iel - 1] = 0;
        event(iel, kSpudCanPosition);
        mmfold_[iel - 1] = 1;
        iunlo = -1;
      }
    }
    return 0;
  }
  if (t == kElemGeneralMatrix) {
    int ndof = 0;
    GEMAEL(a_.iwa, a_.rwa, element_instruction("**Full increment**"), iel, iter_, ndof, nullptr,
           nullptr, lpu_, st);
    return st == 0 ? 0 : failed(st);
  }
  return classic(iel, iunlo);
}

// Elements of the element layer: their force increment from the kept
// stiffness, only without equilibrium iterations.
int ElasticUnloading::layer_element(int iel) {
  if (swtcom().ITMAX >= 1) return 0;
  const int n = nodes(iel);
  double ug[24] = {};
  int st = 0;
  NODVAL(iel, mnpc_, mpmnpc_, du_, ug, 6, lpu_, st);
  if (st != 0) return failed(st);
  double* tdfle = tdfle_ + evec(iel);
  ELVMUL(iel, mpmnpc_, eskel_ + (mpesel_[iel - 1] - 1), ug, tdfle, 0);
  const double* dql = dql_ + evec(iel);
  for (int i = 0; i < 6 * n; ++i) tdfle[i] -= dql[i];
  for (int k = 1; k <= n; ++k) {
    double* d = dreac_ + 6 * Index(node(iel, k) - 1);
    for (int i = 0; i < 6; ++i) d[i] += tdfle[6 * (k - 1) + i];
  }
  return 0;
}

// Elements that no routine of their own updates here and that the pass
// reaches: classic beams, springs, spud-can free ones.
int ElasticUnloading::classic(int iel, int& iunlo) {
  counters(iel);
  double fg[12] = {};
  const int r = increments(iel, fg);
  if (r != 0) return r == kNoIncrement ? 0 : r;
  return after_increments(iel, fg, iunlo);
}

// A classic beam that the element loop passes to classic().
bool ElasticUnloading::classic_beam(int iel) const {
  const Index e = iel - 1;
  return meltyp_[e] == kElemBeam && melmod_[e] < 1 &&
         !((melpas_ != nullptr && melpas_[e] != 0) || (mfract_ != nullptr && mfract_[e] != 0) ||
           (melact_ != nullptr && melact_[e] != 0));
}

// The run of classic beams from `first` on (elements that the pass skips
// may stand between them): the failure counter and the increments of every
// beam formed on the worker threads (its own words), and each beam's node
// sums and plastic positions on this thread in element order, as soon as
// its increments are formed (they write nothing that the increments of
// another beam read); the impact words and the blocking of releases, which
// only the plastic positions use, with them. last: the run's last element.
// A failing beam ends the pass there, as on one thread (beams after it may
// have their increments formed by then; the run ends with the failure).
int ElasticUnloading::beam_run(int first, int& last, int& iunlo) {
  struct Run {
    std::vector<int> iel;
    std::vector<double> fg;
    std::vector<int> status;
    OrderedLoop loop;
  };
  static Run run;
  const auto skipped = [&](int e) {
    return XELCLS(meltyp_[e - 1]) == 0 || meltyp_[e - 1] == kElemJointFlex ||
           (melpas_ != nullptr && melpas_[e - 1] != 0) ||
           (mfract_ != nullptr && mfract_[e - 1] != 0) ||
           (melact_ != nullptr && melact_[e - 1] != 0);
  };
  // (One run for all the beams of a model of beams: each run wakes the
  // workers once.)
  collect_run(first, nel_, std::size_t(nel_), [&](int e) { return classic_beam(e); },
              skipped, run.iel, last);
  const int n = static_cast<int>(run.iel.size());
  // (Each beam's slot is cleared by its task.)
  run.fg.resize(12 * std::size_t(n));
  run.status.assign(std::size_t(n), 0);
  int r = 0;
  run.loop.run(
      n,
      [&](int k) {
        const std::size_t j = std::size_t(k - 1);
        failure_counter(run.iel[j]);
        double* fg = run.fg.data() + 12 * j;
        std::fill(fg, fg + 12, 0.0);
        run.status[j] = increments(run.iel[j], fg);
        return run.status[j] == 0;
      },
      [&](int k) {
        const std::size_t j = std::size_t(k - 1);
        const int iel = run.iel[j];
        const bool ok = run.loop.report(k);
        if (run.status[j] == kNoIncrement) return true;
        if (!ok) {
          r = run.status[j];
          return false;
        }
        // (A classic beam has no spring part.)
        add_forces(iel, run.fg.data() + 12 * j);
        if (mmfail_[iel - 1] == 0) return true;
        impact_words(iel);
        blocking(iel);
        r = beam_hinges(iel, iunlo);
        return r == 0;
      });
  return r;
}

// 1, 2. The element's impact words for the dent re-evaluation, its
// failure-code counter and the blocking of repeated releases.
void ElasticUnloading::counters(int iel) {
  impact_words(iel);
  failure_counter(iel);
  blocking(iel);
}

// 1. The element's impact words for the dent re-evaluation.
void ElasticUnloading::impact_words(int iel) {
  impcod_ = 0;
  imp_[0] = imp_[1] = imp_[2] = 0.0;
  const StepIterationState& ss = stpcom();
  const Index block = std::max(ss.LDCONT, 1) - 1;
  // (The force so far, then the case's force increment and dent parameter;
  // for a surface impact its record's words 4, 3 and 1.)
  if (mimpct_ != nullptr && mimpct_[3 * block] == iel) {
    impcod_ = mimpct_[3 * block + 1];
    imp_[0] = timpfo_ != nullptr ? timpfo_[0] : 0.0;
    imp_[1] = timpct_ != nullptr ? timpct_[7 * block] : 0.0;
    imp_[2] = timpct_ != nullptr ? timpct_[7 * block + 1] : 0.0;
  } else if (msurfimp_ != nullptr && tsurfimp_ != nullptr && mxsrfimp_ > 0) {
    ELGTFV(iel, impcod_, imp_[2], imp_[1], imp_[0], mxsrfimp_, msurfimp_, tsurfimp_);
  }
}

// 2. Failure-code counter (the element's own words).
void ElasticUnloading::failure_counter(int iel) {
  if (iter_ == 0) {
    int c = mnunlo_[iel - 1];
    if (mmfail_[iel - 1] != 0 && mmfail_[iel - 1] == mmfold_[iel - 1]) {
      ++c;
    } else if (nunlit_ == -1) {
      c = 0;
    }
    mnunlo_[iel - 1] = c;
    if (nunlit_ == -1) mmfold_[iel - 1] = 0;
  }
}

// 2. The blocking of repeated releases, from the counter.
void ElasticUnloading::blocking(int iel) {
  // (Not in a dynamic run: there a hinge that yields and unloads at every
  // swing is the motion itself, and each time step starts afresh.)
  if (dynamic_) {
    blocked_ = false;
    return;
  }
  blocked_ = stpcom().IESTEP != 1 && mnunlo_[iel - 1] > swtcom().IUNFAL;
  // (And the elements that an attempt of the step before this one
  // released and made plastic again.)
  const std::vector<std::int32_t>& held = stpcom().releases_held;
  if (!blocked_ && !held.empty() && melex_ != nullptr)
    blocked_ = std::binary_search(held.begin(), held.end(), melex_[iel - 1]);
}

// 3-6. The element's plastic and surface increments cleared, its local
// displacement and force increments, and its global force increment fg
// (12 values). Writes only the element's own records. kNoIncrement: the
// element has no increment to add (its pass ends here).
int ElasticUnloading::increments(int iel, double* fg) const {
  const int t = meltyp_[iel - 1];
  const Index i12 = 12 * Index(iel - 1);
  const int a = node(iel, 1);
  const int b = nodes(iel) >= 2 ? node(iel, 2) : 0;

  // 3. Cleared plastic and surface increments; the global increment.
  double* dupl = dupl_ + i12;
  std::fill(dupl, dupl + 12, 0.0);
  std::fill(dyso_ + i12, dyso_ + i12 + 12, 0.0);
  std::fill(dbso_ + i12, dbso_ + i12 + 12, 0.0);
  double ug[12] = {};
  if (two_node_type(t) && b > 0) {
    std::copy(du_ + 6 * Index(a - 1), du_ + 6 * Index(a), ug);
    std::copy(du_ + 6 * Index(b - 1), du_ + 6 * Index(b), ug + 6);
  } else if (one_node_type(t)) {
    std::copy(du_ + 6 * Index(a - 1), du_ + 6 * Index(a), ug);
  }

  // 4. Local increment.
  double* dul = dul_ + i12;
  int st = 0;
  if (has_element_axes(t)) {
    TGLVEC(iel, mpmnpc_, melecc_, ecc_, trot_, ug, dul, lpu_, st);
    if (st != 0) {
      error_return(lpu_, "SPUNLO");
      return failed(st);
    }
  } else {
    std::copy(ug, ug + 12, dul);
  }

  // 5. Local force increment. (DUL holds two nodes; an element of more
  // nodes has no increment at the others.)
  double* tdfle = tdfle_ + evec(iel);
  const int n6 = 6 * nodes(iel);
  double dul_all[24] = {};
  if (n6 > 24) return kNoIncrement;  // no classic element has more than four nodes
  std::copy(dul, dul + 12, dul_all);
  ELVMUL(iel, mpmnpc_, eskel_ + (mpesel_[iel - 1] - 1), dul_all, tdfle, 0);
  // The element's load of the solution. The iteration control clears DQL
  // once the load vector of a later iteration is formed; a classic beam
  // keeps the load its stiffness call formed there (the return of its
  // hinges to their surfaces, which the solution carried) in QL, and its
  // force increment must hold that load as its plastic increments do.
  const double* dql = dql_ + evec(iel);
  if (iter_ > 0 && t == kElemBeam && melmod_[iel - 1] < 1 && ql_ != nullptr)
    dql = ql_ + evec(iel);
  for (int i = 0; i < n6; ++i) tdfle[i] -= dql[i];

  // 6. Global force increment.
  if (has_element_axes(t)) {
    TLGVEC(iel, mpmnpc_, melecc_, ecc_, trot_, tdfle, fg, lpu_, st);
    if (st != 0) {
      error_return(lpu_, "SPUNLO");
      return failed(st);
    }
  } else {
    std::copy(tdfle, tdfle + std::min(n6, 12), fg);
  }
  return 0;
}

// The global force increment into the node sums.
void ElasticUnloading::add_forces(int iel, const double* fg) {
  const int t = meltyp_[iel - 1];
  const int a = node(iel, 1);
  const int b = nodes(iel) >= 2 ? node(iel, 2) : 0;
  if (elastic_unloading_is_one_of(t, {15, 49, 491, 494, 495, 496, 497}) && b > 0) {
    for (int i = 0; i < 6; ++i) {
      dreac_[6 * Index(a - 1) + i] += fg[i];
      dreac_[6 * Index(b - 1) + i] += fg[6 + i];
    }
  } else if (one_node_type(t)) {
    for (int i = 0; i < 6; ++i) dreac_[6 * Index(a - 1) + i] += fg[i];
  }
}

// 6-8. The node sums, nonlinear springs and plastic positions of classic
// beams, after the increments.
int ElasticUnloading::after_increments(int iel, const double* fg, int& iunlo) {
  const int t = meltyp_[iel - 1];
  const int m = melmod_[iel - 1];
  const Index i12 = 12 * Index(iel - 1);
  add_forces(iel, fg);
  double* dul = dul_ + i12;
  double* dupl = dupl_ + i12;
  double* tdfle = tdfle_ + evec(iel);
  int st = 0;

  // The displacement increment of the time step so far with the
  // iteration's own, for the unloading tests of the springs in the
  // iterations of a dynamic run.
  const bool step_test = dynamic_ && iter_ > 0 && ulpre_ != nullptr;
  double dstep[12] = {};
  if (step_test) {
    for (int i = 0; i < 12; ++i) dstep[i] = ul_[i12 + i] - ulpre_[i12 + i] + dul[i];
  }

  // 7. Nonlinear springs.
  if ((t == kElemNlSpringToGround || t == kElemNlSpring2 || t == kElemNlSpring2b) && m < 1) {
    int answer = 0;
    SPUNLO(iel, answer, melmat_, tmapa_, mxmapr_, elhist_, mpelhi_, ul_ + i12,
           step_test ? dstep : dul, t, step_test ? 1.0 : drmin_, step_test ? 0 : iter_, lpu_, st);
    if (st != 0) {
      error_return(lpu_, "SPUNLO");
      return failed(st);
    }
    if (answer == 1 && PILUNL(iel, mel2pi_, isoilunl_) == 0) {
      event(iel, 1);
      iunlo = -1;
    }
    SPRPLA(iel, melmat_, tmapa_, tdfle, mxmapr_, elhist_, mpelhi_, dul, dupl, t, lpu_, st);
    if (st != 0) {
      error_return(lpu_, "SPUNLO");
      return failed(st);
    }
  }

  // 7b. Capacity-interaction joint springs: one that ended its last step
  // plastic and unloads under the first solution is released to its
  // elastic tangent, and the first solution is taken again.
  if ((iter_ == 0 || step_test) && m == 2 &&
      (t == kElemNlSpringToGround || t == kElemNlSpring2 || t == kElemNlSpring2b)) {
    const bool unloads = Spr2_Unloads(iel, melmat_, tmapa_, mxmapr_, elhist_, mpelhi_,
                                      step_test ? dstep : dul, t == kElemNlSpringToGround ? 1 : 2,
                                      step_test ? 1.0 : drmin_, lpu_, st);
    if (st != 0) {
      error_return(lpu_, "Spr2_Unloads");
      return failed(st);
    }
    if (unloads) {
      event(iel, 1);
      iunlo = -1;
    }
  }

  // 7c. Springs of model 1 (and of model 8, model 1 turned): a component
  // that ended its last step plastic and whose plastic multiplier the first
  // solution turns negative is released to its elastic tangent, and the
  // first solution is taken again, as for the curve springs.
  if ((iter_ == 0 || step_test) && (m == 1 || m == 8) &&
      (t == kElemNlSpringToGround || t == kElemNlSpring2 || t == kElemNlSpring2b)) {
    const double* row = step_test ? dstep : dul;
    const double scale = step_test ? 1.0 : drmin_;
    double rel[6] = {};
    for (int k = 0; k < 6; ++k) rel[k] = scale * (nodes(iel) >= 2 ? row[6 + k] - row[k] : row[k]);
    // The soil springs of a pile whose unloading counts as no event
    // ("ISOILUNL" -1): no event and no new first solution; the released
    // components are held on their elastic branch in the update that
    // follows, and the iterations go on from there with their elastic
    // tangent.
    const bool quiet = mel2pi_ != nullptr && PILUNL(iel, mel2pi_, isoilunl_) == 1;
    const bool unloads =
        m == 1 ? Spring1_Unloads(iel, melmat_, tmapa_, mxmapr_, elhist_, mpelhi_, rel, quiet)
               : Spring8_Unloads(iel, melmat_, tmapa_, mxmapr_, elhist_, mpelhi_, rel, quiet);
    if (unloads && !quiet) {
      event(iel, 1);
      iunlo = -1;
    }
  }

  // 8. Plastic positions of classic beams.
  if (t == kElemBeam && m < 1 && mmfail_[iel - 1] != 0) return beam_hinges(iel, iunlo);
  return 0;
}

// The multiplier, plastic increment and surface increments of one plastic
// position, and its unloading test. unloads: the multiplier has turned
// negative in the first solution.
int ElasticUnloading::position(int iel, const Position& p, bool& unloads) {
  const Index e = iel - 1;
  const double* trla = trla_ + 54 * e + 18 * (p.s - 1);
  // 1, 2. Multiplier and plastic increment.
  double lam = lambda_[3 * e + p.s - 1];
  for (int k = 0; k < 12; ++k) lam += trla[6 + k] * p.dul[k];
  laminc_[3 * e + p.s - 1] = lam;
  for (int i = 0; i < 6; ++i) p.dupl[i] = lam * trla[i];

  // 3. Surface increments.
  const int r3 = surfaces(iel, p, std::abs(code0_));
  if (r3 != 0) return r3;

  // 4. Unloading in the first solution; in the iterations of a time step,
  // on the multiplier of the step so far (its first solution is only a
  // prediction: the motion may turn back in the iterations).
  unloads = iter_ == 0 && lam * drmin_ < -eps_;
  if (dynamic_ && iter_ > 0 && p.s != kElasticUnloadingMidspan)
    unloads = step_multiplier(iel, p, lam) < -eps_;
  if (unloads) ++unloads_;
  return 0;
}

// The plastic multiplier of the time step up to and with the iteration's
// own `lam`: the plastic displacement the position has gained since the
// step began, along the flow direction of the iteration, plus `lam`.
double ElasticUnloading::step_multiplier(int iel, const Position& p, double lam) const {
  if (upl_ == nullptr || uplpre_ == nullptr) return lam;
  const Index o = 12 * Index(iel - 1) + 6 * (p.s - 1);
  const double* n = trla_ + 54 * Index(iel - 1) + 18 * (p.s - 1);
  double nn = 0.0, nd = 0.0;
  for (int i = 0; i < 6; ++i) {
    nn += n[i] * n[i];
    nd += n[i] * (upl_[o + i] - uplpre_[o + i]);
  }
  return nn > 0.0 ? lam + nd / nn : lam;
}

// The surface-centre increments of a position, with its size ratio and
// hardening set (MCYCL pair) and the failure-code magnitude given.
int ElasticUnloading::surfaces(int iel, const Position& p, int code) {
  const Index e = iel - 1;
  const int geo = melgeo_[e];
  const int zm = mcycl_ != nullptr ? mcycl_[6 * e + 2 * (p.s - 1)] : 1;
  const int hn = mcycl_ != nullptr ? mcycl_[6 * e + 2 * (p.s - 1) + 1] : 1;
  // A position outside its tables has ratio 0 (refused by DSUROF when the
  // position is plastic) and no hardening.
  const double rzyb = tzyb_ != nullptr && zm >= 1 && zm <= mxzyb_
                          ? tzyb_[Index(geo - 1) * mxzyb_ + zm - 1]
                          : 0.0;
  static const double kNoHardening[12] = {};
  const double* h = thapa_ != nullptr && hn >= 1 && hn + 11 <= mxhapr_
                        ? thapa_ + Index(melmat_[e] - 1) * mxhapr_ + hn - 1
                        : kNoHardening;
  const double* r = relpa(iel);
  int st = 0;
  DSUROF(p.bso, p.dfle, p.dupl, p.ekh, p.fle, trla_ + 54 * e + 18 * (p.s - 1), h, p.yso,
         dcur_[3 * e + p.s - 1], dinit_[3 * e + p.s - 1], r[6 + p.s], rzyb, code,
         mmfc_[3 * e + p.s - 1], mgetyp_[geo - 1], iter_, r, p.dbso, p.dyso, st);
  if (st != 0) {
    error_return(lpu_, "DSUROF");
    return failed(st);
  }
  return 0;
}

// The released position's state and event; MNFNP falls at a released end.
void ElasticUnloading::release(int iel, int s, int node_of_end) {
  mmfc_[3 * Index(iel - 1) + s - 1] = 0;
  if (node_of_end > 0 && mnfnp_ != nullptr) --mnfnp_[node_of_end - 1];
  event(iel, s);
}

// A released pipe section's dent re-evaluated; a dent that no model keeps
// is reset.
int ElasticUnloading::dent_update(int iel, int s, const double* fle, const double* bso,
                                  const double* dupl) {
  const Index e = iel - 1;
  const int geo = melgeo_[e];
  if (swtcom().DENTSW != 1 || mgetyp_[geo - 1] != kElasticUnloadingPipe || tdent_ == nullptr) return 0;
  double* d = tdent_ + e * mxdnpr_;
  const int p = s;
  if (p + 16 > mxdnpr_) return 0;
  double dentst = d[p + 5];
  double depth = d[p - 1];
  double corr = 0.0;
  int impst = 0;
  double res[9] = {};
  const int isel29 = nint(d[p + 15]);
  const int isel30 = nint(d[p + 11]);
  const std::int32_t* aux = m_auxelm_ != nullptr && mxauxelm_ > 0 ? m_auxelm_ + e * mxauxelm_
                                                                    : nullptr;
  int st = 0;
  EL01PL_set_element(melex_[e]);
  EL01PL_dent_update(fle, relpa(iel), tgepa_ + Index(geo - 1) * mxgepr_,
                     rscpar_ != nullptr ? rscpar_ + e * mxrscp_ : nullptr, bso, d[p + 8],
                     d[p + 2], depth, dentst, 1.0, mgetyp_[geo - 1], s == kElasticUnloadingMidspan ? 0 : 1,
                     s == kElasticUnloadingMidspan ? 2 : s, lpu_, swtcom().DENTSW, impcod_, imp_[0], imp_[1],
                     imp_[2], corr, impst, res, dupl, d[p + 12], isel29, isel30, aux, st);
  if (st != 0) {
    error_return(lpu_, "EL01PL");
    return failed(st);
  }
  if (isel29 == 0 || isel30 == 0) {
    d[p - 1] = depth;
    d[p + 2] = 0.0;
    d[p + 5] = -1.0;
  }
  return 0;
}

// A beam that leaves the plastic tension mode: its halves' forces followed
// the stiffness of the mode, and from now on they are formed from the
// halves' deformation less their plastic displacements, which the mode's
// increments did not keep in step with them. The halves' plastic rotations
// are set so that the forces formed from the deformation are those the
// halves carry: the beam bends on elastically from the moments it had
// (else every exit from the mode, and every return to it in the same
// iteration, threw the halves' moments and shears to other values and left
// that unbalance at the nodes). Half 1 keeps its plastic rotations at end 1
// and at the mid-span point; half 2 has none at the mid-span point, where
// its rotations themselves take the change.
void ElasticUnloading::keep_half_forces(int iel, double* x) {
  const Index e = iel - 1;
  double* upl = a_.reals("UPL");
  if (tgepa_ == nullptr || tmapa_ == nullptr || relpa_ == nullptr || upl == nullptr) return;
  static const double kNoLoad[6] = {};
  const int mxtpel = param("MXTPEL");
  keep_midspan_half_forces(lpu_, melimp_ != nullptr ? melimp_[e] : 0, relpa(iel), mxelre_,
                           tgepa_ + Index(melgeo_[e] - 1) * mxgepr_,
                           tmapa_ + Index(melmat_[e] - 1) * mxmapr_,
                           dloadt_ != nullptr ? dloadt_ + 6 * e : kNoLoad,
                           tempt_ != nullptr && mxtpel >= 3 ? tempt_ + Index(mxtpel) * e : nullptr,
                           upl + 12 * e, x);
}

int ElasticUnloading::beam_hinges(int iel, int& iunlo) {
  const Index e = iel - 1;
  const Index i12 = 12 * e;
  code0_ = mmfail_[e];
  unloads_ = 0;
  const int c0 = std::abs(code0_);
  const int a = node(iel, 1);
  const int b = node(iel, 2);
  double* dul = dul_ + i12;
  double* dupl = dupl_ + i12;
  const double* tdfle = tdfle_ + evec(iel);
  const double* tfle = tfle_ + evec(iel);
  auto end = [&](int s, const double* du, const double* df, const double* f) {
    const Index o = i12 + 6 * (s - 1);
    return Position{s,        du,          df,          f,          dupl + 6 * (s - 1),
                    bso_ + o, dbso_ + o, yso_ + o, dyso_ + o, ekh_ + o};
  };
  // A release lowers the code magnitude by the end's bit, keeping its sign.
  auto lower = [&](int bit) {
    const int c = mmfail_[e];
    mmfail_[e] = c < 0 ? c + bit : c - bit;
  };
  bool un = false;
  int r = 0;

  if (c0 >= 1 && c0 <= 3) {
    for (int s = 1; s <= 2; ++s) {
      if ((c0 & s) == 0) continue;
      r = position(iel, end(s, dul, tdfle + 6 * (s - 1), tfle + 6 * (s - 1)), un);
      if (r != 0) return r;
      if (un && !blocked_) {
        mmfail_[e] = std::abs(mmfail_[e]) - s;
        release(iel, s, s == 1 ? a : b);
        r = dent_update(iel, s, tfle + 6 * (s - 1), bso_ + i12 + 6 * (s - 1), dupl + 6 * (s - 1));
        if (r != 0) return r;
      }
    }
  } else if (c0 >= 4 && c0 <= kElasticUnloadingTensionMode) {
    const int rec = mpxtra_ != nullptr ? mpxtra_[e] : 0;
    if (rec < 1 || rextra_ == nullptr || mxelrx_ < 606) {
      unit_write_line(lpu_, "*** DFUL : Error getting array  pointers ***");
      return 1;
    }
    double* x = rextra_ + Index(rec - 1) * mxelrx_;
    const auto X = v1(x);
    // 1. Midspan increment from the condensation.
    for (int i = 1; i <= 6; ++i) {
      double v = X(444 + i);
      for (int k = 1; k <= 12; ++k) v -= X(450 + i + 6 * (k - 1)) * dul[k - 1];
      X(i) = v;
    }
    // 2. Half-element increments.
    for (int i = 1; i <= 6; ++i) {
      X(12 + i) = dul[i - 1];
      X(18 + i) = X(i);
      X(36 + i) = X(i);
      X(42 + i) = dul[6 + i - 1];
    }
    // 3. Half-element force increments.
    for (int i = 1; i <= 12; ++i) {
      double f1 = -X(108 + i), f2 = -X(132 + i);
      for (int k = 1; k <= 12; ++k) {
        f1 += X(156 + i + 12 * (k - 1)) * X(12 + k);
        f2 += X(300 + i + 12 * (k - 1)) * X(36 + k);
      }
      X(60 + i) = f1;
      X(84 + i) = f2;
    }
    // 4. Into the half elements' axes.
    TGL12E(0, 0, x + 534, nullptr, nullptr, x + 12, x + 12);
    TGL12E(0, 0, x + 534, nullptr, nullptr, x + 60, x + 60);
    TGL12E(0, 0, x + 543, nullptr, nullptr, x + 36, x + 36);
    TGL12E(0, 0, x + 543, nullptr, nullptr, x + 84, x + 84);
    // 5. Cleared midspan increments.
    for (int i = 0; i < 6; ++i) x[522 + i] = x[582 + i] = x[594 + i] = 0.0;

    const Position mid{kElasticUnloadingMidspan, x + 12,  x + 66,  x + 78,  x + 522,
                       x + 576,  x + 582, x + 588, x + 594, x + 600};
    if (c0 != kElasticUnloadingTensionMode) {
      // 6. End 1.
      if (c0 == 5 || c0 == 7) {
        r = position(iel, end(1, x + 12, x + 60, x + 72), un);
        if (r != 0) return r;
        if (un && !blocked_) {
          lower(1);
          release(iel, 1, a);
          r = dent_update(iel, 1, x + 72, bso_ + i12, dupl);
          if (r != 0) return r;
        }
      }
      // 7. Midspan, while it is active.
      if (code0_ >= 4) {
        r = position(iel, mid, un);
        if (r != 0) return r;
        if (un && !blocked_) {
          mmfail_[e] = -std::abs(mmfail_[e]);
          mmfc_[3 * e + 2] = 0;
          event(iel, kElasticUnloadingMidspan);
          r = dent_update(iel, kElasticUnloadingMidspan, x + 78, x + 576, x + 522);
          if (r != 0) return r;
        }
      }
      // 8. End 2.
      if (c0 == 6 || c0 == 7) {
        r = position(iel, end(2, x + 36, x + 90, x + 102), un);
        if (r != 0) return r;
        if (un && !blocked_) {
          lower(2);
          release(iel, 2, b);
          r = dent_update(iel, 2, x + 102, bso_ + i12 + 6, dupl + 6);
          if (r != 0) return r;
        }
      }
    } else {
      // 9. Tension failure mode.
      const double h = thapa_ != nullptr && mxhapr_ >= 1
                           ? thapa_[Index(melmat_[e] - 1) * mxhapr_]
                           : 0.0;
      const double len = relpa(iel)[0];
      const double aa = (X(19) - X(13)) / (h + 1.0);
      dupl[0] = -0.333 * aa;
      X(523) = 0.667 * aa;
      dupl[6] = (X(43) - X(37)) / (h + 1.0);
      dupl[4] = (X(21) - X(15)) / len;
      dupl[5] = -(X(20) - X(14)) / len;
      X(527) = 2.0 * dupl[4];
      X(528) = 2.0 * dupl[5];
      dupl[10] = (X(45) - X(39)) / len;
      dupl[11] = -(X(44) - X(38)) / len;
      // Twist: the halves keep only the residual share of their torsional
      // stiffness, so that share of their twist is elastic and the rest
      // plastic, at end 1 for half 1 and at end 2 for half 2 (half 2 keeps
      // no plastic displacement at the midspan). A beam that leaves the mode
      // then twists on elastically from the torque it had, instead of
      // finding the whole twist of the mechanism elastic.
      const double plastic_twist = 1.0 - kPlasticHalfResidualShare;
      dupl[3] = -plastic_twist * (X(22) - X(16));
      dupl[9] = plastic_twist * (X(46) - X(40));
      // Axial surface increments of positions 1, 3 and 2.
      const Position order[3] = {end(1, x + 12, x + 60, x + 72), mid,
                                 end(2, x + 36, x + 90, x + 102)};
      for (const Position& p : order) {
        r = surfaces(iel, p, kElasticUnloadingTensionMode);
        if (r != 0) return r;
      }
      // Release: the chord of the two halves shortens under tension.
      const double s = drmin_;
      auto chord = [&](int w1, int w2) {
        const double dx = s * (X(w2) - X(w1)), dy = s * (X(w2 + 1) - X(w1 + 1));
        const double dz = s * (X(w2 + 2) - X(w1 + 2));
        return std::sqrt((len + dx) * (len + dx) + dy * dy + dz * dz) - len;
      };
      const double dtot = chord(13, 19) + chord(37, 43);
      if (iter_ <= mxitunlo_ && dtot * X(73) > 0.0) {
        unloads_ += 3;
        if (!blocked_) {
          keep_half_forces(iel, x);
          mmfail_[e] = melhin_ != nullptr && melhin_[3 * e + 2] != 0 ? 0 : -4;
          for (int i = 0; i < 3; ++i) mmfc_[3 * e + i] = 0;
          if (mnfnp_ != nullptr) --mnfnp_[a - 1], --mnfnp_[b - 1];
          event(iel, 1);
          r = dent_update(iel, 1, x + 72, bso_ + i12, dupl);
          if (r != 0) return r;
          event(iel, kElasticUnloadingMidspan);
          r = dent_update(iel, kElasticUnloadingMidspan, x + 78, x + 576, x + 522);
          if (r != 0) return r;
          event(iel, 2);
          r = dent_update(iel, 2, x + 102, bso_ + i12 + 6, dupl + 6);
          if (r != 0) return r;
        }
      }
      // The half-element increments of the tension mode.
      const double old19 = X(19);
      X(13) = -old19 / 3.0;
      X(19) = old19 - old19 / 3.0;
      X(17) = dupl[4], X(18) = dupl[5];
      X(23) = X(527), X(24) = X(528);
      X(41) = 0.0, X(42) = 0.0;
      X(47) = dupl[10], X(48) = dupl[11];
    }
  }

  if (unloads_ > 0) {
    mmfold_[e] = code0_;
    if (!blocked_) iunlo = -1;
  }
  return 0;
}

}  // namespace

void DFUL(std::int32_t* iwa, double* rwa, int iter, int nunlit, int& iunlo, int& ierr) {
  ierr = ElasticUnloading(iwa, rwa, iter, nunlit).run(iunlo);
}

}  // namespace zanto
