// Load records of a QAF structure file (see qaf_loads.h).
#include "formats/qaf/qaf_loads.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "loads/beam_load_positions.h"
#include "formats/curve_reduction.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "loads/input/load_fields.h"
#include "model/element_geometry.h"
#include "model/record_reports.h"
#include "numerics/dense_primitives.h"

namespace zanto {

// The largest acceleration (in magnitude) a GRAVITY record may give.
constexpr double kQafMostGravity = 1.0e5;

namespace {

constexpr std::string_view kTooFew = "   Too few parameters given      : ";

class LoadReader {
 public:
  LoadReader(int lpu, int& ierr) : lpu_(lpu), ierr_(ierr) {}
  void head() const {
    qaf_error_head(lpu_, "QAFLOA");
    ierr_ = -1;
  }
  bool fail(std::string_view key, std::string_view text, std::int64_t v) const {
    head();
    qaf_record_line(lpu_, key);
    qaf_reason(lpu_, text, v);
    place();
    return false;
  }
  // The record being read, whose line a refusal ends with.
  void at(int pos) const { pos_ = pos; }
  void place() const {
    if (const std::string where = record_place_line(pos_, 0); !where.empty() && lpu_ > 0)
      write_line(lpu_, where);
  }
  int lpu() const { return lpu_; }

 private:
  int lpu_;
  int& ierr_;
  mutable int pos_ = 0;
};

}  // namespace

void QAFLOA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
            std::int32_t* mexloa, const std::int32_t* mnpex, const std::int32_t* melex,
            std::int32_t* mlotyp, double* conloa, double* disloa, double* surloa, double* volmlo,
            const std::int32_t* melmat, const std::int32_t* meltyp, const std::int32_t* mexmat,
            int nma, const std::int32_t* melgeo, const std::int32_t* mexgeo, int nge, int mode,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            int nnploa, int nelloa, int lpu, int& ierr) {
  const LoadReader err(lpu, ierr);
  if (mode == 0 && nldcs > 0) {
    SETIVA(mexloa, nldcs, 1, 0);
    if (nnploa > 0) SETRVA(conloa, 6 * nnploa * nldcs, 1, 0.0);
    if (nelloa > 0) {
      SETRVA(disloa, 6 * nelloa * nldcs, 1, 0.0);
      SETRVA(surloa, 6 * nelloa * nldcs, 1, 0.0);
    }
    SETRVA(volmlo, 3 * nldcs, 1, 0.0);
  }
  // Load case lc of the current record: its internal number, a new one
  // when it is not yet known; 0 after an error.
  auto load_case = [&](std::string_view key, std::int32_t lc) -> int {
    if (lc < 1) return err.fail(key, "   Illegal Loadcase ID number : ", lc), 0;
    int c = qaf_find(lc, mexloa, nldcs);
    if (c > 0) return c;
    c = qaf_find(0, mexloa, nldcs);
    if (c < 1) return err.fail(key, "   Number of load cases exceeds    : ", nldcs), 0;
    mexloa[c - 1] = lc;
    return c;
  };
  auto element = [&](std::string_view key, std::int32_t id) -> int {
    if (id < 1) return err.fail(key, "   Illegal Element ID number : ", id), 0;
    const int i = qaf_find(id, melex, nelloa);
    if (i < 1) return err.fail(key, "   Nonexisting  Element ID number : ", id), 0;
    return i;
  };
  auto slot_of = [&](std::string_view key) {
    const int s = qaf_slot(key);
    if (s < 1) err.head();
    return s;
  };
  auto sur = [&](int c, int i, int place) -> double& {
    return surloa[6 * nelloa * (c - 1) + 6 * (i - 1) + place - 1];
  };
  auto typ = [&](int c, int i) -> std::int32_t& { return mlotyp[nelloa * (c - 1) + i - 1]; };

  // NODELOAD
  int slot = slot_of("NODELOAD");
  if (slot < 1) return;
  for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
    err.at(rec.pos());
    // Node -4321 declares a load case without loads: its record needs no
    // load value.
    const bool declare = rec.n() >= 2 && rec.ir(2) == -4321;
    if (rec.n() < 3 && !declare) return (void)err.fail("NODELOAD", kTooFew, rec.n());
    const int c = load_case("NODELOAD", rec.ir(1));
    if (c < 1) return;
    const std::int32_t node = rec.ir(2);
    if (node == -4321) continue;
    if (node < 1) return (void)err.fail("NODELOAD", "   Illegal Node  ID number : ", node);
    const int j = qaf_find(node, mnpex, nnploa);
    if (j < 1) return (void)err.fail("NODELOAD", "   Nonexisting  Node ID number : ", node);
    for (int k = 0; k < 6; ++k) conloa[6 * nnploa * (c - 1) + 6 * (j - 1) + k] += rec.r(3 + k);
  }
  // BEAMLOAD
  if ((slot = slot_of("BEAMLOAD")) < 1) return;
  for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
    err.at(rec.pos());
    const int n = rec.n();
    if (n < 3) return (void)err.fail("BEAMLOAD", kTooFew, n);
    const std::int32_t lc = rec.ir(1);
    const int c = load_case("BEAMLOAD", lc);
    if (c < 1) return;
    const std::int32_t id = rec.ir(2);
    const int i = element("BEAMLOAD", id);
    if (i < 1) return;
    double q[6];
    for (int k = 0; k < 3; ++k) {
      q[k] = rec.r(3 + k);
      q[3 + k] = n >= 6 + k ? rec.r(6 + k) : q[k];
    }
    const double a = rec.r(9), b = rec.r(10);
    double v[6] = {q[0], q[1], q[2], q[3], q[4], q[5]};
    if (a + b > 1e-10) {
      const int p = mpmnpc[i - 1];
      const double len = DIST2P(tcoord + 3 * (mnpc[p - 1] - 1), tcoord + 3 * (mnpc[p] - 1));
      const double pos[2] = {a, len - b};
      int e = 0;
      double work[12];  // A of LDCONV: 3 x 4
      LDCONV(len, 2, pos, q, 1, work, v, lpu, e);
      if (e != 0) {
        err.head();
        qaf_record_line(lpu, "BEAMLOAD");
        qaf_reason(lpu, "   Load Case ID                    : ", lc);
        qaf_reason(lpu, "   Element   ID                    : ", id);
        err.place();
        return;
      }
    }
    for (int k = 0; k < 6; ++k) disloa[6 * nelloa * (c - 1) + 6 * (i - 1) + k] += v[k];
  }
  // GRAVITY
  if ((slot = slot_of("GRAVITY")) < 1) return;
  for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
    err.at(rec.pos());
    if (rec.n() < 2) return (void)err.fail("GRAVITY", kTooFew, rec.n());
    const int c = load_case("GRAVITY", rec.ir(1));
    if (c < 1) return;
    // An acceleration beyond any unit system's gravity (in mm/s2 it is
    // 9810) overflows the loads of the masses.
    for (int k = 2; k <= 4 && k <= rec.n(); ++k) {
      if (!(std::fabs(rec.r(k)) <= kQafMostGravity)) {
        refuse_input_value("QAFLOA", "GRAVITY", rec.pos(), k, rec.r(k),
                           "An acceleration lies within -1.0E+05 to 1.0E+05", lpu);
        ierr = -1;
        return;
      }
    }
    for (int k = 0; k < 3; ++k) volmlo[3 * (c - 1) + k] += rec.r(2 + k);
  }
  // PRESSURE
  if ((slot = slot_of("PRESSURE")) < 1) return;
  for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
    err.at(rec.pos());
    const int n = rec.n();
    if (n < 2) return (void)err.fail("PRESSURE", kTooFew, n);
    const int c = load_case("PRESSURE", rec.ir(1));
    if (c < 1) return;
    const int i = element("PRESSURE", rec.ir(2));
    if (i < 1) return;
    const double p1 = rec.r(3);
    for (int k = 1; k <= 4; ++k) sur(c, i, k) += k == 1 || n >= 2 + k ? rec.r(2 + k) : p1;
    typ(c, i) = meltyp[i - 1] == 9 ? 1 : 2;
  }
  // SHELLOAD and SHELPRES: the selected shell elements of a list.
  auto select = [&](std::string_view key, const KeywordRecords& rec, int list, int from,
                    std::vector<int>& out) -> bool {
    out.clear();
    const int n = rec.n();
    const bool shelpres = key == "SHELPRES";
    if (list != 1 && list != 2 && !(shelpres && list == 3)) return true;
    auto shell = [&](int i) { return meltyp[i - 1] == 24 || meltyp[i - 1] == 25; };
    if (n < from) {
      for (int i = 1; i <= nelloa; ++i)
        if (shell(i)) out.push_back(i);
      return true;
    }
    for (int f = from; f <= n; ++f) {
      const std::int32_t id = rec.ir(f);
      if (list == 1) {
        const int i = element(key, id);
        if (i < 1) return false;
        if (shell(i)) out.push_back(i);
        continue;
      }
      const bool mat = list == 2;
      if (id < 1)
        return err.fail(key, mat ? "   Illegal Material ID number : " : "   Illegal Geometry ID number : ",
                        id);
      if ((mat ? qaf_find(id, mexmat, nma) : qaf_find(id, mexgeo, nge)) < 1)
        return err.fail(key,
                        mat ? "   Nonexisting  Material ID number : "
                            : "   Nonexisting  Geometry ID number : ",
                        id);
      const std::int32_t* ref = mat ? melmat : melgeo;
      for (int i = 1; i <= nelloa; ++i)
        if (shell(i) && ref[i - 1] == id) out.push_back(i);
    }
    return true;
  };
  std::vector<int> chosen;
  if ((slot = slot_of("SHELLOAD")) < 1) return;
  for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
    err.at(rec.pos());
    if (rec.n() < 5) return (void)err.fail("SHELLOAD", kTooFew, rec.n());
    const int c = load_case("SHELLOAD", rec.ir(1));
    if (c < 1) return;
    if (!select("SHELLOAD", rec, rec.ir(5), 6, chosen)) return;
    for (int i : chosen)
      for (int k = 1; k <= 3; ++k) sur(c, i, k) += rec.r(1 + k);
  }
  if ((slot = slot_of("SHELPRES")) < 1) return;
  for (KeywordRecords rec(slot, ifirst, ilast, rwa); rec.next();) {
    err.at(rec.pos());
    const int n = rec.n();
    if (n < 4) return (void)err.fail("SHELPRES", kTooFew, n);
    const int c = load_case("SHELPRES", rec.ir(1));
    if (c < 1) return;
    const int t = rec.ir(2);
    if (t == 3 && n < 6) return (void)err.fail("SHELPRES", kTooFew, n);
    const int list = t == 3 ? rec.ir(6) : rec.ir(4);
    if (!select("SHELPRES", rec, list, t == 3 ? 7 : 5, chosen)) return;
    for (int i : chosen) {
      double p = rec.r(3);
      if (t == 3) {
        int e = 0;
        p = HYDPRS(i, mnpc, mpmnpc, rec.r(5), rec.ir(4), rec.r(3), tcoord, lpu, e);
      }
      typ(c, i) = t == 3 ? 2 : t;
      for (int k = 1; k <= 4; ++k) sur(c, i, k) += p;
    }
  }
  int e = 0;
  Pro_LoaField(rwa, ifirst, ilast, nldcs, mexloa, mlotyp, nelloa, disloa, surloa, mnpc, mpmnpc,
               tcoord, melmat, mexmat, nma, melex, meltyp, lpu, e);
  if (e != 0) err.head();
}

}  // namespace zanto
