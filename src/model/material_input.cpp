// Material input (see material_input.h).
#include "model/material_input.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/error_reporter.h"
#include "base/message_store.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_vocabulary.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/strain_rate_models.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Type -1 defaults, single precision: pairs of a rate and a saturation,
// (gamma1, Q1), (gamma2, Q2), (b1, R1), (b2, R2). A rate is a pure number
// (it multiplies the plastic strain); a saturation is a stress and is this
// factor times the yield stress. Only the saturations scale with the yield
// stress, so the default curve is the same in every unit of stress: yield
// at fy, then a back stress growing as Q1 (1 - exp(-gamma1 ep)).
const double kMatdef[8] = {sp(14.545), sp(0.097),  sp(3.64e-8), sp(1.15e-7),
                           sp(9.09e-8), sp(5.61e-7), sp(1.52e-9), sp(1.52e-7)};
constexpr bool kMatdefIsStress[8] = {false, true, false, true, false, true, false, true};

constexpr double kTiny = 1.0e-20;

// One material slot's columns.
struct Slot {
  double* t;
  double* h;
  double* f;
};

class MaterialInput {
 public:
  MaterialInput(int nma, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
                int ifysw, int mxmapr, int mxhapr, std::int32_t* mexmat, std::int32_t* matyp,
                double* fracpa, double* tmapa, double* thapa, int lpu)
      : nma_(nma), ifirst_(ifirst), ilast_(ilast), rwa_(rwa), ifysw_(ifysw), mxmapr_(mxmapr),
        mxhapr_(mxhapr), mexmat_(mexmat), matyp_(matyp), fracpa_(fracpa), tmapa_(tmapa),
        thapa_(thapa), lpu_(lpu), redefined_(static_cast<std::size_t>(std::max(nma, 0)), 0) {}

  Slot slot(int j) const {
    return {tmapa_ + static_cast<std::ptrdiff_t>(j - 1) * mxmapr_,
            thapa_ + static_cast<std::ptrdiff_t>(j - 1) * mxhapr_,
            fracpa_ + static_cast<std::ptrdiff_t>(j - 1) * 8};
  }
  int find(int id) const { return IPOSIN(id, mexmat_, nma_); }
  int free_slot() const { return IPOSIN(0, mexmat_, nma_); }
  KeywordRecords records(std::string_view key) const {
    return KeywordRecords(keyword_slot(key), ifirst_, ilast_, rwa_);
  }
  void line(std::string_view s) const { write_line(lpu_, s); }

  bool defaults();
  bool misoiep();
  bool plastic(std::string_view key, int first_pair);
  bool fracture(std::string_view key, int first, int count);
  bool mref();
  bool spudcans();
  bool spudmat();
  bool spud_in_range(std::string_view key, const KeywordRecords& rec, int first,
                     const int* position, int kind, int id) const;

 private:
  void read_error(std::string_view key) const {
    line("   Error during read of " + keyword8(key) + " - input: ");
  }
  void doubly(std::string_view key, int id) const {
    read_error(key);
    line(detail_i10("   Material number doubly defined       : ", id));
  }
  void too_few(std::string_view key, int id) const {
    read_error(key);
    line(detail_i10("   Too few data speficied for material  : ", id));
  }
  void too_many(std::string_view key, int count) const {
    read_error(key);
    line(Edit("   Too many values for the material column:").i(count, 10).a(" MAX. =")
             .i(mxmapr_, 10).str());
  }
  void incorrect(int id) const {
    line(detail_i10(" * ERROR   IN ROUTINE ZANMAT - INCORRECT MATERIAL NO.", id));
    line(detail_i10(" * ERROR   IN ROUTINE ZANMAT - INCORRECT MATERIAL NO.", nma_));
  }
  void no_free_slot(std::string_view key, int id) const {
    read_error(key);
    line(detail_i10("   No free material slot for material   : ", id));
  }
  void hardening_count(int id) const {
    line(" * ERROR   IN ROUTINE ZANMAT - HARDENING PARAMETERS ");
    line("   HAVE TO BE GIVEN FOR EITHER ONE OR ALL COMPONENTS.");
    line(detail_i10("   MATERIAL NUMBER", id));
  }
  // Tests npair pairs of H from pair `first` (1-based) and, under the
  // two-surface switch, turns each A_k into A_k / C_k.
  bool check_pairs(double* h, int first, int npair, int id) const;
  // Sets the six pairs of a block from the record's values at position k:
  // count 1 sets the C_k, count 2 both, count 12 all pairs in order.
  static void set_pairs(double* block, const KeywordRecords& rec, int k, int count);
  // The slot j of material id: a new number takes the next free slot; a
  // known one is taken when known(j) accepts it, else it is doubly defined.
  template <class Known>
  bool place(std::string_view key, int id, Known known, int& j) {
    j = find(id);
    if (j == 0) {
      j = free_slot();
      if (j != 0) return true;
      no_free_slot(key, id);
      return false;
    }
    if (known(j)) return true;
    doubly(key, id);
    return false;
  }

  int nma_;
  const std::int32_t* ifirst_;
  const std::int32_t* ilast_;
  const double* rwa_;
  int ifysw_, mxmapr_, mxhapr_;
  std::int32_t* mexmat_;
  std::int32_t* matyp_;
  double* fracpa_;
  double* tmapa_;
  double* thapa_;
  int lpu_;
  std::vector<char> redefined_;
};

bool MaterialInput::defaults() {
  int used = free_slot() - 1;
  if (used < 0) used = nma_;
  std::fill(thapa_, thapa_ + static_cast<std::ptrdiff_t>(nma_) * mxhapr_, 0.0);
  std::fill(fracpa_, fracpa_ + static_cast<std::ptrdiff_t>(nma_) * 8, 0.0);
  for (int j = 1; j <= used; ++j) {
    if (matyp_[j - 1] != 1) continue;
    const Slot s = slot(j);
    MATDEF(s.t);
    int err = 0;
    ZanMat_03(s.t, s.h, s.f, ifysw_, lpu_, err);
    if (err != 0) return false;
  }
  return true;
}

void MaterialInput::set_pairs(double* block, const KeywordRecords& rec, int k, int count) {
  for (int p = 0; p < 6; ++p) {
    if (count == 12) {
      block[2 * p] = rec.r(k + 2 * p);
      block[2 * p + 1] = rec.r(k + 2 * p + 1);
    } else {
      block[2 * p] = rec.r(k);
      if (count == 2) block[2 * p + 1] = rec.r(k + 1);
    }
  }
}

bool MaterialInput::check_pairs(double* h, int first, int npair, int id) const {
  for (int p = first; p < first + npair; ++p) {
    const double c = h[2 * p - 2], a = h[2 * p - 1];
    const bool ok = ifysw_ == 0 ? (c > 1.0e-5 && a > 0.0) : (c >= 0.0 && std::fabs(a) <= kTiny);
    if (!ok) {
      line(" * ERROR   IN ROUTINE ZANMAT - ILLEGAL COMBINATION OF");
      line(Edit("   ELASTO-PLASTIC TRANSITION PARAMETER (IFYSW =").i(ifysw_, 3).a(")").str());
      line(detail_i10("   AND HARDENING PARAMETERS FOR MATERIAL NUMBER", id));
      line(Edit("   C(").i(2 * p - 1, 3).a(") =").e(c, 12, 4).str());
      line(Edit("   A(").i(2 * p - 1, 3).a(") =").e(a, 12, 4).str());
      return false;
    }
  }
  if (ifysw_ == 0)
    for (int p = first; p < first + npair; ++p) h[2 * p - 1] /= h[2 * p - 2];
  return true;
}

bool MaterialInput::misoiep() {
  const std::string_view key = "MISOIEP";
  KeywordRecords rec = records(key);
  while (rec.count() < nma_ && rec.next()) {
    // Each record in turn; a refused one ends with the line of its record.
    const auto one = [&]() -> bool {
      const int n = rec.n();
      const int id = rec.ir(1);
      if (id < 1) {
        incorrect(id);
        return false;
      }
      int j = 0;
      auto known = [&](int k) {
        return (matyp_[k - 1] == 1 && redefined_[k - 1] == 0) || matyp_[k - 1] == 10;
      };
      if (!place(key, id, known, j)) return false;
      redefined_[j - 1] = 1;
      matyp_[j - 1] = 1;
      mexmat_[j - 1] = id;
      const Slot s = slot(j);
      for (int k = 2; k <= std::min(n, 6); ++k) s.t[k - 2] = rec.r(k);
      if (n < 4) {
        // No yield stress given: as for a material without one, the yield
        // stress is the modulus (elastic in practice), never 0, which the
        // plasticity of the shells and the sections divides by.
        s.t[2] = s.t[0];
        write_line(lpu_, "*****      W A R N I N G *****          ");
        write_line(lpu_, detail_i10("   No Yield Stress defined for material : ", id));
        write_line(lpu_, "   Analysis is performed with Yield = Emod.");
      }
      MATDEF(s.t);
      const bool formulation = n >= 7 && rec.r(7) < 0.0;
      if (formulation) {
        const int code = rec.ir(7);
        const int m = n - 6;
        bool enough = true;
        switch (code) {
          case -1: enough = m == 1 || m >= 9; break;
          case -2: enough = m >= 5; break;
          case -3: {
            s.t[5] = -3.0;
            double s1, s2, sy, fy2, c;
            STRMDF(s.t[0], s.t[2], s1, s2, sy, fy2, c);
            s.t[6] = sy;
            s.t[7] = s1;
            s.t[8] = fy2;
            s.t[9] = s2;
            s.t[10] = c;
            for (int k = 12; k <= mxmapr_; ++k) s.t[k - 1] = 0.0;
            break;
          }
          case -4: enough = m >= 7; break;
          default:
            line("   Error in *ZANMAT*");
            read_error(key);
            line(detail_i10("   Illegal Formulation Type for material  : ", id));
            return false;
        }
        if (!enough) {
          too_few(key, id);
          return false;
        }
        // The values go to T(6..n-1); the curve layout needs one word more.
        const int last = code == -4 ? n : n - 1;
        if (last > mxmapr_) {
          too_many(key, last);
          return false;
        }
        for (int k = 7; k <= n; ++k) s.t[k - 2] = rec.r(k);
        if (code == -4) {
          int err = 0;
          std::int32_t unit = lpu_;
          QAFMAT_04(std::span<double>(s.t, static_cast<std::size_t>(mxmapr_)), m, &unit, err);
          if (err != 0) {
            line("   Error in *ZANMAT*");
            return false;
          }
        }
      }
      int err = 0;
      ZanMat_03(s.t, s.h, s.f, ifysw_, lpu_, err);
      if (err != 0) return false;
      if (formulation || n <= 6) return true;
      if (n == 7) {
        set_pairs(s.h, rec, 7, 1);
      } else if (n == 8) {
        set_pairs(s.h, rec, 7, 2);
      } else if (n == 18) {
        set_pairs(s.h, rec, 7, 12);
      } else {
        hardening_count(id);
        return false;
      }
      if (!check_pairs(s.h, 1, ifysw_ == 0 ? 12 : 6, id)) return false;
      return true;
    };
    if (!one()) {
      if (const std::string where = record_place_line(rec.pos(), 0); !where.empty()) line(where);
      return false;
    }
  }
  return true;
}

bool MaterialInput::plastic(std::string_view key, int first_pair) {
  KeywordRecords rec = records(key);
  while (rec.count() < nma_ && rec.next()) {
    const int n = rec.n();
    const int id = rec.ir(1);
    if (id < 1) {
      incorrect(id);
      return false;
    }
    const int j = find(id);
    if (j == 0) {
      line(detail_i10(" * ERROR   IN ROUTINE ZANMAT - ERROR IN FRACTURE INPUT", id));
      return false;
    }
    double* block = slot(j).h + 2 * (first_pair - 1);
    if (n == 2) {
      set_pairs(block, rec, 2, 1);
    } else if (n == 3) {
      set_pairs(block, rec, 2, 2);
    } else if (n == 13) {
      set_pairs(block, rec, 2, 12);
    } else {
      hardening_count(id);
      return false;
    }
    if (!check_pairs(slot(j).h, first_pair, 6, id)) return false;
  }
  return true;
}

bool MaterialInput::fracture(std::string_view key, int first, int count) {
  KeywordRecords rec = records(key);
  while (rec.next()) {
    const int id = rec.ir(1);
    if (id < 1) {
      incorrect(id);
      return false;
    }
    const int j = find(id);
    if (j == 0) {
      line(detail_i10(" * ERROR   IN ROUTINE ZANMAT - ERROR IN FRACTURE INPUT", id));
      return false;
    }
    double* f = slot(j).f;
    for (int k = 2; k <= std::min(rec.n(), count + 1); ++k) f[first + k - 3] = rec.r(k);
  }
  return true;
}

bool MaterialInput::mref() {
  const std::string_view key = "MREF";
  KeywordRecords rec = records(key);
  while (rec.next()) {
    const int n = rec.n();
    const int id = rec.ir(1);
    if (id < 1) {
      line(detail_i10(" * ERROR   IN ROUTINE ZANMAT - ERROR IN MREF INPUT", id));
      return false;
    }
    if (n - 1 > mxmapr_) {
      too_many(key, n - 1);
      return false;
    }
    // A known reference material may only be given again identically.
    auto known = [&](int k) {
      if (matyp_[k - 1] == 10 || matyp_[k - 1] == 5) return true;
      if (matyp_[k - 1] != 3) return false;
      const double* t = slot(k).t;
      for (int d = 1; d <= std::min(n - 1, 6); ++d) {
        const int ref = rec.ir(d + 1);
        const int stored = nint(t[d - 1]);
        if (ref != 0 ? find(ref) == 0 || find(ref) != stored : stored != 0) return false;
      }
      return true;
    };
    int j = 0;
    if (!place(key, id, known, j)) return false;
    matyp_[j - 1] = 3;
    mexmat_[j - 1] = id;
    double* t = slot(j).t;
    for (int k = 1; k <= n - 1; ++k) {
      const int ref = rec.ir(k + 1);
      if (ref == 0) {
        t[k - 1] = 0.0;
        continue;
      }
      const int jr = find(ref);
      if (jr == 0) {
        line(detail_i10(" * ERROR   IN ROUTINE ZANMAT - ERROR IN MREF INPUT", id));
        return false;
      }
      if (matyp_[jr - 1] != 2) {
        line("   Error during read of  MREF - input: ");
        line(detail_i10("   Error during read of material number        : ", id));
        line(detail_i10("   Following material referenced to is illegal : ", ref));
        line(detail_i10("   Actual degree of freedom of nonlin. spring  : ", k));
        return false;
      }
      t[k - 1] = jr;
    }
  }
  return true;
}

// The spudcan columns reach T(50), where the kind is kept.
constexpr int kSpudKindWord = 50;

bool spud_too_many(int lpu, int id, int count, int mxmapr) {
  if (count <= mxmapr && mxmapr >= kSpudKindWord) return false;
  write_line(lpu, " * ERROR   IN ROUTINE ZANMAT - NO. OF PARAMETERS GIVEN");
  write_line(lpu, detail_i10("   ECCEEDS LIMIT FOR MSPUD  MATERIAL NUMBER:", id));
  write_line(lpu, Edit(" SPECIFIED   = ").i(count, 10).a(" MAX. = ").i(mxmapr, 10).str());
  return true;
}

bool MaterialInput::spudcans() {
  const std::string_view key = "MSPUD";
  KeywordRecords rec = records(key);
  while (rec.next()) {
    const int n = rec.n();
    const int id = rec.ir(1);
    if (id < 1) {
      line(detail_i10(" * ERROR   IN ROUTINE ZANMAT - ERROR IN MSPUD INPUT", id));
      return false;
    }
    int j = 0;
    if (!place(key, id, [&](int k) { return matyp_[k - 1] == 5; }, j)) return false;
    matyp_[j - 1] = 8;
    mexmat_[j - 1] = id;
    if (spud_too_many(lpu_, id, n - 1, mxmapr_)) return false;
    if (n - 1 < 10) {
      too_few(key, id);
      return false;
    }
    if (rec.r(2) <= 0.0) {
      line(" * ERROR   IN ROUTINE ZANMAT - ERROR IN MSPUD INPUT :");
      line(Edit("   RTOT IS NEGATIVE OR ZERO.  RTOT = ").e(rec.r(2), 12, 4).str());
      return false;
    }
    if (rec.r(3) < 0.0) {
      line(" * ERROR   IN ROUTINE ZANMAT - ERROR IN MSPUD INPUT :");
      line(Edit("   APEX ANGLE IS NEGATIVE.    APEX = ").e(rec.r(3), 12, 4).str());
      return false;
    }
    // Material word k stands at record position kWordAt[k - 1].
    static constexpr int kWordAt[10] = {8, 2, 3, 9, 10, 11, 7, 5, 6, 4};
    if (!spud_in_range(key, rec, 2, kWordAt, 8, id)) return false;
    double* t = slot(j).t;
    const double old11 = t[10], old12 = t[11];
    static constexpr int kTo[10] = {2, 3, 10, 8, 9, 7, 1, 4, 5, 6};
    for (int k = 0; k < 10; ++k) t[kTo[k] - 1] = rec.r(k + 2);
    t[13] = nint(n >= 12 ? rec.r(12) : old11);
    const double c8 = n >= 13 ? rec.r(13) : old12;
    t[10] = c8 >= 1.0 && c8 <= 2.0 ? c8 : 1.0;
    t[11] = 0.3;
    t[12] = 1.4;
    t[kSpudKindWord - 1] = 8.0;
  }
  return true;
}

// The values of a spudcan material record (MSPUD, SPUDMAT) that the
// footing's capacity, radius and stiffness divide by, raise to powers or
// take exponentials of, checked at the record: a value outside its range
// would make the capacity or the stiffness infinite or not a number. Every
// value from position first on is finite and within kSpudLargest; then, by
// material word (position[word - 1] is its place in the record):
//   sand: total radius > 0; apex angle in (0, 90] (90: flat base; a cone
//         divides by tan of it); friction angle in (0, 90) (the capacity
//         divides by its tangent and raises e to it); cohesion >= 0;
//         effective unit weight >= 0, and > 0 with the preload > 0 for a
//         cone (the penetration divides by both);
//   clay: capacity > 0 and effective radius > 0 (the yield functions and
//         the embedment divide by them); embedment depth >= 0;
//   both: Poisson's number in (-1, 0.5) (the stiffness divides by 1 - nu
//         and 7 - 8 nu).
bool MaterialInput::spud_in_range(std::string_view key, const KeywordRecords& rec, int first,
                                  const int* position, int kind, int id) const {
  constexpr double kSpudLargest = 1.0e30;
  const auto refuse = [&](int at, std::string_view what) {
    line(" * ERROR   IN ROUTINE ZANMAT - ERROR IN " + std::string(key) + " INPUT :");
    line(detail_i10("   Material number                      : ", id));
    line(Edit("   ").a(what).a(" (value").i(at, 3).a(") = ").e(rec.r(at), 12, 4).str());
    return false;
  };
  for (int k = first; k <= rec.n(); ++k) {
    if (!(std::abs(rec.r(k)) <= kSpudLargest)) {
      return refuse(k, "VALUE IS NOT A NUMBER OR TOO LARGE");
    }
  }
  const auto at = [&](int word) { return position[word - 1]; };
  const auto v = [&](int word) { return rec.r(at(word)); };
  if (kind == 8) {
    const bool cone = nint(v(3)) != 90;
    if (!(v(2) > 0.0)) return refuse(at(2), "TOTAL RADIUS IS NEGATIVE OR ZERO");
    if (!(v(3) > 0.0 && v(3) < 90.5)) return refuse(at(3), "APEX ANGLE IS NOT IN (0, 90]");
    if (!(v(8) > 0.0 && v(8) < 90.0)) return refuse(at(8), "FRICTION ANGLE IS NOT IN (0, 90)");
    if (!(v(9) >= 0.0)) return refuse(at(9), "COHESION IS NEGATIVE");
    if (!(v(10) >= 0.0)) return refuse(at(10), "EFFECTIVE UNIT WEIGHT IS NEGATIVE");
    if (cone && !(v(10) > 0.0)) return refuse(at(10), "EFFECTIVE UNIT WEIGHT OF A CONE IS ZERO");
    if (cone && !(v(1) > 0.0)) return refuse(at(1), "PRELOAD OF A CONE IS NEGATIVE OR ZERO");
    if (!(v(7) > -1.0 && v(7) < 0.5)) return refuse(at(7), "POISSONS NUMBER IS NOT IN (-1, 0.5)");
  } else {
    if (!(v(1) > 0.0)) return refuse(at(1), "VERTICAL CAPACITY IS NEGATIVE OR ZERO");
    if (!(v(2) > 0.0)) return refuse(at(2), "EFFECTIVE RADIUS IS NEGATIVE OR ZERO");
    if (!(v(3) >= 0.0)) return refuse(at(3), "EMBEDMENT DEPTH IS NEGATIVE");
    if (!(v(8) > -1.0 && v(8) < 0.5)) return refuse(at(8), "POISSONS NUMBER IS NOT IN (-1, 0.5)");
  }
  return true;
}

bool MaterialInput::spudmat() {
  const std::string_view key = "SPUDMAT";
  int slot_no = 0, flag = 0;
  GTIDEN(key, slot_no, lpu_, flag);
  if (flag != 0) {
    line("   Error in *ZANMAT*");
    return false;
  }
  KeywordRecords rec(slot_no, ifirst_, ilast_, rwa_);
  while (rec.next()) {
    const int n = rec.n();
    const int id = rec.ir(1);
    if (id < 1) {
      line(detail_i10(" * ERROR   IN ROUTINE ZANMAT - ERROR IN MSPUD INPUT", id));
      return false;
    }
    const int soil = rec.ir(2);
    if (soil != 1 && soil != 2) {
      line("   Error in *ZANMAT*");
      return false;
    }
    const int kind = soil == 1 ? 8 : 9;
    int j = 0;
    if (!place(key, id, [&](int k) { return matyp_[k - 1] == 5; }, j)) return false;
    matyp_[j - 1] = kind;
    mexmat_[j - 1] = id;
    if (spud_too_many(lpu_, id, n - 2, mxmapr_)) return false;
    if (n - 2 < 10) {
      too_few(key, id);
      return false;
    }
    static constexpr int kWordAt[10] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    if (!spud_in_range(key, rec, 3, kWordAt, kind, id)) return false;
    double* t = slot(j).t;
    for (int k = 3; k <= n; ++k) t[k - 3] = rec.r(k);
    auto c8 = [](double v) { return v >= 1.0 && v <= 2.0 ? v : 1.0; };
    if (kind == 8) {
      t[10] = c8(t[10]);
      if (t[11] < 0.05) t[11] = 0.3;
      if (t[12] < 0.05) t[12] = 1.4;
    } else {
      if (nint(t[11]) != 1) t[11] = 0.0;
      t[12] = c8(t[12]);
      if (t[13] < 0.05) t[13] = 0.5;
      if (t[14] < 0.05) t[14] = 1.0;
    }
    t[kSpudKindWord - 1] = kind;
  }
  return true;
}

// The ship load-indentation curves; 0 or the reporter's code.
int ship_curves(const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
                std::int32_t* mexshp, double* tshpch, double unitlen, double unitfor, int lpu) {
  const double f = unitfor > 1.0e-9 ? 1.0e6 / unitfor : 1.0;
  const double l = unitlen > 1.0e-9 ? unitlen : 1.0;
  KeywordRecords rec(keyword_slot("MSHIP"), ifirst, ilast, rwa);
  int k = 0;
  while (rec.next()) {
    ++k;
    const int ship = rec.ir(1);
    if (ship < 1) {
      ZANERR("ZANMAT", -117, ship, 0, 0.0, 0.0,
             " Negative load-indentation no. is illegal  : ISHIP = ", 7000, lpu);
      return -117;
    }
    mexshp[k - 1] = ship;
    double p1, p2, p3, d1;
    if (rec.n() == 1) {
      p1 = 6.8 * f;
      p2 = 19.25 * f;
      p3 = 27.8 * f;
      d1 = 1.07 * l;
    } else if (rec.n() == 5) {
      p1 = rec.r(2);
      p2 = rec.r(3);
      p3 = rec.r(4);
      d1 = rec.r(5);
    } else {
      ZANERR("ZANMAT", -117, ship, 0, 0.0, 0.0, " Check number of parameters in curve : ISHIP = ",
             7004, lpu);
      return -117;
    }
    const double loads[3] = {p1, p2, p3};
    auto illegal_order = [&] {
      ZANERR("ZANMAT", -119, 3, 0, 0.0, std::span<const double>(loads, 3),
             " Illegal impact loads. Legal combinations are P1 < P2 < P3 ", 7002, lpu);
      return -119;
    };
    if (p1 < 0.0) {
      ZANERR("ZANMAT", -118, 0, 0, p1, 0.0, " Negative impact loads are illegal :  P1 = ", 7001,
             lpu);
      return -118;
    }
    if (!(p1 < p2 && p2 < p3)) return illegal_order();
    if (d1 < 0.0) {
      ZANERR("ZANMAT", -118, 0, 0, d1, 0.0, " Negative ship indentation is illegal :  D1 = ",
             7003, lpu);
      return -118;
    }
    const double q = p2 / (p1 + p3);
    const double x = (q * p3 - (1.0 - q) * p1) / (p3 - p1);
    if (x <= 0.0) return illegal_order();
    double* c = tshpch + static_cast<std::ptrdiff_t>(k - 1) * 5;
    c[0] = p1;
    c[1] = p2;
    c[2] = p3;
    c[3] = d1;
    c[4] = std::log(x) / -sp(0.6931472);
  }
  return 0;
}

}  // namespace

void MATDEF(double* t) {
  const int type = nint(t[5]);
  if (type == -4 || type == -5) return;
  t[5] = -1.0;
  for (int k = 0; k < 8; ++k) t[6 + k] = kMatdefIsStress[k] ? t[2] * kMatdef[k] : kMatdef[k];
}

void ZanMat_03(const double* t, double* h, double* f, int ifysw, int lpu, int& ierr) {
  if (ifysw != 0 && ifysw != 1) {
    write_line(lpu, "*** ERROR IN ZanMat_03 ***");
    --ierr;
    return;
  }
  f[0] = sp(0.12);
  f[1] = sp(1.3) * t[2];
  f[2] = sp(0.15);
  f[3] = 20.0 * t[2] / t[0];
  f[4] = sp(0.1);
  f[5] = 600.0;
  f[6] = sp(0.1);
  f[7] = sp(0.1);
  if (ifysw == 0) {
    for (int p = 0; p < 6; ++p) {
      h[2 * p] = sp(0.002);
      h[2 * p + 1] = 125.0;
      h[12 + 2 * p] = p == 0 ? sp(0.014) : sp(0.024);
      h[13 + 2 * p] = p == 0 ? 60.0 : sp(14.2);
    }
  } else {
    std::fill(h, h + 12, 0.0);
  }
}

void STRMDF(double e, double fy, double& s1, double& s2, double& sy, double& fy2, double& c) {
  s1 = sp(0.1);
  s2 = sp(0.15);
  c = sp(0.3);
  sy = fy + sp(0.002) * e * (sp(0.1) - fy / e);
  fy2 = fy;
}

void QAFMAT_04(std::span<double> t, int nval, std::int32_t* lpu, int& ierr) {
  const int m = (nval - 1) / 2;
  const bool even = nval % 2 == 0 || nval < 1;
  if (even || static_cast<std::size_t>(7 + 2 * m) > t.size()) {
    ierr = -1;
    std::string text = even ? "*** ERROR IN QAFMAT_04        ***\n*** iPos not Found            ***"
                            : "*** ERROR IN QAFMAT_04        ***\n*** Too many curve values     ***";
    text.resize(256, ' ');
    MSGSTO(lpu, -1, text, "Store");
    return;
  }
  for (int k = 6 + 2 * m; k >= 7; --k) t[k] = t[k - 1];
  t[6] = m;
  t[0] = CRVSLP(&t[7], m);
  if (t[1] < kTiny) t[1] = sp(0.3);
  if (t[2] < kTiny && m >= 1) t[2] = t[6 + 2 * m];
}

double CRVSLP(const double* p, int m) {
  int k = 0;
  for (int i = 1; i <= m; ++i)
    if (p[2 * i - 2] > kTiny) {
      k = i;
      break;
    }
  double dx, dy;
  if (k >= 2) {
    dx = p[2 * k - 2] - p[2 * k - 4];
    dy = p[2 * k - 1] - p[2 * k - 3];
  } else {
    dx = m >= 1 ? p[0] : 0.0;
    dy = m >= 1 ? p[1] : 0.0;
  }
  return dx > kTiny ? dy / dx : 0.0;
}

double UNITFR(int nma, int mxmapr, const double* tmapa, const std::int32_t* matyp, double unitlen,
              int /*lpu*/, int& /*ierr*/) {
  double fmin = 1.0e20;
  for (int j = 1; j <= nma; ++j)
    if (matyp[j - 1] == 1)
      fmin = std::min(fmin, tmapa[static_cast<std::ptrdiff_t>(j - 1) * mxmapr + 2]);
  if (unitlen > 0.99 && unitlen < 1.01) {
    if (fmin > 1.0e7) return 1.0;
    if (fmin > 1.0e4) return 1000.0;
    return 1.0e6;
  }
  if (unitlen > 999.0 && unitlen < 1010.0) return fmin < 1000.0 ? 1.0 : 0.0;
  return 0.0;
}

void ELAYLD(int nma, int mxmapr, double* tmapa, std::int32_t* matyp, const std::int32_t* mexmat,
            int lto) {
  for (int j = 1; j <= nma; ++j) {
    if (matyp[j - 1] != 10) continue;
    double* t = tmapa + static_cast<std::ptrdiff_t>(j - 1) * mxmapr;
    matyp[j - 1] = 1;
    t[2] = t[0];
    MATDEF(t);
    write_line(lto, "*****      W A R N I N G *****          ");
    write_line(lto, detail_i10("   No Yield Stress defined for material : ", mexmat[j - 1]));
    write_line(lto, "   Analysis is performed with Yield = Emod.");
  }
}

void ZANMAT(int nma, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int ifysw, int mxmapr, int mxhapr, std::int32_t* mexmat, std::int32_t* matyp,
            double* fracpa, double* tmapa, double* thapa, std::int32_t* mexshp, double* tshpch,
            double unitlen, double& unitfor, int lpu, int& ierr) {
  MaterialInput in(nma, ifirst, ilast, rwa, ifysw, mxmapr, mxhapr, mexmat, matyp, fracpa, tmapa,
                   thapa, lpu);
  const bool ok = in.defaults() && in.misoiep() && in.plastic("MPLASMON", 1) &&
                  in.plastic("MPLASCYC", 7) && in.fracture("MFRACT", 1, 5) &&
                  in.fracture("TFRACT", 6, 3) && in.mref();
  if (!ok) {
    --ierr;
    return;
  }
  if (unitfor < 1.0e-9 && unitlen > 1.0e-9) {
    int err = 0;
    unitfor = UNITFR(nma, mxmapr, tmapa, matyp, unitlen, lpu, err);
    if (err != 0) unitfor = 0.0;
  }
  const int code = ship_curves(ifirst, ilast, rwa, mexshp, tshpch, unitlen, unitfor, lpu);
  if (code != 0) {
    ierr = code;
    return;
  }
  if (!in.spudcans() || !in.spudmat()) {
    --ierr;
    return;
  }
  int err = 0;
  Pro_StrainMod(rwa, ifirst, ilast, matyp, mexmat, nma, mxhapr, thapa, lpu, err);
  if (err != 0) {
    write_line(lpu, "   Error in *ZANMAT*");
    --ierr;
  }
}

}  // namespace zanto
