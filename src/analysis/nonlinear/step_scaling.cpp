// Step scaling to the next event: the largest fraction of the load-control
// increment that the step can take before a new plastic position, a spring
// curve changing branch, a spud-can plastification, a fracture, a load or
// displacement limit or a ship-impact limit; written into dRMin with its
// sign kept, with the code of the governing criterion and its element.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/nonlinear/increment_updates.h"
#include "analysis/nonlinear/step_limit_criteria.h"
#include "analysis/nonlinear/step_limits.h"
#include "analysis/nonlinear/work_array_lookup.h"
#include "analysis/nonlinear/yield_surface_distance.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "elements/beam/classic/section_plasticity.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/element_vector_services.h"
#include "elements/shells/classic_shells.h"
#include "elements/springs/capacity_joint_spring.h"
#include "loads/corotational_loads.h"
#include "platform/threads.h"
#include "platform/units.h"
#include "soil/spud_can.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kStepScalingTensionMode = 8;
constexpr int kStepScalingExtensionSlot = 17;
constexpr int kStepScalingGroutSection = 14;
// Codes of the governing criterion.
constexpr int kMinimumStep = 4;
constexpr int kOvershoot = 9;
constexpr int kStepScalingFracture = 13;
constexpr int kStepScalingSpring = 15;
constexpr int kStepScalingSpudCan = 16;

const double kZeros[12] = {};

// Classic beams checked in the first window of a run, and after a change of
// the running factor, on the worker threads ahead of it; each window after
// one that kept the factor is this many times as long.
constexpr int kFirstScalingWindow = 512;
constexpr int kScalingWindowGrowth = 4;
// The dent factor of a thread before a check: any value up to 79.999 has
// each evaluation compute its own.
constexpr double kScalingNoDentFactor = -1.0;

class StepScaling {
 public:
  StepScaling(std::int32_t* iwa, double* rwa, double curstf, int& ievcod, int& ievelm)
      : a_{iwa, rwa}, curstf_(curstf), ievcod_(ievcod), ievelm_(ievelm) {}

  // 0 on success, else the positive status of the failing step.
  int run();

 private:
  // What the positions of a beam make of the running factor: the factor
  // after them, and the element and code of the governing criterion when
  // one of them set it.
  struct Minimum {
    double r = 0.0;
    bool set = false;
    int elm = 0, cod = 0;
  };

  bool lookups();
  // Each returns 0, or the positive status of a failure.
  int element(int iel);
  void spring_fraction(int iel, double c);
  int beam(int iel, Minimum& m) const;
  int check(int iel, BeamPositionData& d, int code, Minimum& m) const;
  void apply(const Minimum& m);
  bool classic_beam(int iel) const;
  bool skipped(int iel) const;
  int beam_run(int first, int& last, bool& done);
  void global_limits();

  bool at_minimum(double r) const { return std::fabs(r) <= std::fabs(rmin_); }
  bool at_minimum() const { return at_minimum(r_); }
  int param(std::string_view name) const {
    int err = 0;
    const int v = GTSTRU(mstru_, name, 0, err);
    return err == 0 ? v : 0;
  }
  double* relpa(int iel) const { return relpa_ + Index(iel - 1) * mxelre_; }
  Index evec(int iel) const { return mpevec_[iel - 1] - 1; }
  int node(int iel, int k) const { return mnpc_[mpmnpc_[iel - 1] + k - 2]; }
  double rditot() const {
    int err = 0;
    const double v = GTTSTR(mstru_, "RDITOT", 0, err);
    return err == 0 ? v : 0.0;
  }
  static int failed(int st) { return st == 0 ? 1 : std::abs(st); }

  WorkArrays a_;
  double curstf_;
  int& ievcod_;
  int& ievelm_;
  int lpu_ = 0;
  std::int32_t* mstru_ = nullptr;
  double r_ = 0.0, rmin_ = 0.0, drmin_ = 0.0;
  Index block_ = 0;
  int nel_ = 0, nldcs_ = 0, mxelre_ = 0, mxgepr_ = 0, mxmapr_ = 0, mxtpel_ = 0, mxdnpr_ = 0;
  int mxzyb_ = 0, mxelrx_ = 0, mxrscp_ = 0, mxthpr_ = 0, mxdppr_ = 0, iccombsw_ = 0;
  int mxdamgpr_ = 0, mxsrfimp_ = 0, mxauxelm_ = 0, ialgstrn_ = 0;

  double *tfle_ = nullptr, *tdfle_ = nullptr, *dul_ = nullptr, *ul_ = nullptr;
  double *dupl_ = nullptr, *upl_ = nullptr, *rindef_ = nullptr, *relpa_ = nullptr;
  double *tgepa_ = nullptr, *tmapa_ = nullptr, *tdent_ = nullptr, *rscpar_ = nullptr;
  double *dloadi_ = nullptr, *dloadt_ = nullptr, *tempi_ = nullptr, *tempt_ = nullptr;
  double *trot_ = nullptr, *tzyb_ = nullptr, *bso_ = nullptr, *dbso_ = nullptr;
  double *yso_ = nullptr, *dyso_ = nullptr, *rextra_ = nullptr, *timpct_ = nullptr;
  double *timpfo_ = nullptr, *tsurfimp_ = nullptr, *elmdamg_ = nullptr, *t_auxelm_ = nullptr;
  double *tmpdep_ = nullptr, *elhist_ = nullptr, *u_ = nullptr, *du_ = nullptr;
  double *mloadr_ = nullptr, *mcnodr_ = nullptr, *tshpch_ = nullptr;
  std::int32_t *meltyp_ = nullptr, *melmod_ = nullptr, *melpas_ = nullptr, *mfract_ = nullptr;
  std::int32_t *melact_ = nullptr, *mpevec_ = nullptr, *mpmnpc_ = nullptr, *mnpc_ = nullptr;
  std::int32_t *melgeo_ = nullptr, *mgetyp_ = nullptr, *melmat_ = nullptr, *mmfail_ = nullptr;
  std::int32_t *melhin_ = nullptr, *mmfc_ = nullptr, *mcycl_ = nullptr;
  std::int32_t *mnfnp_ = nullptr, *mxafnp_ = nullptr, *mpxtra_ = nullptr, *melgrout_ = nullptr;
  std::int32_t *mlotyp_ = nullptr, *mexloa_ = nullptr, *mimpct_ = nullptr, *msurfimp_ = nullptr;
  std::int32_t* mcomb_ = nullptr;
  std::int32_t *meldamg_ = nullptr, *m_auxelm_ = nullptr, *melimp_ = nullptr;
  std::int32_t *matdep_ = nullptr, *mpelhi_ = nullptr, *mloadi_ = nullptr, *mcnodi_ = nullptr;
};

bool StepScaling::lookups() {
  mstru_ = a_.ints("MSTRU");
  if (mstru_ == nullptr) return false;
  nel_ = param("NEL"), nldcs_ = param("NLDCS"), mxelre_ = param("MXELRE");
  mxgepr_ = param("MXGEPR"), mxmapr_ = param("MXMAPR"), mxtpel_ = param("MXTPEL");
  mxthpr_ = param("MXTHPR"), mxdppr_ = param("MXDPPR"), iccombsw_ = param("iCCombSW");
  mxdamgpr_ = param("MxDamgPr"), mxsrfimp_ = param("MxSrfImp"), mxauxelm_ = param("MxAuxElm");
  ialgstrn_ = param("iAlgStrn");
  mxdnpr_ = maxcom().MXDNPR, mxzyb_ = maxcom().MXZYB, mxelrx_ = maxcom().MXELRX;
  mxrscp_ = maxcom().MXRSCP;

  tfle_ = a_.reals("TFLE"), tdfle_ = a_.reals("TDFLE"), dul_ = a_.reals("DUL");
  ul_ = a_.reals("UL"), dupl_ = a_.reals("DUPL"), upl_ = a_.reals("UPL");
  rindef_ = a_.reals("RINDEF"), relpa_ = a_.reals("RELPA"), tgepa_ = a_.reals("TGEPA");
  tmapa_ = a_.reals("TMAPA"), tdent_ = a_.reals("TDENT"), rscpar_ = a_.reals("RSCPAR");
  dloadi_ = a_.reals("DLOADI"), dloadt_ = a_.reals("DLOADT"), tempi_ = a_.reals("TEMPI");
  tempt_ = a_.reals("TEMPT"), trot_ = a_.reals("TROT"), tzyb_ = a_.reals("TZYB");
  bso_ = a_.reals("BSO"), dbso_ = a_.reals("DBSO"), yso_ = a_.reals("YSO");
  dyso_ = a_.reals("DYSO"), rextra_ = a_.reals("REXTRA"), timpct_ = a_.reals("TIMPCT");
  timpfo_ = a_.reals("TIMPFO"), tsurfimp_ = a_.reals("TSURFIMP");
  elmdamg_ = a_.reals("ELMDAMG"), t_auxelm_ = a_.reals("T_AUXELM");
  tmpdep_ = a_.reals("TMPDEP"), elhist_ = a_.reals("ELHIST"), u_ = a_.reals("U");
  du_ = a_.reals("DU"), mloadr_ = a_.reals("MLOADR"), mcnodr_ = a_.reals("MCNODR");
  tshpch_ = a_.reals("TSHPCH");
  meltyp_ = a_.ints("MELTYP"), melmod_ = a_.ints("MELMOD"), melpas_ = a_.ints("MELPAS");
  mfract_ = a_.ints("MFRACT"), melact_ = a_.ints("MELACT"), mpevec_ = a_.ints("MPEVEC");
  mpmnpc_ = a_.ints("MPMNPC"), mnpc_ = a_.ints("MNPC"), melgeo_ = a_.ints("MELGEO");
  mgetyp_ = a_.ints("MGETYP"), melmat_ = a_.ints("MELMAT"), mmfail_ = a_.ints("MMFAIL");
  melhin_ = a_.ints("MELHIN"), mmfc_ = a_.ints("MMFC");
  mcycl_ = a_.ints("MCYCL"), mnfnp_ = a_.ints("MNFNP"), mxafnp_ = a_.ints("MXAFNP");
  mpxtra_ = a_.ints("MPXTRA"), melgrout_ = a_.ints("MELGROUT"), mlotyp_ = a_.ints("MLOTYP");
  mexloa_ = a_.ints("MEXLOA"), mimpct_ = a_.ints("MIMPCT"), msurfimp_ = a_.ints("MSURFIMP");
  mcomb_ = a_.ints("MCOMB");
  meldamg_ = a_.ints("MELDAMG"), m_auxelm_ = a_.ints("M_AUXELM"), melimp_ = a_.ints("MELIMP");
  matdep_ = a_.ints("MATDEP"), mpelhi_ = a_.ints("MPELHI"), mloadi_ = a_.ints("MLOADI");
  mcnodi_ = a_.ints("MCNODI");

  if (mloadi_ == nullptr || mloadr_ == nullptr || u_ == nullptr || du_ == nullptr) return false;
  if (nel_ >= 1) {
    for (const void* p :
         {static_cast<const void*>(tfle_), static_cast<const void*>(tdfle_),
          static_cast<const void*>(dul_), static_cast<const void*>(ul_),
          static_cast<const void*>(dupl_), static_cast<const void*>(upl_),
          static_cast<const void*>(relpa_), static_cast<const void*>(tgepa_),
          static_cast<const void*>(tmapa_), static_cast<const void*>(bso_),
          static_cast<const void*>(dbso_), static_cast<const void*>(yso_),
          static_cast<const void*>(dyso_), static_cast<const void*>(meltyp_),
          static_cast<const void*>(melmod_), static_cast<const void*>(mpevec_),
          static_cast<const void*>(mpmnpc_), static_cast<const void*>(mnpc_),
          static_cast<const void*>(melgeo_), static_cast<const void*>(mgetyp_),
          static_cast<const void*>(melmat_), static_cast<const void*>(mmfail_),
          static_cast<const void*>(mmfc_)}) {
      if (p == nullptr) return false;
    }
  }
  return true;
}

int StepScaling::run() {
  lpu_ = unitcm().LPU;
  StepIterationState& st = stpcom();
  drmin_ = st.dRMin;
  r_ = drmin_;
  rmin_ = st.DRMLIM;
  block_ = std::max(st.LDCONT, 1) - 1;
  if (!lookups()) {
    // The look-up of the first array missing reports it.
    std::int32_t err = 0;
    for (std::string_view name : {"MSTRU", "MLOADI", "MLOADR", "U", "DU", "TFLE", "TDFLE", "DUL",
                                  "UL", "DUPL", "UPL", "RELPA", "TGEPA", "TMAPA", "BSO", "DBSO",
                                  "YSO", "DYSO", "MELTYP", "MELMOD", "MPEVEC", "MPMNPC", "MNPC",
                                  "MELGEO", "MGETYP", "MELMAT", "MMFAIL", "MMFC"}) {
      int_array_at(a_.iwa, name, lpu_, err);
      if (err != 0) break;
    }
    return failed(err);
  }

  // 2. Elements. The positions of runs of classic beams are checked on the
  // worker threads, ahead of the running factor (see beam_run).
  const bool threads = thread_count() > 1;
  for (int iel = 1; iel <= nel_; ++iel) {
    if (at_minimum()) break;
    if (threads && classic_beam(iel)) {
      bool done = false;
      const int rc = beam_run(iel, iel, done);
      if (rc != 0) return rc;
      if (done) break;
      continue;
    }
    r_ = std::copysign(std::fabs(r_), drmin_);
    const int rc = element(iel);
    if (rc != 0) return rc;
  }

  // 4. Fracture and temperature limits.
  auto limit = [&](std::string_view name, auto routine) {
    double f = 1000.0;
    int e = 0, s = 0;
    routine(a_.iwa, a_.rwa, f, e, s);
    if (s != 0) {
      unit_write_line(lpu_, "ERROR RETURN FROM " + std::string(name));
      unit_write_line(lpu_, "LEAVING FMINI");
      return failed(s);
    }
    if (std::fabs(f) < std::fabs(r_)) {
      r_ = f;
      ievelm_ = e;
      ievcod_ = kStepScalingFracture;
    }
    if (std::fabs(r_) < std::fabs(st.DRMLIM)) {
      r_ = st.DRMLIM;
      ievcod_ = kMinimumStep;
    }
    return 0;
  };
  if (sizcom().IFRASW >= 1 && ialgstrn_ <= 1) {
    const int rc = limit("FRACH1", FRACH1);
    if (rc != 0) return rc;
  }
  if (sizcom().ITFRSW > 0) {
    const int rc = limit("TFRAC1", TFRAC1);
    if (rc != 0) return rc;
  }

  // 5. Limits of the whole structure.
  global_limits();

  // 6. The factor of the step, in the loading direction.
  st.dRMin = std::copysign(std::fabs(r_), drmin_);
  return 0;
}

// A spring's fraction of the step: at least the smallest step factor; the
// step is scaled to it when it is the smallest so far.
void StepScaling::spring_fraction(int iel, double c) {
  const double drmlim = stpcom().DRMLIM;
  if (std::fabs(c) < std::fabs(drmlim)) {
    c = std::copysign(std::fabs(drmlim), drmin_);
    ievcod_ = kMinimumStep;
  }
  if (std::fabs(c) < std::fabs(r_)) {
    r_ = c;
    ievelm_ = iel;
    ievcod_ = kStepScalingSpring;
  }
}

int StepScaling::element(int iel) {
  const int t = meltyp_[iel - 1];
  if (XELCLS(t) == 0) return 0;
  if ((mfract_ != nullptr && mfract_[iel - 1] != 0) ||
      (melact_ != nullptr && melact_[iel - 1] != 0) ||
      (melpas_ != nullptr && melpas_[iel - 1] >= 1))
    return 0;
  double c = r_;
  int st = 0;
  if (melmod_[iel - 1] == 2 &&
      (t == kElemNlSpringToGround || t == kElemNlSpring2 || t == kElemNlSpring2b)) {
    Spr2_StepScale(iel, c, melmat_, tmapa_, mxmapr_, elhist_, mpelhi_,
                   dul_ + 12 * Index(iel - 1), t == kElemNlSpringToGround ? 1 : 2, lpu_, st);
    if (st != 0) return failed(st);
    spring_fraction(iel, c);
    return 0;
  }
  if (melmod_[iel - 1] >= 1) return 0;
  if (t == kElemMembrane) {
    int w1 = 0, w2 = 0;
    c = 1.0;
    PLATE(a_.iwa, a_.rwa, element_instruction("**Any scaling here ?**"), iel, w1, w2, c, nullptr,
          lpu_, st);
    if (st != 0) return failed(st);
    if (std::fabs(c) < std::fabs(r_)) r_ = c;
    return 0;
  }
  if (t == kElemNlSpringToGround || t == kElemNlSpring2 || t == kElemNlSpring2b) {
    SPRCH1(iel, c, melmat_, tmapa_, mxmapr_, elhist_, mpelhi_, ul_ + 12 * Index(iel - 1),
           dul_ + 12 * Index(iel - 1), t, lpu_, st);
    if (st != 0) {
      unit_write_line(lpu_, "ERROR RETURN FROM SPRCH1");
      unit_write_line(lpu_, "LEAVING FMINI");
      return failed(st);
    }
    spring_fraction(iel, c);
    return 0;
  }
  if (t == kElemSpudCan) {
    int w1 = mmfail_[iel - 1], w2 = swtcom().ITMAX;
    std::string instr = "**Scale increment**";
    instr.resize(37, ' ');
    SPUCEL(a_.iwa, a_.rwa, instr, iel, w1, w2, c, nullptr, lpu_, st);
    if (st != 0) return failed(st);
    if (std::fabs(c) < std::fabs(r_)) {
      r_ = c;
      ievelm_ = iel;
      ievcod_ = kStepScalingSpudCan;
    }
    return 0;
  }
  if (t == kElemBeam) {
    Minimum m;
    m.r = r_;
    const int rc = beam(iel, m);
    apply(m);
    return rc;
  }
  return 0;
}

void StepScaling::apply(const Minimum& m) {
  r_ = m.r;
  if (m.set) {
    ievelm_ = m.elm;
    ievcod_ = m.cod;
  }
}

// The elements that the loop passes by, and the classic beams.
bool StepScaling::skipped(int iel) const {
  const Index e = iel - 1;
  const int t = meltyp_[e];
  const bool joint_spring = melmod_[e] == 2 && (t == kElemNlSpringToGround ||
                                                t == kElemNlSpring2 || t == kElemNlSpring2b);
  return XELCLS(meltyp_[e]) == 0 || (mfract_ != nullptr && mfract_[e] != 0) ||
         (melact_ != nullptr && melact_[e] != 0) || (melmod_[e] >= 1 && !joint_spring) ||
         (melpas_ != nullptr && melpas_[e] >= 1);
}
bool StepScaling::classic_beam(int iel) const {
  return meltyp_[iel - 1] == kElemBeam && !skipped(iel);
}

// The run of classic beams from `first` on (elements that the loop skips
// may stand between them). A beam's checks depend on the running factor
// they start from and on nothing an earlier beam writes (they write no
// record): a window of beams is checked on the worker threads from the
// factor as it stands, and each beam taken in element order on this thread
// as soon as it is checked, as long as the factor it was checked from is
// the running factor; at a beam checked from another one (a beam before it
// changed the factor) the checks of the window not yet begun are dropped
// and the next window starts at that beam, from the new factor. Every beam so ends with
// the outcome it has on one thread. The section evaluations carry the dent
// factor from call to call until it is fixed: until then each beam is
// checked as if it came first, and a beam checked after a beam before it
// fixed the factor is checked again on this thread. last: the run's last
// element; done: the running factor reached its least value (the loop
// ends).
int StepScaling::beam_run(int first, int& last, bool& done) {
  struct Check {
    double from = 0.0;   // the running factor it started from
    Minimum m;           // and what it made of it
    int rc = 0;
    double factor = 0.0;  // the dent factor the evaluations left
  };
  struct Run {
    std::vector<int> iel;
    std::vector<Check> checks;
    OrderedLoop loop;
  };
  static Run run;
  collect_run(first, nel_, std::size_t(nel_), [&](int e) { return classic_beam(e); },
              [&](int e) { return skipped(e); }, run.iel, last);
  const int n = static_cast<int>(run.iel.size());
  run.checks.assign(std::size_t(n), Check{});
  const SectionEvaluationCarry own = EL01PL_carry();
  const bool fixed = EL01PL_dent_factor_fixed();
  const auto check_beam = [&](int j, double from) {
    Check& c = run.checks[std::size_t(j)];
    c.from = from;
    c.m = Minimum{};
    c.m.r = from;
    c.rc = beam(run.iel[std::size_t(j)], c.m);
    c.factor = EL01PL_carry().dent_factor;
  };
  const auto same = [](double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
  };
  // What this thread's evaluations carry as on one thread (its own checks
  // of the loop's beams start from the carry of the run's start).
  SectionEvaluationCarry carry = own;
  int rc = 0;
  // Windows grow while the factor holds and start small again after it
  // changed (the checks of a window beyond a change are lost).
  int size = kFirstScalingWindow;
  for (int j = 0; j < n;) {
    if (at_minimum()) {
      done = true;
      break;
    }
    r_ = std::copysign(std::fabs(r_), drmin_);
    const int from = j;
    const double r = r_;
    const int count = std::min(n - from, size);
    run.loop.run(
        count,
        [&](int k) {
          EL01PL_set_carry({own.element, fixed ? own.dent_factor : kScalingNoDentFactor});
          check_beam(from + k - 1, r);
          return true;
        },
        [&](int k) {
          const int i = from + k - 1;
          EL01PL_set_carry(carry);
          if (i > from) {
            if (at_minimum()) {
              done = true;
              return false;
            }
            r_ = std::copysign(std::fabs(r_), drmin_);
            // Checked from a factor that a beam before it changed: the rest
            // of the run again.
            if (!same(run.checks[std::size_t(i)].from, r_)) return false;
          }
          Check& c = run.checks[std::size_t(i)];
          bool again = false;
          if (!fixed && c.factor != kScalingNoDentFactor) {
            if (EL01PL_dent_factor_fixed()) {
              // Checked again in order: its evaluations see the fixed factor.
              again = true;
              check_beam(i, c.from);
            } else {
              EL01PL_set_carry({EL01PL_carry().element, c.factor});
            }
          }
          // (The text of a check made again is written; that of its first
          // check is dropped.)
          if (!again) run.loop.report(k);
          apply(c.m);
          carry = EL01PL_carry();
          j = i + 1;
          if (c.rc != 0) rc = c.rc;
          return rc == 0;
        });
    EL01PL_set_carry(carry);
    if (rc != 0 || done) return rc;
    size = j == from + count ? kScalingWindowGrowth * size : kFirstScalingWindow;
  }
  if (done) return 0;
  // Elements skipped after the last beam give the factor its sign.
  if (at_minimum()) {
    done = true;
  } else if (n > 0 && last > run.iel.back()) {
    r_ = std::copysign(std::fabs(r_), drmin_);
  }
  return 0;
}

// One position check: the smaller factor governs with the position's code,
// or with the minimum-step or overshoot code.
int StepScaling::check(int iel, BeamPositionData& d, int code, Minimum& m) const {
  double c = m.r;
  int kind = 0, st = 0;
  DER(d, c, kind, st);
  if (st != 0) {
    unit_write_line(lpu_, "*** FMINI : ERROR RETURN FROM DER ***");
    return failed(st);
  }
  if (std::fabs(c) < std::fabs(m.r)) {
    m.r = c;
    m.set = true;
    m.elm = iel;
    m.cod = kind == 0 ? code : kind == 1 ? kMinimumStep : kOvershoot;
  }
  return 0;
}

// The checks of a classic beam's positions from the running factor m.r.
// Reads the work array and writes nothing in it.
int StepScaling::beam(int iel, Minimum& m) const {
  const Index e = iel - 1;
  const StepIterationState& st = stpcom();
  const AnalysisSwitches& sw = swtcom();
  const int h = std::abs(mmfail_[e]);
  const int flags[3] = {melhin_ != nullptr ? melhin_[3 * e] : 0,
                        melhin_ != nullptr ? melhin_[3 * e + 1] : 0,
                        melhin_ != nullptr ? melhin_[3 * e + 2] : 0};
  if (flags[0] == 1 && flags[1] == 1 && flags[2] == 1) return 0;
  // An element in the fully plastic axial mode is not examined. One that
  // has just left the mode in this step is: its positions are elastic again,
  // and the recalculated step may load it back past its surface (the step
  // whose tangent had the mode's negative pivots ran backwards and released
  // it; on the elastic tangent the step runs forwards again). Unexamined it
  // took that step elastically, a stub past its squash load.
  if (h == kStepScalingTensionMode) return 0;

  const int geo = melgeo_[e];
  const int mat = melmat_[e];
  double* rec = relpa(iel);
  const double* georec = tgepa_ + Index(geo - 1) * mxgepr_;
  const int k = mxelre_ >= kStepScalingExtensionSlot ? nint(rec[kStepScalingExtensionSlot - 1]) : 0;
  if (melgrout_ != nullptr && melgrout_[e] >= 1 && k >= 1 &&
      k - 1 + kStepScalingGroutSection + mxgepr_ <= mxelre_)
    georec = rec + (k - 1) + kStepScalingGroutSection;

  // Line load of the step in element axes, and its total.
  double dload[6] = {};
  if (dloadi_ != nullptr) {
    const double* q = dloadi_ + 6 * (block_ * nel_ + e);
    std::copy(q, q + 6, dload);
    const bool local = corotational_line_load(iel, st.ILCOMB, iccombsw_, maxcom().NEWLTY,
                                              mlotyp_, mexloa_, mcomb_, dloadi_,
                                              nldcs_, nel_);
    if (!local && trot_ != nullptr) {
      const double* t = trot_ + 9 * e;
      for (int o = 0; o < 6; o += 3) {
        const double g[3] = {dload[o], dload[o + 1], dload[o + 2]};
        for (int i = 0; i < 3; ++i) dload[o + i] = t[i] * g[0] + t[i + 3] * g[1] + t[i + 6] * g[2];
      }
    }
  }
  const double* load = dloadt_ != nullptr ? dloadt_ + 6 * e : kZeros;
  double dtemp[3] = {}, temp[3] = {};
  for (int i = 0; i < std::min(mxtpel_, 3); ++i) {
    if (tempi_ != nullptr) dtemp[i] = tempi_[Index(mxtpel_) * (block_ * nel_ + e) + i];
    if (tempt_ != nullptr) temp[i] = tempt_[Index(mxtpel_) * e + i];
  }

  BeamPositionData d;
  d.lpu = lpu_;
  d.code = mmfail_[e];
  d.dentsw = sw.DENTSW;
  d.gtyp = mgetyp_[geo - 1];
  d.relpa = rec;
  d.geo = georec;
  if (mimpct_ != nullptr && mimpct_[3 * block_] == iel) {
    d.impcod = mimpct_[3 * block_ + 1];
    d.imp1 = timpfo_ != nullptr ? timpfo_[0] : 0.0;
    d.imp2 = timpct_ != nullptr ? timpct_[7 * block_] : 0.0;
    d.imp3 = timpct_ != nullptr ? timpct_[7 * block_ + 1] : 0.0;
    d.dimp1 = d.imp2;
  } else if (msurfimp_ != nullptr && tsurfimp_ != nullptr && mxsrfimp_ > 0) {
    ELGTFV(iel, d.impcod, d.imp3, d.imp2, d.imp1, mxsrfimp_, msurfimp_, tsurfimp_);
  }
  d.mat = tmapa_ + Index(mat - 1) * mxmapr_;
  d.dload = dload;
  d.load = load;
  d.dtemp = dtemp;
  d.temp = temp;
  const Index i12 = 12 * e;
  d.dul = dul_ + i12, d.ul = ul_ + i12;
  d.rindef = rindef_ != nullptr ? rindef_ + i12 : kZeros;
  d.dupl = dupl_ + i12, d.upl = upl_ + i12;
  d.tdfle = tdfle_ + evec(iel), d.tfle = tfle_ + evec(iel);
  d.accint = sw.EPSSUR;
  d.drmlim = st.DRMLIM;
  d.dent = tdent_ != nullptr ? tdent_ + e * mxdnpr_ : nullptr;
  d.rscpar = rscpar_ != nullptr ? rscpar_ + e * mxrscp_ : nullptr;
  d.melimp = melimp_ != nullptr ? melimp_[e] : 0;
  d.itmax = sw.ITMAX;
  d.imat = mat, d.mxthpr = mxthpr_, d.mxdppr = mxdppr_, d.matdep = matdep_, d.tmpdep = tmpdep_;
  d.shapfn = sw.ISHAPE, d.shaplv = sw.SHFLEV;
  d.damaged = meldamg_ != nullptr ? meldamg_[e] : 0;
  d.elmdamg = elmdamg_, d.mxdamgpr = mxdamgpr_, d.iel = iel;
  if (m_auxelm_ != nullptr && t_auxelm_ != nullptr && mxauxelm_ > 0) {
    d.m_auxelm = m_auxelm_ + e * mxauxelm_;
    d.t_auxelm = t_auxelm_ + e * mxauxelm_;
    d.mxauxelm = mxauxelm_;
  }
  d.mxelre = mxelre_, d.mxgepr = mxgepr_;
  for (int i = 0; i < 3; ++i) d.melhin[i] = flags[i];

  // The position's state, surface sizes and stored function values.
  auto position = [&](int p) {
    const int s = p == 0 ? 3 : p;
    d.position = p;
    d.state = mmfc_[3 * e + s - 1];
    const int m = mcycl_ != nullptr ? mcycl_[6 * e + 2 * (s - 1)] : 1;
    d.z1 = tzyb_ != nullptr && m >= 1 && m + 2 <= mxzyb_ ? tzyb_[Index(geo - 1) * mxzyb_ + m] : 1.0;
    d.z2 = tzyb_ != nullptr && m >= 1 && m + 2 <= mxzyb_ ? tzyb_[Index(geo - 1) * mxzyb_ + m + 1]
                                                         : 1.0;
    d.yield_value = rec[6 + s];
    d.bound_value = rec[9 + s];
  };
  auto end_open = [&](int s) {
    const int n = node(iel, s);
    const int allowed = mxafnp_ != nullptr ? mxafnp_[n - 1] : 0;
    const int used = mnfnp_ != nullptr ? mnfnp_[n - 1] : 0;
    return used < allowed || sw.ISURF1 != 1;
  };
  auto surfaces = [&](const double* b, const double* db, const double* y, const double* dy) {
    d.bso = b, d.dbso = db, d.yso = y, d.dyso = dy;
  };
  int rc = 0;

  if (h < 4) {
    if (flags[2] != 1) {
      position(0);
      surfaces(kZeros, kZeros, kZeros, kZeros);
      rc = check(iel, d, 3, m);
      if (rc != 0 || at_minimum(m.r)) return rc;
    }
    for (int s = 1; s <= 2; ++s) {
      if (!end_open(s)) continue;
      position(s);
      const Index o = i12 + 6 * (s - 1);
      surfaces(bso_ + o, dbso_ + o, yso_ + o, dyso_ + o);
      rc = check(iel, d, s, m);
      if (rc != 0 || at_minimum(m.r)) return rc;
    }
    return 0;
  }

  // Midspan node: the half elements stand in for the element.
  const int xr = mpxtra_ != nullptr ? mpxtra_[e] : 0;
  if (xr < 1 || rextra_ == nullptr || mxelrx_ < 600) return 0;
  const double* x = rextra_ + Index(xr - 1) * mxelrx_;
  // (The half record of the calling thread, kept from call to call.)
  thread_local std::vector<double> half;
  half.assign(rec, rec + mxelre_);
  half[1] *= 4.0;
  half[2] *= 4.0;
  d.relpa = half.data();
  double hdupl[12], hupl[12];
  // Half 1: end 1 to the midspan.
  std::copy(dupl_ + i12, dupl_ + i12 + 6, hdupl);
  std::copy(x + 522, x + 528, hdupl + 6);
  std::copy(upl_ + i12, upl_ + i12 + 6, hupl);
  std::copy(x + 528, x + 534, hupl + 6);
  d.dul = x + 12, d.ul = x + 24, d.dupl = hdupl, d.upl = hupl, d.rindef = x + 552;
  d.tdfle = x + 60, d.tfle = x + 72;
  position(0);
  d.melhin[2] = 0;
  surfaces(x + 576, x + 582, x + 588, x + 594);
  rc = check(iel, d, 3, m);
  if (rc != 0 || at_minimum(m.r)) return rc;
  d.melhin[2] = flags[2];
  if (end_open(1)) {
    position(1);
    surfaces(bso_ + i12, dbso_ + i12, yso_ + i12, dyso_ + i12);
    rc = check(iel, d, 1, m);
    if (rc != 0 || at_minimum(m.r)) return rc;
  }
  // Half 2: the midspan to end 2.
  std::fill(hdupl, hdupl + 6, 0.0);
  std::copy(dupl_ + i12 + 6, dupl_ + i12 + 12, hdupl + 6);
  std::fill(hupl, hupl + 6, 0.0);
  std::copy(upl_ + i12 + 6, upl_ + i12 + 12, hupl + 6);
  d.dul = x + 36, d.ul = x + 48, d.rindef = x + 564;
  d.tdfle = x + 84, d.tfle = x + 96;
  if (end_open(2)) {
    position(2);
    surfaces(bso_ + i12 + 6, dbso_ + i12 + 6, yso_ + i12 + 6, dyso_ + i12 + 6);
    rc = check(iel, d, 2, m);
  }
  return rc;
}

void StepScaling::global_limits() {
  const AnalysisSwitches& sw = swtcom();
  // The impacted beam and position of the current impact case, else
  // element 1 at end 1.
  int e = 1, p = 1;
  const std::int32_t* mimp = mimpct_ != nullptr ? mimpct_ + 3 * block_ : nullptr;
  static const std::int32_t kNoCase[3] = {};
  if (sw.IMPCSW == 1 && mimp != nullptr) e = mimp[0], p = mimp[1];
  const double *tfle = kZeros, *tdfle = kZeros, *rec = kZeros, *geo = kZeros, *dent = kZeros;
  const double *surf = kZeros, *dsurf = kZeros;
  double z = 1.0;
  std::vector<double> dent_zero;
  if (e >= 1 && e <= nel_) {
    const Index i = e - 1;
    tfle = tfle_ + evec(e), tdfle = tdfle_ + evec(e), rec = relpa(e);
    const int g = melgeo_[i];
    geo = tgepa_ + Index(g - 1) * mxgepr_;
    if (tdent_ != nullptr && mxdnpr_ > 0) dent = tdent_ + i * mxdnpr_;
    const int state = p >= 1 && p <= 3 ? mmfc_[3 * i + p - 1] : 0;
    if (state == 0) {
      surf = yso_ + 12 * i, dsurf = dyso_ + 12 * i;
      z = tzyb_ != nullptr && mxzyb_ >= 2 ? tzyb_[Index(g - 1) * mxzyb_ + 1] : 1.0;
    } else {
      surf = bso_ + 12 * i, dsurf = dbso_ + 12 * i;
    }
  }
  if (dent == kZeros || mxdnpr_ < 19) {
    dent_zero.assign(25, 0.0);
    if (dent != kZeros) std::copy(dent, dent + mxdnpr_, dent_zero.begin());
    dent = dent_zero.data();
  }
  const double* tim = timpct_ != nullptr ? timpct_ + 7 * block_ : kZeros;
  const double* tfo = timpfo_ != nullptr ? timpfo_ : kZeros;
  SCSTEP(mloadi_, mloadr_, mcnodi_, mcnodr_, u_, du_, rditot(), tfle, tdfle, rec,
         geo, dent, surf, dsurf, z, mimp != nullptr ? mimp : kNoCase, tim, tshpch_, tfo, 0,
         curstf_, sp(0.1), r_, ievcod_);
}

}  // namespace

void FMINI(std::int32_t* iwa, double* rwa, double curstf, int& ievcod, int& ievelm, int& ierr) {
  ierr = StepScaling(iwa, rwa, curstf, ievcod, ievelm).run();
}

}  // namespace zanto
