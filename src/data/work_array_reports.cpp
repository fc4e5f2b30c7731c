// Work-array reports: the usage report, the register dump and the ordering
// of the usage list.
#include "data/work_array_reports.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "data/work_array_store.h"
#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

using i32 = std::int32_t;
using i64 = std::int64_t;

// The error line of the register reports: " **** ERROR IN <routine> *****".
constexpr ErrorInLayout kDumpError{.indent = 1, .stars = 4, .closing = 5};

// Prints reports about the arrays booked in the work array: ArWrit_Info2 lists the largest ones
// with their shares, and ARWRIT writes headers and contents, which ARDUMP simply calls. Both
// reports first locate the register arrays NUMRAF and KEYRAF, then walk the records from number 11
// on, looking each array up by name. Their loops rely on the size checks in
// find_register_work_array_reports, so that call must come first. SRTIDI supplies the size order
// as indexes and leaves the sizes in place. A completed report closes its output unit.
constexpr i32 kWorkArrayReportsLabel = 0;
// Array numbers covered by the size table of the usage report.
constexpr i32 kSizeTable = 1000;
// Entries of the usage list.
constexpr i32 kListLength = 100;
// Turns words into millions of words: 2,500,000 words print as 2.500.
constexpr double kMega = 1.0e-6;
// 64-bit reals at or above this magnitude are dumped as 0.
constexpr double kDumpLimit = 1.0e35;

void print_work_array_reports(i32 lpu, std::initializer_list<std::string_view> lines) {
  // A unit of 0 or below silences the text only; the callers still change ierr.
  if (lpu <= 0) return;
  for (std::string_view line : lines) unit_write_line(lpu, line);
}

// Type text of a KEYRAF type code (13 characters).
std::string_view type_text_work_array_reports(i32 code) {
  switch (code) {
    case 1:
      return " - integer   ";
    case 2:
      return " - single    ";
    case 3:
      return " - double    ";
    case 4:
      return " - integer*8 ";
    default:
      // Blanks of the same width keep the text that follows in its column for an unknown code.
      return "             ";
  }
}

// Description of a KEYRAF class code (25 characters).
std::string_view class_text_work_array_reports(i32 code) {
  switch (code) {
    case 0:
      return "scratch array -          ";
    case 1:
      return "structure array -        ";
    case 11:
      return "control array -          ";
    case 13:
      return "global array -           ";
    case 2:
      return "restart array -          ";
    case 3:
      return "result  array -          ";
    case 4:
      return "struct and rest. array - ";
    case 5:
      return "struct and result array -";
    case 6:
      return "rest. and result array - ";
    case 50:
      return "exclusive stored array - ";
    case 51:
      return "*AR* book-keeping array- ";
    default:
      return "                         ";
  }
}

// The register's header and records, by start word (reports book nothing,
// so the start words hold for the whole report).
struct WorkArrayReportsReg {
  // Both positions count from 1 within iwa. The accessors check nothing, so they may be used only
  // after find_register_work_array_reports has returned true.
  i32* iwa = nullptr;
  i32 numraf_at = 0;
  i32 keyraf_at = 0;
  // Word k of NUMRAF. The reports use word 7 as the record length, 8 as the number of records, 9
  // as the name width and 11 as the switch for printing contents.
  i32 nr(int k) const { return iwa[numraf_at - 1 + k - 1]; }
  i32 n() const { return nr(8); }
  // Name width of the reports: NCH, or 6 when that is below 1.
  i32 width() const { return nr(9) < 1 ? 6 : nr(9); }
  // With KEYRAF at 101 and records of 10 words, record 12 starts at offset 100 + 110 = 210. The
  // product is formed in 64 bits so that it cannot overflow i32.
  const i32* record(i32 num) const { return iwa + (keyraf_at - 1) + i64{num - 1} * nr(7); }
};

bool find_register_work_array_reports(i32* iwa, i32 lpu, WorkArrayReportsReg& r) {
  i32 err = 0;
  r.iwa = iwa;
  ARPOIN(iwa, "NUMRAF", r.numraf_at, lpu, err);
  if (err != 0) return false;
  ARPOIN(iwa, "KEYRAF", r.keyraf_at, lpu, err);
  // The length test must pass before any nr() call below, since the reports read words up to 11.
  if (err != 0 || DMSIFN(iwa, "NUMRAF", 1) < 20) return false;
  // ARWRIT copies 10 words of a record, hence the minimum record length. KEYRAF must hold n full
  // records; n = 0 is accepted and gives a report without arrays.
  return r.nr(7) >= 10 && r.n() >= 0 &&
         i64{DMSIFN(iwa, "KEYRAF", 1)} >= i64{r.nr(7)} * r.n();
}

std::string name_of_work_array_reports(i32* iwa, i32 num) {
  std::string name;
  i32 nchar = 0;
  DMSNAM(iwa, num, kWorkArrayReportsLabel, name, nchar);
  return pad_to(name, 8);
}

// NIWORK and NWIWDR of the parameter store MSTRU, 0 when the work array has
// no such store.
void sizes_from_parameters(i32* iwa, i32& niwork, i32& nwiwdr) {
  niwork = 0;
  nwiwdr = 0;
  const i32 start = DMSIFN(iwa, "MSTRU", 3);
  // The array must exist and have type 1, integer, before its words are read through iwa.
  if (start <= 0 || DMSIFN(iwa, "MSTRU", 2) != 1) return;
  const i32* mstru = iwa + (start - 1);
  // A named store (word 1 = -1) or a fixed-slot store long enough for its slots.
  if (mstru[0] != -1 && DMSIFN(iwa, "MSTRU", 1) < 200) return;
  int err = 0;
  // err is local and not passed on, so a failed lookup of these optional sizes does not fail the
  // report.
  niwork = GTSTRU(mstru, "NIWORK", 0, err);
  nwiwdr = GTSTRU(mstru, "NWIWDR", 0, err);
}

// Prints values ten to a line, each formatted by `field`.
template <class Field>
void print_rows(i32 lpu, i32 count, Field field) {
  std::string line;
  for (i32 k = 1; k <= count; ++k) {
    line += field(k);
    // The second condition flushes a partly filled last line: 23 values give lines of 10, 10 and
    // 3. A count of 0 or less prints nothing.
    if (k % 10 == 0 || k == count) {
      print_work_array_reports(lpu, {line});
      line.clear();
    }
  }
}

// The contents of an array at element position p: integers, 32-bit reals or
// 64-bit reals (those below the dump limit in 32-bit precision); 8-byte
// integers print nothing.
void print_contents(i32* iwa, double* rwa, i32 itype, i32 count, i32 p, i32 lpu) {
  // p counts elements of the array's own type: types 1 and 2 index iwa, type 3 indexes rwa.
  switch (itype) {
    case 1:
      print_rows(lpu, count, [&](i32 k) { return edit_i(iwa[p - 1 + k - 1], 12); });
      break;
    case 2:
      print_rows(lpu, count, [&](i32 k) {
        float f;
        // Copying the bytes reads the stored bits as a float without breaking the aliasing rules
        // that a pointer cast would.
        std::memcpy(&f, iwa + (p - 1 + k - 1), sizeof f);
        return edit_e(f, 13, 5);
      });
      break;
    case 3:
      print_rows(lpu, count, [&](i32 k) {
        const double v = rwa[p - 1 + k - 1];
        // The limit lies below the largest float, so the narrowing cannot go out of range. A NaN
        // fails the comparison and is shown as 0 too.
        const double shown = std::fabs(v) < kDumpLimit ? double(static_cast<float>(v)) : 0.0;
        return edit_e(shown, 13, 5);
      });
      break;
    default:
      break;
  }
}

// A zero whole gives 0 instead of a division by zero, as when no array is active.
double percent(double part, double whole) { return whole != 0.0 ? part / whole * 100.0 : 0.0; }

}  // namespace

// Collects sizes in a first loop, sorts them, then prints the totals and the list. Nothing but
// error lines is written by this routine before the loop has finished, so a failure there leaves
// no half report.
void ArWrit_Info2(i32* iwa, double* /*rwa*/, i32 lpu, i32& ierr) {
  const std::string head = error_in_line("ArWrit_Info2", kDumpError);
  std::vector<i32> sizes(kSizeTable, 0);
  std::vector<i32> order(kListLength, 0);
  WorkArrayReportsReg r;
  if (!find_register_work_array_reports(iwa, lpu, r)) {
    print_work_array_reports(lpu, {head});
    ierr -= 1;
    return;
  }
  const i32 n = r.n();
  const i32 width = r.width();
  i64 accumulated = 0;
  i32 active = 0;
  for (i32 j = 11; j <= n; ++j) {
    const i32 w = DMSIFA(iwa, j, 2);
    // ARWRIT applies the same filter, so the two reports pass over the same entries at this point.
    if (w <= 0 || w == 10) continue;
    const std::string name = name_of_work_array_reports(iwa, j);
    const std::string_view nm = trim_right(name);
    if (nm.empty()) continue;
    i32 err = 0;
    if (ArStat(iwa, nm, lpu, err) != 3 || err != 0) continue;
    ARGTIP(iwa, nm, lpu, err);
    if (err != 0) continue;  // forgiven: the array is left out
    const i32* rec = r.record(j);
    if (rec[1] == 0) continue;
    i32 num = 0;
    ARNUMB(iwa, nm, num, lpu, err);
    // Unlike a failure of ARGTIP above, this one ends the report, names the array and lowers ierr.
    if (err != 0) {
      print_work_array_reports(lpu, {head, " * ARRAY-NAME: " + name});
      ierr -= 1;
      return;
    }
    // The size is the product of record words 2 and 3, formed in 64 bits. A product of
    // 3,000,000,000 is stored as 2,147,483,647 in the sort table but counts in full in the
    // accumulated size.
    const i64 size = i64{rec[2]} * rec[1];
    if (j <= kSizeTable)
      sizes[static_cast<std::size_t>(j - 1)] =
          static_cast<i32>(std::min<i64>(size, std::numeric_limits<i32>::max()));
    // Arrays numbered above 1000 count in these totals, although the size table has no place for
    // them and the list cannot show them.
    accumulated += size;
    active += 1;
  }

  double total = DMSINF(iwa, 5);
  const double used = DMSINF(iwa, 4);
  double free_words = total - used + 1.0;
  i32 niwork = 0, nwiwdr = 0;
  sizes_from_parameters(iwa, niwork, nwiwdr);
  // A positive NIWORK takes precedence over NWIWDR, and either replaces the total from DMSINF.
  // With NIWORK = 1000 and 400 used, 600 words are free.
  if (niwork > 0) {
    total = niwork;
    free_words = niwork - used;
  } else if (nwiwdr > 0) {
    total = nwiwdr;
    free_words = nwiwdr - used;
  }
  // Direction 1 puts the largest first; only the first 100 indexes of the 1000 sizes are kept.
  SRTIDI(sizes.data(), order.data(), kSizeTable, kListLength, 1);

  const double accum = static_cast<double>(accumulated);
  print_work_array_reports(
      lpu,
      {"", "  Number of Active Arrays    :" + edit_i(active, 9),
       "  Number of Arrays in List   :" + edit_i(kListLength, 9),
       "  Accum Array Size   [MWords]:" + edit_f(accum * kMega, 9, 3),
       "  Total size of IW   [MWords]:" + edit_f(total * kMega, 9, 3),
       "  Used  part of IW   [MWords]:" + edit_f(used * kMega, 9, 3),
       "  Free  part of IW   [MWords]:" + edit_f(free_words * kMega, 9, 3), "", "", "",
       " ------------------------------------------", " ---       S O R T E D    P R I N T     ---",
       " ------------------------------------------", "",
       " Name       Type                MWord  FractOfUsed  FractOfAvail"});
  for (const i32 j : order) {
    // With fewer than 100 active arrays the list fills up with indexes of zero size, starting from
    // the lowest, and these tests drop reserved or unbooked numbers. The first test must also come
    // before the size lookup, because an index of 0 would read in front of the table.
    if (j <= 10 || DMSIFA(iwa, j, 2) <= 0) continue;
    const double size = sizes[static_cast<std::size_t>(j - 1)];
    // The size table can be longer than the register, so an index above n has no record and gets
    // the blank type text.
    const i32 itype = j <= n ? r.record(j)[0] : 0;
    // The first share is relative to the accumulated size of the active arrays, the second to the
    // total. A size of 250 with 1000 accumulated and a total of 5000 shows 25 and 5 percent.
    print_work_array_reports(
        lpu, {Edit(" ")
                  .a(pad_to(name_of_work_array_reports(iwa, j), static_cast<std::size_t>(width)))
                  .a(type_text_work_array_reports(itype))
                  .a(". Size :")
                  .f(size * kMega, 8, 3)
                  .a(" (")
                  .f(percent(size, accum), 8, 3)
                  .a("%)")
                  .a(" (")
                  .f(percent(size, total), 8, 3)
                  .a("%)")
                  .str()});
  }
  print_work_array_reports(lpu, {"", "", " End dumpfile"});
  // The early error returns do not get here, so they leave the unit as it was. After a full report
  // the caller cannot count on it being open.
  unit_close(lpu);
}

void ARDUMP(i32* iwa, double* rwa, std::string_view /*instruction*/, i32 /*option*/, i32 lpu,
            i32& /*ierr*/) {
  // ARWRIT reports into this local flag and the caller's ierr stays unchanged; a failure shows
  // only as error lines on lpu. ARWRIT does not close the unit when it fails, so the extra line
  // follows its own message.
  i32 err = 0;
  ARWRIT(iwa, rwa, lpu, err);
  if (err != 0) print_work_array_reports(lpu, {error_in_line("ARDUMP", kDumpError)});
}

// Prints while it walks the register, so an error midway leaves the arrays already dumped in the
// output.
void ARWRIT(i32* iwa, double* rwa, i32 lpu, i32& ierr) {
  const std::string head = error_in_line("ARWRIT", kDumpError);
  WorkArrayReportsReg r;
  if (!find_register_work_array_reports(iwa, lpu, r)) {
    print_work_array_reports(lpu, {head});
    ierr -= 1;
    return;
  }
  const i32 n = r.n();
  const auto width = static_cast<std::size_t>(r.width());
  for (i32 j = 11; j <= n; ++j) {
    const i32 w = DMSIFA(iwa, j, 2);
    if (w <= 0 || w == 10) continue;
    const std::string name = name_of_work_array_reports(iwa, j);
    const std::string_view nm = trim_right(name);
    if (nm.empty()) continue;
    // Copied: nothing is booked during the dump, but the record is read
    // after register calls.
    const std::vector<i32> rec(r.record(j), r.record(j) + 10);
    if (rec[1] == 0) continue;
    i32 num = 0, p = 0, err = 0;
    ARNUMB(iwa, nm, num, lpu, err);
    // The position is asked for only when the number was found; a failure of either call ends the
    // dump below.
    if (err == 0) ARPOIN(iwa, nm, p, lpu, err);
    if (err != 0) {
      print_work_array_reports(lpu, {head, " * ARRAY-NAME: " + name});
      ierr -= 1;
      return;
    }
    print_work_array_reports(
        lpu,
        {" Array name: " + pad_to(name, width) + std::string(type_text_work_array_reports(rec[0])) +
             std::string(class_text_work_array_reports(rec[3])),
         " Size      :" + edit_i(rec[2], 10), " Hob-no    :" + edit_i(num, 10),
         " Pointer   :" + edit_i(p, 10)});
    // A negative word 11 of NUMRAF limits the dump to the header lines of each array.
    if (r.nr(11) >= 0) {
      // Never past the array's storage.
      const i32 count = std::min(rec[2], DMSIFA(iwa, j, 1));
      print_contents(iwa, rwa, rec[0], count, p, lpu);
    }
  }
  print_work_array_reports(lpu, {" End dumpfile"});
  unit_close(lpu);
}

// Selects repeatedly: each pass scans the n values for the best one not yet taken, about n times
// nmax comparisons. Suits short lists such as 100 out of 1000. For the values 5, 9, 5 with nmax =
// 2 and direction 1 the result is 2, 1.
void SRTIDI(const i32* ia, i32* idx, i32 n, i32 nmax, i32 direction) {
  // Positions past min(n, nmax) keep this 0, as does the whole list when the direction is neither
  // 1 nor -1.
  if (nmax > 0) std::fill_n(idx, nmax, 0);
  if (direction != 1 && direction != -1) return;
  // Sized n + 1 because indexes count from 1; the max keeps a negative n from becoming a huge
  // size.
  std::vector<bool> taken(static_cast<std::size_t>(std::max(n, 0)) + 1, false);
  const i32 positions = std::min(n, nmax);
  for (i32 k = 1; k <= positions; ++k) {
    i32 best = 0;
    // Values at or beyond the start value are not selected: when sorting downward, -999999999 and
    // lower are left out and their positions get index 0.
    i32 best_value = direction == 1 ? -999999999 : 999999999;
    for (i32 i = 1; i <= n; ++i) {
      if (taken[static_cast<std::size_t>(i)]) continue;
      const i32 v = ia[i - 1];
      // The strict comparison gives equal values in index order, lowest first.
      if (direction == 1 ? v > best_value : v < best_value) {
        best = i;
        best_value = v;
      }
    }
    idx[k - 1] = best;
    if (best > 0) taken[static_cast<std::size_t>(best)] = true;
  }
}

}  // namespace zanto
