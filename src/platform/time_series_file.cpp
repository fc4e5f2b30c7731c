// Time-series file library (see time_series_file.h).
#include "platform/time_series_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/edit.h"
#include "platform/file_opener.h"
#include "platform/fixed_text.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Stores versions of sample arrays by series number in a direct-access file of 128-word records,
// and looks up names and attributes of units. OPNTSF opens a file and clears the one shared
// TsfState, TSFINI lays out a new file, WTS stores one version of a series, and CLSTSF closes the
// unit. WTS goes through TSFKEY, which loads header, directory and table into the state when the
// unit or series changes. Record numbers form a chain: header to directory, directory to a series'
// table, table to a version's data. Failures come back as a nonzero ierr, printed when lpu is
// positive.
constexpr int kTsfWordsPerRecord = 128;
constexpr int kTsfHeaderWords = 25;
constexpr int kTsfTableWords = 5 * kTsfMaxVersions;  // 510
// Rounded up: 510 words give 637 / 128 = 4 records, the last holding 126 words. WTS sets this many
// aside for the table of each new series.
constexpr int kTsfTableRecords = (kTsfTableWords + kTsfWordsPerRecord - 1) / kTsfWordsPerRecord;
constexpr int kTsfDirectoryRecord = 2;
constexpr int kTsfNameLength = 80;
constexpr std::string_view kTsfUnknownName = " <unknown> ";
constexpr std::string_view kTsfHeading = " *** ERROR *** KVELDORAN.LIBRARY routine: -";

// The one current file of the library.
struct TsfState {
  // The unit whose header and directory are held below; -1 makes the next TSFKEY read them from
  // the file.
  int unit = -1;
  // The series whose table is held; -1 when the table's content must not be relied on.
  int series = -1;
  // Words in use: 0 the directory's first record, 1 and 2 the file mark and version, 3 and 4 the
  // stamp set by TSFINI, 5 and 6 the stamp of the last WTS, 20 and 21 first record and word count
  // of the optional text, 24 the next free record.
  std::array<std::int32_t, kTsfHeaderWords> header{};
  // For series n, entry n - 1 is the first record of its version table; 0 means the series has no
  // table yet.
  std::array<std::int32_t, kTsfMaxSeries> directory{};
  // Five words per version: the first record of its data (0 when the version was never written),
  // then the lengths in words of four consecutive pieces.
  std::array<std::int32_t, kTsfTableWords> table{};
  std::string name{kTsfUnknownName};
};

TsfState& tsf_state() {
  static TsfState s;
  return s;
}

// Besides forgetting the current file, this zeroes the directory, which TSFINI then writes out as
// the empty directory of a new file.
void tsf_reset() {
  TsfState& s = tsf_state();
  s = TsfState{};
  s.header[24] = 1;
}

// A four-character text as one word, byte for byte.
std::int32_t tsf_text_word(std::string_view four) {
  std::int32_t w = 0;
  // Copies four bytes without looking at the length, so the text must have at least four
  // characters.
  std::memcpy(&w, four.data(), 4);
  return w;
}

std::string tsf_word_text(std::int32_t w) {
  std::string s(4, ' ');
  std::memcpy(s.data(), &w, 4);
  return s;
}

// Records needed for a number of words, rounded up: 0 gives 0, 1 and 128 give 1, 129 gives 2.
int tsf_records(int words) { return (words + kTsfWordsPerRecord - 1) / kTsfWordsPerRecord; }

void tsf_line(int lpu, std::string_view text) {
  // A zero or negative lpu silences the print; the callers rely on this and do not test it
  // themselves.
  if (lpu > 0) unit_write_line(lpu, text);
}

void tsf_heading(int lpu, std::string_view routine) {
  tsf_line(lpu, std::string(kTsfHeading) + std::string(routine) + "-");
}

// Date as (year mod 100)*10000 + month*100 + day and time as hhmmss.
void tsf_stamp(std::int32_t& date, std::int32_t& time) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  DATIME(y, mo, d, h, mi, s);
  date = (y % 100) * 10000 + mo * 100 + d;
  // Plain integers, so leading zeros are lost: 09:05:07 becomes 90507.
  time = h * 10000 + mi * 100 + s;
}

// The print of a failed transfer of one of the library's callers.
void tsf_transfer_failure(std::string_view routine, std::string_view transfer, int label,
                          int rec, int status, int lpu) {
  // Unit and name come from the shared state, so a caller that gives up the unit must print first
  // and set s.unit to -1 afterwards.
  const TsfState& s = tsf_state();
  tsf_heading(lpu, routine);
  tsf_line(lpu, " Error return from ZUR-DMS routine......: " + std::string(transfer) +
                    "  at label" + edit_i(label, 4));
  tsf_line(lpu, " File name: " + s.name);
  tsf_line(lpu, " File unit:" + edit_i(s.unit, 4));
  TSF_TransferError(s.unit, rec, status, lpu);
}

void tsf_not_initialized(int lpu, std::string_view routine, std::string_view first) {
  tsf_heading(lpu, routine);
  tsf_line(lpu, first);
  tsf_line(lpu, " KVELDORAN.TSFile");
}

}  // namespace

void TSF_IoErr(int code, int lpu) {
  tsf_line(lpu, "");
  tsf_line(lpu, " *** Computer error flag =" + edit_i(code, 5));
}

// Expects the status as TSF_PutBlock or TSF_GetBlock gave it, not the tenfold value that TSFKEY
// and WTS return: only -991 and -992 are recognised, and others are printed with the sign turned.
void TSF_TransferError(int unit, int rec, int status, int lpu) {
  for (int k = 0; k < 3; ++k) tsf_line(lpu, "");
  tsf_line(lpu, "*** ERROR DURING DATA TRANSFER TO/FROM :");
  tsf_line(lpu, "FILE UNIT" + edit_i(unit, 4) + "  (AT ADDRESS" + edit_i(rec, 8) + "  )");
  if (status == -991) {
    tsf_line(lpu, "ILLEGAL FILE UNIT");
  } else if (status == -992) {
    tsf_line(lpu, "ILLEGAL FILE ADDRESS");
  } else {
    tsf_line(lpu, "ERROR CODE =" + edit_i(-status, 6) + "(SYSTEM PARAMETER)");
  }
}

// Writes n words from record rec on, 128 to a record, the last piece being shorter: 510 words go
// out as 128, 128, 128 and 126. With n = 0 nothing is written and ierr is 0. After a failure the
// records before the failing one stay written. As rec is a copy, callers can only report the
// block's first record.
void TSF_PutBlock(int unit, int rec, const std::int32_t* words, int n, int& ierr) {
  ierr = 0;
  if (unit < kUnitMin || unit > kUnitMax) {
    ierr = -991;
    return;
  }
  if (rec < 1) {
    ierr = -992;
    return;
  }
  for (int done = 0; done < n; done += kTsfWordsPerRecord, ++rec) {
    const int piece = std::min(kTsfWordsPerRecord, n - done);
    const int rc = unit_write_direct(unit, rec, words + done, sizeof(std::int32_t) * piece);
    if (rc != 0) {
      // Keeps ierr negative for a positive code too; a negative rc carries no code of its own and
      // is mapped to the bad-record error.
      ierr = rc > 0 ? -rc : -kUnitErrBadRecord;
      return;
    }
  }
}

// The reading counterpart of TSF_PutBlock, with the same codes. A failure part way leaves the
// pieces already read in words, so the buffer may then be a mix of old and new content.
void TSF_GetBlock(int unit, int rec, std::int32_t* words, int n, int& ierr) {
  ierr = 0;
  if (unit < kUnitMin || unit > kUnitMax) {
    ierr = -991;
    return;
  }
  if (rec < 1) {
    ierr = -992;
    return;
  }
  for (int done = 0; done < n; done += kTsfWordsPerRecord, ++rec) {
    const int piece = std::min(kTsfWordsPerRecord, n - done);
    const int rc = unit_read_direct(unit, rec, words + done, sizeof(std::int32_t) * piece);
    // A record beyond the end of the file is a failed read.
    if (rc != 0) {
      ierr = rc > 0 ? -rc : -kUnitErrBadRecord;
      return;
    }
  }
}

// Looks up by number when unit is 1 to 127, otherwise by name; with neither, ierr is -1. A unit
// that is not open is no error: exists and opened stay 0 and name is left as it came. Errors are
// printed on the absolute value of lpu, the result list only for a positive lpu, so a negative one
// means errors only.
void GETFIF(int& unit, std::string& name, std::string& access, std::string& form, int& exists,
            int& opened, int& nextrec, int& recl, int lpu, int& ios, int& ierr) {
  ierr = 0;
  ios = 0;
  exists = 0;
  opened = 0;
  const int plu = lpu < 0 ? -lpu : lpu;
  auto fill_from = [&](const UnitInquiry& q) {
    opened = 1;
    exists = 1;
    name = std::filesystem::absolute(q.file).lexically_normal().string();
    access = q.access == OpenAccess::Direct ? "DIRECT" : "SEQUENTIAL";
    form = q.form == OpenForm::Formatted ? "FORMATTED" : "UNFORMATTED";
    // Unformatted lengths are returned in four-byte words: 512 bytes give 128.
    recl = q.form == OpenForm::Formatted ? q.recl : q.recl / 4;
  };
  if (unit >= 1 && unit <= 127) {
    UnitInquiry q;
    if (unit_inquire(unit, q) && !q.file.empty()) fill_from(q);
  } else if (!trim(name).empty()) {
    const std::filesystem::path want =
        std::filesystem::absolute(std::string(trim(name))).lexically_normal();
    // Stays 0 when no open unit holds the file; exists then tells only whether it is on disk.
    unit = 0;
    exists = file_exists(want.string()) ? 1 : 0;
    for (int u = kUnitMin; u <= kUnitMax && opened == 0; ++u) {
      UnitInquiry q;
      if (!unit_inquire(u, q) || q.file.empty()) continue;
      if (std::filesystem::absolute(q.file).lexically_normal() == want) {
        unit = u;
        fill_from(q);
      }
    }
    if (opened == 0) name = want.string();
  } else {
    ierr = -1;
    if (plu > 0) {
      unit_write_line(plu, "*** ERROR RETURN FROM ROUTINE -GETFIF-, IERR =" + edit_i(ierr, 4));
      unit_write_line(plu, "ILLEGAL INQUIRE TYPE SPECIFICATION:");
      unit_write_line(plu, "UNIT NUMBER ..... IUNIT  =" + edit_i(unit, 6));
      unit_write_line(plu, "FILE NAME ....... CHFNAM = " + std::string(trim_right(name)));
      unit_write_line(plu, "SYSTEM STATUS ... IOS    =" + edit_i(ios, 6));
    }
    return;
  }
  if (nextrec < 0) nextrec = 1;
  if (recl < 0) recl = 0;
  if (lpu > 0) {
    unit_write_line(lpu, "RETURN PARAMETERS FROM ROUTINE -GETFIF-");
    unit_write_line(lpu, "UNIT NUMBER ..... IUNIT  =" + edit_i(unit, 6));
    unit_write_line(lpu, "FILE NAME ....... CHFNAM = " + name);
    unit_write_line(lpu, "ACCESS .......... CHACC  = " + access);
    unit_write_line(lpu, "FORM ............ CHFORM = " + form);
    unit_write_line(lpu, "EXISTS .......... IEXIST =" + edit_i(exists, 6));
    unit_write_line(lpu, "OPENED .......... IOPEN  =" + edit_i(opened, 6));
    unit_write_line(lpu, "NEXT RECORD ..... NEXTRC =" + edit_i(nextrec, 6));
    unit_write_line(lpu, "RECORD LENGTH ... LRECL  =" + edit_i(recl, 6));
  }
}

// Works as GETFIF does but returns only unit and name. For a unit that is not open, name is left
// unchanged with ierr 0, so a caller must pass an empty name and test it afterwards, as TSFKEY
// does.
void GETFNM(int& unit, std::string& name, int lpu, int& ios, int& ierr) {
  ierr = 0;
  ios = 0;
  const int plu = lpu < 0 ? -lpu : lpu;
  if (unit >= 1 && unit <= 127) {
    UnitInquiry q;
    if (unit_inquire(unit, q) && !q.file.empty()) {
      name = std::filesystem::absolute(q.file).lexically_normal().string();
    }
  } else if (!trim(name).empty()) {
    const std::filesystem::path want =
        std::filesystem::absolute(std::string(trim(name))).lexically_normal();
    unit = 0;
    for (int u = kUnitMin; u <= kUnitMax && unit == 0; ++u) {
      UnitInquiry q;
      if (unit_inquire(u, q) && !q.file.empty() &&
          std::filesystem::absolute(q.file).lexically_normal() == want) {
        unit = u;
      }
    }
    name = want.string();
  } else {
    ierr = -1;
    if (plu > 0) {
      unit_write_line(plu, "*** ERROR RETURN FROM ROUTINE -GETFNM-, IERR =" + edit_i(ierr, 4));
      unit_write_line(plu, "ILLEGAL INQUIRE TYPE SPECIFICATION:");
      unit_write_line(plu, "UNIT NUMBER ..... IUNIT  =" + edit_i(unit, 6));
      unit_write_line(plu, "FILE NAME ....... CHFNAM = " + std::string(trim_right(name)));
      unit_write_line(plu, "SYSTEM STATUS ... IOS    =" + edit_i(ios, 6));
    }
    return;
  }
  if (lpu > 0) {
    unit_write_line(lpu, "RETURN PARAMETERS FROM ROUTINE -GETFNM-");
    unit_write_line(lpu, "UNIT NUMBER ..... IUNIT  =" + edit_i(unit, 6));
    unit_write_line(lpu, "FILE NAME ....... CHFNAM = " + name);
  }
}

// Clears the shared state before the open, so a failed open also forgets the previous file. On
// success the full path goes to the state, and back to the caller only when it fits in 80
// characters; otherwise name keeps what was given.
void OPNTSF(int unit, std::string& name, int istat, int lpu, int& ierr) {
  tsf_reset();
  const std::string given = std::string(trim_right(name)).substr(0, kTsfNameLength);
  const int plu = lpu < 0 ? -lpu : lpu;
  SAMOPN(given, unit, istat, 30, 2, 0, 128, 0, plu, ierr);
  int code = ierr < 0 && ierr != -901 && ierr != -902 ? -ierr : 0;
  if (ierr == 0) {
    int u = unit, exists = 0, opened = 0, nextrec = 1, recl = 0, ios = 0, status = 0;
    std::string full, access, form;
    // The negative print unit keeps GETFIF's result list out of the output while its errors still
    // appear.
    GETFIF(u, full, access, form, exists, opened, nextrec, recl, -plu, ios, status);
    if (status != 0 || ios != 0) {
      code = ios;
      ierr = ios != 0 ? -ios : status;
    } else if (opened == 0) {
      ierr = -990;
    } else {
      if (full.size() <= kTsfNameLength) name = full;
      tsf_state().name = full;
      return;
    }
  }
  tsf_line(lpu, "");
  tsf_heading(lpu, "OPNTSF");
  tsf_line(lpu, " File name..........:" + given);
  tsf_line(lpu, " Logical file unit..:" + edit_i(unit, 4));
  tsf_line(lpu, " Error flag value...:" + edit_i(ierr, 6));
  if (code != 0) TSF_IoErr(code, lpu);
  tsf_line(lpu, "");
}

// Lays out a new file: directory from record 2, the text behind it if ntext > 0, and the header in
// record 1. The directory is written as it stands in the state, so it is empty only after the
// reset in OPNTSF.
void TSFINI(int unit, int ntext, const std::int32_t* text, int lpu, int& ierr) {
  TsfState& s = tsf_state();
  s.unit = unit;
  s.series = -1;
  s.header[0] = kTsfDirectoryRecord;
  int label = 10;
  int rec = kTsfDirectoryRecord;
  TSF_PutBlock(unit, rec, s.directory.data(), kTsfMaxSeries, ierr);
  int next = kTsfDirectoryRecord + tsf_records(kTsfMaxSeries);
  if (ierr == 0 && ntext > 0) {
    label = 20;
    rec = next;
    TSF_PutBlock(unit, rec, text, ntext, ierr);
    s.header[20] = next;
    s.header[21] = ntext;
    next += tsf_records(ntext);
  }
  // The header goes last because it carries the mark TSFVER looks for and the next free record,
  // which is known only once the text has been placed.
  if (ierr == 0) {
    tsf_stamp(s.header[3], s.header[4]);
    s.header[1] = tsf_text_word("TSF ");
    s.header[2] = tsf_text_word(" 2.1");
    s.header[24] = next;
    label = 30;
    rec = 1;
    TSF_PutBlock(unit, rec, s.header.data(), kTsfHeaderWords, ierr);
  }
  if (ierr == 0) return;
  tsf_heading(lpu, "TSFINI-(/-INITSF");
  tsf_line(lpu, " Error return from ZUR-DMS routine......: -PUTREC-");
  tsf_line(lpu, "  at label" + edit_i(label, 4));
  tsf_line(lpu, " File name: " + s.name);
  tsf_line(lpu, " File unit:" + edit_i(unit, 4));
  TSF_TransferError(unit, rec, ierr, lpu);
}

// Compares header words 1 and 2 with those TSFINI writes: -1 when the mark differs, -2 when only
// the version does.
void TSFVER(const std::int32_t* header, int lpu, int& ierr) {
  ierr = 0;
  if (header[1] != tsf_text_word("TSF ")) {
    ierr = -1;
    tsf_not_initialized(lpu, "TSFVER", " The current file is not initialized as a");
  } else if (header[2] != tsf_text_word(" 2.1")) {
    ierr = -2;
    tsf_heading(lpu, "TSFVER");
    tsf_line(lpu, " File version conflict");
    tsf_line(lpu, " File created as version:" + tsf_word_text(header[1]) +
                      tsf_word_text(header[2]));
    tsf_line(lpu, " Current file version is:TSF  2.1");
  }
}

// Brings the state to the given unit and series, reading only what is not already held. knew = 1
// tells the caller that the series has no table in the file yet and a zeroed one was set up in
// memory. The series number indexes the directory unchecked, so the caller must have tested its
// range, as WTS does.
void TSFKEY(int unit, int series, int& knew, int lpu, int& ierr) {
  TsfState& s = tsf_state();
  ierr = 0;
  knew = 0;
  if (unit != s.unit) {
    s.unit = unit;
    s.series = -1;
    int u = unit, ios = 0, st = 0;
    std::string name;
    GETFNM(u, name, -(lpu < 0 ? -lpu : lpu), ios, st);
    if (st != 0 || name.empty()) {
      ierr = -5;
      tsf_heading(lpu, "TSFKEY");
      tsf_line(lpu, " Error in request for file name.");
      TSF_IoErr(ios, lpu);
      // Here and at the failures below, the unit is dropped so that the next call reads the file
      // anew instead of taking a half-loaded state as current.
      s.unit = -1;
      return;
    }
    s.name = name;
    int st1 = 0;
    TSF_GetBlock(unit, 1, s.header.data(), kTsfHeaderWords, st1);
    if (st1 == 0) TSFVER(s.header.data(), lpu, ierr);
    if (ierr != 0) {
      s.unit = -1;
      return;
    }
    if (st1 != 0 || s.header[0] < 1) {
      ierr = -1;
      tsf_not_initialized(lpu, "TSFKEY",
                          " The current file is probably not initialized as a");
      s.unit = -1;
      return;
    }
    TSF_GetBlock(unit, s.header[0], s.directory.data(), kTsfMaxSeries, st1);
    if (st1 != 0) {
      // Ten times the status, so -992 becomes -9920 and stays distinct from the small codes such
      // as -1 and -5.
      ierr = 10 * st1;
      tsf_transfer_failure("TSFKEY", "-GETREC-", 12, s.header[0], st1, lpu);
      s.unit = -1;
      return;
    }
  }
  if (series == s.series) return;
  const int first = s.directory[static_cast<std::size_t>(series - 1)];
  if (first == 0) {
    s.table.fill(0);
    s.series = series;
    knew = 1;
    return;
  }
  int st = 0;
  TSF_GetBlock(unit, first, s.table.data(), kTsfTableWords, st);
  if (st != 0) {
    ierr = 10 * st;
    // A failed read may have overwritten part of the table, so it no longer belongs to any series.
    s.series = -1;
    tsf_transfer_failure("TSFKEY", "-GETREC-", 31, first, st, lpu);
    return;
  }
  s.series = series;
}

// Stores one version as value in a record of its own, then n1 header words, then n2 samples, each
// piece starting on a new record. An existing version is overwritten in place if the new data fits
// its records, otherwise appended at the free end. Both number checks come before TSFKEY, since
// the numbers index the directory and the table.
void WTS(int unit, int series, int version, int n1, int n2, std::int32_t value,
         const std::int32_t* header, const std::int32_t* samples, int lpu, int& ierr) {
  TsfState& s = tsf_state();
  ierr = 0;
  if (series < 1 || series > kTsfMaxSeries) {
    ierr = -3;
    tsf_heading(lpu, "WTS");
    tsf_line(lpu, " File name..............: " + s.name);
    tsf_line(lpu, " File number............: " + edit_i(unit, 4));
    tsf_line(lpu, " Illegal series number..: " + edit_i(series, 6));
    return;
  }
  if (version < 1 || version > kTsfMaxVersions) {
    ierr = -4;
    tsf_heading(lpu, "WTS");
    tsf_line(lpu, " File name..............: " + s.name);
    tsf_line(lpu, " File number............: " + edit_i(unit, 4));
    tsf_line(lpu, " Series number..........: " + edit_i(series, 6));
    tsf_line(lpu, " Illegal version number.: " + edit_i(version, 6));
    return;
  }
  int knew = 0;
  TSFKEY(unit, series, knew, lpu, ierr);
  if (ierr != 0) {
    // Every TSFKEY failure becomes -1 here; its own print has already told the cause.
    ierr = -1;
    tsf_heading(lpu, "WTS");
    return;
  }
  int label = 0;
  int rec = 0;
  int st = 0;
  // Notes label and record of the transfer that failed, for the print after the block; each break
  // leads there.
  auto failed = [&](int lab, int r) {
    if (st == 0) return false;
    label = lab;
    rec = r;
    return true;
  };
  // A reference into the header, so moving it also changes what the header write at the end puts
  // in the file.
  std::int32_t& nfree = s.header[24];
  const std::size_t sidx = static_cast<std::size_t>(series - 1);
  do {
    if (knew == 1) {
      s.directory[sidx] = nfree;
      // Moved past the table's records before the data is placed, so the first version of a new
      // series starts right behind its table.
      nfree += kTsfTableRecords;
      TSF_PutBlock(unit, s.header[0], s.directory.data(), kTsfMaxSeries, st);
      if (failed(71, s.header[0])) break;
    }
    std::int32_t* entry = s.table.data() + 5 * (version - 1);
    const int need = 1 + tsf_records(n1) + tsf_records(n2);
    const int have = entry[0] == 0 ? 0
                                   : tsf_records(entry[1]) + tsf_records(entry[2]) +
                                         tsf_records(entry[3]) + tsf_records(entry[4]);
    // Counted in records, not words. Say the old version had 20 and 900 words: 1 + 1 + 8 = 10
    // records. New lengths of 30 and 1000 also need 10 and go in place; 30 and 1100 need 1 + 1 + 9
    // = 11 and go to the free end.
    const bool reuse = entry[0] != 0 && need <= have;
    const int first = reuse ? entry[0] : nfree;
    const std::int32_t two[2] = {value, 0};
    int r = first;
    TSF_PutBlock(unit, r, two, 2, st);
    if (failed(121, r)) break;
    r += 1;
    TSF_PutBlock(unit, r, header, n1, st);
    if (failed(122, r)) break;
    r += tsf_records(n1);
    TSF_PutBlock(unit, r, samples, n2, st);
    if (failed(123, r)) break;
    r += tsf_records(n2);
    // The entry is filled in only after the data has been written, so the table never goes out
    // pointing at records whose write failed. The four lengths follow the order in the file: an
    // empty piece, the two-word record, header, samples.
    entry[0] = first;
    entry[1] = 0;
    entry[2] = 2;
    entry[3] = n1;
    entry[4] = n2;
    TSF_PutBlock(unit, s.directory[sidx], s.table.data(), kTsfTableWords, st);
    if (failed(124, s.directory[sidx])) break;
    // Only appended data moves the free end. After a reuse r lies within older records, and taking
    // it would hand out space that other versions occupy.
    if (!reuse) nfree = r;
    tsf_stamp(s.header[5], s.header[6]);
    TSF_PutBlock(unit, 1, s.header.data(), kTsfHeaderWords, st);
    if (failed(125, 1)) break;
  } while (false);
  if (st == 0) return;
  ierr = 10 * st;
  tsf_transfer_failure("WTS", "-PUTREC-/-GETREC-", label, rec, st, lpu);
}

// Drops the held unit and series even when the unit number is rejected, so a file opened later on
// the same number is read anew by TSFKEY.
void CLSTSF(int unit, int mode, int lpu, int& ierr) {
  TsfState& s = tsf_state();
  ierr = 0;
  s.unit = -1;
  s.series = -1;
  if (unit < kUnitMin || unit > kUnitMax) {
    ierr = -kUnitErrBadNumber;
    tsf_line(lpu, "*** ERROR DURING CLOSING OF FILE UNIT" + edit_i(unit, 4));
    tsf_line(lpu, "ERROR CODE =" + edit_i(kUnitErrBadNumber, 6) + "(SYSTEM PARAMETER)");
    tsf_heading(lpu, "CLSTSF");
    TSF_IoErr(kUnitErrBadNumber, lpu);
    return;
  }
  unit_close(unit, mode == 2);
}

}  // namespace zanto
