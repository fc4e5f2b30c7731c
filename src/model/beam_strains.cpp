#include "model/beam_strains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "base/views.h"
#include "model/section_strains.h"
#include "platform/threads.h"
#include "platform/units.h"
#include "platform/work_memory.h"

namespace zanto {

namespace {

using Index = std::ptrdiff_t;

constexpr int kBeamStrainsBeam = 15;
constexpr int kTube = 1;
constexpr int kMidspanHinge = 4;
// Words of the strain record (from 0).
constexpr int kPeak = 0;
constexpr int kComponents = 3;
constexpr int kHinge = 12;
constexpr int kHalfDisplacements = 18;  // 12 per half
constexpr int kHalfStrains = 42;        // 6 per half
constexpr int kMode = 54;
constexpr int kStrainRecordWords = kMode + 1;  // the words STRA00 writes
// Words of the dent record (from 1) that STRA00 reads.
constexpr int kDentWords = 24;

// The flag of a dented end: 1 when set, every other value as 0.
bool dent_flag(double w) { return nint(w) == 1; }

}  // namespace

void Strain_Pick(int pass, int m, const double* tfle, const double* upl, const double* tmidfo,
                 const double* tmidpl, double* f, double* p) {
  if (m < kMidspanHinge) {
    std::copy_n(tfle, 12, f);
    std::copy_n(upl, 12, p);
    return;
  }
  for (int k = 0; k < 6; ++k) {
    if (pass == 1) {
      f[k] = tfle[k];
      f[6 + k] = tmidfo[k];
      p[k] = upl[k];
      p[6 + k] = 0.5 * tmidpl[k];
    } else {
      f[k] = -tmidfo[k];
      f[6 + k] = tfle[6 + k];
      p[k] = -0.5 * tmidpl[k];
      p[6 + k] = upl[6 + k];
    }
  }
}

void Strain_Split(double* s, int m) {
  const double before = s[kMode];
  s[kMode] = m;
  if (!(before < kMidspanHinge) || m < kMidspanHinge) return;
  double* d1 = s + kHalfDisplacements;
  double* d2 = d1 + 12;
  double* e1 = s + kHalfStrains;
  double* e2 = e1 + 6;
  std::fill_n(d2, 6, 0.0);
  std::copy_n(d1 + 6, 6, d2 + 6);
  std::fill_n(d1 + 6, 6, 0.0);
  std::fill_n(e2, 3, 0.0);
  std::copy_n(e1 + 3, 3, e2 + 3);
  std::fill_n(e1 + 3, 3, 0.0);
}

void Strain_Incr(const double* p, double* pst, const double* old, const double* current,
                 double* stored) {
  for (int j = 0; j < 2; ++j) {
    const double* a = p + 6 * j;
    const double* b = pst + 6 * j;
    const double change =
        std::abs(a[0] - b[0]) + std::abs(a[4] - b[4]) + std::abs(a[5] - b[5]);
    if (change < 1e-8) continue;
    for (int c = 0; c < 3; ++c) stored[3 * j + c] += current[3 * j + c] - old[3 * j + c];
  }
  std::copy_n(p, 12, pst);
}

void Strain_Dent(double* p, int pass, int m, const double* tdent, double h) {
  const auto D = v1(tdent);
  int end = 0;
  if (dent_flag(D(23))) end = 1;
  else if (dent_flag(D(24))) end = 2;
  if (end != 0 && (m < kMidspanHinge || end == pass)) {
    for (int k = 0; k < 6; ++k) p[6 * (end - 1) + k] *= 0.5;
  }
  // Dent depths of the part's first and second end: end 1 and end 2, end 1
  // and midspan, or midspan and end 2.
  double depth[2] = {D(1), D(2)};
  if (m >= kMidspanHinge) {
    if (pass == 1) depth[1] = D(3);
    else depth[0] = D(3);
  }
  for (int j = 0; j < 2; ++j) {
    const double r = h > 0.0 ? std::clamp(depth[j] / h, 0.0, 1.0) : 0.0;
    // An undented end keeps its factor of exactly 1 (the power of 1),
    // without the cost of the power.
    const double base = 1.0 - r;
    const double factor = base == 1.0 ? 1.0 : std::pow(base, 3);
    for (int k = 3; k < 6; ++k) p[6 * j + k] *= factor;
  }
}

void STRA00(const double* tfle, const double* upl, const double* relpa, const double* tcrgeo,
            const std::int32_t* melgeo, const std::int32_t* melmat, const std::int32_t* meltyp,
            const double* thapa, int mxgepr, int mxhapr, int mxelre, const std::int32_t* mgetyp,
            const std::int32_t*, int nel, double* elstra, const std::int32_t* mpevec,
            const std::int32_t* mmfail, const double* tmidpl, const double* tmidfo, int icomp,
            const double* tdent, int mxdnpr, int incldent, int ialgstrn,
            const std::int32_t* melmod, const std::int32_t* mpstra, int lpu, int& ierr) {
  if (ialgstrn != 2) return;
  // The strains of beam i into its record s (kStrainRecordWords words, the
  // only ones it writes); false, reported, when a section fails.
  const auto beam = [&](Index i, double* s) -> bool {
    const int m = std::abs(mmfail[i]);
    const int geo = melgeo[i];
    const int type = mgetyp[geo - 1];
    std::array<double, kStrainSectionWords> rec{};
    std::copy_n(tcrgeo + Index(geo - 1) * mxgepr, std::min(mxgepr, kStrainSectionWords),
                rec.begin());
    double p1 = 0.0, p2 = 0.0, p3 = 0.0;
    strain_model_parameters(thapa + Index(melmat[i] - 1) * mxhapr, mxhapr, p1, p2, p3);
    const auto R = v1(relpa + i * mxelre);
    std::array<double, kDentWords> dent{};
    if (tdent != nullptr) {
      std::copy_n(tdent + i * mxdnpr, std::min(mxdnpr, kDentWords), dent.begin());
    }

    // Strain table: components by points (end 1, end 2, midspan).
    std::array<double, 9> table{};
    std::array<double, 2> hinge{};
    if (type >= 1 && type <= 3) {
      const int passes = m < kMidspanHinge ? 1 : 2;
      std::array<double, 6> ends[2]{};
      for (int pass = 1; pass <= passes; ++pass) {
        std::array<double, 12> f{}, p{};
        Strain_Pick(pass, m, tfle + (mpevec[i] - 1), upl + 12 * i, tmidfo + 6 * i,
                    tmidpl + 6 * i, f.data(), p.data());
        if (type == kTube && incldent == 1) {
          Strain_Dent(p.data(), pass, m, dent.data(), rec[1] / 2.0);
        }
        if (pass == 1) Strain_Split(s, m);
        double* pst = s + kHalfDisplacements + 12 * (pass - 1);
        double* stored = s + kHalfStrains + 6 * (pass - 1);
        std::array<double, 6> old{}, current{};
        int st = 0;
        GTSTRA(pst, f.data(), R(1), type, rec.data(), R(6), R(4), R(14), icomp, p1, p2, p3, pass,
               old.data(), hinge.data(), lpu, st);
        GTSTRA(p.data(), f.data(), R(1), type, rec.data(), R(6), R(4), R(14), icomp, p1, p2, p3,
               pass, current.data(), hinge.data(), lpu, st);
        if (st != 0) {
          unit_write_line(lpu, "*** ERROR IN STRA00 ***");
          return false;
        }
        Strain_Incr(p.data(), pst, old.data(), current.data(), stored);
        std::copy_n(stored, 6, ends[pass - 1].begin());
      }
      const auto& last = ends[passes - 1];
      for (int c = 0; c < 3; ++c) {
        table[c] = ends[0][c];
        table[3 + c] = last[3 + c];
        if (passes == 2) table[6 + c] = (ends[0][3 + c] + ends[1][c]) / 2.0;
      }
      if (type != kTube) hinge = {0.0, 0.0};
    }
    // Peak strains and components in the order end 1, midspan, end 2.
    constexpr int kPoint[3] = {1, 3, 2};
    for (int j = 0; j < 3; ++j) {
      const int k = kPoint[j];
      const double peak = STRREF(table.data(), type, rec.data(), k);
      s[kPeak + j] = peak;
      double* c = s + kComponents + 3 * j;
      if (icomp == 0) {
        std::copy_n(table.data() + 3 * (k - 1), 3, c);
      } else {
        c[0] = peak;
      }
    }
    s[kHinge] = hinge[0];
    s[kHinge + 1] = hinge[1];
    std::fill_n(s + kHinge + 2, 4, 0.0);
    return true;
  };
  const auto selected = [&](Index i) {
    return meltyp[i] == kBeamStrainsBeam && melmod[i] < 1;
  };

  // On several threads each beam works on a copy of its record, which the
  // calling thread puts back in element order (with the text the beam
  // wrote): a failing beam leaves its record as it would alone, and no
  // beam after it is changed. The records must not overlap for that; when
  // they do (never with records booked in element order), one thread.
  static std::vector<Index> beams;
  beams.clear();
  bool threads = thread_count() > 1;
  for (Index i = 0; i < nel && threads; ++i) {
    if (!selected(i)) continue;
    const Index at = mpstra[i] - 1;
    if (!beams.empty() && at < mpstra[beams.back()] - 1 + kStrainRecordWords) threads = false;
    beams.push_back(i);
  }
  if (threads && beams.size() > 1) {
    static OrderedLoop loop;
    // The copies, kept from call to call; on huge pages where the system
    // offers them (a page fault per 2 MB, not per 4 KB, when first written).
    struct Release {
      void operator()(double* p) const noexcept { release_work_block(p); }
    };
    static std::unique_ptr<double[], Release> copies;
    static std::size_t room = 0;
    const std::size_t need = beams.size() * kStrainRecordWords;
    if (need > room) {
      copies.reset();
      room = 0;
      constexpr std::size_t kLargePage = std::size_t{2} << 20;
      const std::size_t bytes = std::max(need * sizeof(double), kLargePage);
      void* block = allocate_work_block(bytes);
      if (block == nullptr) throw std::bad_alloc();
      copies.reset(static_cast<double*>(block));
      room = bytes / sizeof(double);
    }
    const auto copy_of = [&](int k) { return copies.get() + Index(k - 1) * kStrainRecordWords; };
    const bool done = loop.run(
        static_cast<int>(beams.size()),
        [&](int k) {
          const Index i = beams[std::size_t(k - 1)];
          double* r = copy_of(k);
          std::copy_n(elstra + (mpstra[i] - 1), kStrainRecordWords, r);
          return beam(i, r);
        },
        [&](int k) {
          const Index i = beams[std::size_t(k - 1)];
          std::copy_n(copy_of(k), kStrainRecordWords, elstra + (mpstra[i] - 1));
          return loop.report(k);
        });
    if (!done) ierr = -1;
    return;
  }
  for (Index i = 0; i < nel; ++i) {
    if (!selected(i)) continue;
    if (!beam(i, elstra + (mpstra[i] - 1))) {
      ierr = -1;
      return;
    }
  }
}

}  // namespace zanto
