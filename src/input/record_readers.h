// Record readers: the small set of routines through which every feature reads
// an auxiliary data file of its own (load and time-history files, controller
// and segment command files, named node sets, wave components, ...). They sit
// on the free-format reader (free_format_reader.h) and share its one state
// record, so a file must be searched and read to the end of its record before
// another file is prepared.
//
// Typical use: INIFII once per file; then, for each wanted record, FIIFND (or
// FIIBEG for a BEGIN block) followed by one of the record readers; CMD_RDMIX
// is called repeatedly inside a block until it returns -1; FIISUB picks named
// values out of a command record.
//
// Mixed-item record. A record is a sequence of items read from one or more
// lines, returned in three parallel arrays, item i at index i - 1:
//   itype  1 integer, 2 real, 3 text (a name or a free text)
//   rval   the value of a number item (an integer converted to double); 0.0
//          for a text
//   cval   the text of a text item, cut or blank-padded to the length the
//          caller gave each element (its size()); blank for a number
// Items are recognised in this order: a name, an integer, a real number or
// expression, a free text; the first scanner that accepts decides. PI alone
// and E5 are therefore texts, 12 an integer, 12.0 and 2*PI reals, a.dat a
// free text. An item that none accepts (one that starts with *, !, #, % or ')
// ends the record; it and the rest of its line are ignored. Texts are taken
// 16 characters long by RDMIX and GEN_RDMIX and 32 characters long by
// GEN_RDMIX_32 and CMD_RDMIX before they are fitted to the element length.
//
// The number of items a reader stores is bounded by the smallest of the three
// arrays: a record with more items than the arrays hold is refused with the
// "*** Max Par Exceeded. Current Max is:" report (items beyond are never
// written), and ierr is lowered by 1.
//
// Message units: an lpu above 0 is that unit, 0 the standard output, below 0
// no message.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// ---- Reader preparation

// Opens the free-format reader on lunit (a unit above 0, or the internal text
// source kFiiInternalSource) with 132 characters a line, keyword matches of
// 8 characters, messages on lpu and no echo; one quiet end of file, the
// apostrophe as column-1 comment mark, and the input rewound. An illegal
// lunit reports "*** ERROR IN INIFII ***" and lowers ierr by 1; when the
// reader itself refuses the open (it prints its own report) ierr is left
// unchanged.
void INIFII(int lunit, int lpu, int& ierr);

// ---- Keyword search

// Positions the input so that the next line read is the next line whose first
// item (a name, else a free text, kept in 16 characters) agrees with key in
// its first nchar (at most 16) characters. nchar is unchanged when found, 0
// when not found. A mode beginning "Back" searches backwards: at most five
// passes, each stepping back two physical lines and reading forward one
// significant line. The search starts with the line read last. A read error
// reports " *** Unknown identificator: " with the key and lowers ierr by 1.
void FIIFND(std::string_view key, int& nchar, std::string_view mode, int lpu, int& ierr);

// The same search for a line whose first item, upper-cased in 32 characters,
// is BEGIN followed by at least one character, the characters after BEGIN
// agreeing with key (as passed) in their first nchar (at most 27). On success
// the next line read is the first line of the block.
void FIIBEG(std::string_view key, int& nchar, std::string_view mode, int lpu, int& ierr);

// ---- Record reading

// Reads one line as a record: npar items, or -1 at the end of the input.
// Nothing happens when lunit <= 0 (lunit is only a switch; the line comes
// from the reader's current input). A read error prints "*** ERROR IN RDMIX"
// and lowers ierr by 1.
void RDMIX(int& npar, std::span<int> itype, std::span<double> rval, std::span<std::string> cval,
           int lunit, int lpu, int& ierr);

// Reads a record that may continue over several lines. npar on entry is the
// least number of items N the record is expected to have; on return the
// number read. The record ends at the end of the input, at an item that no
// scanner accepts, or at a text that stands first on a later line once it is
// item N + 1 or later: that text is the next record's keyword, returned in
// cnext (blank otherwise) and not part of the record; its line is consumed.
void GEN_RDMIX(int& npar, std::span<int> itype, std::span<double> rval,
               std::span<std::string> cval, std::string& cnext, int lpu, int& ierr);
// GEN_RDMIX with texts of up to 32 characters.
void GEN_RDMIX_32(int& npar, std::span<int> itype, std::span<double> rval,
                  std::span<std::string> cval, std::string& cnext, int lpu, int& ierr);

// Reads one command record of a block. npar on entry: below -1 the most
// items a record may have is -npar, otherwise 100. cend names the block's end
// word END followed by cend(1:3). On return npar is the number of items, or
// -1 when the record is the end word. A text first on a later line begins the
// next command: it is left for the next call. A record longer than the
// maximum reports "*** Max Par Exceeded. Current Max is:", lowers ierr by 1
// and leaves npar as it was on entry.
void CMD_RDMIX(int& npar, std::span<int> itype, std::span<double> rval,
               std::span<std::string> cval, std::string_view cend, int lpu, int& ierr);

// ---- Picking values

// The value that follows the first text item of the record that begins with
// name (upper-cased; compared over min(its length, nchar) characters; a blank
// name matches the first text). ktype: the item type of the value, or 0 when
// the name is absent, is the last item or is followed by an item of no known
// type. rvalue: the value for types 1 and 2, else -9.99E30 (single
// precision). cvalue: the text for type 3, else blank.
void FIISUB(std::string_view name, int nchar, int npar, std::span<const int> itype,
            std::span<const double> rval, std::span<const std::string> cval, int& ktype,
            double& rvalue, std::string& cvalue);

// ---- Small routines

// True when the 8-character word is TDSETNAM, TDLOAD or blank: the text lines
// that follow those identifiers are accepted without an identifier warning.
bool TXCONT(std::string_view word);

// Collapses every run of blanks in text(1:n) to one blank and writes the
// result back left-aligned, blank-padded to n characters.
void FIICPY(std::string& text, int n);

// Prints an identifier list (word 1 capacity, word 2 print unit, 6 when not
// positive, word 3 count, packed pairs from word 6) as a header and one
// "    ID no : " line per identifier.
void IDLIST(const std::int32_t* list);

}  // namespace zanto
