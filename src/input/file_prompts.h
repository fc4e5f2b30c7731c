// File prompts and file opening: the terminal dialogue that asks for the
// prefixes of the run's files and opens them, and the small file-name
// routines used all over the program (joining a prefix and an extension,
// opening a named text file, locating a data file beside the program's own
// executable, expanding an environment variable in a file name).
//
// Receiving texts are fixed-length fields: unless a routine says otherwise,
// the caller sets their size() and the result is cut or blank-padded to it.
#pragma once

#include <string>
#include <string_view>

namespace zanto {

// Writes one blank and the text (its first 80 characters) on the unit and
// leaves the line open, so that the answer is typed on the same line.
void WRIPRM(int lunit, std::string_view text);

// Prompts on LTO and reads a file prefix from LTI until a file is open on LUN.
//   EXT     extension field (7 characters, the extension followed by blanks);
//           the file opened is the prefix, "." and its first 3 characters,
//           with "_001" before the dot when EXT begins with "k2f".
//   STATUS  open status text ("OLD", "NEW" or "UNKNOWN").
//   IOPT    0: the file is required; any other value: a blank answer means
//           that there is no such file (LUN := 0).
//   NAME    out: the name opened, as a 256-character field (blank when no
//           file was opened).
//   IERR    set to -1 after five failed attempts (blank answers to a required
//           prompt and failed opens together) or when LTI has no more input;
//           otherwise unchanged (the caller sets it to 0 beforehand).
// An answer that is a stop word itself (blanks around it ignored) is echoed
// on LTO and ends the run with exit code 0; a prefix that only begins with
// one ("hellas_jacket") names files.
void ASKFIL(std::string_view prompt, std::string_view ext, std::string_view status, int iopt,
            int lti, int lto, int& lun, std::string& name, int& ierr);

// Asks on LTO for the array-dump file name (at most 72 characters, read from
// the terminal input) and opens it on LUN, sequential and formatted, status
// "UNKNOWN". IERR: 0, or negative after "**** ERROR IN OPNDMP *****" on LTO.
void OPNDMP(int lun, int lto, int& ierr);

// NAME := NAME without leading and trailing blanks, followed by the whole of
// EXT (no dot is added), cut or blank-padded to NAME's length.
void ADDEXT(std::string& name, std::string_view ext);

// Opens the file NAME (trailing blanks ignored) on LUN, sequential and
// formatted, silently. ICODE > 0: status "OLD"; 0: "UNKNOWN"; < 0: the status
// of the previous call ("UNKNOWN" before any call). IERR := -1 on failure,
// untouched on success.
void OPNNAM(std::string_view name, int lun, int icode, int& ierr);

// Opens with status "OLD" the file named by the directory of the running
// executable followed by the last path component of NAME. HOME (the text
// "$(ZANTO_HOME)" at every call) is not consulted. IERR := 0, or -1 on
// failure, reported on LPU when LPU > 0.
void OPNHOM(std::string_view home, std::string_view name, int lpu, int lun, int& ierr);

// Keeps the part of NAME after its last "/" or "\", moved to the start of
// the field; a name without a separator, or ending with one, is unchanged.
void BASNAM(std::string& name);

// TEXT := the directory of the running executable with its trailing
// separator (MODPTH then CUTDIR).
void PRGDIR(std::string& text);
// TEXT := blanks, then the full path of the running executable (at most 255
// characters, and at most the field's length).
void MODPTH(std::string& text);
// Blanks every character after the last "/" or "\" (all of TEXT when it has
// no separator).
void CUTDIR(std::string& text);

// Replaces the first "$(NAME)" reference of NAMEIN (a 256-character field) by
// the value of the environment variable NAME into NAMOUT. The mode, for
// values 0 to 7, is three bits:
//   1  a name without a reference gives IERR = 1 (else 0);
//   2  an unset or blank variable leaves NAMOUT untouched;
//   4  an unset or blank variable gives IERR = 4.
// Without a reference NAMOUT is never written.
void EXPENV(std::string_view namein, std::string& namout, int mode, int& ierr);

// VALUE := the environment variable whose name is VARNAM up to its first
// blank (blank when it is not set); LEN := the value's length without
// trailing blanks (0 when not set or blank).
void ENVVAL(std::string_view varnam, std::string& value, int& len);

}  // namespace zanto
