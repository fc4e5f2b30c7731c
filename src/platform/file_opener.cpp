// General file opener (see file_opener.h).
//
// Record lengths: LRECL counts 4-byte words. An unformatted direct-access
// file is opened with LRECL words per record and a formatted one with
// 4*LRECL characters, so both get records of 4*LRECL bytes. IACC 30 asks
// for a record length of 128: 128 words (512 bytes) when unformatted, 128
// characters when formatted. The printed length is the value in the unit of
// the form (words for unformatted, characters for formatted files).
#include "platform/file_opener.h"

#include <climits>
#include <string>

#include "platform/edit.h"
#include "platform/fixed_text.h"
#include "platform/units.h"

namespace zanto {

namespace {

void blank_lines(int lpu, int n) {
  for (int k = 0; k < n; ++k) unit_write_line(lpu, "");
}

void print_open_error(int lpu, std::int32_t lun, const std::string& detail) {
  blank_lines(lpu, 3);
  unit_write_line(lpu, " *** ERROR DURING OPENING OF FILE UNIT" + edit_i(lun, 5));
  unit_write_line(lpu, detail);
}

const char* status_text(OpenStatus s) {
  switch (s) {
    case OpenStatus::Old:
      return "OLD";
    case OpenStatus::New:
      return "NEW";
    case OpenStatus::Scratch:
      return "SCRATCH";
    default:
      return "UNKNOWN";
  }
}

}  // namespace

void SAMOPN(std::string_view name, std::int32_t lun, std::int32_t istat, std::int32_t iacc,
            std::int32_t iform, std::int32_t iblank, std::int32_t lrecl, std::int32_t iprint,
            std::int32_t lpu, std::int32_t& ierr) {
  ierr = 0;
  if (lun < kUnitMin || lun > kUnitMax) {
    ierr = -901;
    if (lpu > 0) print_open_error(lpu, lun, "     ILLEGAL FILE UNIT");
    return;
  }

  OpenSpec spec;
  switch (istat) {
    case 2:
      spec.status = OpenStatus::Old;
      break;
    case 3:
      spec.status = OpenStatus::New;
      break;
    case 4:
      spec.status = OpenStatus::Scratch;
      break;
    default:
      spec.status = OpenStatus::Unknown;
      break;
  }
  const bool direct = iacc == 20 || iacc == 30;
  spec.access = direct ? OpenAccess::Direct : OpenAccess::Sequential;
  spec.form = direct ? OpenForm::Unformatted : OpenForm::Formatted;
  if (iform == 1) spec.form = OpenForm::Formatted;
  if (iform == 2) spec.form = OpenForm::Unformatted;
  const bool formatted = spec.form == OpenForm::Formatted;

  // Record length in the unit of the form (printed) and in bytes (opened).
  std::int32_t recl = 0;
  if (iacc == 20) {
    // The byte length 4*LRECL must be representable.
    if (lrecl < 1 || lrecl > INT_MAX / 4) {
      ierr = -902;
      if (lpu > 0) print_open_error(lpu, lun, "     ILLEGAL RECORD LENGTH =" + edit_i(lrecl, 5));
      return;
    }
    recl = formatted ? 4 * lrecl : lrecl;
    spec.recl = 4 * lrecl;
  } else if (iacc == 30) {
    recl = 128;
    spec.recl = formatted ? 128 : 4 * 128;
  }

  spec.blank_zero = formatted && iblank == 1;
  const bool scratch = spec.status == OpenStatus::Scratch;
  if (!scratch) spec.file = std::string(trim_right(name));

  const int code = unit_open(lun, spec);
  if (code != 0) {
    ierr = -code;
    if (lpu > 0) {
      print_open_error(lpu, lun,
                       "     ERROR CODE =" + edit_i(code, 5) + "  (SYSTEM PARAMETER)");
    }
    return;
  }

  if (iprint < 1 || lpu < 1) return;
  blank_lines(lpu, 3);
  if (scratch) {
    unit_write_line(lpu, "     A SCRATCH FILE IS OPENED ON UNIT NO." + edit_i(lun, 4));
  } else {
    unit_write_line(lpu, "     FILE  " + spec.file);
    unit_write_line(lpu, "     IS OPENED ON UNIT NO." + edit_i(lun, 4));
  }
  unit_write_line(lpu, "     FILE CHARACTERISTICS :");
  unit_write_line(lpu, "          STATUS =" + pad_to(status_text(spec.status), 7));
  unit_write_line(lpu, "          ACCESS =" + pad_to(direct ? "DIRECT" : "SEQUENTIAL", 10));
  unit_write_line(lpu, "          FORM   =" + pad_to(formatted ? "FORMATTED" : "UNFORMATTED", 11));
  unit_write_line(lpu, "          LENGTH =" + edit_i(recl, 5) + " WORDS/BYTES PER RECORD (SECTOR)");
  if (formatted) {
    unit_write_line(lpu, "          BLANK  =" + std::string(spec.blank_zero ? "ZERO" : "NULL"));
  }
}

}  // namespace zanto
