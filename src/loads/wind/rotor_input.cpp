// Wind-turbine rotor input: the blade tables and the rotor record from the
// BLADELEM, TOWERPAR and PITCHELM records, reconciled with the control data,
// and the hub height of the generated wind profiles.
//
// Rotor record WMILLDAT (a word above 1e25 is "not given"):
//   1 rotor present (MxMillPr) or 0; 2-7 tower axis points; 8 tower element;
//   9 tower Cd; 10 tower diameter; 11 cone angle; 12 rotor-normal element;
//   13 hub node (external ID); 14-16 reference blade element of blades 1-3;
//   17 induction switch; 18-20 relaxation of angle, lift, drag; 21 dynamic
//   stall switch; 22, 23 tower nodes (external IDs); 24 grid-wind blending;
//   25 structural velocity switch; 26 rotor error switch; 27 section
//   rotation switch; 28 Reynolds drag time constant; 31-35 hub values.
// Blade record TBLADE words written here: 1 rotor radius, 2 radial
// position, 3 r/R, 4 twist, 42 aerodynamic offset, 68 aerodynamic centre
// offset, 69 value 8. The axial components of the two structural-velocity
// filters live in words 97 (point 1) and 98 (point 2), outside the printed
// words, so that the skew angle (64) and the point-2 free wind (88) keep
// their values.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error_reporter.h"
#include "base/views.h"
#include "data/pointer_lists.h"
#include "input/identifier_lists.h"
#include "input/keyword_records.h"
#include "input/record_places.h"
#include "input/record_processing.h"
#include "loads/environment/environmental_input.h"
#include "loads/environment/environmental_options.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr double kRotorUnset = 3.402823466e38;
constexpr int kRotorMostBlades = 3;  // words 14-16 and the pitch table
constexpr int kRotorRefSlots = 10;

bool rotor_given(double w) { return w <= 1e25; }

// The reporting of the rotor input: the header line, the keyword line and
// the detail lines, on the print unit.
struct RotorInputErrors {
  int lpu;
  int& ierr;
  int last_element = 0;  // the element ID read last

  void header() {
    say(lpu, error_in_line("Pro_MillDat"));
    ierr = -1;
  }
  void record(std::string_view keyword, std::string_view label, std::int64_t value) {
    header();
    say(lpu, star_read_line(keyword));
    say(lpu, int_line(label, value));
  }
  void too_few(std::string_view keyword, int n) {
    record(keyword, "   Too few parameters given      : ", n);
    say(lpu, int_line("   For Element                   : ", last_element));
  }
};

// External element ID to its internal number; 0 after the error lines.
int rotor_element(RotorInputErrors& err, std::string_view keyword, int id, int nel,
                  const std::int32_t* melex) {
  err.last_element = id;
  if (id < 1) {
    err.record(keyword, "   Illegal Element ID            : ", id);
    return 0;
  }
  const int iel = melex != nullptr ? IPOSIN(id, melex, nel) : 0;
  if (iel == 0) err.record(keyword, "   Nonexising Element            : ", id);
  return iel;
}

// External node ID checked against the model; false after the error lines.
bool rotor_node(RotorInputErrors& err, std::string_view keyword, int id, int nnp,
                const std::int32_t* mnpex) {
  if (id < 1) {
    err.record(keyword, "   Illegal Node    ID            : ", id);
    return false;
  }
  if (mnpex == nullptr || IPOSIN(id, mnpex, nnp) == 0) {
    err.record(keyword, "   Nonexising Node               : ", id);
    return false;
  }
  return true;
}

// The blade elements (BLADELEM) into MBLADE, TBLADE, MEL2BLAD; ref(b) the
// reference blade element of blade b. False after an error.
struct BladeTables {
  std::int32_t* mblade;
  std::int32_t* mpmblade;
  double* tblade;
  std::int32_t* mptblade;
  std::int32_t* mel2blad;
  int nblade, nbladelm, npmblade, nptblade;
};

bool read_blade_elements(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                         int nel, const std::int32_t* melex, const std::int32_t* melgeo,
                         const std::int32_t* msutyp, const double* tsugeo, int mxgepr,
                         const BladeTables& t, std::array<int, kRotorRefSlots + 1>& ref,
                         RotorInputErrors& err) {
  RecordPlaceOnError place(err.lpu, err.ierr);
  auto mpm = v1(t.mpmblade);
  auto mpt = v1(t.mptblade);
  mpm(1) = 1;
  mpt(1) = 1;
  for (int e = 1; e <= nel; ++e) v1(t.mel2blad)(e) = 0;
  ref.fill(0);
  constexpr std::string_view kw = "BLADELEM";
  const auto records = records_of(keyword_slot(kw), ifirst, ilast, rwa);
  // Words 14 to 16 of the rotor record and the pitch table hold three
  // blades; a fourth would overwrite the switches behind them.
  if (t.nblade > kRotorMostBlades) {
    int id = records.empty() ? 0 : records.first().iv(1);
    for (InputRecord r : records) {
      if (r.iv(2) > kRotorMostBlades) {
        id = r.iv(1);
        break;
      }
    }
    err.record(kw, "   Illegal blade number          : ", t.nblade);
    say(err.lpu, int_line("   Specified for element         : ", id));
    return false;
  }
  int k = 0;
  for (InputRecord r : records) {
    place.at(r.pos);
    const int n = r.n();
    if (n >= 1) err.last_element = r.iv(1);
    if (n < 6) {
      err.too_few(kw, n);
      return false;
    }
    const int id = r.iv(1);
    const int iel = rotor_element(err, kw, id, nel, melex);
    if (iel == 0) return false;
    const int geo = v1(melgeo)(iel);
    if (geo < 1 || v1(msutyp)(geo) != 6) {
      err.record(kw, "   Illegal Cross Section for Elem: ", id);
      return false;
    }
    const double* p = tsugeo + static_cast<std::ptrdiff_t>(geo - 1) * mxgepr;
    const int shape = mxgepr >= 2 ? nint(p[1]) : 0;
    const double offset = shape == 1 && mxgepr >= 6 ? p[5] : shape == 2 && mxgepr >= 8 ? p[7] : 0.0;
    ++k;
    const int b = r.iv(2);
    if (k > t.nbladelm || b < 1 || b > t.nblade) {
      err.header();
      return false;
    }
    if (r.v(5) > sp(0.7) && ref[b] == 0) ref[b] = k;
    auto mb = v1(t.mblade + (mpm(k) - 1));
    mb(1) = b;
    mb(2) = iel;
    auto tb = v1(t.tblade + (mpt(k) - 1));
    for (int w = 1; w <= 4; ++w) tb(w) = r.v(w + 2);
    tb(42) = offset;
    tb(68) = n >= 7 ? r.v(7) : 0.0;
    tb(69) = n >= 8 ? r.v(8) : 0.0;
    v1(t.mel2blad)(iel) = k;
    mpm(k + 1) = mpm(k) + t.npmblade;
    mpt(k + 1) = mpt(k) + t.nptblade;
  }
  place.clear();
  if (k != t.nbladelm) {
    err.header();
    return false;
  }
  return true;
}

// One TOWERPAR record into the rotor record. False after an error.
bool read_tower_parameter(InputRecord r, double* wmilldat, int mxmillpr, int nel,
                          const std::int32_t* melex, int nnp, const std::int32_t* mnpex,
                          RotorInputErrors& err) {
  constexpr std::string_view kw = "TOWERPAR";
  auto w = [&](int i) -> double& {
    static double sink = 0.0;
    return i <= mxmillpr ? wmilldat[i - 1] : sink;
  };
  const int n = r.n();
  if (n < 2) {
    err.too_few(kw, n);
    return false;
  }
  auto syrup = [&](int word, bool below_one) {
    const double v = r.v(2);
    if (v < 0.0 || (below_one && v >= 1.0)) {
      err.header();
      say(err.lpu, "   Warning during read of *" + keyword8(kw) + "*  input: ");
      say(err.lpu, Edit("   Illegal Syrup Value           : ").e(v, 12, 4).str());
      return false;
    }
    w(word) = v;
    return true;
  };
  switch (r.iv(1)) {
    case 1:
      if (n < 7) {
        err.too_few(kw, n);
        return false;
      }
      for (int i = 2; i <= 7; ++i) w(i) = r.v(i);
      return true;
    case 2:
    case 6: {
      const int iel = rotor_element(err, kw, r.iv(2), nel, melex);
      if (iel == 0) return false;
      w(r.iv(1) == 2 ? 8 : 12) = iel;
      return true;
    }
    case 3:
    case 4:
    case 5:
      w(r.iv(1) + 6) = r.v(2);
      return true;
    case 7:
      if (!rotor_node(err, kw, r.iv(2), nnp, mnpex)) return false;
      w(13) = r.iv(2);
      return true;
    case 11:
      w(17) = r.v(2);
      return true;
    case 12:
    case 13:
    case 14:
      return syrup(r.iv(1) + 6, true);
    case 15:
      w(21) = r.v(2);
      return true;
    case 16:
      if (n < 3) {
        err.too_few(kw, n);
        return false;
      }
      for (int i = 2; i <= 3; ++i) {
        if (!rotor_node(err, kw, r.iv(i), nnp, mnpex)) return false;
      }
      w(22) = r.iv(2);
      w(23) = r.iv(3);
      for (int i = 2; i <= 7; ++i) w(i) = 0.0;
      return true;
    case 17:
      return syrup(24, true);
    case 18:
    case 19:
    case 20:
      w(r.iv(1) + 7) = r.v(2);
      return true;
    case 21:
      return syrup(28, false);
    default:  // 8 to 10 (derived words) and unknown numbers
      return true;
  }
}

// Control record r (1-based), word k; 0 outside the record.
double control_word(const double* ctrldata, int mxctrlpr, int r, int k) {
  if (ctrldata == nullptr || k < 1 || k > mxctrlpr) return 0.0;
  return ctrldata[static_cast<std::ptrdiff_t>(r - 1) * mxctrlpr + k - 1];
}

// The hub node of control record r: word m + 8, m its word 2.
int control_hub(const double* ctrldata, int mxctrlpr, int r) {
  const int m = nint(control_word(ctrldata, mxctrlpr, r, 2));
  return nint(control_word(ctrldata, mxctrlpr, r, m + 8));
}

}  // namespace

void Pro_MillDat(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* melex, const std::int32_t* melgeo, int nnp,
                 const std::int32_t* mnpex, const std::int32_t* msutyp, const double* tsugeo,
                 int mxgepr, std::int32_t* mblade, std::int32_t* mpmblade, int nblade,
                 double* tblade, std::int32_t* mptblade, int nbladelm, int npmblade, int nptblade,
                 std::int32_t* mel2blad, double* wmilldat, int mxmillpr, int iroterr, int ncontrol,
                 int mxctrlpr, double* ctrldata, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  RotorInputErrors err{lpu, ierr};
  const BladeTables t{mblade, mpmblade, tblade,   mptblade, mel2blad,
                      nblade, nbladelm, npmblade, nptblade};
  std::array<int, kRotorRefSlots + 1> ref{};
  if (nbladelm >= 1 && !read_blade_elements(rwa, ifirst, ilast, nel, melex, melgeo, msutyp, tsugeo,
                                            mxgepr, t, ref, err)) {
    return;
  }

  // The rotor record.
  auto w = [&](int i) -> double& {
    static double sink = 0.0;
    return i >= 1 && i <= mxmillpr ? wmilldat[i - 1] : sink;
  };
  for (int i = 1; i <= mxmillpr; ++i) w(i) = kRotorUnset;
  for (int i : {1, 25, 27, 28, 31, 32, 33}) w(i) = 0.0;
  w(26) = iroterr;
  for (InputRecord r : records_of(keyword_slot("TOWERPAR"), ifirst, ilast, rwa)) {
    place.at(r.pos);
    if (!read_tower_parameter(r, wmilldat, mxmillpr, nel, melex, nnp, mnpex, err)) return;
  }
  place.clear();
  if (nbladelm < 1) return;

  // Derived words and defaults.
  for (int b = 1; b <= nblade; ++b) w(13 + b) = ref[b];
  if (w(17) > 0.0) w(17) = 1.0;
  for (int i : {18, 19, 20, 24, 28}) {
    if (w(i) > sp(1.1)) w(i) = 0.0;
  }
  if (w(21) > 0.0) w(21) = 1.0;
  if (w(25) > 0.0) w(25) = 1.0;

  // The hub node of the control data.
  if (ncontrol >= 1) {
    const int h = control_hub(ctrldata, mxctrlpr, 1);
    if (!rotor_given(w(13))) {
      if (h >= 1) w(13) = h;
    } else if (h >= 1 && h != nint(w(13))) {
      err.record("TOWERPAR", "   Hub node from TowerPar        : ", nint(w(13)));
      say(lpu, int_line("   Hub node from Control.inp     : ", h));
      return;
    }
  }

  // Completeness of the rotor and tower definition.
  struct Needed {
    int word;
    std::string_view name;
  };
  constexpr Needed needed[] = {{2, "Coords"},    {8, "TowerElm"},  {9, "Cd"},
                               {10, "Diameter"}, {11, "ConeAngl"}, {12, "RotorNor"},
                               {13, "HUB_Node"}};
  int missing = 0;
  for (const Needed& q : needed) {
    if (rotor_given(w(q.word))) continue;
    ++missing;
    const std::string lines[2] = {
        "   Warning during read of *" + keyword8("TOWERPAR") + "*  input: ",
        "   Missing definition of         : " + std::string(q.name) +
            std::string(8 - q.name.size(), ' ')};
    for (const std::string& line : lines) {
      unit_write_line(kUnitTerminalOut, line);
      say(lpu, line);
    }
  }
  if (missing == 7) {
    for (int i = 1; i <= mxmillpr; ++i) w(i) = 0.0;
  } else if (missing > 0) {
    return err.header();
  } else {
    w(1) = mxmillpr;
  }

  // Pitch elements.
  std::array<int, kRotorMostBlades + 1> pitch{};
  auto mpm = v1(mpmblade);
  auto blade_of = [&](int k) { return v1(mblade)(mpm(k)); };
  constexpr std::string_view pkw = "PITCHELM";
  const auto pitch_records = records_of(keyword_slot(pkw), ifirst, ilast, rwa);
  for (InputRecord r : pitch_records) {
    place.at(r.pos);
    const int n = r.n();
    if (n >= 1) err.last_element = r.iv(1);
    if (n < 3) return err.too_few(pkw, n);
    const int id = r.iv(1);
    const int iel = rotor_element(err, pkw, id, nel, melex);
    if (iel == 0) return;
    if (r.iv(2) != 1) continue;
    const int b = r.iv(3);
    if (b < 1 || b > nblade) {
      err.record(pkw, "   Illegal blade number          : ", b);
      say(lpu, int_line("   Specified for element         : ", id));
      return;
    }
    bool any = false;
    for (int k = 1; k <= nbladelm; ++k) {
      if (blade_of(k) != b) continue;
      v1(mblade)(mpm(k) + 2) = iel;
      any = true;
    }
    pitch[b] = iel;
    if (!any) return err.record(pkw, "   No Blades connected to PitchEl: ", id);
  }
  place.clear();
  if (ncontrol < 1) return;

  // Reconciliation with the control data.
  const int kind = nint(control_word(ctrldata, mxctrlpr, 1, 1));
  const int m = nint(control_word(ctrldata, mxctrlpr, 1, 2));
  for (int b = 1; b <= kRotorMostBlades; ++b) {
    const int id = nint(control_word(ctrldata, mxctrlpr, 1, m + b));
    pitch[b] = melex != nullptr ? IPOSIN(id, melex, nel) : 0;
  }
  const bool no_pitch_records = pitch_records.empty();
  int problems = 0;
  for (int k = 1; k <= nbladelm; ++k) {
    const int b = blade_of(k);
    std::int32_t& e = v1(mblade)(mpm(k) + 2);
    if (e == 0) {
      if (no_pitch_records && kind == 4) {
        e = pitch[b];
        continue;
      }
      say(lpu, int_line("   Missing Pitch element for Blade Element: ", k));
      say(lpu, int_line("                             Blade no     : ", b));
      ++problems;
    } else if (kind == 4 && e != pitch[b]) {
      say(lpu, int_line("   Illegal Pitch element for Blade Element: ", k));
      say(lpu, int_line("                             Blade no     : ", b));
      say(lpu, int_line("   Pitch element defined under PITCHELM   : ", v1(melex)(e)));
      say(lpu, int_line("   Pitch element defined under CONTROL    : ",
                        pitch[b] >= 1 ? v1(melex)(pitch[b]) : 0));
      ++problems;
    }
  }
  if (problems > 0) return err.header();
  int st = 0;
  NUMOCC(pitch.data() + 1, nblade, 1, lpu, st);
  if (st != 0) {
    err.header();
    say(lpu, "   Same pitch elem used for several blades");
  }
}

void Pro_HubCoord(int nldcs, std::int32_t* mpmpwilo, std::int32_t* mpwilo, double* wilopr,
                  int mxctrlpr, double* ctrldata, int ncontrol, int nnp, const double* tcoord,
                  const std::int32_t* mnpex, int, int&) {
  if (ncontrol < 1) return;
  int h = 0;
  bool found = false;
  for (int r = 1; r <= ncontrol; ++r) {
    if (nint(control_word(ctrldata, mxctrlpr, r, 1)) != 4) continue;
    h = control_hub(ctrldata, mxctrlpr, r);
    found = true;
  }
  if (!found || h < 1) return;
  const int node = IPOSIN(h, mnpex, nnp);
  if (node == 0) return;
  const double z = tcoord[3 * static_cast<std::ptrdiff_t>(node - 1) + 2];
  auto mpm = v1(mpmpwilo);
  for (int i = 1; i <= nldcs; ++i) {
    if (mpm(i + 1) <= mpm(i)) continue;
    auto w = v1(wilopr + (v1(mpwilo)(mpm(i)) - 1));
    const int sub = nint(w(2));
    if (nint(w(1)) != 21 || (sub != -21 && sub != -22 && sub != -23)) continue;
    w(11) = z - w(6);
    unit_write_line(kUnitTerminalOut, Edit(" HUB Coordinate defined to:").f(w(11), 12, 4).str());
  }
}

}  // namespace zanto
