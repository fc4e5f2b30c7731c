// The load records of a MERLA interface file (see merla_loads.h).
#include "formats/merla/merla_loads.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "loads/beam_load_positions.h"
#include "formats/curve_reduction.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "model/element_geometry.h"
#include "model/record_reports.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// The load arrays of MRLLOA and their layout per load case.
struct LoadArrays {
  double* cloadi;
  double* dloadi;
  double* gloadi;
  double* tempi;
  std::int32_t* mlotyp;
  int nnploa;
  int nelloa;
  int mxtpel;
  double* node(int lc, int n) const {
    return cloadi + 6 * (static_cast<std::ptrdiff_t>(lc - 1) * nnploa + (n - 1));
  }
  double* element(int lc, int e) const {
    return dloadi + 6 * (static_cast<std::ptrdiff_t>(lc - 1) * nelloa + (e - 1));
  }
  double* temperature(int lc, int e) const {
    return tempi + static_cast<std::ptrdiff_t>(mxtpel) * (static_cast<std::ptrdiff_t>(lc - 1) * nelloa + (e - 1));
  }
  std::int32_t* type(int lc, int e) const {
    return mlotyp + static_cast<std::ptrdiff_t>(lc - 1) * nelloa + (e - 1);
  }
};

}  // namespace

void MRLLOA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
            std::int32_t* mexloa, const std::int32_t*, const std::int32_t* melex, int option,
            double* cloadi, double* dloadi, double*, double* gloadi, int nnploa, int nelloa,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            double* tempi, int mxtpel, std::int32_t* mlotyp, const std::int32_t* meltyp,
            const std::int32_t* melecc, const double* ecc, int necc9, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  const int cases = std::max(nldcs, 0);
  std::fill(mexloa, mexloa + cases, 0);
  std::fill(cloadi, cloadi + 6 * static_cast<std::ptrdiff_t>(std::max(nnploa, 0)) * cases, 0.0);
  std::fill(dloadi, dloadi + 6 * static_cast<std::ptrdiff_t>(std::max(nelloa, 0)) * cases, 0.0);
  std::fill(gloadi, gloadi + 3 * static_cast<std::ptrdiff_t>(cases), 0.0);
  std::fill(tempi,
            tempi + static_cast<std::ptrdiff_t>(std::max(mxtpel, 0)) * std::max(nelloa, 0) * cases,
            0.0);
  std::fill(mlotyp, mlotyp + static_cast<std::ptrdiff_t>(std::max(nelloa, 0)) * cases, 0);
  const LoadArrays a{cloadi, dloadi, gloadi, tempi, mlotyp, nnploa, nelloa, mxtpel};
  int used = 0;

  auto head = [&]() { write_line(lpu, "*** ERROR IN MRLLOA ***"); };
  auto refuse = [&](std::string_view key, std::string_view text, std::int64_t value) {
    head();
    qaf_record_line(lpu, key);
    qaf_reason(lpu, text, value);
    ierr = -1;
  };
  // The internal load case of external number lc; 0 when no index is left.
  auto load_case = [&](std::int32_t lc) {
    if (option == 1) return lc <= nldcs ? static_cast<int>(lc) : 0;
    const int k = qaf_find(lc, mexloa, used);
    if (k > 0) return k;
    if (used >= nldcs) return 0;
    mexloa[used] = lc;
    return ++used;
  };

  const std::string_view kinds[] = {"BNLOAD", "BELOAD1", "BGRAV",  "BEUSLO",
                                    "BNWALO", "BEWALO1", "BEISTE"};
  for (const std::string_view key : kinds) {
    const int slot = qaf_slot(key);
    if (slot < 1) {
      head();
      ierr = -1;
      return;
    }
    const bool nodal = key == "BNLOAD" || key == "BNWALO";
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    while (rec.next()) {
      place.at(rec.pos());
      const int n = rec.n();
      const std::int32_t lcx = rec.ir(1);
      // The node or element of the record, and the value count it needs.
      std::int32_t item = 0;
      int need = 0;
      if (key == "BNLOAD") {
        item = rec.ir(5);
        need = 12;
      } else if (key == "BELOAD1") {
        item = rec.ir(5);
        need = 15;
      } else if (key == "BGRAV") {
        need = 7;
      } else if (key == "BEUSLO") {
        item = rec.ir(5);
        need = std::max(2, 8 + std::max(rec.ir(6), 0));
      } else if (key == "BNWALO") {
        item = rec.ir(2);
        need = std::max(5, rec.ir(4) + 4);
      } else if (key == "BEWALO1") {
        item = rec.ir(2);
        need = rec.ir(4) < 1 ? n + 1 : 5 + 4 * rec.ir(4);  // at least one point
      } else {
        item = rec.ir(5);
        need = 8;
      }
      if (n < need) {
        refuse(key, "   Too few parameters given      : ", n);
        if (key != "BGRAV") {
          qaf_reason(lpu, "   Load Case Number                   : ", lcx);
          qaf_reason(lpu,
                     nodal ? "   Node    Number (internal)          : "
                           : "   Element Number (internal)          : ",
                     item);
        }
        return;
      }
      if (lcx < 1) {
        refuse(key, "   Illegal Loadcase ID number : ", lcx);
        return;
      }
      const int lc = load_case(lcx);
      if (lc < 1) {
        refuse(key, "   Too many load cases, at most     : ", nldcs);
        return;
      }
      if (nodal && (item < 1 || item > nnploa)) {
        refuse(key, "   Illegal Node  ID number : ", item);
        return;
      }
      if (key == "BEUSLO" && (item < 1 || item > nelloa)) {
        refuse(key, "   Illegal Element ID number : ", item);
        return;
      }
      if (!nodal && key != "BGRAV" && (item < 1 || item > nelloa)) {
        refuse(key, "   Nonexisiting  Element ID number : ", item);
        return;
      }
      if ((key == "BNWALO" || key == "BEWALO1") && rec.ir(3) == 1) {
        write_line(lpu, " * Warning in routine MRLLOA - complex loadspecified");
        write_line(lpu, "   only real component of forces are read");
      }

      if (key == "BNLOAD") {
        double* f = a.node(lc, item);
        for (int c = 0; c < 6; ++c) f[c] += rec.r(7 + c);
      } else if (key == "BELOAD1") {
        const int opt = rec.ir(4);
        const double d1 = rec.r(6), d2 = rec.r(7);
        double q[6];
        for (int c = 0; c < 6; ++c) q[c] = rec.r(10 + c);
        double v[6] = {q[0], q[1], q[2], q[3], q[4], q[5]};
        if (opt == 1 || d1 + d2 > 1e-10) {
          const int p = mpmnpc[item - 1];
          const double nodes = DIST2P(tcoord + 3 * (mnpc[p - 1] - 1), tcoord + 3 * (mnpc[p] - 1));
          double len = nodes;
          if (opt == 0 || opt == 1) {
            double beam = 0.0;
            int st = 0;
            BEAMLN(item, beam, mnpc, mpmnpc, meltyp, melecc, tcoord, ecc, necc9, lpu, st);
            if (st != 0 && opt == 0) {
              head();
              ierr = -1;
              return;
            }
            len = beam;
            if (opt == 1) {
              int sp = 0;
              const double part = PRJLEN(item, mnpc, mpmnpc, melecc, ecc, tcoord, lpu, sp);
              if (sp != 0 || st != 0 || beam <= 0.0) {
                len = nodes;
              } else {
                len = part;
                for (double& x : q) x *= part / beam;
              }
            }
          }
          const double pos[2] = {d1, len - d2};
          double work[12];
          int e = 0;
          LDCONV(len, 2, pos, q, 1, work, v, lpu, e);
          if (e != 0) {
            write_line(lpu, Edit(" IOPT (=1: skip ecc) :").i(opt, 10).str());
            write_line(lpu, Edit(" Total Length        :").e(len, 14, 6).str());
            write_line(lpu, Edit(" XL(1)               :").e(pos[0], 14, 6).str());
            write_line(lpu, Edit(" XL(2)               :").e(pos[1], 14, 6).str());
            qaf_record_line(lpu, key);
            qaf_reason(lpu, "   Load Case Number                   : ", lcx);
            qaf_reason(lpu, "   Element Number (internal)          : ", item);
            write_line(lpu, " Skips this load ...  ");
            continue;
          }
        }
        double* f = a.element(lc, item);
        for (int c = 0; c < 6; ++c) f[c] += v[c];
      } else if (key == "BGRAV") {
        double* g = a.gloadi + 3 * static_cast<std::ptrdiff_t>(lc - 1);
        for (int c = 0; c < 3; ++c) g[c] += rec.r(5 + c);
      } else if (key == "BEUSLO") {
        const std::int32_t type = rec.ir(2), m = rec.ir(6);
        double w[4] = {0.0, 0.0, 0.0, 0.0};
        const int magnitude = type < 0 ? -type : type;
        if (magnitude == 3) continue;
        if (magnitude == 1) {
          if (m == 4) {
            for (int c = 0; c < 4; ++c) w[c] = rec.r(9 + c);
          } else if (m == 8) {
            for (int c = 0; c < 4; ++c) w[c] = rec.r(9 + 2 * c);
          } else if (m == 3 || m == 6) {
            const int step = m == 3 ? 1 : 2;
            for (int c = 0; c < 3; ++c) w[c] = rec.r(9 + step * c);
            w[3] = (w[0] + w[1] + w[2]) / 3.0;
          }
        } else if (magnitude == 2) {
          if (m == 12)
            for (int c = 0; c < 4; ++c) w[c] = rec.r(11 + 3 * c);
        } else {
          head();
          qaf_record_line(lpu, key);
          qaf_reason(lpu, "    Illegal Load Type specified:", type);
          qaf_reason(lpu, "    Load Case no               :", lcx);
          qaf_reason(lpu, "    Element ID                 :", melex[item - 1]);
          qaf_reason(lpu, "    Element no  (internal)     :", item);
          write_line(lpu, "    Only lotyp=-1, non-conservative     ");
          write_line(lpu, "      normal pressure available         ");
          ierr = -1;
          return;
        }
        double* f = a.element(lc, item);
        for (int c = 0; c < 4; ++c) f[c] += w[c];
        *a.type(lc, item) = meltyp[item - 1] == 9 ? 1 : 2;
      } else if (key == "BNWALO") {
        double* f = a.node(lc, item);
        const int m = std::min<int>(rec.ir(4), 6);
        for (int c = 0; c < m; ++c) f[c] += rec.r(5 + c);
      } else if (key == "BEWALO1") {
        const int m = rec.ir(4);
        std::vector<double> x(static_cast<std::size_t>(m)), q(3 * x.size());
        for (int k = 0; k < m; ++k) x[static_cast<std::size_t>(k)] = rec.r(6 + k);
        for (int k = 0; k < 3 * m; ++k) q[static_cast<std::size_t>(k)] = rec.r(6 + m + k);
        double work[12], v[6];
        int e = 0;
        LDCONV(rec.r(5), m, x.data(), q.data(), 1, work, v, lpu, e);
        if (e != 0) {
          head();
          ierr = -1;
          return;
        }
        double* f = a.element(lc, item);
        for (int c = 0; c < 6; ++c) f[c] += v[c];
      } else {
        if (rec.ir(6) > 2) continue;
        const double t = rec.ir(4) == 2 ? (rec.r(8) + rec.r(9)) / 2.0 : rec.r(8);
        *a.temperature(lc, item) += t;
      }
    }
    place.clear();
  }
  // A load case of prescribed boundary motion (BNDISPL) carries no load
  // but is a load case all the same: the motion's reading finds it here.
  KeywordRecords motion(qaf_slot("BNDISPL"), ifirst, ilast, rwa);
  while (motion.next()) {
    place.at(motion.pos());
    const std::int32_t lcx = motion.ir(1);
    if (lcx < 1) continue;  // refused with its record by the motion's reading
    if (load_case(lcx) < 1) {
      refuse("BNDISPL", "   Too many load cases, at most     : ", nldcs);
      return;
    }
  }
}

}  // namespace zanto
