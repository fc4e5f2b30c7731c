// The corner-angle check of the plate and shell elements (types 9, 24, 25)
// during the model input: an element whose smallest corner angle is below
// 10 degrees is illegal unless the user accepts it through the ILLEGAL
// records of group 4; illegal elements are listed, written to a label file
// and then either deleted or refused.
#include "elements/shells/shell_angle_check.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "data/pointer_lists.h"
#include "input/file_prompts.h"
#include "input/keyword_records.h"
#include "input/record_processing.h"
#include "model/element_checks.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Fixed gate of the check: an element at or above it passes before the user's floor is looked at,
// so a floor above 10 changes nothing.
constexpr double kSmallAngle = 10.0;
constexpr int kAngleLabelUnit = 88;
const std::string kAngleIndent(8, ' ');
// As wide as the label texts before their colon, so the colons of continuation lines stand under
// the first one.
const std::string kAngleBlank39(39, ' ');

// The delete switch lasts for the rest of the run once a record sets it.
int& angle_delete_switch() {
  static int on = 0;
  return on;
}

bool is_plate_or_shell(int type) { return type == 9 || type == 24 || type == 25; }

// Holds the limits, the running results and the printing for one pass over the model. It owns none
// of the arrays: the second half of iwork_ (from nel_) holds the external numbers of the illegal
// elements and rwork_ their angles, both filled in step up to count_.
class ShellAngleCheck {
 public:
  ShellAngleCheck(int nel, const std::int32_t* elno, const double* coord,
                  const std::int32_t* mnpc, const std::int32_t* mpmnpc, std::int32_t* meltyp,
                  std::int32_t* iwork, double* rwork, int lpu)
      : nel_(nel), elno_(elno), coord_(coord), mnpc_(mnpc), mpmnpc_(mpmnpc), meltyp_(meltyp),
        iwork_(iwork), rwork_(rwork), lpu_(lpu) {}

  void line(std::string_view s) const { unit_write_line(lpu_, s); }

  void banner() const {
    line("");
    line("");
    line("     ----    C H E C K I N G    S H E L L -  E L E M E N T    A N G L E S  -----");
    line("");
    line(Edit(kAngleIndent).a("Minimum Corner Angle for shell  elem   :").f(kSmallAngle, 10, 3).str());
    line("");
    line("");
    line(kAngleIndent + "----------------------------------");
    line(kAngleIndent + ".... Checking Shell Elements      ");
    line(kAngleIndent + "----------------------------------");
  }

  void warning_box(std::initializer_list<std::string_view> texts) const {
    // Warnings go to the terminal as well as to the print unit; the other lines of the check go to
    // the print unit only.
    for (int unit : {lpu_, static_cast<int>(kUnitTerminalOut)}) {
      unit_write_line(unit, "");
      unit_write_line(unit, "");
      unit_write_line(unit, kAngleIndent + "------------------------------------------------");
      unit_write_line(unit, kAngleIndent + "--    * * *    W A R N I N G   * * *          --");
      for (std::string_view text : texts) unit_write_line(unit, kAngleIndent + std::string(text));
      unit_write_line(unit, kAngleIndent + "------------------------------------------------");
      unit_write_line(unit, "");
      unit_write_line(unit, "");
    }
  }

  // Takes the internal element number. Every angle measured here also enters the smallest angle
  // reported at the end, including those that are later accepted.
  double angle_of(int e) {
    int st = 0;
    const double a = MSC_0068(e, mnpc_, mpmnpc_, coord_, lpu_, st);
    if (a < smallest_) smallest_ = a;
    return a;
  }

  void accept(int e, double a, bool& first) {
    if (first) {
      line("");
      line(Edit(kAngleIndent).a("User Accepts illegal angle for elem    :").i(elno_[e - 1], 10)
               .a(" , with Ang:").f(a, 6, 2).str());
    } else {
      line(Edit(kAngleIndent).a(kAngleBlank39).a(":").i(elno_[e - 1], 10).a("        Ang:")
               .f(a, 6, 2).str());
    }
    first = false;
  }

  // An element below the floor: listed once, however often it is named.
  void illegal(int e, double a) {
    line(Edit(kAngleIndent).a("Illegal small angle for element        :").i(elno_[e - 1], 10)
             .a(" , Ang = ").f(a, 6, 2).str());
    // The message above is printed on each call, but the number is stored once, so an element
    // named in two records gives two lines and one entry.
    for (int k = 0; k < count_; ++k)
      if (iwork_[nel_ + k] == elno_[e - 1]) return;
    if (count_ >= nel_) return;
    iwork_[nel_ + count_] = elno_[e - 1];
    rwork_[count_] = a;
    ++count_;
  }

  int nel_;
  const std::int32_t* elno_;
  const double* coord_;
  const std::int32_t *mnpc_, *mpmnpc_;
  std::int32_t* meltyp_;
  std::int32_t* iwork_;
  double* rwork_;
  int lpu_;
  // Lowest angle the user accepts. While it stays at 10, naming an element accepts nothing, since
  // an angle that gets this far is below 10.
  double floor_ = kSmallAngle;
  int accept_all_ = 0;
  // Start value far above any angle; if it is still there at the end, no element was measured.
  double smallest_ = 1.0e10;
  int count_ = 0;
};

}  // namespace

// Reads the ILLEGAL records first, then sweeps the elements they did not name. iwork needs 2 * nel
// values: marks of the named elements by internal number, then the list of illegal ones. rwork
// needs nel values. With nothing illegal, ierr is left as it came; otherwise the elements get type
// 0 or ierr becomes -1.
void Pro_Illegal_Shell(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                       int nel, const std::int32_t* elno, const void* /*unused6*/,
                       const double* coord, const void* /*unused8*/, const std::int32_t* mnpc,
                       const std::int32_t* mpmnpc, std::int32_t* meltyp, std::int32_t* iwork,
                       double* rwork, int lpu, int& ierr) {
  for (int i = 0; i < 2 * nel; ++i) iwork[i] = 0;
  for (int i = 0; i < nel; ++i) rwork[i] = 0.0;
  ShellAngleCheck c(nel, elno, coord, mnpc, mpmnpc, meltyp, iwork, rwork, lpu);
  c.banner();

  const ReadErrorReport fail("  *** ERROR IN Pro_Illegal_Shell ***", true, lpu, ierr);
  int slot = 0;
  if (!fail.slot("ILLEGAL", slot)) return;
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  while (rec.next()) {
    if (rec.ir(1) != 4) continue;
    const int n = rec.n();
    const int kind = rec.ir(2);
    if (kind == 10 || kind == 20 || kind == 30) {
      if (n < 3) continue;
      if (kind == 10) {
        // Records act in order: the new floor holds for element records after this one and for the
        // final sweep, but not for elements already judged.
        c.floor_ = rec.r(3);
        c.line("");
        c.line(Edit(kAngleIndent).a("User Re-defined Angle for Shell elem   :").f(c.floor_, 10, 3)
                   .str());
      } else if (kind == 20) {
        c.accept_all_ = rec.ir(3);
        if (c.accept_all_ == 1)
          c.warning_box({"--      Unconditionally Acceptance of         --",
                         "--     Very Small Angles on Users own Risk    --"});
      } else {
        // A later record with a value other than 1 turns deletion off again.
        angle_delete_switch() = rec.ir(3);
        if (angle_delete_switch() == 1)
          c.warning_box({"--      Illegal Shell elements are deleted.   --"});
      }
      continue;
    }
    if (kind != 1)
      return fail("ILLEGAL", "   Illegal Input Format Type             : ", kind);
    if (n < 3) return fail("ILLEGAL", "   Too few parameters specified          : ", n - 1);
    // The values after the first two are element numbers, so n - 2 elements are named.
    if (n - 2 > nel) return fail("ILLEGAL", "   Too many elements specified           : ", n - 2);
    bool first = true;
    for (int k = 3; k <= n; ++k) {
      const int number = rec.ir(k);
      const int e = number >= 1 ? IPOSIN(number, elno, nel) : 0;
      if (e == 0)
        return fail("ILLEGAL", "   Illegal external element number       : ", number);
      if (!is_plate_or_shell(meltyp[e - 1])) continue;
      // Marks the element as judged, so the sweep below does not measure and list it again.
      iwork[e - 1] = 1;
      const double a = c.angle_of(e);
      if (a >= kSmallAngle) continue;
      // With a floor of 5, a named element at 7 degrees is accepted and one at 4 is illegal.
      if (a >= c.floor_)
        c.accept(e, a, first);
      else
        c.illegal(e, a);
    }
  }

  bool first = true;
  for (int e = 1; e <= nel; ++e) {
    if (iwork[e - 1] == 1 || !is_plate_or_shell(meltyp[e - 1])) continue;
    const double a = c.angle_of(e);
    if (a >= kSmallAngle) continue;
    // Accepting all elements still respects the floor: with a floor of 5, an unnamed element at 7
    // degrees passes and one at 4 does not.
    if (c.accept_all_ == 1 && a >= c.floor_)
      c.accept(e, a, first);
    else
      c.illegal(e, a);
    first = false;
  }

  c.line("");
  if (c.smallest_ <= 1.0e9) {
    c.line(kAngleIndent + "Checking of shell  elements completed. ");
    c.line(Edit(kAngleIndent).a("Smallest Angle Found                   :").f(c.smallest_, 12, 5)
               .str());
  } else {
    c.line(kAngleIndent + "No shell elements found. ");
  }
  if (c.count_ == 0) return;

  int st = 0;
  OPNNAM("illegal_shell_angles.usl", kAngleLabelUnit, 0, st);
  if (st == 0) {
    // The list holds external numbers, the ones the user knows; 20 and 5 are the lengths of the
    // two texts.
    Mk_EquipInp("Illegal Small Angles", 20, iwork + nel, c.count_, "Angle", 5, rwork,
                kAngleLabelUnit, st);
    unit_close(kAngleLabelUnit);
  } else {
    // The label file only helps to find the elements; the check goes on.
    c.warning_box({"--      Label file could not be opened :      --",
                   "--      illegal_shell_angles.usl              --"});
  }
  if (angle_delete_switch() == 1) {
    for (int k = 0; k < c.count_; ++k) {
      const int number = iwork[nel + k];
      if (k == 0) {
        c.line("");
        c.line(Edit(kAngleIndent).a("Deleting Illegal Element               :").i(number, 10)
                   .a(" , Ang = ").f(rwork[k], 6, 2).str());
      } else {
        c.line(Edit(kAngleIndent).a(kAngleBlank39).a(":").i(number, 10).a(" , Ang = ")
                   .f(rwork[k], 6, 2).str());
      }
      // The list gives external numbers while meltyp goes by internal number, so each is looked up
      // again.
      const int e = IPOSIN(number, elno, nel);
      // Type 0 is none of the plate and shell types, so this check would pass over the element
      // from now on.
      if (e >= 1) meltyp[e - 1] = 0;
    }
    return;
  }
  c.line("  *** ERROR IN Pro_Illegal_Shell ***");
  // Without the delete switch, a single illegal element is enough to refuse the model.
  ierr = -1;
}

}  // namespace zanto
