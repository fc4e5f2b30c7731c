// Element and system mass of the dynamic analysis (see dynamic_mass.h).
#include "analysis/dynamics/dynamic_mass.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_work_arrays.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/named_array_copy.h"
#include "elements/beam/classic/element_transformations.h"
#include "elements/springs/floating_body_spring.h"
#include "elements/springs/vessel_spring.h"
#include "linalg/solver_interface.h"
#include "linalg/sparse_assembly.h"
#include "linalg/sparse_control.h"
#include "loads/load_combination_services.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/threads.h"
#include "platform/units.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kBeamType = 15;
constexpr int kFloatingBodyType = 112;
constexpr int kVesselSpringType = 120;

// Value p of record r of a table of `len` values a record.
double mass_record(const double* table, int len, int r, int p) {
  return table[Index(r - 1) * len + (p - 1)];
}

// The diagonal masses m (three values) given in the axes t (3 x 3, rows the
// axes in global components) as the diagonal of the global mass tensor
// T^T diag(m) T: each global term is sum over k of m_k T(k,i)^2, so no
// mass is lost by a rotation that is not a quarter turn.
void mass_tensor_diagonal(const double* t, double* m) {
  double g[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) g[i] += std::abs(m[k]) * t[3 * i + k] * t[3 * i + k];
  }
  for (int i = 0; i < 3; ++i) m[i] = g[i];
}

}  // namespace

void DYN110(double* em, const double* admael, double el, double area, double i3, double i4,
            double /*ixx*/, double rho, int masskind, double rotfac, double xmass,
            int /*idebug*/, int /*iel*/, int lpu, int& ierr) {
  std::fill_n(em, 144, 0.0);
  const auto EM = m1(em, 12);
  const double mu = rho * area;
  const double mx = (admael[0] + xmass + mu) * el;
  const double my = (admael[1] + xmass + mu) * el;
  const double mz = (admael[2] + xmass + mu) * el;
  const double j = rho * (i3 + i4) * el;
  if (masskind == 1) {
    // Each end takes half the mass, and, times the rotary factor f, the
    // rotary inertia of its half length: about the element axis half the
    // polar inertia J, about the two other axes that of a rod of mass m/2
    // and length L/2 about its end, (m/2)(L/2)^2/3 = m L^2/24 (a mass times
    // a length squared, so that the ratio to the translational masses does
    // not depend on the unit of length).
    const double f = rotfac;
    const double r = el * el / 24.0;
    const double d[6] = {mx / 2, my / 2, mz / 2, f * j / 2, f * mz * r, f * my * r};
    for (int k = 1; k <= 6; ++k) {
      EM(k, k) = d[k - 1];
      EM(k + 6, k + 6) = d[k - 1];
    }
    return;
  }
  if (masskind != 2) {
    unit_write_line(lpu, "***ERROR: elementmass type " + edit_i(masskind, 4) + " not implemented");
    unit_write_line(lpu, " *** ERROR in routine DYN110");
    ierr = -1;
    return;
  }
  const double L = el;
  EM(1, 1) = EM(7, 7) = mx / 3;
  EM(7, 1) = mx / 6;
  EM(4, 4) = EM(10, 10) = j / 3;
  EM(10, 4) = j / 6;
  EM(2, 2) = EM(8, 8) = 13 * my / 35;
  EM(3, 3) = EM(9, 9) = 13 * mz / 35;
  EM(6, 2) = 11 * my * L / 210;
  EM(5, 3) = -11 * mz * L / 210;
  EM(12, 8) = -11 * my * L / 210;
  EM(11, 9) = 11 * mz * L / 210;
  EM(8, 2) = 9 * my / 70;
  EM(9, 3) = 9 * mz / 70;
  EM(12, 2) = -13 * my * L / 420;
  EM(11, 3) = 13 * mz * L / 420;
  EM(8, 6) = 13 * my * L / 420;
  EM(9, 5) = -13 * mz * L / 420;
  EM(6, 6) = EM(12, 12) = my * L * L / 105;
  EM(5, 5) = EM(11, 11) = mz * L * L / 105;
  EM(12, 6) = -my * L * L / 140;
  EM(11, 5) = -mz * L * L / 140;
  for (int c = 1; c <= 12; ++c) {
    for (int r = c + 1; r <= 12; ++r) EM(c, r) = EM(r, c);
  }
}

void DYN100(std::int32_t* iwa, double* rwa, int idebug, int lpu, int& ierr) {
  DynamicArrays a{iwa, rwa, lpu};
  const auto lookup_failure = [&] {
    unit_write_line(lpu, " *** ERROR in routine DYN100 ");
    ierr = a.st != 0 ? a.st : -1;
  };
  const int nel = sizcom().NEL;
  const CapacityLimits& c = maxcom();
  const StepState& s = stpcom();
  const std::int32_t* melmod = a.ints("MELMOD");
  const double* x_elmass = a.reals("X_ELMASS");
  if (!a.ok()) return lookup_failure();
  const std::int32_t* mfract = a.ints("MFRACT");
  const std::int32_t* meltyp = a.ints("MELTYP");
  const std::int32_t* melpas = a.ints("MELPAS");
  const std::int32_t* melact = a.ints("MELACT");
  const std::int32_t* mmfail = a.ints("MMFAIL");
  const std::int32_t* melgeo = a.ints("MELGEO");
  const std::int32_t* melmat = a.ints("MELMAT");
  const std::int32_t* mpesel = a.ints("MPESEL");
  const double* relpa = a.reals("RELPA");
  const double* tgepa = a.reals("TGEPA");
  const double* tmapa = a.reals("TMAPA");
  const double* adma = a.reals("ADMA");
  const double* trot = a.reals("TROT");
  double* rmass = a.reals("RMASS");
  if (!a.ok()) return lookup_failure();

  int status = 0;
  for (int iel = 1; iel <= nel; ++iel) {
    if (mfract[iel - 1] != 0) continue;
    const int type = meltyp[iel - 1];
    double* em = rmass + (mpesel[iel - 1] - 1);
    int st = 0;
    if (type == kBeamType) {
      if (melpas[iel - 1] == 1 || melmod[iel - 1] == 5 || melact[iel - 1] != 0) continue;
      double el = mass_record(relpa, c.MXELRE, iel, 1);
      if (std::abs(mmfail[iel - 1]) > 3) el *= 2.0;
      const int geo = melgeo[iel - 1], mat = melmat[iel - 1];
      DYN110(em, adma + Index(iel - 1) * c.MXADPR, el, mass_record(tgepa, c.MXGEPR, geo, 1),
             mass_record(tgepa, c.MXGEPR, geo, 3), mass_record(tgepa, c.MXGEPR, geo, 4),
             mass_record(tgepa, c.MXGEPR, geo, 2), mass_record(tmapa, c.MXMAPR, mat, 4),
             s.IMASSW, s.XLUMPM, x_elmass[iel - 1], idebug, iel, lpu, st);
    } else if (type == kFloatingBodyType || type == kVesselSpringType) {
      // These keep their mass in their history record.
      const std::int32_t* mpelhi = a.ints("MPELHI");
      double* elhist = a.reals("ELHIST");
      if (!a.ok()) return lookup_failure();
      double* hist = elhist + (mpelhi[iel - 1] - 1);
      if (type == kFloatingBodyType) {
        Hyd_Body_Mas02(iel, hist, em, trot, lpu, st);
      } else {
        Spring64(iel, hist, em, trot, lpu, st);
      }
    }
    if (st != 0) status = -1;
  }
  if (status != 0) ierr = status;
}

bool beam_mass_is_diagonal(const double* em) {
  // The magnitudes' bits of every entry off the diagonal together: zero
  // only when each is a positive or a negative zero.
  constexpr std::uint64_t kMagnitude = ~(std::uint64_t{1} << 63);
  std::uint64_t any = 0;
  for (int c = 0; c < 12; ++c) {
    const double* column = em + 12 * c;
    for (int r = 0; r < c; ++r) any |= std::bit_cast<std::uint64_t>(column[r]) & kMagnitude;
    for (int r = c + 1; r < 12; ++r) any |= std::bit_cast<std::uint64_t>(column[r]) & kMagnitude;
  }
  return any == 0;
}

void diagonal_beam_mass_blocks(const double* t, const double* em, double* blocks) {
  // TRA12U forms W = KL diag(T, T, T, T) and then T^T W block by block,
  // each entry summed over its three terms in order. With KL diagonal,
  // W's only nonzero entries are W(3b+k, 3b+j) = d(3b+k) T(k, j), and of
  // the blocks of T^T W only the four on the diagonal are nonzero: entry
  // (3a+i, 3a+j) is the sum over k of (d(3a+k) T(k, j)) T(k, i) in that
  // order, the terms TRA12U adds to zeros. (T(k, j) is t[3j+k].)
  for (int a = 0; a < 4; ++a) {
    const int o = 3 * a;
    const double d0 = em[13 * o], d1 = em[13 * (o + 1)], d2 = em[13 * (o + 2)];
    for (int j = 0; j < 3; ++j) {
      const double w0 = d0 * t[3 * j], w1 = d1 * t[3 * j + 1], w2 = d2 * t[3 * j + 2];
      for (int i = 0; i < 3; ++i) {
        blocks[9 * a + 3 * j + i] = w0 * t[3 * i] + w1 * t[3 * i + 1] + w2 * t[3 * i + 2];
      }
    }
  }
}

void diagonal_beam_mass_to_global(const double* t, const double* em, double* kg) {
  double blocks[36];
  diagonal_beam_mass_blocks(t, em, blocks);
  std::fill_n(kg, 144, 0.0);
  for (int a = 0; a < 4; ++a) {
    for (int j = 0; j < 3; ++j) {
      for (int i = 0; i < 3; ++i) kg[12 * (3 * a + j) + (3 * a + i)] = blocks[9 * a + 3 * j + i];
    }
  }
}

void system_matrix_slices(std::ptrdiff_t n,
                          const std::function<void(std::ptrdiff_t, std::ptrdiff_t)>& fn) {
  // Slices of at least this many entries (a few tens of microseconds of
  // work each, well above the cost of waking a worker).
  constexpr std::ptrdiff_t kSliceEntries = 32768;
  const std::ptrdiff_t tasks = std::min<std::ptrdiff_t>(thread_count(), n / kSliceEntries);
  if (tasks <= 1) {
    if (n > 0) fn(0, n);
    return;
  }
  parallel_tasks(static_cast<int>(tasks), [&](int t) { fn(n * t / tasks, n * (t + 1) / tasks); });
}

void ADDDIA(const std::int32_t* msol, double value, int ieq, double* a, int isolvr) {
  if (ieq <= 0) return;
  if (isolvr == 1) {
    a[msol[ieq - 1] - 1] += value;
  } else if (isolvr == 2) {
    a[msol[msol[kMsolMsdiag - 1] + ieq - 2] - 1] += value;
  }
}

namespace {

// The arrays that the assembly of a beam mass reads, looked up once for a
// whole loop over the elements (no array is booked or moved inside it).
struct BeamMassArrays {
  int npdof = 0, ichk = 0;
  const std::int32_t *mpmnpc = nullptr, *mnpc = nullptr, *melecc = nullptr, *mnt = nullptr;
  const double *trot = nullptr, *ecc = nullptr;
  const std::int32_t *mpar = nullptr, *madof = nullptr, *meqn = nullptr, *mpmceq = nullptr,
                     *mmceq = nullptr;
  std::int32_t* msol = nullptr;
  double *smass = nullptr, *smie = nullptr;
};

// Looks the arrays up: kFound, or which group missed one (the status in `a`
// lowered).
enum class BeamMassLookup { kFound, kElementArrays, kAssemblyArrays };
BeamMassLookup find_beam_mass_arrays(DynamicArrays& a, BeamMassArrays& m) {
  m.npdof = a.get("NPDOF");
  m.ichk = a.get("iChkRott");
  m.mpmnpc = a.ints("MPMNPC");
  m.mnpc = a.ints("MNPC");
  m.melecc = a.ints("MELECC");
  m.mnt = a.ints("MNT");
  m.trot = a.reals("TROT");
  m.ecc = a.reals("ECC");
  m.smie = m.npdof > 0 ? a.reals("SMIE") : nullptr;
  if (!a.ok()) return BeamMassLookup::kElementArrays;
  m.mpar = a.ints("MPAR");
  m.madof = a.ints("MADOF");
  m.meqn = a.ints("MEQN");
  m.mpmceq = a.ints("MPMCEQ");
  m.mmceq = a.ints("MMCEQ");
  m.msol = a.ints("MSOL");
  m.smass = a.reals("SMASS");
  return a.ok() ? BeamMassLookup::kFound : BeamMassLookup::kAssemblyArrays;
}

// Steps 1 to 3 of DYN210 with the arrays found: em turned into global
// (and nodal) axes, its mass along X, Y, Z into sums3. Writes nothing else
// and nothing to a unit, so that beams may be turned on several threads;
// false when a node's axes could not be applied.
bool beam_mass_global(const BeamMassArrays& m, double* em, int iel, double* sums3) {
  // 1. Element axes to global axes with the end eccentricities; a lumped
  //    mass without eccentricities over its diagonal blocks alone.
  const int first = m.mpmnpc[iel - 1];
  const int e1 = std::max(m.melecc[first - 1], 0), e2 = std::max(m.melecc[first], 0);
  std::array<double, 144> local{};
  std::copy_n(em, 144, local.begin());
  if (e1 == 0 && e2 == 0 && beam_mass_is_diagonal(local.data())) {
    diagonal_beam_mass_to_global(dyn_matrix3(m.trot, iel), local.data(), em);
  } else {
    TRA12U(e1, e2, dyn_matrix3(m.trot, iel), e1 > 0 ? dyn_matrix3(m.ecc, e1) : nullptr,
           e2 > 0 ? dyn_matrix3(m.ecc, e2) : nullptr, local.data(), em);
  }
  // 2. Nodes with axes of their own.
  const int t1 = m.mnt[m.mnpc[first - 1] - 1], t2 = m.mnt[m.mnpc[first] - 1];
  if (t1 > 0 || t2 > 0) {
    int st = 0;
    TGSM01(t1, t2, em, dyn_matrix3(m.trot, std::max(t1, 1)),
           dyn_matrix3(m.trot, std::max(t2, 1)), st);
    if (st != 0) return false;
  }
  // 3. The element's mass along X, Y, Z.
  const auto EM = m1(em, 12);
  for (int d = 1; d <= 3; ++d) {
    sums3[d - 1] = EM(d, d) + EM(d + 6, d + 6) + EM(d, d + 6) + EM(d + 6, d);
  }
  return true;
}

void tgsm01_failure(int lpu, int& ierr) {
  unit_write_line(lpu, "*** DYN210 : ERROR RETURN FROM TGSM01 ***");
  ierr = -1;
}

// Step 4 of DYN210: the check and the assembly of the turned em.
void beam_mass_assemble(const BeamMassArrays& m, bool found, const double* em, const double* ttcc,
                        int iel, int lpu, int& ierr) {
  if (m.ichk == 1) {
    std::int32_t unit = lpu;
    int rst = 0;
    Rotten_DP_Arr(em, 12, &unit, rst);
    if (rst != 0) {
      unit_write_line(lpu, "*** ERROR IN DYN210 ***");
      ierr = -1;
      return;
    }
  }
  std::int32_t ast = 0;
  MADDEM(stpcom().ISOLVR, em, ttcc, m.mpar, m.madof, m.meqn, m.mpmnpc, m.mnpc, m.mpmceq,
         m.mmceq, m.msol, iel, 12, lpu, m.npdof, m.smass, m.smie, ast);
  if (ast != 0 || !found) {
    unit_write_line(lpu, "*** DYN210 : ERROR RETURN FROM ADDEM ***");
    ierr = -1;
  }
}

// Steps 1 to 4 of DYN210 with the arrays found. `found` is false when one
// of the assembly's own arrays was missing: the assembly's error then
// follows the call.
void beam_mass_to_system(const BeamMassArrays& m, bool found, double* em, const double* ttcc,
                         int iel, double* sums3, int lpu, int& ierr) {
  if (!beam_mass_global(m, em, iel, sums3)) return tgsm01_failure(lpu, ierr);
  beam_mass_assemble(m, found, em, ttcc, iel, lpu, ierr);
}

// The beams of one system mass turned on the worker threads and assembled
// in element order. Each beam's turned matrix goes into a slot of its own
// (where the sparse solver adds it from its position list, only the
// entries it adds, packed); the slots stay with the thread from one system
// mass to the next (fresh ones would fault their pages in every time).
struct BeamMassSlots {
  static constexpr int kWords = 144;
  std::vector<double> em;     // kWords a beam
  std::vector<double> sums;   // 3 a beam
  std::vector<double> blocks; // 36 a beam (kBlocks)
  std::vector<SprListedElement> listed;
  std::vector<char> state;    // kTurned, kListed, kBlocks or kFailed
  void resize(std::size_t n) {
    if (em.size() < n * kWords) em.resize(n * kWords);
    if (sums.size() < 3 * n) sums.resize(3 * n);
    if (blocks.size() < 36 * n) blocks.resize(36 * n);
    if (listed.size() < n) listed.resize(n);
    if (state.size() < n) state.resize(n);
  }
};
// kTurned: em holds the turned matrix; kListed: em holds its packed
// entries; kBlocks: a lumped mass in global axes, its four diagonal blocks
// in `blocks` (its position list in `listed`); kFailed: a node's axes
// could not be applied.
constexpr char kTurned = 0, kListed = 1, kBlocks = 2, kFailed = 3;

// The packed entries (as the position list of E orders them) of a 12 x 12
// matrix whose only nonzero entries are its four diagonal 3 x 3 blocks
// (block a at blocks[9a + 3j + i] for entry (3a+i, 3a+j)).
void pack_diagonal_blocks(const SprListedElement& e, const double* blocks, double* packed) {
  std::fill_n(packed, e.count, 0.0);
  if (e.free == 0xFFF) {
    // Every dof has an equation: entry (r, c), r <= c, is the list's
    // c (c + 1)/2 + r-th.
    for (int a = 0; a < 4; ++a) {
      for (int j = 0; j < 3; ++j) {
        const int c = 3 * a + j;
        for (int i = 0; i <= j; ++i) packed[c * (c + 1) / 2 + 3 * a + i] = blocks[9 * a + 3 * j + i];
      }
    }
    return;
  }
  int k = 0;
  for (int c = 0; c < 12; ++c) {
    if (((e.free >> c) & 1U) == 0) continue;
    const int a = c / 3, j = c % 3;
    for (int r = 0; r <= c; ++r) {
      if (((e.free >> r) & 1U) == 0) continue;
      if (r >= 3 * a) packed[k] = blocks[9 * a + 3 * j + (r - 3 * a)];
      ++k;
    }
  }
}

BeamMassSlots& beam_mass_slots() {
  thread_local BeamMassSlots slots;
  return slots;
}

// Beams a task of the workers turns.
constexpr int kBeamMassesPerTask = 64;

}  // namespace

void DYN210(double* em, const double* ttcc, double* rwa, std::int32_t* iwa, int iel,
            double* sums3, int lpu, int& ierr) {
  DynamicArrays a{iwa, rwa, lpu};
  BeamMassArrays m;
  const BeamMassLookup found = find_beam_mass_arrays(a, m);
  if (found == BeamMassLookup::kElementArrays) {
    unit_write_line(lpu, "*** ERROR IN DYN210 AT LABEL " + edit_i(4940, 4) + " ***");
    unit_write_line(lpu, "   Error allocating scratch array ");
    ierr = -1;
    return;
  }
  beam_mass_to_system(m, found == BeamMassLookup::kFound, em, ttcc, iel, sums3, lpu, ierr);
}

void DYN200(std::int32_t* iwa, double* rwa, int /*idebug*/, int lpu, int& ierr) {
  DynamicArrays a{iwa, rwa, lpu};
  const auto label_line = [&](int label) {
    unit_write_line(lpu, "*** ERROR IN DYN200 AT LABEL " + edit_i(label, 4) + " ***");
    ierr = -1;
  };
  const auto plain_failure = [&] {
    unit_write_line(lpu, "*** ERROR IN DYN200  ***");
    ierr = -1;
  };
  const ModelSizes& z = sizcom();
  const int isolvr = stpcom().ISOLVR;
  std::array<double, 6> sums{};

  // 1. Parameters; SMASS cleared.
  const int npdof = a.get("NPDOF");
  const int nhydma = a.get("nNpHydMa");
  const int nmovmass = a.get("nMovMass");
  const int ichk = a.get("iChkRott");
  const int nwnmas = a.get("nNpwnmas");
  const int nflowmas = a.get("nFlowMas");
  const int mxtwnmas = std::max(a.get("MxTWNMAS"), 13);
  const int nmass = a.get("NMASNP");
  const int nceq = a.get("NCEQ");
  if (!a.ok()) return plain_failure();
  {
    double* smass = a.reals("SMASS");
    if (!a.ok()) return plain_failure();
    system_matrix_slices(z.NTK, [smass](std::ptrdiff_t from, std::ptrdiff_t to) {
      std::fill(smass + from, smass + to, 0.0);
    });
  }

  // 2. The constraint copy: every prescribed dof with the unit value, so
  //    that the assembly puts minus its whole mass column into SMIE (as the
  //    stiffness assembly does into SKIE): SMIE times the prescribed
  //    accelerations is then their inertia load on the free equations.
  std::int32_t pos = 0;
  std::int32_t bst = 0;
  ARBOOK(iwa, "TSCRA", pos, std::max(npdof + z.NMMCEQ, 1), "SKIP", "RE", lpu, bst);
  if (bst != 0) {
    label_line(901);
    unit_write_line(lpu, "   Error allocating scratch array ");
    return;
  }
  const auto release = [&] {
    std::int32_t rst = 0;
    ARFREE(iwa, "TSCRA", "NOCLEAN", lpu, rst);
    return rst == 0;
  };
  {
    double* tscra = a.reals("TSCRA");
    const double* ttcc = z.NMMCEQ > 0 ? a.reals("TTCC") : nullptr;
    if (!a.ok()) {
      release();
      return plain_failure();
    }
    for (int k = 0; k < z.NMMCEQ; ++k) tscra[npdof + k] = ttcc[k];
    if (npdof > 0) {
      SETRVA(tscra, npdof, 1, 1.0);
      int pst = 0;
      PDICEQ(tscra, tscra + npdof, nceq, npdof, a.ints("MPMCEQ"), a.ints("MMCEQ"),
             a.ints("MPDOFS"), 1, lpu, pst);
      if (pst != 0 || !a.ok()) {
        release();
        label_line(902);
        unit_write_line(lpu, "   Error return from PDICEQ ");
        return;
      }
      double* smie = a.reals("SMIE");
      if (!a.ok()) {
        release();
        return plain_failure();
      }
      SETRVA(smie, a.size("SMIE"), 1, 0.0);
    }
  }

  int status = 0;
  std::int32_t unit = lpu;
  const auto rotten = [&](const double* v, int n) {
    if (ichk != 1) return false;
    int rst = 0;
    Rotten_DP_Arr(v, n, &unit, rst);
    return rst != 0;
  };
  // Assembles an element matrix of nedof dofs into SMASS and SMIE.
  const auto assemble = [&](const double* em, int iel, int nedof) {
    if (rotten(em, nedof * nedof)) {
      unit_write_line(lpu, "*** ERROR IN DYN200  ***");
      status = -1;
      return;
    }
    std::int32_t ast = 0;
    const double* tscra = a.reals("TSCRA");
    MADDEM(isolvr, em, tscra + npdof, a.ints("MPAR"), a.ints("MADOF"), a.ints("MEQN"),
           a.ints("MPMNPC"), a.ints("MNPC"), a.ints("MPMCEQ"), a.ints("MMCEQ"), a.ints("MSOL"),
           iel, nedof, lpu, npdof, a.reals("SMASS"), npdof > 0 ? a.reals("SMIE") : nullptr, ast);
    if (ast != 0 || !a.ok()) {
      label_line(902);
      status = -1;
    }
  };

  // 3. Elements.
  {
    const std::int32_t* mfract = a.ints("MFRACT");
    const std::int32_t* meltyp = a.ints("MELTYP");
    const std::int32_t* mpesel = a.ints("MPESEL");
    const std::int32_t* mpmnpc = a.ints("MPMNPC");
    if (!a.ok()) {
      release();
      return plain_failure();
    }
    std::array<double, 144> em{};
    std::vector<double> block;
    // The beams' arrays, looked up once for the loop: nothing in it books
    // or moves an array. A look-up that fails leaves each beam to DYN210,
    // which reports it.
    DynamicArrays beam_lookups{iwa, rwa, lpu};
    BeamMassArrays beam_arrays;
    const bool beams_found =
        find_beam_mass_arrays(beam_lookups, beam_arrays) == BeamMassLookup::kFound;
    const double* rmass = a.reals("RMASS");
    const double* ttcc = a.reals("TSCRA") + npdof;
    // The elements are added in element order. The beams are turned on the
    // worker threads, each into its slot, and added from there; without
    // the beams' arrays each goes through DYN210, which reports the miss.
    const auto is_beam = [&](int iel) { return mfract[iel - 1] == 0 && meltyp[iel - 1] == kBeamType; };
    BeamMassSlots& slots = beam_mass_slots();
    const auto add_other = [&](int iel) {
      if (mfract[iel - 1] != 0) return;
      const int type = meltyp[iel - 1];
      const double* rm = rmass + (mpesel[iel - 1] - 1);
      if (type == kVesselSpringType || (type >= 111 && type <= 113)) {
        const int nedof = 6 * (mpmnpc[iel] - mpmnpc[iel - 1]);
        block.assign(rm, rm + Index(nedof) * nedof);
        assemble(block.data(), iel, nedof);
      }
    };
    const auto add_serial_beam = [&](int iel) {
      std::copy_n(rmass + (mpesel[iel - 1] - 1), 144, em.begin());
      double s3[3] = {0.0, 0.0, 0.0};
      int st = 0;
      if (beams_found) {
        beam_mass_to_system(beam_arrays, true, em.data(), ttcc, iel, s3, lpu, st);
      } else {
        DYN210(em.data(), ttcc, rwa, iwa, iel, s3, lpu, st);
      }
      if (st != 0) {
        status = -1;
        return;
      }
      for (int d = 0; d < 3; ++d) sums[d] += s3[d];
    };
    if (!beams_found || z.NEL < 1) {
      for (int iel = 1; iel <= z.NEL; ++iel) {
        if (is_beam(iel)) {
          add_serial_beam(iel);
        } else {
          add_other(iel);
        }
      }
    } else {
      // Slot j holds element j + 1 when it is a beam.
      const auto n = static_cast<std::size_t>(z.NEL);
      slots.resize(n);
      const int tasks = (z.NEL + kBeamMassesPerTask - 1) / kBeamMassesPerTask;
      const auto range = [&](int t, int& from, int& to) {
        from = 1 + t * kBeamMassesPerTask;
        to = std::min(z.NEL, from + kBeamMassesPerTask - 1);
      };
      const BeamMassArrays& m = beam_arrays;
      const auto turn = [&](int t) {
        int from = 0, to = 0;
        range(t, from, to);
        for (int iel = from; iel <= to; ++iel) {
          if (!is_beam(iel)) continue;
          const std::size_t j = static_cast<std::size_t>(iel - 1);
          double* e = slots.em.data() + j * BeamMassSlots::kWords;
          const double* rm = rmass + (mpesel[iel - 1] - 1);
          // A lumped mass without eccentricities or nodes with axes of
          // their own that the sparse solver adds from its position list:
          // its diagonal blocks alone.
          const int first = m.mpmnpc[iel - 1];
          if (m.ichk != 1 && m.melecc[first - 1] <= 0 && m.melecc[first] <= 0 &&
              m.mnt[m.mnpc[first - 1] - 1] <= 0 && m.mnt[m.mnpc[first] - 1] <= 0 &&
              beam_mass_is_diagonal(rm) &&
              assembly_listed(isolvr, m.msol, m.mpar, m.madof, m.meqn, m.mpmnpc, m.mnpc, iel, 12,
                              m.npdof, slots.listed[j]) &&
              slots.listed[j].count <= BeamMassSlots::kWords) {
            double* b = slots.blocks.data() + 36 * j;
            diagonal_beam_mass_blocks(dyn_matrix3(m.trot, iel), rm, b);
            // The mass along X, Y, Z as step 3 of DYN210 sums it (the
            // blocks between the ends are zero).
            for (int d = 0; d < 3; ++d)
              slots.sums[3 * j + d] = b[4 * d] + b[18 + 4 * d] + 0.0 + 0.0;
            slots.state[j] = kBlocks;
            continue;
          }
          std::copy_n(rm, 144, e);
          if (!beam_mass_global(m, e, iel, slots.sums.data() + 3 * j)) {
            slots.state[j] = kFailed;
            continue;
          }
          slots.state[j] = kTurned;
          // With the rotation check the whole matrix is checked before it
          // is added: kept whole.
          if (m.ichk != 1 &&
              assembly_listed(isolvr, m.msol, m.mpar, m.madof, m.meqn, m.mpmnpc, m.mnpc, iel, 12,
                              m.npdof, slots.listed[j]) &&
              slots.listed[j].count <= BeamMassSlots::kWords) {
            std::array<double, 144> whole;
            std::copy_n(e, 144, whole.begin());
            assembly_pack(slots.listed[j], whole.data(), e);
            slots.state[j] = kListed;
          }
        }
      };
      const auto take = [&](int t) {
        int from = 0, to = 0;
        range(t, from, to);
        for (int iel = from; iel <= to; ++iel) {
          if (!is_beam(iel)) {
            add_other(iel);
            continue;
          }
          const std::size_t j = static_cast<std::size_t>(iel - 1);
          const double* e = slots.em.data() + j * BeamMassSlots::kWords;
          int st = 0;
          if (slots.state[j] == kFailed) {
            tgsm01_failure(lpu, st);
          } else if (slots.state[j] == kBlocks) {
            double packed[BeamMassSlots::kWords];
            pack_diagonal_blocks(slots.listed[j], slots.blocks.data() + 36 * j, packed);
            assembly_add_packed(m.msol, m.smass, slots.listed[j], packed);
          } else if (slots.state[j] == kListed) {
            assembly_add_packed(m.msol, m.smass, slots.listed[j], e);
          } else {
            beam_mass_assemble(m, true, e, ttcc, iel, lpu, st);
          }
          if (st != 0) {
            status = -1;
            continue;
          }
          for (int d = 0; d < 3; ++d) sums[d] += slots.sums[3 * j + d];
        }
        return true;
      };
      parallel_tasks_in_order(tasks, turn, take, TaskOrder::kInTaskOrder);
    }
  }

  // 4-7. Nodal masses.
  const std::int32_t* madof = a.ints("MADOF");
  const std::int32_t* meqn = a.ints("MEQN");
  const std::int32_t* msol = a.ints("MSOL");
  if (!a.ok()) {
    release();
    return plain_failure();
  }
  const int neq = z.NEQ;
  const auto equation = [&](int node, int j) { return meqn[madof[node - 1] - 1 + (j - 1)]; };
  // The node's first element and the node's place (1-based) in it: false
  // when the node has no element.
  const auto first_element = [&](int node, int& iel, int& n, int& at) {
    const std::int32_t* mnelnp = a.ints("MNELNP");
    const std::int32_t* melnp = a.ints("MELNP");
    const std::int32_t* mpmnpc = a.ints("MPMNPC");
    const std::int32_t* mnpc = a.ints("MNPC");
    if (!a.ok()) {
      status = -1;
      return false;
    }
    if (mnelnp[node - 1] < 1) return false;
    iel = melnp[Index(node - 1) * z.MXELNP];
    const int first = mpmnpc[iel - 1];
    n = mpmnpc[iel] - first;
    at = 0;
    for (int k = 0; k < n; ++k) {
      if (mnpc[first - 1 + k] == node) {
        at = k + 1;
        break;
      }
    }
    return at != 0;
  };
  // Adds the six values of a node to the sums and the diagonal where the
  // dof has a free equation; dependent dofs too when `dependent` (through
  // the node's first element), without entering the sums.
  const auto add_node = [&](int node, const double* v, bool dependent) {
    if (node < 1 || node > z.NNP) return;
    for (int j = 1; j <= 6; ++j) {
      const int e = equation(node, j);
      if (e > 0 && e <= neq) {
        sums[j - 1] += v[j - 1];
        ADDDIA(msol, v[j - 1], e, a.reals("SMASS"), isolvr);
      } else if (e < 0 && dependent && v[j - 1] != 0.0) {
        int iel = 0, n = 0, at = 0;
        if (!first_element(node, iel, n, at)) continue;
        const int nedof = 6 * n;
        std::vector<double> em(Index(nedof) * nedof, 0.0);
        const int d = 6 * (at - 1) + j;
        em[Index(d - 1) * nedof + (d - 1)] = v[j - 1];
        assemble(em.data(), iel, nedof);
      }
    }
  };
  // The node's mass axes (index into TROT), 0 for global axes.
  const auto mass_axes = [&](int node) {
    const std::int32_t* mlocnmas = a.ints("MLOCNMAS");
    if (!a.ok() || node < 1 || node > z.NNP) return 0;
    return std::max(int(mlocnmas[node - 1]), 0);
  };
  // The six values of a node in its mass axes turned to global axes.
  const auto to_global = [&](int node, double* v) {
    const int l = mass_axes(node);
    if (l <= 0) return;
    const double* trot = a.reals("TROT");
    if (!a.ok()) return;
    mass_tensor_diagonal(dyn_matrix3(trot, l), v);
    mass_tensor_diagonal(dyn_matrix3(trot, l), v + 3);
  };
  // Adds the masses v given in the node's mass axes as the full global
  // tensors T^T diag(m) T of the translations and of the rotations: the
  // coupling terms between the global directions of a turned mass go in
  // with the diagonal, through the node's first element. The diagonal of
  // free dofs enters the sums; dependent dofs take part when `dependent`.
  // A node without an element, or with its mass in global axes, takes the
  // diagonal path.
  const auto add_node_in_axes = [&](int node, const double* v, bool dependent) {
    const int l = mass_axes(node);
    int iel = 0, n = 0, at = 0;
    if (l <= 0 || !first_element(node, iel, n, at)) {
      double g[6];
      std::copy_n(v, 6, g);
      to_global(node, g);
      add_node(node, g, dependent);
      return;
    }
    const double* trot = a.reals("TROT");
    if (!a.ok()) {
      status = -1;
      return;
    }
    const double* t = dyn_matrix3(trot, l);
    double block[6][6] = {};
    for (int b = 0; b < 2; ++b) {
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
          double s = 0.0;
          for (int k = 0; k < 3; ++k) s += std::abs(v[3 * b + k]) * t[3 * i + k] * t[3 * j + k];
          block[3 * b + i][3 * b + j] = s;
        }
      }
    }
    bool keep[6];
    bool any = false;
    for (int j = 1; j <= 6; ++j) {
      const int e = equation(node, j);
      keep[j - 1] = (e > 0 && e <= neq) || (e < 0 && dependent);
      if (e > 0 && e <= neq) sums[j - 1] += block[j - 1][j - 1];
      any = any || keep[j - 1];
    }
    if (!any) return;
    const int nedof = 6 * n;
    std::vector<double> em(Index(nedof) * nedof, 0.0);
    const int base = 6 * (at - 1);
    for (int i = 0; i < 6; ++i) {
      for (int j = 0; j < 6; ++j) {
        if (keep[i] && keep[j]) em[Index(base + j) * nedof + (base + i)] = block[i][j];
      }
    }
    assemble(em.data(), iel, nedof);
  };

  {
    const std::int32_t* mpmass = a.ints("MPMASS");
    const double* tnmass = a.reals("TNMASS");
    if (!a.ok()) {
      release();
      return plain_failure();
    }
    for (int k = 1; k <= nmass; ++k) {
      const int node = mpmass[k - 1];
      if (node < 1 || node > z.NNP) continue;
      double v[6];
      std::copy_n(tnmass + Index(node - 1) * 6, 6, v);
      if (rotten(v, 6)) {
        unit_write_line(lpu, "*** ERROR IN DYN200  ***");
        status = -1;
        continue;
      }
      add_node_in_axes(node, v, true);
    }
  }
  const auto add_list = [&](std::string_view nodes, std::string_view values, int count) {
    if (count < 1) return;
    const std::int32_t* m = a.ints(nodes);
    const double* t = a.reals(values);
    if (!a.ok()) {
      status = -1;
      return;
    }
    for (int k = 1; k <= count; ++k) add_node(m[k - 1], t + Index(k - 1) * 6, false);
  };
  add_list("MHYDMA", "THYDMA", nhydma);
  add_list("MMOVMASS", "TMOVMASS", nmovmass);
  if (nwnmas >= 1) {
    const std::int32_t* m = a.ints("MWNMAS");
    const double* t = a.reals("TWNMAS");
    if (!a.ok()) {
      status = -1;
    } else {
      for (int k = 1; k <= nwnmas; ++k) {
        const double* r = t + Index(k - 1) * mxtwnmas;
        double v[6];
        // The node's wet factor; before the first load evaluation it is
        // still unset (negative) and the node counts as dry.
        const double wet = std::max(r[12], 0.0);
        for (int j = 0; j < 6; ++j) v[j] = r[j] * wet;
        add_node_in_axes(m[k - 1], v, false);
      }
    }
  }
  if (nflowmas >= 1) {
    const std::int32_t* m = a.ints("MFLOWMAS");
    const double* t = a.reals("FLOWMASS");
    if (!a.ok()) {
      status = -1;
    } else {
      for (int k = 1; k <= nflowmas; ++k) {
        const double v[6] = {t[k - 1], t[k - 1], t[k - 1], 0.0, 0.0, 0.0};
        add_node(m[k - 1], v, false);
      }
    }
  }

  // The tangent stiffness of this assembly is still in TK.
  dynamic_run_state().stiffness_assembled = true;

  // 8. Release and the sums.
  if (!release()) status = -1;
  DynamicArrays b{iwa, rwa, lpu};
  b.put_real("SysMassX", sums[0]);
  b.put_real("SysMassY", sums[1]);
  b.put_real("SysMassZ", sums[2]);
  if (!b.ok()) return plain_failure();
  if (status != 0) ierr = -1;
}

}  // namespace zanto
