// Materials and cross sections of a MERLA interface file (see
// merla_readers.h).
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formats/curve_reduction.h"
#include "formats/merla/merla_readers.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/record_reports.h"
#include "model/surface_sections.h"

namespace zanto {

namespace {

// Fixed identifier slots of the cross-section records.
constexpr int kSlotGpipe = 35;
constexpr int kSlotGiorh = 36;
constexpr int kSlotGbox = 37;
constexpr int kSlotGbeamg = 38;
constexpr int kSlotGelth = 43;

// The error report of MRLMAT: its header after two blank lines, then the
// record line and the case line; the status becomes negative.
class MerlaMaterialError {
 public:
  MerlaMaterialError(int lpu, int& ierr) : lpu_(lpu), ierr_(ierr) {}
  void header() const {
    write_line(lpu_, "");
    write_line(lpu_, "");
    write_line(lpu_, "  ******** Error in *MRLMAT*   ********");
    if (ierr_ >= 0) ierr_ = -1;
  }
  // "Error during read of *KEYWORD *  input: " and the case line.
  void operator()(std::string_view keyword, std::string_view text, std::int64_t value) const {
    header();
    write_line(lpu_, qaf_read_of(keyword));
    qaf_reason(lpu_, text, value);
  }
  // "Error during read of KEYWORD  - input: " and the case line.
  void dash(std::string_view keyword, std::string_view text, std::int64_t value) const {
    header();
    write_line(lpu_, "   Error during read of " + keyword8(keyword) + " - input: ");
    qaf_reason(lpu_, text, value);
  }

 private:
  int lpu_;
  int& ierr_;
};

// Writes the 21 packed values of a symmetric 6 x 6 matrix (upper triangle
// row by row) as the full matrix into the index-th 36-real block of area.
void expand_packed(double* area, const double* packed, int index) {
  double* a = area + 36 * static_cast<std::ptrdiff_t>(index - 1);
  int p = 0;
  for (int i = 0; i < 6; ++i)
    for (int j = i; j < 6; ++j) {
      a[6 * i + j] = packed[p];
      a[6 * j + i] = packed[p];
      ++p;
    }
}

// The material slots of an MSHGLSP record: after its own slot (k), one
// linear curve material (kind 2) per direction X, Y, Z whose translational
// stiffness exceeds 1e-10 in magnitude; its own slot becomes kind 3 with
// the slot numbers of the three direction materials (0 where absent).
void direction_materials(int& k, std::int32_t* mexmat, std::int32_t* matyp, int mxmapr,
                         double* tmapa, const double stiff[3]) {
  const int own = k;
  double slots[3] = {0.0, 0.0, 0.0};
  for (int d = 0; d < 3; ++d) {
    const double kd = stiff[d];
    if (!(kd > 1e-10 || kd < -1e-10)) continue;
    ++k;
    matyp[k - 1] = 2;
    mexmat[k - 1] = 100 * mexmat[own - 1] + d + 1;
    double* p = tmapa + static_cast<std::ptrdiff_t>(mxmapr) * (k - 1);
    p[0] = 2.0;
    p[7] = 2.0;
    p[8] = -kd;
    p[9] = -1.0;
    p[10] = kd;
    p[11] = 1.0;
    slots[d] = k;
  }
  matyp[own - 1] = 3;
  double* p = tmapa + static_cast<std::ptrdiff_t>(mxmapr) * (own - 1);
  for (int c = 0; c < 6; ++c) p[c] = c < 3 ? slots[c] : 0.0;
}

}  // namespace

void MRLMAT(int nma, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int mxmapr, std::int32_t* mexmat, std::int32_t* matyp, double* tmapa, int lpu,
            int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  if (nma > 0) {
    std::fill(mexmat, mexmat + nma, 0);
    std::fill(matyp, matyp + nma, 0);
    std::fill(tmapa, tmapa + static_cast<std::ptrdiff_t>(mxmapr) * nma, 0.0);
  }
  const MerlaMaterialError error(lpu, ierr);
  struct Kind {
    std::string_view keyword;
    int minimum;
  };
  const Kind kinds[] = {{"MISOSEL", 2},  {"MGSPRNG", 23}, {"MGMASS", 23},  {"MISOPL", 1},
                        {"AMATRIX", 2},  {"MGDAMP", 23},  {"MSHGLSP", 82}, {"MATERIAL", 3}};
  int k = 0;
  for (const Kind& kind : kinds) {
    const std::string_view key = kind.keyword;
    const int slot = qaf_slot(key);
    if (slot < 1) {
      error.header();
      return;
    }
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    for (int taken = 0; taken < nma && rec.next(); ++taken) {
      place.at(rec.pos());
      const int n = rec.n();
      if (n < kind.minimum) {
        error(key, "   Too few parameters given      : ", n);
        return;
      }
      const std::int32_t id = key == "AMATRIX" ? rec.id(2) : rec.id(1);
      if (id < 1) {
        error(key, "   Illegal Material ID number : ", id);
        return;
      }
      if (qaf_find(id, mexmat, nma) > 0) {
        error.dash(key, "   Material number doubly defined       : ", id);
        return;
      }
      // The slots the record needs: one, and up to three more for the
      // direction materials of MSHGLSP.
      int need = 1;
      const double stiff[3] = {rec.r(5), rec.r(17), rec.r(28)};
      if (key == "MSHGLSP") {
        if (rec.ir(3) != 6 || rec.ir(4) != 6) {
          error.dash(key, "   Number of Dofs MUST be 6! Material   : ", id);
          return;
        }
        for (double kd : stiff) need += (kd > 1e-10 || kd < -1e-10) ? 1 : 0;
      }
      if (k + need > nma) {
        error(key, "   Too many materials, slots available: ", nma);
        return;
      }
      double* p = tmapa + static_cast<std::ptrdiff_t>(mxmapr) * k;
      if (key == "MISOSEL") {
        const bool plastic = rec.ir(7) == 1;
        const int copy = std::min(plastic ? 7 : 5, std::min(n - 1, mxmapr));
        for (int c = 0; c < copy; ++c) p[c] = rec.r(2 + c);
        const double old3 = p[2];
        p[2] = p[6];
        p[3] = old3;
        ++k;
        matyp[k - 1] = plastic ? 1 : 10;
      } else if (key == "MGSPRNG" || key == "MGMASS" || key == "MGDAMP") {
        double packed[21];
        for (int c = 0; c < 21; ++c) packed[c] = rec.r(3 + c);
        expand_packed(p, packed, 1);
        ++k;
        matyp[k - 1] = key == "MGSPRNG" ? 5 : key == "MGMASS" ? 6 : 25;
      } else if (key == "MISOPL") {
        if (n - 1 > mxmapr) {
          error(key, "   Too may parameters given      : ", n);
          return;
        }
        const int points = rec.ir(9);
        // The record must hold its points.
        if (n < 9 + 2 * std::max(points, 0)) {
          error(key, "   Too few parameters given      : ", n);
          return;
        }
        for (int c = 0; c < n - 1; ++c) p[c] = rec.r(2 + c);
        int kept = points;
        if (points > 0) {
          std::vector<double> curve(2 * static_cast<std::size_t>(points));
          for (int c = 0; c < 2 * points; ++c) curve[static_cast<std::size_t>(c)] = rec.r(10 + c);
          int st = 0;
          MSC_0093(kept, curve.data(), p + 8, lpu, st);
          if (st != 0) {
            error.header();
            return;
          }
        }
        if (kept < points && lpu > 0) {
          write_line(lpu, "   Warning during read of *MISOPL  *  input: ");
          qaf_reason(lpu, "   Number of points reduced for material: ", id);
          qaf_reason(lpu, "     Original number of points          : ", points);
          qaf_reason(lpu, "     Adjusted number of points          : ", kept);
        }
        p[7] = kept;
        ++k;
        matyp[k - 1] = 2;
      } else if (key == "AMATRIX") {
        const std::int32_t first = rec.ir(4), group = rec.ir(5);
        const int groups = group > 0 ? (n - 8) / group : 0;
        if (first < 1 || groups < 1) {
          error.dash(key, "   Illegal parameters detected for ID   : ", id);
          return;
        }
        if (4 * groups > mxmapr - 11) {
          error(key, "   Too may parameters given      : ", n);
          return;
        }
        p[0] = first;
        p[2] = groups;
        for (int j = 0; j < groups; ++j)
          for (int c = 0; c < 4; ++c) p[10 + 4 * j + c] = rec.r(9 + group * j + c);
        ++k;
        matyp[k - 1] = 7;
      } else if (key == "MSHGLSP") {
        ++k;
        mexmat[k - 1] = id;
        direction_materials(k, mexmat, matyp, mxmapr, tmapa, stiff);
        continue;
      } else {
        if (n - 2 > mxmapr) {
          error(key, "   Too may parameters given      : ", n);
          return;
        }
        for (int c = 0; c < n - 2; ++c) p[c] = rec.r(3 + c);
        ++k;
        matyp[k - 1] = rec.ir(2);
      }
      mexmat[k - 1] = id;
    }
  }
}

void PROGE1(int& nge, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int mxgepr, std::int32_t* mexgeo, std::int32_t* mgetyp, double* tcrgeo, int lpu,
            int& ierr) {
  const int lsec = qaf_slot("GLSEC"), barm = qaf_slot("GBARM");
  struct Kind {
    int slot;
    int kind;
    std::string_view keyword;
  };
  const Kind kinds[] = {{kSlotGpipe, 1, "GPIPE"}, {kSlotGiorh, 2, "GIORH"}, {kSlotGbox, 3, "GBOX"},
                        {lsec, 5, "GLSEC"},       {barm, 3, "GBARM"},       {kSlotGbeamg, 4, "GBEAMG"},
                        {kSlotGelth, 10, "GELTH"}};
  auto plain = [&](std::string_view line) {
    write_line(lpu, line);
    --ierr;
  };
  // Channel and unsymmetric I-sections have no section properties in this
  // build: a record of either is refused rather than left unread.
  for (std::string_view key : {std::string_view("GCHAN"), std::string_view("GUSYI")}) {
    const int slot = qaf_slot(key);
    if (slot < 1) return plain(" * ERROR   IN ROUTINE PROGE1 * ");
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    if (rec.next()) {
      plain(" * ERROR   IN ROUTINE PROGE1 * ");
      write_line(lpu, qaf_read_of(key));
      qaf_reason(lpu, "   Not available in this build   : ", rec.id(1));
      return;
    }
  }
  int k = 0;
  for (const Kind& kind : kinds) {
    if (kind.slot < 1) {
      plain(" * ERROR   IN ROUTINE PROGE1 * ");
      return;
    }
    KeywordRecords rec(kind.slot, ifirst, ilast, rwa);
    for (int taken = 0; taken < nge && rec.next(); ++taken) {
      const int n = rec.n();
      const std::int32_t id = rec.id(1);
      const std::string_view key = kind.keyword;
      if (key == "GBEAMG" && qaf_find(id, mexgeo, k) > 0) continue;
      if (k + 1 > nge) {
        plain(" * ERROR   IN ROUTINE PROGE1 - NUMBER OF GEOMETRIES ");
        write_line(lpu, "   COUNTED NOT EQUAL TOTAL NUMBER OF GEOMETRIES");
        return;
      }
      if (id < 1) {
        plain(" * ERROR   IN ROUTINE PROGE1 - INCORRECT GEOMETRY NO.");
        return;
      }
      if ((key == "GLSEC" && n < 5) || (key == "GBARM" && n < 4)) {
        plain(" * ERROR   IN ROUTINE PROGE1 * ");
        qaf_reason(lpu, " * Too few parameters given for geo-no: ", id);
        return;
      }
      ++k;
      mexgeo[k - 1] = id;
      mgetyp[k - 1] = kind.kind;
      double* p = tcrgeo + static_cast<std::ptrdiff_t>(mxgepr) * (k - 1);
      auto copy = [&](int from, int count) {
        const int m = std::min({count, n - from + 1, mxgepr});
        for (int c = 0; c < m; ++c) p[c] = rec.r(from + c);
      };
      if (key == "GPIPE") {
        copy(2, 5);
      } else if (key == "GIORH") {
        copy(2, 11);
      } else if (key == "GBOX") {
        copy(2, 7);
      } else if (key == "GBEAMG") {
        copy(3, 10);
      } else if (key == "GELTH") {
        copy(2, 1);
      } else if (key == "GLSEC") {
        const double h = rec.r(2), t = rec.r(3), b = rec.r(4), u = rec.r(5);
        const bool flag = n >= 8 && rec.r(8) != 0.0;
        p[0] = flag ? t / 2 : b - t / 2;
        p[1] = flag ? b - t / 2 : t / 2;
        p[2] = t / 2;
        p[3] = t / 2;
        p[4] = h;
        p[5] = u;
        p[6] = t;
        p[7] = 0.0;
        int st = 0;
        LSECPR(p, p + 8, lpu, st);
        if (st != 0) {
          plain(" * ERROR   IN ROUTINE PROGE1 * ");
          return;
        }
      } else {
        // A nearly solid box: the walls take 0.49 of the width and height
        // (a single-precision factor).
        const double f = static_cast<double>(0.49f);
        const double h = rec.r(2), w = (rec.r(3) + rec.r(4)) / 2;
        p[0] = h;
        p[1] = f * w;
        p[2] = f * h;
        p[3] = f * h;
        p[4] = w;
        p[5] = rec.r(5);
        p[6] = rec.r(6);
      }
    }
  }
  if (k < nge) nge = k;
}

}  // namespace zanto
