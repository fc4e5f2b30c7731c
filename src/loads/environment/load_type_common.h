// Pieces shared by the load-type routines (load_type_sizes.h): the message
// protocol, the error lines, the size line, the terminal questions for data
// files and the FILENAME lines of the model's input files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

enum class LoadTypeMessage { Size, Init, Other };

// The message by its first letter: "S" size, "I" init, anything else other.
LoadTypeMessage load_type_message(std::string_view msg);

// A real holding a whole number within the 32-bit range: its nearest integer.
bool load_type_whole(double x, std::int32_t& out);

// "*** ERROR IN <routine> ***" on lpu.
void load_type_error_line(std::string_view routine, int lpu);

// The type check that begins every load-type routine: true when the nearest
// integer of W(1) is `own`. Otherwise the error line and `label` followed by
// the type (width 10) on lpu, and ierr lowered by 1.
bool load_type_is_own(const double* w, int own, std::string_view routine, std::string_view label,
                      int lpu, int& ierr);

// A message other than "SIZE" and "INIT": the error line and
// "Illegal Message        : " with the first four characters of the message;
// ierr lowered by 1.
void load_type_illegal_message(std::string_view routine, std::string_view msg, int lpu, int& ierr);

// "INIT" in this build: the error line and the notice that the generation of
// the special data is not available; ierr lowered by 1.
void load_type_init_unavailable(std::string_view routine, int lpu, int& ierr);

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
// one of the input files cannot be opened.
bool load_file_from_input(const std::int32_t* icfile, int lun, std::string_view kind,
                          std::string& name);

// The text without trailing blanks.
std::string trim_right_copy(std::string_view text);

}  // namespace zanto
