// Short-element and eccentricity checks (see short_element_checks.h).
#include "elements/short_element_checks.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "data/pointer_lists.h"
#include "elements/shells/shell_angle_check.h"
#include "input/file_prompts.h"
#include "input/record_processing.h"
#include "model/element_checks.h"
#include "model/element_geometry.h"
#include "model/section_measures.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

constexpr int kShortElementChecksBeam = 15;
constexpr int kLabelUnit = 88;
constexpr double kShort = 0.5;  // L/D below it is short
constexpr double kLarge = 0.5;  // E/L above it is large
const std::string kIndent(8, ' ');
const std::string kBlank39(39, ' ');

enum class Pass { kStruct = 1, kPile = 2, kEcc = 3 };

// The texts of one pass.
struct PassTexts {
  std::string_view banner;
  std::string_view limit_line;     // key 10
  std::string_view model_line;     // key 10 with a model code
  std::string_view illegal;        // "... :" number, ratio_word, ratio
  std::string_view illegal_ratio;  // " , L/D = "
  std::string_view accept;         // first acceptance
  std::string_view accept_ratio;   // " , with L/D:"
  std::string_view cont_ratio;     // continuation
  std::string_view box1, box2;     // warning box text lines
  std::string_view done;
  std::string_view extreme;  // "Smallest L/D found ..."
  std::string_view none;
};

const PassTexts& texts(Pass p) {
  static const PassTexts kStruct = {
      ".... Checking Structural Elements ",
      "User Re-defined L/D  for struct elem   :",
      "User Re-defined mod. for struct elem   :",
      "Illegal short struct element           :",
      " , L/D = ",
      "User Accepts illegal short struct elem :",
      " , with L/D:",
      "        L/D:",
      "--      Unconditional Acceptance of           --",
      "--     Very Short Beams on Users own Risk     --",
      "Checking of struct elements completed. ",
      "Smallest L/D found                     :",
      "No standard beam elements found. "};
  static const PassTexts kPile = {
      ".... Checking Pile Elements       ",
      "User Re-defined L/D  for pile   elem   :",
      "User Re-defined mod. for pile   elem   :",
      "Illegal short element on pile          :",
      " , L/D = ",
      "User Accepts illegal short elem on pile:",
      " , with L/D:",
      " ,      L/D:",
      "--      UnConditional Acceptance of           --",
      "--  Very Thin Soil Layers on Users own Risk   --",
      "Checking of pile elements completed. ",
      "Smallest L/D found                     :",
      "No piles or piles using std beams found. "};
  static const PassTexts kEcc = {
      ".... Checking Eccentricities      ",
      "User Re-defined Ecc/Length             :",
      "User Re-defined mod. for struct elem   :",
      "Illegal big E/L   ratio for element    :",
      " , E/L = ",
      "User Accepts illegal big E/L   for elem:",
      " , with E/L:",
      " ,      E/L:",
      "--      UnConditional Acceptance of           --",
      "--  Very  big  E/L ratios on Users own Risk   --",
      "Checking of eccentricities completed. ",
      "Biggest  E/L found                     :",
      "No eccentricities found.                 "};
  return p == Pass::kStruct ? kStruct : (p == Pass::kPile ? kPile : kEcc);
}

class ShortElementCheck {
 public:
  ShortElementCheck(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                    int nel, const std::int32_t* melex, std::int32_t* melmod,
                    const std::int32_t* melgeo, const double* tcrgeo, int mxgepr,
                    const std::int32_t* melecc, const double* tcoord, const double* ecc,
                    const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                    const std::int32_t* meltyp, const std::int32_t* mgetyp, std::int32_t* mscra,
                    const std::int32_t* mel2pi, std::int32_t* melhin, double* tscra, int lpu)
      : rwa_(rwa), ifirst_(ifirst), ilast_(ilast), nel_(nel), melex_(melex), melmod_(melmod),
        melgeo_(melgeo), tcrgeo_(tcrgeo), mxgepr_(mxgepr), melecc_(melecc), tcoord_(tcoord),
        ecc_(ecc), mnpc_(mnpc), mpmnpc_(mpmnpc), meltyp_(meltyp), mgetyp_(mgetyp),
        mscra_(mscra), mel2pi_(mel2pi), melhin_(melhin), tscra_(tscra), lpu_(lpu) {}

  // Runs one pass; false after an input error (reported).
  bool run(Pass pass, int slot);
  int illegal_total() const { return illegal_total_; }
  void clear_lists() {
    std::fill(mscra_, mscra_ + 2 * static_cast<std::ptrdiff_t>(nel_), 0);
    std::fill(tscra_, tscra_ + nel_, 0.0);
  }

 private:
  bool is_pile(int e) const { return mel2pi_[2 * (e - 1)] > 0; }
  int pile_of(int e) const { return mel2pi_[2 * (e - 1)]; }
  // The ratio of the pass for beam e; false when the beam is not measured.
  bool ratio(Pass pass, int e, double& r) const;
  void set_hinge_flags(int e) {
    std::int32_t* h = melhin_ + 3 * (e - 1);
    if (h[0] == 0 && h[1] == 0 && h[2] == 0) h[1] = h[2] = 1;
  }
  // Judges beam e of ratio r: accepted (model code set, line printed) or
  // illegal (listed). `listed` says whether an acceptance list names it.
  void judge(Pass pass, int e, double r, bool listed, bool& first_line);
  void line(const std::string& text) { unit_write_line(lpu_, text); }
  void warning_box(Pass pass);
  bool input_error(std::string_view detail, int value);
  void label_file(std::string_view file, std::string_view title, std::string_view heading);

  const double* rwa_;
  const std::int32_t *ifirst_, *ilast_;
  int nel_;
  const std::int32_t* melex_;
  std::int32_t* melmod_;
  const std::int32_t* melgeo_;
  const double* tcrgeo_;
  int mxgepr_;
  const std::int32_t* melecc_;
  const double *tcoord_, *ecc_;
  const std::int32_t *mnpc_, *mpmnpc_, *meltyp_, *mgetyp_;
  std::int32_t* mscra_;
  const std::int32_t* mel2pi_;
  std::int32_t* melhin_;
  double* tscra_;
  int lpu_;

  // State of the running pass.
  double limit_ = kShort;
  int model_ = 0;
  int accept_all_ = 0;
  double extreme_ = 0.0;
  int illegal_ = 0;
  int illegal_total_ = 0;
};

bool ShortElementCheck::ratio(Pass pass, int e, double& r) const {
  double len = 0.0;
  int st = 0;
  ELMLEN(e, len, mnpc_, mpmnpc_, meltyp_, melecc_, tcoord_, ecc_, 9, lpu_, st);
  if (st != 0) return false;
  if (pass == Pass::kEcc) {
    if (len < 1.0e-10) return false;
    r = SHELEV(e, mnpc_, mpmnpc_, ecc_, melecc_) / len;
    return true;
  }
  const int g = melgeo_[e - 1];
  if (g < 1) return false;
  const double d = GEODIA(tcrgeo_ + static_cast<std::ptrdiff_t>(g - 1) * mxgepr_, mgetyp_[g - 1]);
  // A section without a size (the size service's negative marker) gives no
  // ratio: such beams are not measured.
  if (!(d > 0.0)) return false;
  r = len / d;
  return true;
}

void ShortElementCheck::warning_box(Pass pass) {
  const PassTexts& t = texts(pass);
  for (int unit : {lpu_, static_cast<int>(kUnitTerminalOut)}) {
    unit_write_line(unit, "");
    unit_write_line(unit, "");
    unit_write_line(unit, kIndent + "------------------------------------------------");
    unit_write_line(unit, kIndent + "--    * * *    W A R N I N G   * * *          --");
    unit_write_line(unit, kIndent + std::string(t.box1));
    unit_write_line(unit, kIndent + std::string(t.box2));
    unit_write_line(unit, kIndent + "------------------------------------------------");
    unit_write_line(unit, "");
    unit_write_line(unit, "");
  }
}

bool ShortElementCheck::input_error(std::string_view detail, int value) {
  line("");
  line("*** ERROR IN Pro_Illegal ***");
  line("");
  line("");
  line(quote_read_line("ILLEGAL "));
  line(int_line(detail, value));
  return false;
}

void ShortElementCheck::judge(Pass pass, int e, double r, bool listed, bool& first_line) {
  const PassTexts& t = texts(pass);
  const bool ecc = pass == Pass::kEcc;
  const bool out_of_range = ecc ? r > kLarge : r < kShort;
  if (!out_of_range) return;
  const bool within_user_limit = ecc ? !(r > limit_) : !(r < limit_);
  const bool accepted = within_user_limit && (listed || accept_all_ == 1);
  const int number = pass == Pass::kPile ? pile_of(e) : melex_[e - 1];
  if (!accepted) {
    line(Edit(kIndent).a(t.illegal).i(number, 10).a(t.illegal_ratio).f(r, 6, 2).str());
    if (illegal_ < nel_) {
      mscra_[nel_ + illegal_] = melex_[e - 1];
      tscra_[illegal_] = r;
      ++illegal_;
    }
    ++illegal_total_;
    return;
  }
  int code = model_;
  if (pass == Pass::kStruct) {
    const int p = mpmnpc_[e - 1];
    if (melecc_[p - 1] > 0 || melecc_[p] > 0) code = 0;
  }
  melmod_[e - 1] = code;
  if (first_line)
    line(Edit(kIndent).a(t.accept).i(number, 10).a(t.accept_ratio).f(r, 6, 2)
             .a(", Elm model set to :").i(code, 2).str());
  else
    line(Edit(kIndent).a(kBlank39).a(":").i(number, 10).a(t.cont_ratio).f(r, 6, 2)
             .a(", Elm model set to :").i(code, 2).str());
  first_line = false;
}

void ShortElementCheck::label_file(std::string_view file, std::string_view title,
                                   std::string_view heading) {
  int st = 0;
  OPNNAM(file, kLabelUnit, 0, st);
  if (st != 0) return;
  Mk_EquipInp(title, static_cast<int>(title.size()), mscra_ + nel_, illegal_, heading,
              static_cast<int>(heading.size()), tscra_, kLabelUnit, st);
  unit_close(kLabelUnit);
}

bool ShortElementCheck::run(Pass pass, int slot) {
  const PassTexts& t = texts(pass);
  const bool ecc = pass == Pass::kEcc;
  const int group = static_cast<int>(pass);
  limit_ = ecc ? kLarge : kShort;
  model_ = 0;
  accept_all_ = 0;
  extreme_ = ecc ? -1.0 : 1.0e10;
  illegal_ = 0;
  line("");
  line("");
  line(kIndent + "----------------------------------");
  line(kIndent + std::string(t.banner));
  line(kIndent + "----------------------------------");

  auto candidate = [&](int e) {
    if (meltyp_[e - 1] != kShortElementChecksBeam || melmod_[e - 1] != 0) return false;
    return pass == Pass::kPile ? is_pile(e) : !is_pile(e);
  };
  auto measure = [&](int e, double& r) {
    if (!ratio(pass, e, r)) return false;
    extreme_ = ecc ? std::max(extreme_, r) : std::min(extreme_, r);
    return true;
  };
  const int list_key = pass == Pass::kPile ? 2 : 1;
  for (InputRecord rec : records_of(slot, ifirst_, ilast_, rwa_)) {
    if (rec.iv(1) != group) continue;
    const int key = rec.iv(2);
    const int n = rec.n();
    if (key == 10) {
      limit_ = rec.v(3);
      line(Edit(kIndent).a(t.limit_line).f(limit_, 10, 3).str());
      if (n >= 4) {
        model_ = rec.iv(4);
        line(Edit(kIndent).a(t.model_line).i(model_, 2).str());
      }
    } else if (key == 20) {
      accept_all_ = rec.iv(3);
      if (accept_all_ == 1) warning_box(pass);
    } else if (key == list_key) {
      if (n < 3) return input_error("   Too few parameters specified          : ", n - 1);
      if (n - 2 > nel_) return input_error("   Too many elements specified           : ", n - 2);
      bool first_line = true;
      for (int k = 3; k <= n; ++k) {
        const int id = rec.iv(k);
        if (pass == Pass::kPile) {
          if (id < 1) return input_error("   Illegal external element number       : ", id);
          for (int e = 1; e <= nel_; ++e) {
            if (meltyp_[e - 1] != kShortElementChecksBeam || pile_of(e) != id) continue;
            mscra_[e - 1] = 1;
            double r = 0.0;
            if (!measure(e, r)) continue;
            if (r < kShort) set_hinge_flags(e);
            judge(pass, e, r, true, first_line);
          }
          continue;
        }
        const int e = id >= 1 ? IPOSIN(id, melex_, nel_) : 0;
        if (e == 0) return input_error("   Illegal external element number       : ", id);
        if (!candidate(e)) continue;
        mscra_[e - 1] = 1;
        double r = 0.0;
        if (!measure(e, r)) continue;
        if (!ecc && r < kShort) set_hinge_flags(e);
        judge(pass, e, r, true, first_line);
      }
    } else {
      return input_error(pass == Pass::kPile ? "   Illegal Input Key                     : "
                                             : "   Illegal Input Format Type             : ",
                         key);
    }
  }
  // The sweep over the beams no list named.
  bool first_line = true;
  for (int e = 1; e <= nel_; ++e) {
    if (mscra_[e - 1] == 1 || !candidate(e)) continue;
    double r = 0.0;
    if (!measure(e, r)) continue;
    if (ecc) {
      if (!(r > kLarge)) continue;
      set_hinge_flags(e);
      melmod_[e - 1] = model_;
    } else if (r < kShort) {
      set_hinge_flags(e);
    }
    judge(pass, e, r, false, first_line);
  }
  line("");
  const bool measured = ecc ? extreme_ > -1.0 : !(extreme_ > 1.0e9);
  if (measured) {
    line(kIndent + std::string(t.done));
    line(Edit(kIndent).a(t.extreme).f(extreme_, 12, 5).str());
  } else {
    line(kIndent + std::string(t.none));
  }
  if (illegal_ > 0 && pass == Pass::kStruct)
    label_file("illegal_short_elements.usl", "Illegal Short Elements ", "Length/Diam Ratio ");
  if (illegal_ > 0 && pass == Pass::kEcc)
    label_file("illegal_big_element_eccs.usl", "Illegal Big E to L Ratios", "Ecc/Length Ratio ");
  return true;
}

}  // namespace

void Pro_Illegal(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
                 const std::int32_t* melex, std::int32_t* melmod, const std::int32_t* melgeo,
                 const double* tcrgeo, int mxgepr, const std::int32_t* melecc,
                 const double* tcoord, const double* ecc, const std::int32_t* mnpc,
                 const std::int32_t* mpmnpc, std::int32_t* meltyp, const std::int32_t* mgetyp,
                 std::int32_t* mscra, const std::int32_t* mel2pi, std::int32_t* melhin,
                 double* tscra, int lpu, int& ierr) {
  ierr = 0;
  const int slot = keyword_slot("ILLEGAL");
  if (slot < 1) {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "*** ERROR IN Pro_Illegal ***");
    ierr = -1;
    return;
  }
  const InputRecord first = records_of(slot, ifirst, ilast, rwa).first();
  if (first.pos != 0 && first.iv(1) == -99) return;

  ShortElementCheck check(rwa, ifirst, ilast, nel, melex, melmod, melgeo, tcrgeo, mxgepr, melecc,
                          tcoord, ecc, mnpc, mpmnpc, meltyp, mgetyp, mscra, mel2pi, melhin, tscra,
                          lpu);
  check.clear_lists();
  const std::string indent(8, ' ');
  unit_write_line(lpu, "");
  unit_write_line(lpu, "");
  unit_write_line(lpu, "     ----    C H E C K I N G    B E A M -  E L E M E N T"
                       "   L E N G T H  -----");
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit(indent).a("Minimum Length/Diam  for struct elem   :").f(kShort, 10, 3));
  unit_write_line(lpu, Edit(indent).a("Minimum Length/Diam  for pile   elem   :").f(kShort, 10, 3));
  unit_write_line(lpu, Edit(indent).a("Maximum Ecc/Length ratio               :").f(kLarge, 10, 3));
  unit_write_line(lpu, Edit(indent).a("Model to use for short elements        :").i(0, 2));
  auto input_failed = [&] { ierr = -1; };
  if (!check.run(Pass::kStruct, slot)) return input_failed();
  if (!check.run(Pass::kPile, slot)) return input_failed();
  check.clear_lists();
  if (!check.run(Pass::kEcc, slot)) return input_failed();
  int shell = 0;
  Pro_Illegal_Shell(rwa, ifirst, ilast, nel, melex, nullptr, tcoord, nullptr, mnpc, mpmnpc, meltyp,
                    mscra, tscra, lpu, shell);
  if (shell != 0 || check.illegal_total() > 0) {
    unit_write_line(lpu, "*** ERROR IN Pro_Illegal ***");
    ierr = -1;
  }
}

}  // namespace zanto
