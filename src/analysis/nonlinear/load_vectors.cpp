// Load vector of a step or iteration and the unbalanced force (see
// load_vectors.h).
#include "analysis/nonlinear/load_vectors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "analysis/nonlinear/element_value_checks.h"
#include "analysis/nonlinear/element_vector_transforms.h"
#include "base/error_reporter.h"
#include "base/process_records.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/pointer_lists.h"
#include "elements/element_handlers.h"
#include "elements/element_instructions.h"
#include "elements/element_types.h"
#include "elements/shells/classic_shells.h"
#include "linalg/element_assembly.h"
#include "loads/hydro/floating_body_loads.h"
#include "loads/load_combination_services.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/threads.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Most nodes of one element that the gathering takes.
constexpr int kMaxElementNodes = 1000;

// Elements per task of the gathering on the worker threads.
constexpr int kGatherBlock = 256;

// Corners of a membrane.
constexpr int kMembraneCorners = 4;

// Element types whose vectors are kept in global axes.
bool global_vector(int type, int model) {
  switch (type) {
    case 112: case 120: case 486: case 495: case 20: case 241: case 24: case 25:
      return true;
    case kElemBeam:
      return model == 6 || model == kBeamModelGlobal;
    default:
      return false;
  }
}

void label_failure(int lpu, std::string_view routine, int label, std::string_view detail) {
  unit_write_line(lpu, "*** ERROR IN  " + std::string(routine) + "  AT LABEL " +
                           edit_i(label, 3));
  unit_write_line(lpu, detail);
}

// What the gathering of element vectors reads.
struct Gathering {
  const std::int32_t *meltyp, *melmod, *mpmnpc, *mnpc, *melex, *melecc, *mp;
  const double *trot, *ecc, *ev;
  // Membranes are passed by (their handler turns their vectors to the
  // nodes, see internal_nodal_forces).
  bool skip_membranes;
};

enum class Gathered { kNothing, kValues, kFailed };

// Element iel's vector in global axes, six values per node, into out (room
// for its nodes): kNothing for an element that adds nothing to the nodes,
// kFailed after the error lines on lpu. last_type, last_known: the last
// element type seen and whether it is of the element classes (elements of
// one type mostly follow each other); the call brings them up to date.
Gathered gather_element(const Gathering& g, int iel, int& last_type, bool& last_known,
                        double* out, int lpu) {
  const int nodes = NENTRY(iel, g.mpmnpc);
  if (nodes > kMaxElementNodes) {
    write_error_in(lpu, "ROUTINE MKINTF");
    return Gathered::kFailed;
  }
  const int type = g.meltyp[iel - 1];
  if (type != last_type) {
    last_type = type;
    last_known = XELCLS(type) != 0;
  }
  if (!last_known || type == kElemGeneralMatrix) return Gathered::kNothing;
  if (g.skip_membranes && type == kElemMembrane) return Gathered::kNothing;
  const int n = 6 * nodes;
  // An element vector shorter than its nodes' values is taken with zeros
  // behind it.
  const int have = std::clamp(NENTRY(iel, g.mp), 0, n);
  const double* v = g.ev + (g.mp[iel - 1] - 1);
  // An element force or load that is not a finite number stops the
  // gathering at that element: no such value reaches the equations.
  const std::int32_t ext = g.melex != nullptr ? g.melex[iel - 1] : iel;
  if (!element_vector_finite(v, have, ext, "ROUTINE MKINTF", lpu)) return Gathered::kFailed;
  if (global_vector(type, g.melmod[iel - 1])) {
    std::fill(out, out + n, 0.0);
    std::copy(v, v + have, out);
    return Gathered::kValues;
  }
  // TLGVEC writes every value of out after reading the value it replaces: a
  // short vector is completed with zeros where it is turned, one of full
  // length is read where it stands.
  const double* local = v;
  if (have < n) {
    std::copy(v, v + have, out);
    std::fill(out + have, out + n, 0.0);
    local = out;
  }
  int tst = 0;
  TLGVEC(iel, g.mpmnpc, g.melecc, g.ecc, g.trot, local, out, lpu, tst);
  return tst == 0 ? Gathered::kValues : Gathered::kFailed;
}

// MKINTF, with membranes passed by on request.
void gather_vectors(std::int32_t* iwa, double* rwa, const double* ev, const std::int32_t* mp,
                    double* nodal, bool skip_membranes, int lpu, int& ierr);

}  // namespace

void MKINTF(std::int32_t* iwa, double* rwa, const double* ev, const std::int32_t* mp,
            double* nodal, int lpu, int& ierr) {
  gather_vectors(iwa, rwa, ev, mp, nodal, false, lpu, ierr);
}

namespace {

void gather_vectors(std::int32_t* iwa, double* rwa, const double* ev, const std::int32_t* mp,
                    double* nodal, bool skip_membranes, int lpu, int& ierr) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  Gathering g{};
  g.meltyp = int_array_at(iwa, "MELTYP", lpu, st);
  g.melmod = int_array_at(iwa, "MELMOD", lpu, st);
  g.mpmnpc = int_array_at(iwa, "MPMNPC", lpu, st);
  g.mnpc = int_array_at(iwa, "MNPC", lpu, st);
  g.trot = real_array_at(iwa, rwa, "TROT", lpu, st);
  if (st != 0) {
    ierr -= 1;
    return;
  }
  int pst = 0;
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  if (pst != 0) {
    ierr -= 1;
    return;
  }
  g.melex = optional_int_array(iwa, "MELEX");
  g.melecc = optional_int_array(iwa, "MELECC");
  g.ecc = optional_real_array(iwa, rwa, "ECC");
  if (g.ecc == nullptr) g.melecc = nullptr;
  g.ev = ev;
  g.mp = mp;
  g.skip_membranes = skip_membranes;

  // The element vectors are turned on the worker threads, a block of
  // elements per task, each into its own place; they are added to the nodes
  // on this thread in element order, so the sums are those of one thread.
  // An element that fails ends its block's task there (the error lines kept
  // with the task), and the gathering at that element: the elements before
  // it are added, nothing of it or after it.
  struct Blocks {
    std::vector<std::size_t> place;  // per element, where its values start
    std::vector<double> values;
    std::vector<Gathered> gathered;
    std::vector<int> failing;  // per block, its failing element or 0
    std::vector<UnitTextCapture> text;
  };
  static Blocks b;
  const std::size_t count = static_cast<std::size_t>(std::max(nel, 0));
  b.place.resize(count + 1);
  b.place[0] = 0;
  for (int iel = 1; iel <= nel; ++iel) {
    const int nodes = std::clamp(NENTRY(iel, g.mpmnpc), 0, kMaxElementNodes);
    b.place[std::size_t(iel)] = b.place[std::size_t(iel - 1)] + 6 * std::size_t(nodes);
  }
  b.values.resize(b.place[count]);
  b.gathered.resize(count);
  const int tasks = (nel + kGatherBlock - 1) / kGatherBlock;
  b.failing.assign(std::size_t(tasks), 0);
  b.text.resize(std::size_t(tasks));
  const auto block = [nel](int t, int& from, int& to) {
    from = 1 + t * kGatherBlock;
    to = std::min(nel, from + kGatherBlock - 1);
  };
  parallel_tasks_in_order(
      tasks,
      [&](int t) {
        int from = 0, to = 0;
        block(t, from, to);
        UnitTextCapture& text = b.text[std::size_t(t)];
        text.texts.clear();
        UnitTextCapture* had = unit_capture_text(&text);
        int last_type = 0;
        bool last_known = XELCLS(last_type) != 0;
        for (int iel = from; iel <= to; ++iel) {
          const std::size_t e = std::size_t(iel - 1);
          b.gathered[e] =
              gather_element(g, iel, last_type, last_known, b.values.data() + b.place[e], lpu);
          if (b.gathered[e] == Gathered::kFailed) {
            b.failing[std::size_t(t)] = iel;
            break;
          }
        }
        unit_capture_text(had);
      },
      [&](int t) {
        int from = 0, to = 0;
        block(t, from, to);
        const int failing = b.failing[std::size_t(t)];
        if (failing != 0) to = failing - 1;
        for (int iel = from; iel <= to; ++iel) {
          const std::size_t e = std::size_t(iel - 1);
          if (b.gathered[e] != Gathered::kValues) continue;
          const double* values = b.values.data() + b.place[e];
          const int nodes = NENTRY(iel, g.mpmnpc);
          const std::int32_t* nodes_of = g.mnpc + (g.mpmnpc[iel - 1] - 1);
          for (int k = 0; k < nodes; ++k) {
            double* to_node = nodal + 6 * std::size_t(nodes_of[k] - 1);
            for (int i = 0; i < 6; ++i) to_node[i] += values[6 * k + i];
          }
        }
        if (failing == 0) return true;
        unit_replay_text(b.text[std::size_t(t)]);
        ierr -= 1;
        return false;
      });
}

}  // namespace

void NV2EQ(int nnp, const double* nodal, double* eqvec, int irot, const std::int32_t* mpar,
           const std::int32_t* madof, const std::int32_t* meqn, const double* ttcc,
           const std::int32_t* mpmceq, const std::int32_t* mmceq, const std::int32_t* mnt,
           const double* trot, double sign, int lpu, int& ierr) {
  const auto fail = [&] {
    write_error_in(lpu, "NV2EQ", {.width = 6});
    ierr = -1;
  };
  for (int node = 1; node <= nnp; ++node) {
    const int ndof = std::min(madof[node] - madof[node - 1], 6);
    std::array<double, 6> v{};
    for (int i = 0; i < ndof; ++i) v[static_cast<std::size_t>(i)] = sign * nodal[6 * (node - 1) + i];
    if (irot == 1 && mnt[node - 1] > 0) {
      const double* t = trot + 9 * (mnt[node - 1] - 1);
      std::array<double, 3> w{};
      for (int p = 1; p + 2 <= ndof; p += 3) {
        std::int32_t st = 0;
        VECTRA(t, v.data(), w.data(), ndof, 3, p, 1, lpu, st);
        if (st != 0) return fail();
      }
    }
    // A node of the structure whose dofs are free or fixed adds each value
    // to its own equation (as ADDNV would, without the call per node); a
    // node with a dependent dof spreads it over its masters there.
    const std::int32_t first = madof[node - 1];
    const std::int32_t* eq = meqn + (first - 1);
    const int n = madof[node] - first;
    bool plain = node <= mpar[0] && n <= 6;
    for (int i = 0; i < n && plain; ++i) plain = eq[i] >= 0;
    if (plain) {
      for (int i = 0; i < n; ++i)
        if (eq[i] > 0) eqvec[eq[i] - 1] += v[static_cast<std::size_t>(i)];
      continue;
    }
    std::int32_t st = 0;
    ADDNV(v.data(), ttcc, mpar, madof, meqn, mpmceq, mmceq, node, lpu, eqvec, st);
    if (st != 0) return fail();
  }
}

void LOAD_INC(std::int32_t* iwa, double* rwa, int idynsw, int nnp, int neq, int nceq, int npdof,
              double* dr, double* drno, const double* cloadi, const double* dql,
              const std::int32_t* mpevec, const std::int32_t* mpar, const std::int32_t* madof,
              const std::int32_t* meqn, double* ttcc, const std::int32_t* mpmceq,
              const std::int32_t* mmceq, const std::int32_t* mnt, const double* trot,
              const std::int32_t* mpdofs, const double* skie, double* drpd, double* tscra,
              int lpu, int& ierr) {
  const auto fail = [&](int label, std::string_view detail) {
    label_failure(lpu, "LOAD_INC", label, detail);
    ierr = -1;
  };
  const std::string_view scratch = "   Error allocating scratch array";
  SETRVA(dr, neq, 1, 0.0);
  SETRVA(tscra, 6 * nnp, 1, 0.0);
  int st = 0;
  MKINTF(iwa, rwa, dql, mpevec, tscra, lpu, st);
  if (st == 0) NV2EQ(nnp, tscra, dr, 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, 1.0,
                     lpu, st);
  if (st == 0) NV2EQ(nnp, cloadi, dr, 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, 1.0,
                     lpu, st);
  if (st == 0) {
    SETRVA(drno, neq, 1, 0.0);
    NV2EQ(nnp, cloadi, drno, 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, 1.0, lpu, st);
  }
  if (st != 0) return fail(900, scratch);
  if (idynsw > 0 || npdof <= 0) return;
  // The load of the prescribed increments on the free equations.
  SETRVA(tscra, neq, 1, 0.0);
  PDICEQ(drpd, ttcc, nceq, npdof, mpmceq, mmceq, mpdofs, -1, lpu, st);
  if (st != 0) return fail(902, "   Error return from PDICEQ");
  MPRDAB(skie, drpd, tscra, neq, npdof, 1, 0);
  for (int i = 0; i < neq; ++i) dr[i] += tscra[i];
}

void LOAD_ITR(std::int32_t* iwa, double* rwa, int /*iter*/, int nnp, int neq, double* dr,
              const double* rno, const double* reac, const double* dql,
              const std::int32_t* mpevec, const std::int32_t* mpar, const std::int32_t* madof,
              const std::int32_t* meqn, const double* ttcc, const std::int32_t* mpmceq,
              const std::int32_t* mmceq, const std::int32_t* mnt, const double* trot,
              double* tscra, int lpu, int& ierr) {
  SETRVA(dr, neq, 1, 0.0);
  SETRVA(tscra, 6 * nnp, 1, 0.0);
  CPYRVS(rno, dr, neq, 1, 0);
  int st = 0;
  NV2EQ(nnp, reac, dr, 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, -1.0, lpu, st);
  if (st == 0) MKINTF(iwa, rwa, dql, mpevec, tscra, lpu, st);
  if (st == 0) NV2EQ(nnp, tscra, dr, 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, 1.0,
                     lpu, st);
  if (st != 0) {
    label_failure(lpu, "LOAD_ITR", 900, "   Error allocating scratch array");
    ierr = -1;
  }
}

void LOAD(std::int32_t* iwa, double* rwa, int iter, int lpu, int& ierr) {
  bool booked = false;
  const auto fail = [&] {
    if (booked) {
      std::int32_t rst = 0;
      ARFREE(iwa, "TSCRA", "CLEAN", lpu, rst);
    }
    unit_write_line(lpu, "*** ERROR IN  LOAD ***");
    ierr = -1;
  };
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  int pst = 0;
  const int npdof = GTSTRU(mstru, "NPDOF", lpu, pst);
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int neq = GTSTRU(mstru, "NEQ", lpu, pst);
  const int nceq = GTSTRU(mstru, "NCEQ", lpu, pst);
  const int idynsw = GTSTRU(mstru, "IDYNSW", lpu, pst);
  const int ichk = GTSTRU(mstru, "iChkRott", lpu, pst);
  if (pst != 0) return fail();

  std::int32_t pos = 0;
  ARBOOK(iwa, "TSCRA", pos, std::max(6 * nnp, 1), "SKIP", "RE", lpu, st);
  if (st != 0) return fail();
  booked = true;
  double* tscra = rwa + (pos - 1);
  SETRVA(tscra, 6 * nnp, 1, 0.0);

  const auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  const auto ra = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  double* dr = ra("DR");
  const double* dql = ra("DQL");
  const std::int32_t* mpevec = ia("MPEVEC");
  const std::int32_t* mpar = ia("MPAR");
  const std::int32_t* madof = ia("MADOF");
  const std::int32_t* meqn = ia("MEQN");
  double* ttcc = ra("TTCC");
  const std::int32_t* mpmceq = ia("MPMCEQ");
  const std::int32_t* mmceq = ia("MMCEQ");
  const std::int32_t* mnt = ia("MNT");
  const double* trot = ra("TROT");
  if (st != 0) return fail();
  int lst = 0;
  if (iter == 0) {
    double* drno = ra("DRNO");
    const double* cloadi = ra("CLOADI");
    const bool prescribed = idynsw <= 0 && npdof > 0;
    const std::int32_t* mpdofs = prescribed ? ia("MPDOFS") : nullptr;
    const double* skie = prescribed ? ra("SKIE") : nullptr;
    double* drpd = prescribed ? ra("DRPD") : nullptr;
    if (st != 0) return fail();
    LOAD_INC(iwa, rwa, idynsw, nnp, neq, nceq, npdof, dr, drno, cloadi, dql, mpevec, mpar, madof,
             meqn, ttcc, mpmceq, mmceq, mnt, trot, mpdofs, skie, drpd, tscra, lpu, lst);
  } else {
    const double* rno = ra("RNO");
    const double* reac = ra("REAC");
    if (st != 0) return fail();
    LOAD_ITR(iwa, rwa, iter, nnp, neq, dr, rno, reac, dql, mpevec, mpar, madof, meqn, ttcc,
             mpmceq, mmceq, mnt, trot, tscra, lpu, lst);
  }
  if (lst != 0) return fail();
  if (ichk == 1) {
    std::int32_t unit = lpu;
    int rst = 0;
    Rotten_DP_Arr(dr, neq, &unit, rst);
    if (rst != 0) {
      unit_write_line(lpu, "*** ERROR IN  LOAD ***");
      unit_write_line(lpu, "*** ITER = " + edit_i(iter, 5));
      ierr = -1;
      std::int32_t rel = 0;
      ARFREE(iwa, "TSCRA", "CLEAN", lpu, rel);
      return;
    }
  }
  booked = false;
  ARFREE(iwa, "TSCRA", "CLEAN", lpu, st);
  if (st != 0) return fail();
}

namespace {

// The internal nodal forces of the current state into the named nodal
// vector (6 NNP reals, cleared here): the beams with midspan nodes bring
// their TFLE up to date, every element's TFLE is gathered, and the
// membranes add theirs through the plate's transformation. False on
// failure (the lines of a failing element gathering or handler written).
bool internal_nodal_forces(std::int32_t* iwa, double* rwa, std::string_view nodal_name, int lpu) {
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return false;
  int pst = 0;
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int nel = GTSTRU(mstru, "NEL", lpu, pst);
  if (pst != 0) return false;
  double* nodal = real_array_at(iwa, rwa, nodal_name, lpu, st);
  if (st != 0) return false;
  SETRVA(nodal, 6 * nnp, 1, 0.0);

  // Beams with midspan nodes bring their total force vectors up to date.
  int istep = 0, ndof = 0, bst = 0;
  std::array<double, 12> dummy{};
  BEAM(iwa, rwa, element_instruction(kInstrUpdateTfleMidnode), 0, istep, ndof, nullptr,
       dummy.data(), dummy.data(), dummy.data(), lpu, bst);
  if (bst != 0) return false;

  const double* tfle = real_array_at(iwa, rwa, "TFLE", lpu, st);
  const std::int32_t* mpevec = int_array_at(iwa, "MPEVEC", lpu, st);
  nodal = real_array_at(iwa, rwa, nodal_name, lpu, st);
  if (st != 0) return false;
  int mst = 0;
  gather_vectors(iwa, rwa, tfle, mpevec, nodal, true, lpu, mst);
  if (mst != 0) return false;
  // The springs of the floating bodies that the structure carries.
  if (!Hyd_Body_SpringForces(iwa, rwa, nodal, lpu)) return false;

  // The membranes: three in-plane values a corner (spread to six), which
  // their handler turns to the four nodes.
  const std::int32_t* meltyp = int_array_at(iwa, "MELTYP", lpu, st);
  if (st != 0) return false;
  for (int iel = 1; iel <= nel; ++iel) {
    if (meltyp[iel - 1] != kElemMembrane) continue;
    tfle = real_array_at(iwa, rwa, "TFLE", lpu, st);
    mpevec = int_array_at(iwa, "MPEVEC", lpu, st);
    if (st != 0 || NENTRY(iel, mpevec) < 6 * kMembraneCorners) return false;
    const double* v = tfle + (mpevec[iel - 1] - 1);
    std::array<double, 6 * kMembraneCorners> work{};
    for (int n = 0; n < kMembraneCorners; ++n)
      for (int k = 0; k < 3; ++k) work[std::size_t(3 * n + k)] = v[6 * n + k];
    int w1 = 0, w2 = 0, pst2 = 0;
    double w3 = 0.0;
    PLATE(iwa, rwa, element_instruction("**Return Transformed Data**"), iel, w1, w2, w3,
          work.data(), lpu, pst2);
    if (pst2 != 0) return false;
    // (Positions taken afresh: the handler may book scratch and so move
    // the arrays.)
    meltyp = int_array_at(iwa, "MELTYP", lpu, st);
    nodal = real_array_at(iwa, rwa, nodal_name, lpu, st);
    const std::int32_t* mpmnpc = int_array_at(iwa, "MPMNPC", lpu, st);
    const std::int32_t* mnpc = int_array_at(iwa, "MNPC", lpu, st);
    if (st != 0 || NENTRY(iel, mpmnpc) != kMembraneCorners) return false;
    const std::int32_t* corners = mnpc + (mpmnpc[iel - 1] - 1);
    for (int n = 0; n < kMembraneCorners; ++n)
      for (int k = 0; k < 6; ++k)
        nodal[6 * std::size_t(corners[n] - 1) + std::size_t(k)] += work[std::size_t(6 * n + k)];
  }
  return true;
}

}  // namespace

void UNBAL(std::int32_t* iwa, double* rwa, int& ierr) {
  const int lpu = unitcm().LPU > 0 ? unitcm().LPU : kUnitPrint;
  if (internal_nodal_forces(iwa, rwa, "REAC", lpu)) return;
  write_error_in(lpu, "ROUTINE UNBAL");
  ierr = 1;
}

void true_unbalance(std::int32_t* iwa, double* rwa, double& unbalance, double& applied, int lpu,
                    int& ierr) {
  unbalance = 0.0;
  applied = 0.0;
  bool booked = false;
  const auto fail = [&] {
    if (booked) {
      std::int32_t rst = 0;
      ARFREE(iwa, "TSCRA", "CLEAN", lpu, rst);
    }
    unit_write_line(lpu, "*** ERROR IN  TRUE_UNBAL ***");
    ierr = -1;
  };
  std::int32_t st = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, st);
  if (st != 0) return fail();
  int pst = 0;
  const int nnp = GTSTRU(mstru, "NNP", lpu, pst);
  const int neq = GTSTRU(mstru, "NEQ", lpu, pst);
  if (pst != 0) return fail();
  if (neq <= 0) return;

  std::int32_t pos = 0;
  ARBOOK(iwa, "TSCRA", pos, std::max(neq, 1), "SKIP", "RE", lpu, st);
  if (st != 0) return fail();
  booked = true;
  double* diff = rwa + (pos - 1);
  const auto ia = [&](std::string_view name) { return int_array_at(iwa, name, lpu, st); };
  const auto ra = [&](std::string_view name) { return real_array_at(iwa, rwa, name, lpu, st); };
  const double* rno = ra("RNO");
  const double* reac = ra("REAC");
  const std::int32_t* mpar = ia("MPAR");
  const std::int32_t* madof = ia("MADOF");
  const std::int32_t* meqn = ia("MEQN");
  const double* ttcc = ra("TTCC");
  const std::int32_t* mpmceq = ia("MPMCEQ");
  const std::int32_t* mmceq = ia("MMCEQ");
  const std::int32_t* mnt = ia("MNT");
  const double* trot = ra("TROT");
  if (st != 0) return fail();
  CPYRVS(rno, diff, neq, 1, 0);
  NV2EQ(nnp, reac, diff, 1, mpar, madof, meqn, ttcc, mpmceq, mmceq, mnt, trot, -1.0, lpu, st);
  if (st != 0) return fail();
  double uu = 0.0, aa = 0.0;
  for (int k = 0; k < neq; ++k) {
    uu += diff[k] * diff[k];
    aa += rno[k] * rno[k];
  }
  unbalance = std::sqrt(uu);
  applied = std::sqrt(aa);
  booked = false;
  ARFREE(iwa, "TSCRA", "CLEAN", lpu, st);
  if (st != 0) return fail();
}

}  // namespace zanto
