// Element update dispatch: the update instruction sent to every active element
// of the element layer after the geometry, force and transformation updates
// of an iteration, with the events the elements report, the equilibrium
// correction factor, and the follow-ups that bring the local element forces,
// the control systems and the magnets up to date.
#include "analysis/nonlinear/element_update_dispatch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "analysis/nonlinear/fracture_release.h"
#include "base/error_reporter.h"
#include "base/views.h"
#include "control/controllers.h"
#include "data/event_list.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "elements/beam/beam_interface.h"
#include "elements/element_drivers.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "loads/magnet_loads.h"

namespace zanto {

namespace {

// Room of the element vectors: 6 dofs for each of at most eight nodes.
constexpr int kVectorRoom = 48;

// Work buffers handed to the handlers; their contents matter within one
// element only.
struct UpdateBuffers {
  std::array<double, kVectorRoom * kVectorRoom> matrix{};
  std::array<double, kVectorRoom> force{};
  std::array<double, kVectorRoom> correction{};
  std::array<double, 10> update_pair{};
};

UpdateBuffers& update_buffers() {
  static UpdateBuffers b;
  return b;
}

// Event positions of the element kinds.
constexpr int kBeamEventPosition = 1;
constexpr int kSpringEventPosition = 2;
constexpr int kFractureEvent = 6;

// Whether the force vector a handler returns for the (type, model code) pair
// is the element's new force vector of the solution.
bool copies_forces(int type, int model) {
  struct Pair {
    int type, model;
  };
  static constexpr Pair kPairs[] = {{48, 1},  {49, 1},  {491, 2}, {494, 4}, {495, 5},
                                    {496, 7}, {497, 8}, {498, 9}, {484, 4}, {485, 8},
                                    {486, 10}, {120, 6}, {112, 102}};
  if (type == kElemShell4 || type == kElemShell3 || type == 241) return true;
  if (type == kElemBeam) return (model >= 1 && model <= 6) || model == 10;
  return std::any_of(std::begin(kPairs), std::end(kPairs),
                     [&](const Pair& p) { return p.type == type && p.model == model; });
}

}  // namespace

double equilibrium_correction_factor(double d, double eqcmin, double eqcmax) {
  double f = std::fabs(d) <= 1e-20 ? 1.0 : 1.0 / d;
  if (f < eqcmin) f = eqcmin;
  if (f > eqcmax) f = eqcmax;
  return f;
}

void X_ELEM(std::int32_t* iwa, double* rwa, int& nev, std::int32_t* mevent, double d, int iter,
            int lpu, int& ierr) {
  const auto fail = [&] {
    write_error_in(lpu, "X_ELEM");
    ierr = -1;
  };
  int st = 0;
  std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  const int nel = GTSTRU(mstru, "NEL", lpu, st);
  const int nxelem = GTSTRU(mstru, "NXELEM", lpu, st);
  const int itmax = GTSTRU(mstru, "ITMAX", lpu, st);
  const double eqcmin = GTTSTR(mstru, "EqCMin", lpu, st);
  const double eqcmax = GTTSTR(mstru, "EqCMax", lpu, st);
  if (st != 0) return fail();
  const double corfac = equilibrium_correction_factor(d, eqcmin, eqcmax);

  if (nxelem != 0) {
    const std::string update = element_instruction(kInstrUpdate);
    const std::string initiate = element_instruction(kInstrInitiate);
    UpdateBuffers& b = update_buffers();
    const auto table = [&](std::string_view name) {
      return v1(int_array_at(iwa, name, lpu, st));
    };
    // The element tables are taken again whenever the store's generation
    // shows that a handler has booked named arrays and so moved them.
    std::uint64_t seen = 0;
    decltype(table("")) meltyp{}, melmod{}, melpas{}, melact{};
    for (int iel = 1; iel <= nel; ++iel) {
      if (iel == 1 || seen != store_generation()) {
        meltyp = table("MELTYP");
        melmod = table("MELMOD");
        melpas = table("MELPAS");
        melact = table("MELACT");
        if (st != 0) return fail();
        seen = store_generation();
      }
      const int model = melmod(iel);
      if (melpas(iel) == 1 || model == 0) continue;
      const int type = meltyp(iel);
      if (melact(iel) != 0) {
        if (type == kElemShell4) {
          QuadSh(iwa, rwa, initiate, iel, b.matrix.data(), b.force.data(), b.correction.data(),
                 lpu, st);
          if (st != 0) return fail();
        }
        continue;
      }
      // The force buffer starts from the element's present forces, so that a
      // handler that delivers none leaves them as they are.
      const bool copy = itmax > 0 && copies_forces(type, model);
      int seg = 0, n = 0;
      if (copy) {
        auto mpevec = table("MPEVEC");
        const double* tfle = real_array_at(iwa, rwa, "TFLE", lpu, st);
        if (st != 0) return fail();
        seg = mpevec(iel) - 1;
        n = mpevec(iel + 1) - mpevec(iel);
        // An element vector beyond the handlers' room cannot come back whole.
        if (n < 0 || n > kVectorRoom) return fail();
        std::copy_n(tfle + seg, n, b.force.begin());
      }
      int event = 0;
      int position = 0;
      if (type == kElemBeam) {
        b.update_pair[0] = corfac;
        b.update_pair[1] = d;
        int carried_iter = iter;
        BEAM(iwa, rwa, update, iel, event, carried_iter, b.matrix.data(), b.force.data(),
             b.correction.data(), b.update_pair.data(), lpu, st);
        position = kBeamEventPosition;
      } else if (is_spring_type(type)) {
        int carried_iter = iter;
        Spring00(iwa, rwa, update, iel, event, carried_iter, b.matrix.data(), b.force.data(), lpu,
                 st);
        position = kSpringEventPosition;
      } else if (type == kElemShell3) {
        TRISH(iwa, rwa, update, iel, b.matrix.data(), b.force.data(), b.correction.data(), lpu,
              st);
      } else if (type == kElemShell4) {
        QuadSh(iwa, rwa, update, iel, b.matrix.data(), b.force.data(), b.correction.data(), lpu,
               st);
      }
      if (st != 0) return fail();

      if (position != 0 && event > 0) {
        auto melex = table("MELEX");
        if (st != 0) return fail();
        UPEVEN(nev, mevent, melex(iel), event, position, lpu, st);
        if (st != 0) return fail();
        // A spring's fracture marks and counts it for the release at the
        // step's end; a run that releases no fractures keeps the spring, on
        // its curve's last branch, and the event stands as its report.
        bool mark = position == kSpringEventPosition && event == kFractureEvent;
        if (mark) {
          mstru = int_array_at(iwa, "MSTRU", lpu, st);
          if (st == 0) mark = fractures_released(mstru, lpu, st);
          if (st != 0) return fail();
        }
        if (mark) {
          auto mfract = table("MFRACT");
          if (st != 0) return fail();
          mfract(iel) = -2;
          mstru = int_array_at(iwa, "MSTRU", lpu, st);
          const int newfra = st == 0 ? GTSTRU(mstru, "NEWFRA", lpu, st) : 0;
          if (st == 0) PTSTRU(mstru, "NEWFRA", newfra + 1, lpu, st);
          if (st != 0) return fail();
        }
      }
      if (copy) {
        double* tfle = real_array_at(iwa, rwa, "TFLE", lpu, st);
        if (st != 0) return fail();
        std::copy_n(b.force.begin(), n, tfle + seg);
      }
    }
  }

  // The handlers may have booked arrays and so moved the store.
  mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st == 0) PTTSTR(mstru, "EqCorFac", corfac, lpu, st);
  if (st != 0) return fail();
  Mk_FleLoc(iwa, rwa, lpu, st);
  if (st == 0) CTR_0100(iwa, rwa, "UPD", 3, lpu, st);
  if (st == 0) LOA_4200(iwa, rwa, "UPD", 3, lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
