// Named-parameter store: integer and real scalars kept under short names
// inside one integer array (usually a named array of the work array, such as
// MSTRU, the store of the model's sizes, limits, switches and options).
//
// Layout of a store of N words opened by STROPN (8-character names), word
// numbers 1-based, M = (N - 10) / 3:
//   words 1..M          the values; word k holds the value of identifier k
//   words M+1..M+5      header of the identifier table: capacity M, print
//                       unit, count, case flag, auto-add flag
//   words M+6..M+5+2M   the identifier entries, 2 words each
// STROPN_32 (32-character names) uses M = (N - 10) / 9 and 8 words an entry.
// Identifier 1 is ISTTYP (word 1 = -1, a named store) and identifier 2 is
// MXSTRU (word 2 = M, where the access routines find the table); the store
// refuses to have either written through it.
//
// A store whose word 1 is 0 or positive is a fixed-slot store: no identifier
// table, the value of a name is the word whose number is the name's slot in
// STRNAM (at least 200 words).
//
// An integer parameter is the 32-bit value of its word; a real parameter is
// the bit pattern of a 4-byte real, clipped to +-1.0e38 when put and rounded
// by RNDSIG when got. A parameter never put reads 0.
//
// Errors are printed on `unit`, except those of the identifier table, which
// go to the table's own print unit; each error lowers ierr by one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Formats store(1..n) as an empty named store with 8-character names.
// fold = 1 makes names case-insensitive; add != 0 makes a put of an unknown
// name add it and a get of an unknown name read 0 without a message.
void STROPN(std::int32_t* store, int n, int fold, int add, int unit, int& ierr);
// The same with names of up to 32 characters.
void STROPN_32(std::int32_t* store, int n, int fold, int add, int unit, int& ierr);

// True when store(1..n) can be read and written through as an 8-character
// store without leaving its n words: a fixed-slot store of at least 200
// words, or a named store (word 1 = -1) whose value-word count M (word 2)
// is the capacity of its identifier table, the table's header and its M
// entries lie within the n words, and whose count of identifiers lies
// between 2 and M. A store read from a file is checked with it before use.
bool parameter_store_fits(const std::int32_t* store, std::int64_t n);

// Puts / gets an integer parameter (8-character store or fixed-slot store).
void PTSTRU(std::int32_t* store, std::string_view name, int value, int unit, int& ierr);
int GTSTRU(const std::int32_t* store, std::string_view name, int unit, int& ierr);

// Puts / gets a real parameter, kept in single precision.
void PTTSTR(std::int32_t* store, std::string_view name, double value, int unit, int& ierr);
double GTTSTR(const std::int32_t* store, std::string_view name, int unit, int& ierr);

// Puts an integer under a name of up to 32 characters in a STROPN_32 store.
void PTSTRU_32(std::int32_t* store, std::string_view name, int value, int unit, int& ierr);

// The name (32 characters, blank-padded) of the first parameter after
// ISTTYP and MXSTRU of a STROPN_32 store whose value equals `value`; blanks
// when there is none.
std::string Id2Nam_32(int value, const std::int32_t* store, int unit, int& ierr);

// Rounds x in place to six or seven significant digits; a magnitude of at
// most 1.0e-30 becomes 0.
void RNDSIG(double& x);

// Makes the second data set inside the real array XWL of n reals: a
// work-array store of 2n words with 103 array slots, a named-array register
// for 100 arrays and the parameter store MSTRU of 310 words (100 parameters).
// xwl and rxwl are the same memory seen as integers and as reals.
void INIXWL(std::int32_t* xwl, double* rxwl, int n, int unit, int& ierr);

// Copies n texts into iarr(1..lw, 1..n), one character code a word, text i
// in column i; the array is cleared first. A text longer (without trailing
// blanks) than lw stops the copy with a message; columns filled stay.
void CH2INT(const std::string* texts, std::int32_t* iarr, int lw, int n, int unit, int& ierr);

// The number of slots of the input-identifier vocabulary.
int NUMIDS();

// The generation of the parameter stores of the process: it changes
// whenever a put (PTSTRU, PTTSTR, PTSTRU_32) changes a value and at every
// opening, so that a loop may keep the values it got while it stands.
std::uint64_t parameter_generation();

}  // namespace zanto
