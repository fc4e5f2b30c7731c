// The dispatcher of the dynamic instructions, the dynamic start state, the
// initial velocities and the wake-up of sleeping elements (see
// dynamic_analysis.h).
#include "analysis/dynamics/dynamic_analysis.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_mass.h"
#include "analysis/dynamics/dynamic_predictor.h"
#include "analysis/dynamics/dynamic_work_arrays.h"
#include "analysis/dynamics/spring_dampers.h"
#include "analysis/dynamics/time_integration.h"
#include "analysis/nonlinear/element_wake_up.h"
#include "analysis/nonlinear/energy_bookkeeping.h"
#include "base/process_records.h"
#include "data/pointer_lists.h"
#include "linalg/solver_interface.h"
#include "numerics/dense_primitives.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr std::size_t kInstructionLength = 72;
constexpr double kWakeTimeUnit = 100000.0;

// The instruction blank-padded to its full length (longer texts as given).
std::string padded_instruction(std::string_view text) {
  std::string s(text);
  if (s.size() < kInstructionLength) s.resize(kInstructionLength, ' ');
  return s;
}

enum class DynamicRoutine { None, Init, ElementMass, ElementDamp, SystemMass, SystemDamp, Hht,
                            Predictor, Residual, Totals, Impact };

DynamicRoutine dynamic_routine(std::string_view chmsg) {
  static const struct {
    std::string_view text;
    DynamicRoutine routine;
  } table[] = {
      {"INITIALIZE DYNAMIC", DynamicRoutine::Init},
      {"ELEMENT MASS", DynamicRoutine::ElementMass},
      {"ELEMENT DAMP", DynamicRoutine::ElementDamp},
      {"SYSTEM MASS", DynamicRoutine::SystemMass},
      {"SYSTEM DAMP", DynamicRoutine::SystemDamp},
      {"EFFECTIVE STIFFNESS", DynamicRoutine::Hht},
      {"EFFECTIVE LOAD", DynamicRoutine::Hht},
      {"PREDICTOR INCREMENT", DynamicRoutine::Predictor},
      {"DYNAMIC RN", DynamicRoutine::Residual},
      {"DYNAMIC TOTALS", DynamicRoutine::Totals},
      {"DYNAMIC IMPACT", DynamicRoutine::Impact},
  };
  const std::string given = padded_instruction(chmsg);
  for (const auto& e : table) {
    if (given == padded_instruction(e.text)) return e.routine;
  }
  return DynamicRoutine::None;
}

// The kinetic energy of the velocities the run starts with, once: at the
// first system mass of the run, formed before its first solution. A body
// attached to the structure at the start brings its kinetic energy through
// its own booking ("dWimpact"), which is not counted twice.
void take_initial_kinetic_energy(std::int32_t* iwa, double* rwa, int lpu, int& st) {
  DynamicRunState& run = dynamic_run_state();
  if (run.initial_kinetic_taken) return;
  const int neq = sizcom().NEQ;
  const double* smass = optional_real_array(iwa, rwa, "SMASS");
  const double* v = optional_real_array(iwa, rwa, "DYNV");
  std::int32_t* msol = optional_int_array(iwa, "MSOL");
  run.initial_kinetic_energy = 0.0;
  if (smass != nullptr && v != nullptr && msol != nullptr && neq > 0) {
    std::vector<double> mv(static_cast<std::size_t>(neq)), w(mv.size());
    MPRMLT(stpcom().ISOLVR, smass, v, mv.data(), w.data(), msol, neq, 1, 1, 1, lpu, st);
    if (st != 0) return;
    run.initial_kinetic_energy = 0.5 * DOTSTR(v, mv.data(), 1, 1, neq);
  }
  // Less what the bodies attached before it brought (booked as such).
  DynamicArrays d{iwa, rwa, lpu};
  run.initial_kinetic_energy -= d.get_real("dWimpact");
  if (!d.ok()) {
    st = -1;
    return;
  }
  run.initial_kinetic_taken = true;
}

}  // namespace

DynamicRunState& dynamic_run_state() {
  static DynamicRunState state;
  return state;
}

void DYN000(std::int32_t* iwa, double* rwa, std::string_view chmsg, int idebug, int iter, int lpu,
            int& ierr) {
  int st = 0;
  switch (dynamic_routine(chmsg)) {
    case DynamicRoutine::Init: DYNINI(iwa, rwa, idebug, lpu, st); break;
    case DynamicRoutine::ElementMass: DYN100(iwa, rwa, idebug, lpu, st); break;
    case DynamicRoutine::ElementDamp: Dyn150(iwa, rwa, lpu, st); break;
    case DynamicRoutine::SystemMass:
      DYN200(iwa, rwa, idebug, lpu, st);
      if (st == 0) take_initial_kinetic_energy(iwa, rwa, lpu, st);
      break;
    case DynamicRoutine::SystemDamp: Dyn250(iwa, rwa, lpu, st); break;
    case DynamicRoutine::Hht: DYN300(iwa, rwa, chmsg, idebug, iter, lpu, st); break;
    case DynamicRoutine::Predictor: DYN400(iwa, rwa, chmsg, idebug, iter, lpu, st); break;
    case DynamicRoutine::Residual: DYN600(iwa, rwa, chmsg, idebug, iter, lpu, st); break;
    case DynamicRoutine::Totals:
      if (swtcom().IDYNSW == 2 && iter == 0) {
        DYN400(iwa, rwa, chmsg, idebug, iter, lpu, st);
      } else {
        DYN300(iwa, rwa, chmsg, idebug, iter, lpu, st);
      }
      break;
    case DynamicRoutine::Impact: DYN700(iwa, rwa, chmsg, idebug, iter, lpu, st); break;
    case DynamicRoutine::None: {
      const std::size_t end = chmsg.find_last_not_of(' ');
      unit_write_line(lpu, " DEBUG ERROR CHMSG NOT LEGAL: " +
                               std::string(chmsg.substr(0, end == std::string_view::npos ? 0 : end + 1)));
      st = -1;
      break;
    }
  }
  if (st < 0) {
    unit_write_line(lpu, " *** ERROR in routine DYN000 ");
    ierr = st;
  } else if (st > 0) {
    unit_write_line(lpu, " *** ERROR in routine DYN000 ");
    ierr = -st;
  }
}

void NODEQV(int node, const std::int32_t* madof, const std::int32_t* meqn, int neq, int nnp,
            const double* values6, double* v, int /*lpu*/) {
  if (node < 1 || node > nnp) return;
  for (int j = 1; j <= 6; ++j) {
    const int e = meqn[madof[node - 1] - 1 + (j - 1)];
    if (e > 0 && e <= neq) v[e - 1] = values6[j - 1];
  }
}

void DYNINI(std::int32_t* iwa, double* rwa, int /*idebug*/, int lpu, int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const ModelSizes& z = sizcom();
  double* dyna = d.reals("DYNA");
  double* dynv = d.reals("DYNV");
  double* totloa = d.reals("TOTLOA");
  double* dynwa = d.reals("DYNWA");
  const std::int32_t* moptnp = d.ints("MOPTNP");
  const std::int32_t* madof = d.ints("MADOF");
  const std::int32_t* meqn = d.ints("MEQN");
  if (!d.ok()) {
    ierr = -1;
    return;
  }
  SETRVA(dyna, z.NEQ, 1, 0.0);
  SETRVA(dynv, z.NEQ, 1, 0.0);
  SETRVA(totloa, z.NEQ, 1, 0.0);
  for (int n = 1; n <= z.NNP; ++n) {
    NODEQV(moptnp[n - 1], madof, meqn, z.NEQ, z.NNP, dynwa + 6 * Index(n - 1), dynv, lpu);
  }
  SETRVA(dynwa, 6 * z.NNP, 1, 0.0);
  dynamic_run_state() = DynamicRunState{};
}

void DYNVIN(std::int32_t* iwa, double* rwa, double time, int lpu, int& ierr) {
  DynamicArrays d{iwa, rwa, lpu};
  const ModelSizes& z = sizcom();
  double* velini = d.reals("VELINI");
  double* dynv = d.reals("DYNV");
  const std::int32_t* moptnp = d.ints("MOPTNP");
  const std::int32_t* madof = d.ints("MADOF");
  const std::int32_t* meqn = d.ints("MEQN");
  if (!d.ok()) {
    ierr = -1;
    return;
  }
  std::vector<double> before(dynv, dynv + z.NEQ);
  bool given = false;
  for (int n = 1; n <= z.NNP; ++n) {
    double* rec = velini + 7 * Index(n - 1);
    const double t = rec[0];
    if (!(t > 1e-20 && t <= time)) continue;
    rec[0] = -t;
    NODEQV(moptnp[n - 1], madof, meqn, z.NEQ, z.NNP, rec + 1, dynv, lpu);
    given = true;
  }
  // Velocities given after the run has started change the kinetic energy
  // of the structure (with the mass matrix it has): energy given to it,
  // work of the step (those of the run's first step are its initial
  // kinetic energy). The balance keeps the velocities the step starts with.
  double brought = 0.0;
  if (given && dynamic_run_state().initial_kinetic_taken && z.NEQ > 0) {
    const double* smass = optional_real_array(iwa, rwa, "SMASS");
    std::int32_t* msol = optional_int_array(iwa, "MSOL");
    if (smass != nullptr && msol != nullptr) {
      std::vector<double> mv(before.size()), w(before.size());
      int st = 0;
      MPRMLT(stpcom().ISOLVR, smass, dynv, mv.data(), w.data(), msol, z.NEQ, 1, 1, 1, lpu, st);
      if (st == 0) brought += 0.5 * DOTSTR(dynv, mv.data(), 1, 1, z.NEQ);
      MPRMLT(stpcom().ISOLVR, smass, before.data(), mv.data(), w.data(), msol, z.NEQ, 1, 1, 1,
             lpu, st);
      if (st == 0) brought -= 0.5 * DOTSTR(before.data(), mv.data(), 1, 1, z.NEQ);
      if (st != 0) {
        ierr = -1;
        return;
      }
    }
  }
  int st = 0;
  ENGSTA(iwa, rwa, brought, lpu, st);
  if (st != 0) ierr = -1;
}

void WAKELM(std::int32_t* melact, int nel, int ilcomb, int newlty, std::int32_t* melmod,
            std::int32_t* mpelhi, double* elhist, std::int32_t* meltyp, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* tcoord, double* u, double time, int& nsleep, int lpu,
            int& ierr) {
  // 1. The element kinds that keep their own sleep word.
  for (int iel = 1; iel <= nel; ++iel) {
    const int type = meltyp[iel - 1];
    double* hist = elhist != nullptr && mpelhi != nullptr && mpelhi[iel - 1] > 0
                       ? elhist + (mpelhi[iel - 1] - 1)
                       : nullptr;
    int st = 0;
    if (type == 15 && melmod[iel - 1] == 1) {
      if (hist != nullptr) WAKEL1(ilcomb, newlty, time, hist, lpu, st);
    } else if (type == 484 || type == 494) {
      if (hist != nullptr) WAKEL4(ilcomb, newlty, time, hist, lpu, st);
    } else if (melact[iel - 1] != 0 && hist != nullptr) {
      if (type == 24) WAKEL2(iel, mnpc, mpmnpc, tcoord, ilcomb, newlty, time, hist, u, lpu, st);
      if (type == 25) WAKEL3(iel, mnpc, mpmnpc, tcoord, ilcomb, newlty, time, hist, u, lpu, st);
    }
    if (st != 0) {
      unit_write_line(lpu, "*** ERROR IN WAKELM ***");
      ierr = -1;
      return;
    }
  }
  // 2. The sleep codes that are due.
  for (int iel = 1; iel <= nel; ++iel) {
    const int c = melact[iel - 1];
    if (newlty == 1) {
      if (c > 0 && c / kWakeTimeUnit <= time) melact[iel - 1] = 0;
    } else if (c == ilcomb) {
      melact[iel - 1] = 0;
    }
  }
  // 3. Those still asleep.
  nsleep = static_cast<int>(std::count_if(melact, melact + nel, [](std::int32_t c) { return c != 0; }));
}

}  // namespace zanto
