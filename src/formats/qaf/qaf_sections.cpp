// Geometry records of a QAF structure file (see qaf_sections.h).
#include "formats/qaf/qaf_sections.h"

#include <string>
#include <string_view>
#include <vector>

#include "data/array_start_index.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/arbitrary_section.h"
#include "model/record_reports.h"
#include "model/section_checks.h"
#include "model/surface_sections.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"

namespace zanto {

namespace {

class GeoReader {
 public:
  GeoReader(int lpu, int& ierr) : lpu_(lpu), ierr_(ierr) {}
  void head() const {
    write_line(lpu_, "*** ERROR IN QAFGEO ***");
    ierr_ = -1;
  }
  void begin(std::string_view key) const {
    head();
    write_line(lpu_, qaf_read_of(key));
  }
  void reason(std::string_view text, std::int64_t v) const { qaf_reason(lpu_, text, v); }
  void line(std::string_view text) const { write_line(lpu_, text); }
  void count(std::string_view key, std::string_view text, int n, int id) const {
    begin(key);
    reason(text, n);
    reason("   For geometry ID               : ", id);
  }
  void dimensions(std::string_view key, int id) const {
    begin(key);
    line("   Illegal geometry parameter(s) for");
    reason("   geometry number: ", id);
  }
  void type(std::string_view key, int kind, int id) const {
    begin(key);
    line(Edit("   Illegal type: ").i(kind, 8).a(" for").str());
    reason("   geometry number: ", id);
  }

 private:
  int lpu_;
  int& ierr_;
};

// Ends a refusal of the record at pos with the record's line: on leaving the
// reading of one record with an error that was not there before it.
class RecordPlaceOnFailure {
 public:
  RecordPlaceOnFailure(int pos, int lpu, const int& ierr)
      : pos_(pos), lpu_(lpu), ierr_(ierr), before_(ierr) {}
  RecordPlaceOnFailure(const RecordPlaceOnFailure&) = delete;
  RecordPlaceOnFailure& operator=(const RecordPlaceOnFailure&) = delete;
  ~RecordPlaceOnFailure() {
    if (ierr_ == before_ || lpu_ < 1) return;
    if (const std::string line = record_place_line(pos_, 0); !line.empty()) write_line(lpu_, line);
  }

 private:
  int pos_, lpu_;
  const int& ierr_;
  int before_;
};

constexpr std::string_view kQafSectionsTooFew = "   Too few parameters given      : ";
constexpr std::string_view kQafSectionsTooMany = "   Too many parameters given     : ";
constexpr std::string_view kQafSectionsUnavailable = "   Not available in this build   : ";

struct Least {
  std::string_view key;
  int type;  // 0: the type is field 2
  int least;
};
constexpr Least kQafSectionsKinds[] = {{"PIPE", 1, 3},     {"IHPROFIL", 2, 7}, {"BOX", 3, 6},
                                       {"LSECTION", 5, 3}, {"GBEAMG", 4, 12},  {"GENBEAM", 4, 10},
                                       {"PLTHICK", 10, 2}, {"ARBITOPN", 9, 3}, {"BUOYGEO", 11, 3},
                                       {"LSGEO", 12, 5},   {"BAR", 13, 3},     {"COMPOSIT", 14, 2},
                                       {"LSBEAM", 0, 11},  {"WINGPROF", 6, 6}, {"GEOMETRY", 0, 2}};

// Number of values a component geometry of this type brings to a composite.
int component_values(int type) {
  switch (type) {
    case 1: return 3;
    case 2: return 6;
    case 3: return 5;
    case 5: return 7;
    case 13: return 3;
    default: return 0;
  }
}

}  // namespace

void Comp_StoGeo(int icomp, int ig, int im, const std::int32_t* mgetyp, double* tcrgeo,
                 int mxgepr, int lpu, int& ierr) {
  double* p = tcrgeo + static_cast<std::ptrdiff_t>(icomp - 1) * mxgepr;  // p[0] parameter 1
  auto fail = [&] {
    write_line(lpu, "*** ERROR IN Comp_StoGeo ***");
    ierr = -1;
  };
  const int c = static_cast<int>(p[0]) + 1;
  if (c > 4) return fail();
  const int v = component_values(mgetyp[ig - 1]);
  if (v == 0) return fail();
  if (c == 1) p[1] = 7;
  const int s = static_cast<int>(p[c]);
  if (s < 7 || s + v + 1 > mxgepr) return fail();
  p[0] = c;
  p[c + 1] = s + v + 2;
  p[s - 1] = im;
  p[s] = mgetyp[ig - 1];
  const double* q = tcrgeo + static_cast<std::ptrdiff_t>(ig - 1) * mxgepr;
  for (int i = 0; i < v; ++i) p[s + 1 + i] = q[i];
}

void QAFGEO(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nge,
            int mxgepr, std::int32_t* mexgeo, std::int32_t* mgetyp, double* tcrgeo, int nma,
            const std::int32_t* mexmat, int lpu, int& ierr) {
  if (nge > 0) {
    SETIVA(mexgeo, nge, 1, 0);
    SETIVA(mgetyp, nge, 1, 0);
    SETRVA(tcrgeo, nge * mxgepr, 1, 0.0);
  }
  const GeoReader err(lpu, ierr);
  // Channel and unsymmetric I-sections have no section properties in this
  // build: a record of either is refused rather than left unread.
  for (std::string_view key : {std::string_view("CHANNEL"), std::string_view("USYMMI")}) {
    const int slot = qaf_slot(key);
    if (slot < 1) return err.head();
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    if (rec.next()) {
      const RecordPlaceOnFailure place(rec.pos(), lpu, ierr);
      err.begin(key);
      return err.reason(kQafSectionsUnavailable, rec.id(1));
    }
  }
  int g = 0;
  for (const Least& kind : kQafSectionsKinds) {
    const std::string_view key = kind.key;
    const int slot = qaf_slot(key);
    if (slot < 1) return err.head();
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (g < nge && rec.count() < nge && rec.next()) {
      const RecordPlaceOnFailure place(rec.pos(), lpu, ierr);
      const int n = rec.n();
      const std::int32_t id = rec.id(1);
      const std::int32_t k2 = rec.ir(2);
      int least = kind.least;
      if (key == "ARBITOPN") least = 3 + 2 * k2 + 3 * rec.ir(3);
      if (key == "COMPOSIT") least = 2 + 2 * k2;
      if (n < least) return err.count(key, kQafSectionsTooFew, n, id);
      if (id < 1) {
        err.begin(key);
        return err.reason("   Illegal geometry ID number    : ", id);
      }
      if (qaf_find(id, mexgeo, nge) > 0) {
        err.begin(key);
        return err.reason("   Geometry is doubly defined    : ", id);
      }
      if ((key == "GEOMETRY" && n - 2 > mxgepr) || (key == "LSBEAM" && n + 2 > mxgepr))
        return err.count(key, kQafSectionsTooMany, n, id);
      ++g;
      mexgeo[g - 1] = id;
      mgetyp[g - 1] = kind.type != 0 ? kind.type : k2;
      double* t = tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr;
      auto p = [t](int i) -> double& { return t[i - 1]; };
      auto copy = [&](int from, int to_first, int most) {
        for (int f = from, q = to_first; f <= n && q - to_first < most && q <= mxgepr; ++f, ++q)
          p(q) = rec.r(f);
      };
      auto tube = [&](double d, double th) {
        if (!(d > 1.0e-30 && th > 1.0e-30 && d - 2 * th > 0.0)) {
          err.dimensions(key, id);
          for (const std::string& l : tube_parameter_faults(d, th)) err.line(l);
          return false;
        }
        p(1) = d - 2 * th;
        p(2) = d;
        p(3) = th;
        return true;
      };
      if (key == "PIPE") {
        const double th = rec.r(3);
        if (!tube(rec.r(2), th)) return;
        copy(4, 4, 3);
        if (n >= 7) {
          p(7) = rec.r(7);
          p(8) = n >= 8 ? rec.r(8) : 1.0;
          p(9) = n >= 9 ? rec.r(9) : th;
          p(10) = n >= 10 ? rec.r(10) : th;
        }
      } else if (key == "IHPROFIL") {
        copy(2, 1, 14);
      } else if (key == "BOX") {
        copy(2, 1, 11);
      } else if (key == "LSECTION") {
        const double h = rec.r(2), tw = rec.r(3);
        const double b = n >= 4 ? rec.r(4) : h;
        const double tf = n >= 5 ? rec.r(5) : tw;
        const bool flipped = rec.ir(6) != 0;
        p(1) = flipped ? tw / 2 : b - tw / 2;
        p(2) = flipped ? b - tw / 2 : tw / 2;
        p(3) = tw / 2;
        p(4) = tw / 2;
        p(5) = h;
        p(6) = tf;
        p(7) = tw;
        p(8) = 0.0;
        int e = 0;
        double props[17] = {};
        LSECPR(t, &p(9), lpu, e);
        if (e == 0) CROUSI(t, props, lpu, e);
        if (e != 0) return err.head();
      } else if (key == "GBEAMG") {
        copy(3, 1, 12);
      } else if (key == "GENBEAM") {
        copy(2, 1, 4);
        p(5) = 0.0;
        copy(6, 6, 5);
      } else if (key == "PLTHICK") {
        p(1) = rec.r(2);
      } else if (key == "ARBITOPN") {
        const int np = k2, ns = rec.ir(3);
        if (np + ns + 1 > mxgepr) return err.count(key, kQafSectionsTooMany, n, id);
        if (n - 1 > mxgepr) {
          err.begin(key);
          err.reason("   Space exceeded.  Needed space : ", n - 1);
          return err.reason("                    Available    : ", mxgepr);
        }
        if (np < 1 || np > kArbitraryMaxPoints || ns < 1 || ns > kArbitraryMaxSegments) {
          err.dimensions(key, id);
          if (np < 1 || np > kArbitraryMaxPoints) {
            err.line(Edit("   Number of points              : ").i(np, 10)
                         .a("  must be 1 to").i(kArbitraryMaxPoints, 4).str());
          }
          if (ns < 1 || ns > kArbitraryMaxSegments) {
            err.line(Edit("   Number of segments            : ").i(ns, 10)
                         .a("  must be 1 to").i(kArbitraryMaxSegments, 4).str());
          }
          return;
        }
        std::vector<double> pts(static_cast<std::size_t>(2 * np)), thick(static_cast<std::size_t>(ns));
        std::vector<std::int32_t> pairs(static_cast<std::size_t>(2 * ns));
        for (int i = 0; i < 2 * np; ++i) pts[static_cast<std::size_t>(i)] = rec.r(4 + i);
        for (int j = 0; j < ns; ++j) {
          const int f = 4 + 2 * np + 3 * j;
          pairs[static_cast<std::size_t>(2 * j)] = rec.ir(f);
          pairs[static_cast<std::size_t>(2 * j + 1)] = rec.ir(f + 1);
          thick[static_cast<std::size_t>(j)] = rec.r(f + 2);
        }
        int npt = np, nseg = ns;
        ARBGEO(t, pts.data(), thick.data(), pairs.data(), npt, nseg, 1);
      } else if (key == "BUOYGEO") {
        if (k2 != 1 && k2 != 4) return err.type(key, k2, id);
        p(1) = k2;
        p(2) = rec.r(3);
        p(3) = rec.ir(4);
        if (k2 == 4) p(4) = rec.ir(5);
      } else if (key == "LSGEO") {
        if (k2 != 1) return err.type(key, k2, id);
        copy(2, 1, 10);
        if (n < 6) p(5) = -99.0;
      } else if (key == "BAR") {
        if (k2 != 1 && k2 != 2) return err.type(key, k2, id);
        p(1) = k2;
        p(2) = rec.r(3);
        if (k2 == 2) p(3) = rec.r(4);
      } else if (key == "COMPOSIT") {
        if (k2 > 4) {
          err.begin(key);
          return err.line("   Number of Components Exeeds Max ( 4 )");
        }
        for (int c = 1; c <= k2; ++c) {
          const std::int32_t mat = rec.ir(1 + 2 * c), geo = rec.ir(2 + 2 * c);
          const int im = mat >= 1 ? qaf_find(mat, mexmat, nma) : 0;
          if (im < 1) {
            err.begin(key);
            return err.reason("   Nonexisting material ID       : ", mat);
          }
          const int ig = geo >= 1 ? qaf_find(geo, mexgeo, nge) : 0;
          if (ig < 1) {
            err.begin(key);
            return err.reason("   Nonexisting geometry ID       : ", geo);
          }
          int e = 0;
          Comp_StoGeo(g, ig, im, mgetyp, tcrgeo, mxgepr, lpu, e);
          if (e != 0) return err.begin(key);
        }
      } else if (key == "LSBEAM") {
        if (k2 == 1) {
          if (!tube(rec.r(3), rec.r(4))) return;
          copy(5, 7, n);
        }
      } else if (key == "WINGPROF") {
        if (k2 != 1 && k2 != 2) return err.type(key, k2, id);
        const int last = k2 == 1 ? 8 : 10;  // field of the property geometry
        p(1) = k2 == 1 ? 9.0 : 11.0;
        p(2) = k2;
        copy(3, 3, last - 3);
        const int first_prop = last + 1;
        if (n == last) {
          const std::int32_t ref = rec.ir(last);
          const int ir = ref >= 1 ? qaf_find(ref, mexgeo, nge) : 0;
          if (ir < 1) {
            err.begin(key);
            return err.reason("   Nonexisting geometry ID       : ", ref);
          }
          if (mgetyp[ir - 1] != 4) {
            err.begin(key);
            err.line(Edit("   Property ref: ").i(ref, 8).a(" is not GENBEAM").str());
            return err.reason("   Check geometry number: ", id);
          }
          p(last) = ir;
          const double* q = tcrgeo + static_cast<std::ptrdiff_t>(ir - 1) * mxgepr;
          for (int i = 0; i < 10 && first_prop + i <= mxgepr; ++i) p(first_prop + i) = q[i];
        } else {
          if (n < last + 8) return err.count(key, kQafSectionsTooFew, n, id);
          p(last) = 0.0;
          const int f = last;  // nine values from field `last`
          for (int i = 0; i < 4; ++i) p(first_prop + i) = rec.r(f + i);
          p(first_prop + 4) = 0.0;
          for (int i = 0; i < 5 && first_prop + 5 + i <= mxgepr; ++i)
            p(first_prop + 5 + i) = rec.r(f + 4 + i);
        }
      } else {  // GEOMETRY
        copy(3, 1, n);
      }
    }
  }
}

void CHKGEO(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  std::int32_t e = 0;
  const std::int32_t* mstru = int_array_at(iwa, "MSTRU", lpu, e);
  const std::int32_t* mexgeo = int_array_at(iwa, "MEXGEO", lpu, e);
  const std::int32_t* mgetyp = int_array_at(iwa, "MGETYP", lpu, e);
  const double* tcrgeo = real_array_at(iwa, rwa, "TCRGEO", lpu, e);
  if (e != 0 || mstru == nullptr || mexgeo == nullptr || mgetyp == nullptr || tcrgeo == nullptr) {
    ierr = -1;
    return;
  }
  int pe = 0;
  const int nge = GTSTRU(mstru, "NGE", lpu, pe);
  const int mxgepr = GTSTRU(mstru, "MXGEPR", lpu, pe);
  bool failed = false;
  for (int g = 1; g <= nge; ++g) {
    std::string text(40, ' ');
    int ge = 0;
    GeoCheck(tcrgeo + static_cast<std::ptrdiff_t>(g - 1) * mxgepr, mgetyp[g - 1], text, 0, lpu,
             ge);
    if (ge != 0) {
      qaf_reason(lpu, " Error for Geometry ID :", mexgeo[g - 1]);
      failed = true;
    }
  }
  if (failed) ierr = -1;
}

}  // namespace zanto
