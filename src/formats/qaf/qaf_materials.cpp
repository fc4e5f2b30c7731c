// Material records of a QAF structure file (see qaf_materials.h).
#include "formats/qaf/qaf_materials.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/curve_reduction.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/material_input.h"
#include "model/record_reports.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// The error lines of one reader: "*** ERROR IN <name> ***", the read line of
// the keyword and the reason with its value.
struct MaterialError {
  std::string_view name;
  int lpu;
  int& ierr;
  // The store position of the record being read (0: none), whose line a
  // refusal ends with.
  mutable int pos = 0;
  void head() const { write_line(lpu, "*** ERROR IN " + std::string(name) + " ***"); }
  void place() const {
    if (pos <= 0) return;
    if (const std::string line = record_place_line(pos, 0); !line.empty()) write_line(lpu, line);
  }
  void operator()(std::string_view key, std::string_view text, std::int64_t v) const {
    head();
    write_line(lpu, qaf_read_of(key));
    qaf_reason(lpu, text, v);
    place();
    ierr = -1;
  }
  // A value of the material that the element arithmetic cannot take.
  void value(std::string_view key, std::int32_t id, std::string_view reason) const {
    head();
    write_line(lpu, qaf_read_of(key));
    qaf_reason(lpu, "   Material ID number            : ", id);
    write_line(lpu, reason);
    place();
    ierr = -1;
  }
};

// Largest modulus and yield stress: their squares and their products with
// section measures stay finite in the element arithmetic.
constexpr double kLargestStress = 1.0e150;

// The first of the elastic-plastic values E, nu, yield stress and density
// (those the record gives: `given` of them) that makes no sense: a text
// naming it with its value, or "" when all are sound. A yield stress far
// above any stress (an elastic member) is sound below that bound.
std::string unsound_steel_value(const double* v, int given) {
  const auto line = [](std::string_view name, double x, std::string_view rule) {
    return std::string(name) + edit_e(x, 12, 4) + "  " + std::string(rule);
  };
  const double e = v[0], nu = v[1], fy = v[2], rho = v[3];
  if (given >= 1 && !(e > 0.0 && e <= kLargestStress))
    return line("   Young's modulus E             :", e, "must be positive, at most 1E+150");
  if (given >= 2 && !(nu > -1.0 && nu < 0.5))
    return line("   Poisson's ratio               :", nu, "must lie between -1 and 0.5");
  if (given >= 3 && !(fy > 0.0 && fy <= kLargestStress))
    return line("   Yield stress                  :", fy, "must be positive, at most 1E+150");
  if (given >= 4 && !(std::isfinite(rho) && rho >= 0.0))
    return line("   Density                       :", rho, "must not be negative");
  return "";
}

constexpr std::string_view kMaterialTooFew = "   Too few parameters given      : ";
constexpr std::string_view kTooMany = "   Too many parameters given     : ";
constexpr std::string_view kIllegalId = "   Illegal material ID number    : ";
constexpr std::string_view kDoubly = "   Material is doubly defined    : ";
constexpr std::string_view kFormulation = "   Illegal formulation           : ";

// The last used material slot: the one before the first 0 in mexmat, or nma.
int last_used(const std::int32_t* mexmat, int nma) {
  const int k = qaf_find(0, mexmat, nma);
  return k > 0 ? k - 1 : nma;
}

}  // namespace

void QAFMAT(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nma,
            int mxmapr, std::int32_t* mexmat, std::int32_t* matyp, double* tmapa, int lpu,
            int& ierr) {
  if (nma > 0) {
    SETIVA(mexmat, nma, 1, 0);
    SETIVA(matyp, nma, 1, 0);
    SETRVA(tmapa, nma * mxmapr, 1, 0.0);
  }
  const MaterialError err{"QAFMAT", lpu, ierr};
  static constexpr std::string_view kKeys[] = {"ELASTIC", "SPRIDIAG", "SPRIFULL",
                                               "HYPELAST", "ELPLCURV", "AMATRIX",
                                               "LSMAT",    "MATERIAL", "HBODYDAT"};
  int k = 0;
  for (std::string_view key : kKeys) {
    const int slot = qaf_slot(key);
    if (slot < 1) {
      err.head();
      ierr = -1;
      return;
    }
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (k < nma && rec.count() < nma && rec.next()) {
      err.pos = rec.pos();
      const int n = rec.n();
      const bool amatrix = key == "AMATRIX";
      static constexpr struct {
        std::string_view key;
        int least;
      } kLeast[] = {{"ELASTIC", 2},  {"SPRIDIAG", 2}, {"SPRIFULL", 37},
                    {"HYPELAST", 3}, {"ELPLCURV", 3}, {"AMATRIX", 0},
                    {"LSMAT", 5},    {"MATERIAL", 2}, {"HBODYDAT", 4}};
      int least = 0;
      for (const auto& l : kLeast)
        if (l.key == key) least = l.least;
      if (n < least) return err(key, kMaterialTooFew, n);
      const std::int32_t id = amatrix ? rec.id(2) : rec.id(1);
      if (id < 1) return err(key, kIllegalId, id);
      if (qaf_find(id, mexmat, nma) > 0) return err(key, kDoubly, id);
      // Capacity of the record's parameters.
      const int points = (n - 1) / 2;
      const int kind = rec.ir(2);
      if (key == "LSMAT" && n - 1 > mxmapr) return err(key, kTooMany, n);
      // The line spring has the formulations 1 (crack points of the joint
      // code) and 2 (axial yield with a bending factor); any other would
      // stop the run at the element's first stiffness.
      if (key == "LSMAT" && kind != 1 && kind != 2) return err(key, kFormulation, kind);
      if (key == "HBODYDAT" && n > mxmapr) return err(key, kTooMany, n);
      if ((key == "HYPELAST" || key == "ELPLCURV") && 8 + 2 * points > mxmapr)
        return err(key, kTooMany, n);
      if (key == "MATERIAL") {
        // Kind 23 stores its pairs from parameter 4, so its last is n - 1.
        const int last = kind == 19 ? n + 3 : kind == 27 ? n + 2 : kind == 23 ? n - 1 : n - 2;
        if (last > mxmapr) return err(key, kTooMany, n);
        if (kind == 23 && (n - 4) % 2 != 0)
          return err(key, "   Illegal number of parameters  : ", n);
      }
      const int rows = [&] {
        const int len = rec.ir(5);
        return len >= 1 ? (n - 8) / len : 0;
      }();
      if (amatrix) {
        if (rec.ir(4) < 1 || rec.ir(5) < 1 || rows < 1) {
          err.head();
          write_line(lpu, "   Error during read of " + keyword8(key) + " - input: ");
          qaf_reason(lpu, "   Illegal parameters detected for ID   : ", id);
          --ierr;
          return;
        }
        if (4 * rows > mxmapr - 11) return err(key, kTooMany, n);
      }
      ++k;
      mexmat[k - 1] = id;
      double* t = tmapa + static_cast<std::ptrdiff_t>(k - 1) * mxmapr;
      auto p = [t](int i) -> double& { return t[i - 1]; };
      std::int32_t type = 0;
      if (key == "ELASTIC") {
        for (int f = 2; f <= 5 && f <= n; ++f) p(f - 1) = rec.r(f);
        p(5) = rec.r(5);
        p(4) = rec.r(4);
        p(3) = 0.0;
        type = 10;
      } else if (key == "SPRIDIAG") {
        for (int f = 2; f <= 7; ++f) p(1 + 7 * (f - 2)) = rec.r(f);
        type = 5;
      } else if (key == "SPRIFULL") {
        for (int f = 2; f <= 37; ++f) p(f - 1) = rec.r(f);
        type = 5;
      } else if (key == "HYPELAST" || key == "ELPLCURV") {
        std::vector<double> src(static_cast<std::size_t>(2 * points));
        for (int i = 0; i < 2 * points; ++i) src[static_cast<std::size_t>(i)] = rec.r(2 + i);
        int kept = points, e = 0;
        MSC_0093(kept, src.data(), &p(9), lpu, e);
        if (e != 0) {
          err.head();
          ierr = -1;
          return;
        }
        p(8) = kept;
        p(1) = key == "HYPELAST" ? 2.0 : 4.0;
        type = 2;
      } else if (amatrix) {
        const int len = rec.ir(5);
        p(1) = rec.ir(4);
        p(3) = rows;
        for (int j = 1; j <= rows; ++j)
          for (int v = 0; v < 4; ++v) p(11 + 4 * (j - 1) + v) = rec.r(9 + (j - 1) * len + v);
        type = 7;
      } else if (key == "LSMAT") {
        for (int f = 2; f <= n; ++f) p(f - 1) = rec.r(f);
        type = 11;
      } else if (key == "MATERIAL") {
        for (int f = 3; f <= n && f - 2 <= mxmapr; ++f) p(f - 2) = rec.r(f);
        type = kind;
        if (kind == 1) {
          const std::string bad = unsound_steel_value(&p(1), std::min(n - 2, 4));
          if (!bad.empty()) return err.value(key, id, bad);
        }
        if (kind == 19 || kind == 27) {
          type = 1;
          p(2) = 0.0;
          p(3) = 0.0;
          p(4) = rec.r(3);
          p(5) = rec.r(4);
          p(6) = kind == 19 ? -4.0 : -5.0;
          for (int f = 5; f <= n; ++f) p(f + 2) = rec.r(f);
          if (kind == 19) {
            int e = 0;
            std::int32_t unit = lpu;
            QAFMAT_04(std::span<double>(t, static_cast<std::size_t>(mxmapr)), n - 3, &unit, e);
            if (e != 0) {
              err.head();
              ierr = -1;
              return;
            }
          }
        } else if (kind == 23) {
          p(3) = (n - 4) / 2;
          for (int f = 5; f <= n; ++f) p(f - 1) = rec.r(f);
        }
      } else {  // HBODYDAT
        p(1) = n - 1;
        for (int f = 2; f <= n; ++f) p(f) = rec.r(f);
        type = 17;
      }
      matyp[k - 1] = type;
    }
  }
}

void PROMAT(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nma,
            int mxmapr, std::int32_t* mexmat, std::int32_t* matyp, double* tmapa, int lpu,
            int& ierr) {
  const MaterialError err{"PROMAT", lpu, ierr};
  // One marker per material slot: set by a MISOIEP record.
  std::vector<char> marked(static_cast<std::size_t>(nma > 0 ? nma : 0) + 1, 0);
  const int smiso = qaf_slot("MISOIEP");
  const int smref = qaf_slot("MREF");
  if (smiso < 1 || smref < 1) {
    err.head();
    ierr = -1;
    return;
  }
  constexpr std::string_view kNoRoom = "   Number of materials exceeded  : ";
  KeywordRecords miso(smiso, ifirst, ilast, rwa);
  while (miso.count() < nma && miso.next()) {
    err.pos = miso.pos();
    const int n = miso.n();
    if (n < 3) return err("MISOIEP", kMaterialTooFew, n);
    const std::int32_t id = miso.id(1);
    if (id < 1) return err("MISOIEP", kIllegalId, id);
    int k = qaf_find(id, mexmat, nma);
    if (k > 0) {
      const bool ok = matyp[k - 1] == 10 || (matyp[k - 1] == 1 && !marked[k]);
      if (!ok) return err("MISOIEP", kDoubly, id);
    } else {
      k = last_used(mexmat, nma) + 1;
      if (k > nma) return err("MISOIEP", kNoRoom, nma);
    }
    marked[static_cast<std::size_t>(k)] = 1;
    mexmat[k - 1] = id;
    matyp[k - 1] = 1;
    double* t = tmapa + static_cast<std::ptrdiff_t>(k - 1) * mxmapr;
    for (int f = 2; f <= n && f - 1 <= mxmapr; ++f) t[f - 2] = miso.r(f);
    const std::string bad = unsound_steel_value(t, std::min(n - 1, 4));
    if (!bad.empty()) return err.value("MISOIEP", id, bad);
  }
  KeywordRecords mref(smref, ifirst, ilast, rwa);
  while (mref.next()) {
    err.pos = mref.pos();
    const int n = mref.n();
    const std::int32_t id = mref.id(1);
    if (id < 1) return err("MREF", kIllegalId, id);
    if (n - 1 > mxmapr) return err("MREF", kTooMany, n);
    int k = qaf_find(id, mexmat, nma);
    if (k > 0) {
      if (matyp[k - 1] != 5 && matyp[k - 1] != 10) return err("MREF", kDoubly, id);
    } else {
      k = last_used(mexmat, nma) + 1;
      if (k > nma) return err("MREF", kNoRoom, nma);
    }
    // The references are checked before the material changes.
    std::vector<std::int32_t> refs(static_cast<std::size_t>(n > 1 ? n - 1 : 0), 0);
    for (int j = 2; j <= n; ++j) {
      const std::int32_t v = mref.ir(j);
      if (v == 0) continue;
      const int r = qaf_find(v, mexmat, nma);
      if (v < 0 || r < 1) return err("MREF", kIllegalId, v);
      refs[static_cast<std::size_t>(j - 2)] = r;
    }
    mexmat[k - 1] = id;
    matyp[k - 1] = 3;
    double* t = tmapa + static_cast<std::ptrdiff_t>(k - 1) * mxmapr;
    for (int j = 2; j <= n; ++j) t[j - 2] = refs[static_cast<std::size_t>(j - 2)];
  }
}

void GTEXMA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int ntherm,
            std::int32_t* mexmat, int lpu, int& ierr) {
  if (ntherm > 0) SETIVA(mexmat, ntherm, 1, 0);
  const int slot = qaf_slot("THERMPAR");
  if (slot < 1) {
    write_line(lpu, "*** ERROR IN GTEXMA ***");
    ierr = -1;
    return;
  }
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  int k = 0;
  while (k < ntherm && rec.next()) {
    const std::int32_t id = rec.ir(1);
    if (id < 1) {
      write_line(lpu, "*** ERROR IN GTEXMA ***");
      write_line(lpu, quoted_read_line("ELMTHERM"));
      qaf_reason(lpu, "   Illegal external thermal data number  : ", id);
      ierr = -1;
      return;
    }
    mexmat[k++] = id;
  }
}

}  // namespace zanto
