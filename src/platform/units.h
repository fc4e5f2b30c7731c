// I/O units: the table of unit numbers 1..99 through which every file and
// the terminal are read and written.
//
// Unit 5 is the terminal input (standard input), unit 6 the terminal output
// (standard output); unit 0 is standard error. All other numbers are free
// until opened. A unit that is written before anything opened it goes to a
// file named after the current prefix and the unit number (see
// set_unopened_prefix), never to a fixed name in the working directory.
//
// Return codes of the routines below: 0 success, -1 end of file (or a
// direct-access record that does not exist), a positive code otherwise
// (an errno value from the operating system, or one of the UnitError codes).
//
// Sequential files are record files: reads and writes may alternate, and a
// write after anything else (open, rewind, read, backspace) makes the line or
// record written the last one of the file. Units 0, 5 and 6 count as open
// (inquiry, unit_is_open) but cannot be opened, rewound or backspaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace zanto {

inline constexpr int kUnitStdErr = 0;
inline constexpr int kUnitTerminalIn = 5;
inline constexpr int kUnitTerminalOut = 6;
// The print file (".out"): every routine that prints to it names this unit.
inline constexpr int kUnitPrint = 17;
// The coupling blocks of the springs at tubular joints: written by the
// control-parameter reader from the JIM records, read by the model input.
inline constexpr int kUnitJointCoupling = 43;
inline constexpr int kUnitMin = 1;
inline constexpr int kUnitMax = 99;

// Positive error codes of the unit layer itself (above any errno value).
enum UnitError : int {
  kUnitErrBadNumber = 1001,     // unit number outside 1..99
  kUnitErrNotOpen = 1002,       // read, rewind or backspace on a unit that is not open
  kUnitErrWrongAccess = 1003,   // e.g. a line read on an unformatted or direct-access unit
  kUnitErrBadRecord = 1004,     // corrupt unformatted record markers, or a record number below 1
  kUnitErrRecordLength = 1005,  // record longer than the direct-access record length, or length below 1
  kUnitErrExists = 1006,        // status "NEW" on a file that exists
  kUnitErrNotFound = 1007,      // status "OLD" on a file that does not exist
};

enum class OpenStatus { Old, New, Unknown, Scratch };
enum class OpenAccess { Sequential, Direct };
enum class OpenForm { Formatted, Unformatted };

struct OpenSpec {
  std::string file;  // trailing blanks are ignored; ignored for Scratch
  OpenStatus status = OpenStatus::Unknown;
  OpenAccess access = OpenAccess::Sequential;
  OpenForm form = OpenForm::Formatted;
  int recl = 0;             // direct access: record length in bytes (at least 1)
  bool blank_zero = false;  // formatted files: blanks in numeric input read as zeros
};

struct UnitInquiry {
  bool opened = false;
  std::string file;  // the name opened (the unique name for a scratch file)
  OpenStatus status = OpenStatus::Unknown;
  OpenAccess access = OpenAccess::Sequential;
  OpenForm form = OpenForm::Formatted;
  int recl = 0;
  bool blank_zero = false;
  std::int64_t size_bytes = 0;  // current size of the file
};

// Opens a unit. Opening a unit that is open closes it first (keeping its file).
// Units 5 and 6 may not be reopened (kUnitErrBadNumber). Status Old or
// Unknown on an existing file that may not be written opens it for reading.
int unit_open(int unit, const OpenSpec& spec);
// Closes a unit; silent on a unit that is not open. A scratch file is always
// removed; delete_file removes a named file too.
void unit_close(int unit, bool delete_file = false);
// Flushes and closes every open unit (terminal streams are flushed only).
void units_close_all();
bool unit_is_open(int unit);
// Fills info for the unit; returns info.opened.
bool unit_inquire(int unit, UnitInquiry& info);
// The lowest unit number at or above `from` that is not open (0 when none).
int unit_free(int from);

// Sequential formatted.
// Reads one line without its line end (a CR before the LF is dropped too).
// With width >= 0 the line is cut to `width` characters or padded with
// blanks to it. At the end of the file: -1, and line is left unchanged.
int unit_read_line(int unit, std::string& line, int width = -1);
// Writes text followed by a line end.
int unit_write_line(int unit, std::string_view text);
// Writes text without a line end and flushes (prompts).
int unit_write_prompt(int unit, std::string_view text);
// Text written by a thread that has a capture set (unit_write_line and
// unit_write_prompt) goes into the capture instead of its unit, so that
// lines written by tasks on worker threads reach their units later, in the
// order of the tasks. A capture is filled by one thread at a time.
struct UnitTextCapture {
  struct Text {
    int unit;
    std::string text;
    bool newline;
  };
  std::vector<Text> texts;
};
// Sets the calling thread's capture (nullptr: the thread writes to its units
// again); returns the capture it had.
UnitTextCapture* unit_capture_text(UnitTextCapture* capture);
// Writes the captured texts to their units in the order written and empties
// the capture.
void unit_replay_text(UnitTextCapture& capture);
// True when the terminal input (unit 5) is an interactive terminal; a
// replaced input stream never is.
bool terminal_input_is_interactive();
int unit_rewind(int unit);
// Steps back one line (formatted) or one record (unformatted sequential);
// nothing at the start of the file. After an end of file the next read
// delivers the last line or record again.
int unit_backspace(int unit);
int unit_flush(int unit);

// Sequential unformatted: each record is framed by 4-byte little-endian
// length markers before and after it.
int unit_write_record(int unit, const void* data, std::size_t nbytes);
// Reads the next record whole into rec. A record whose markers are damaged
// or cut off is kUnitErrBadRecord, and the unit stays before it.
int unit_read_record(int unit, std::vector<unsigned char>& rec);

// Direct access with a fixed record length; records are numbered from 1.
// A write shorter than the record length is padded with zero bytes.
int unit_write_direct(int unit, std::int64_t rec, const void* data, std::size_t nbytes);
// Reads nbytes (at most the record length) of record rec; -1 when the record
// lies beyond the end of the file. Writing a record beyond the end extends
// the file; the records skipped read as zero bytes.
int unit_read_direct(int unit, std::int64_t rec, void* data, std::size_t nbytes);

// Files by name (trailing blanks of the name are ignored).
bool file_exists(std::string_view name);
int file_delete(std::string_view name);

// The prefix of the file that receives a unit written before it was opened
// ("<prefix>_unit<NN>.txt"). Until set, the prefix is "zanto" followed by the
// process number. Lines written to the print unit while it is on that file
// go to standard error as well, until the print file is opened.
void set_unopened_prefix(std::string_view prefix);
// The prefix itself, for work files that belong beside the results.
std::string file_prefix();

// Tests replace the terminal streams; nullptr restores std::cin / std::cout /
// std::cerr. Restore them before the replaced streams go out of scope:
// closing the units (units_close_all, stop_run) flushes the terminal output.
void set_terminal_streams(std::istream* in, std::ostream* out, std::ostream* err = nullptr);

}  // namespace zanto
