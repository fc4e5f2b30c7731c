// Pieces shared by the load-type routines (load_type_sizes.h): the message
// protocol, the error lines, the size line, the terminal questions for data
// files and the FILENAME lines of the model's input files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zanto {

enum class LoadTypeMessage { Size, Init, Other };

// The message by its first letter: "S" size, "I" init, anything else other.
LoadTypeMessage load_type_message(std::string_view msg);

// A real holding a whole number within the 32-bit range: its nearest integer.
bool load_type_whole(double x, std::int32_t& out);

// How a load-type routine opens, beyond its own type.
struct LoadTypeOpening {
  // Printed before the type of a record that is not the routine's own.
  std::string_view type_label = "Illegal Load Type      : ";
  // A message other than "SIZE" and "INIT" is passed over without a word
  // (and the status kept) instead of refused.
  bool other_ignored = false;
};

// One call of a load-type routine: its name, the print unit and the status,
// for the opening that every load-type routine shares and for its failures.
// A failure writes "*** ERROR IN <routine> ***" on lpu (when positive), then
// any detail line, and lowers the status by 1.
class LoadTypeCall {
 public:
  LoadTypeCall(std::string_view routine, int lpu, int& ierr)
      : routine_(routine), lpu_(lpu), ierr_(ierr) {}

  // The opening: size := 0. With `own` not 0, a record whose type (nearest
  // integer of W(1)) is another fails with the type label and the type
  // (width 10). Then the message: "SIZE" gives true; "INIT" fails with the
  // notice that the generation of the special data is not available in this
  // build; any other fails with "Illegal Message        : " and its first
  // four characters, unless the opening ignores it. True when the caller is
  // to compute the size.
  bool size_requested(const double* w, int own, std::string_view msg, int& size,
                      const LoadTypeOpening& opening = {}) const;
  // The same opening for a routine that generates its special data: "INIT"
  // is returned to the caller. Other when the call was refused.
  LoadTypeMessage opened(const double* w, int own, std::string_view msg, int& size) const;

  void fail() const;
  void fail(std::string_view detail) const;
  // A size beyond a 32-bit word: "Required special Data space too large:"
  // and the size, an integer one in 20 columns, a real one in exponent form
  // (20 columns, 6 decimals).
  void too_large(std::int64_t words) const;
  void too_large(double words) const;

 private:
  std::string_view routine_;
  int lpu_;
  int& ierr_;
};

// The refusals of the message outside the opening (a routine that reads a
// data file for its load type): the error line on lpu and ierr lowered by 1,
// after it for "INIT" the notice that the generation of the special data is
// not available in this build, for any other message "Illegal Message        : "
// with its first four characters.
void load_type_init_unavailable(std::string_view routine, int lpu, int& ierr);
void load_type_illegal_message(std::string_view routine, std::string_view msg, int lpu, int& ierr);

// The size line of the wave load types on lto, framed by blank lines:
// "Required special Data space for Wave Load", the type (width 4), `sep` and
// the size (width `width`).
void wave_size_line(int lto, int type, std::int64_t size, std::string_view sep, int width);

// Asks `prompt` on lto and reads the answer (at most 256 characters, trailing
// blanks removed) from lti. False when lti has no more input.
bool load_type_ask(int lto, int lti, std::string_view prompt, std::string& answer);

// Asks for a file name and opens the file, which must exist, on lun
// (sequential, formatted). A file that does not open gives
// "*** ERROR Opening File: " with the name and "      Try once more !" on lto,
// and the question is asked again; the questions end when lti has no more
// input (false).
bool load_type_ask_open(int lto, int lti, std::string_view prompt, int lun, std::string& name);

// The i-th file name (1..5) of the ICFILE array (256 character codes each,
// ending at the first 0), trailing blanks removed.
std::string icfile_name(const std::int32_t* icfile, int i);

// Searches the model input files among the first three names of ICFILE whose
// names end in "fem" (each opened on lun and closed again) for a line
//   FILENAME <kind...> <file name>
// whose second word begins, in its first four characters and in upper case,
// like `kind`; lines beginning with "!", "#", "%", "*" or an apostrophe are
// skipped. name: the file name found, blank when there is none. False when
// one of the input files cannot be opened. With a subkind the line is
//   FILENAME <kind...> <subkind...> <file name>
// the third word compared like the second, and the name cut to 80 characters.
bool load_file_from_input(const std::int32_t* icfile, int lun, std::string_view kind,
                          std::string& name, std::string_view subkind = {});

// Values that a load-type routine sees only in the sizing pass and keeps for
// its "INIT" call, kept per load type and per record: the record is named by
// its load-case number and its rank among the records of that load type in
// the load case (1, 2, ...), set by the caller before each call.
void load_type_record_key(int load_case, int rank);
void load_type_keep(int type, std::int64_t value);
// False when nothing was kept for the type and the current record.
bool load_type_kept(int type, std::int64_t& value);
void load_type_forget_kept();

// The data file that a load type read in the sizing pass and the counts it
// found there, kept per load type (not per record) for the "INIT" calls of
// all its records; forgotten with the values above.
void load_type_keep_file(int type, std::string_view file, const std::vector<std::int64_t>& counts);
// False when the type kept no file.
bool load_type_kept_file(int type, std::string& file, std::vector<std::int64_t>& counts);

// The text without trailing blanks.
std::string trim_right_copy(std::string_view text);

}  // namespace zanto
