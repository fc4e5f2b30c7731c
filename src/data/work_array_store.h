// Work-array store: numbered arrays, optionally named, kept inside one block
// of 32-bit words supplied by the caller. All book-keeping lives at the front
// of the block itself, so every routine takes the block as its first argument
// and keeps no state anywhere else.
//
// Layout of a block opened for M array slots (M = |NLA|), all word numbers
// 1-based:
//   words 1..M        table 1 (code 6): length of array j in elements
//   words M+1..2M     table 2 (code 7): words per element W (1..10; 0 = undefined)
//   words 2M+1..3M    table 3 (code 8): start word S (0 = no storage)
//   words 3M+1..5M    tables 4 and 5 (codes 9, 10), only with the extension option
// Entries 1..5 of tables 1 and 3 are header words:
//   1 = 2M, 2 = last book-keeping word, 3 = error status, 4 = print unit,
//   5 = zero switch (0 = freed words are cleared, 1 = they keep their contents),
//   2M+1 = first free word F, 2M+2 = size of the block, 2M+3 = peak extent,
//   2M+5 = start word NB of the name block (0 while names are not enabled).
// Entries 6..10 describe the tables themselves as arrays 6..10, so user arrays
// are numbered 11..M.
//
// Positions: an array with W words per element starts at a word S with S-1 a
// multiple of W; its element position is (S-1)/W + 1 (with W = 2 that indexes
// the block viewed as 64-bit reals). Releasing or shrinking an array slides
// every array above it down: ask again for positions after such a call.
//
// Names: 1 to 8 characters of codes 33..126, packed two decimal digits a
// character into two integers. A name is passed as a std::string_view whose
// size is the name's length: callers pass the name trimmed of trailing blanks
// (a blank inside the name is refused). Where names are folded (the case-
// folding switch of the name block is 1), a-z count as A-Z.
//
// Errors: every failure is printed on the print unit of word 4 (nothing is
// printed when it is 0 or negative) and lowers the error status of word 3 by
// one; routines with an `ierr` argument lower it by one as well. Only KP and
// DMSKPA end the run (exit status kStoreStopCode).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Exit status of a run ended by KP or DMSKPA.
inline constexpr int kStoreStopCode = 1;

// ---- Opening and settings -------------------------------------------------

// Opens a store of nwiwa words with |nla| array slots (at least 11). x != 0
// adds the two extension tables. nla > 0 clears the whole block and selects
// zero switch 0; nla < 0 clears only the book-keeping words (the data area
// keeps its contents) and selects zero switch 1. A refused opening lowers
// ierr, leaves the block untouched and prints its reason on lpu.
void DMSOPN_32(std::int32_t* iwa, std::int32_t nwiwa, std::int32_t nla, std::int32_t x,
               std::int32_t lpu, std::int32_t& ierr);
// Enables names (only directly after opening): impl = 1 selects implicit
// numbering from 11, ifold = 1 folds a-z to A-Z.
void DMSANN(std::int32_t* iwa, std::int32_t impl, std::int32_t ifold, std::int32_t label);
// 1 M; 2 print unit; 3 zero switch; 4 first free word; 5 size; 6 peak extent;
// 7, 8, 9 next implicit number, case-folding switch, highest array number
// defined (0 without names); other codes 0.
std::int32_t DMSINF(const std::int32_t* iwa, std::int32_t code);
// 1 error status; 2 print unit; 3 zero switch; 4 peak extent; 5 case-folding
// switch (only with names); other codes nothing.
void DMSSET(std::int32_t* iwa, std::int32_t value, std::int32_t code);
// The error status (0 until the first error, one lower for each error).
std::int32_t DMSERR(const std::int32_t* iwa);
// The generation of the stores of the process: it changes whenever an array
// of any store gains, moves or loses storage or changes its length, a name
// is written, or a store is opened or its names enabled. Positions found
// while the generation stood are valid until it changes, so a loop may look
// its arrays up once and again only when the generation differs.
std::uint64_t store_generation();
// Tells the store that its words were written back from a copy (a whole
// block restored): its name index is dropped and the generation changes.
void store_words_replaced(const std::int32_t* iwa);
// Changes the recorded size of the block; a size below the used words is
// refused with a message.
void DMSUPD(std::int32_t* iwa, std::int32_t new_size);
// Numbering mode: 1 names with implicit numbering, 2 names with explicit
// numbering, 3 no names; plus 10 with the extension tables; 0 (and an error)
// when the book-keeping is corrupt.
std::int32_t DMSMOD(std::int32_t* iwa);
// Reads / writes entry num (1..M) of the table with code 6..10 without any
// message. An absent table, a code outside 6..10 or an entry outside 1..M
// reads as 0 and is not written.
std::int32_t DMSTAB(const std::int32_t* iwa, std::int32_t code, std::int32_t num);
void DMSPUT(std::int32_t* iwa, std::int32_t code, std::int32_t num, std::int32_t value);

// ---- Named arrays (names must be enabled) ---------------------------------

// Defines an array by name: num = 0 takes the next implicit number, otherwise
// num is the array number to use.
void DMSDFN(std::int32_t* iwa, std::string_view name, std::int32_t num, std::int32_t len,
            std::int32_t w, std::int32_t label);
// Array number of the name; 0 when it is not defined (not an error).
std::int32_t DMSNUM(std::int32_t* iwa, std::string_view name, std::int32_t label);
// Element position of the named array, allocating storage when it has none;
// 0 after an error.
std::int32_t DMSPTN(std::int32_t* iwa, std::string_view name, std::int32_t label);
// As DMSPTN (label 0), but any failure ends the run.
std::int32_t KP(std::int32_t* iwa, std::string_view name);
// Silent query: 1 length, 2 words per element, 3 start word, 4 and 5 the
// extension-table entries (0 without them), other codes 0; -1 when the name
// is empty, invalid or not defined. Nothing is printed or counted.
std::int32_t DMSIFN(const std::int32_t* iwa, std::string_view name, std::int32_t code);
// The array number of the name without any message or count (as DMSIFN's
// search): 0 when names are not enabled, the name is empty or invalid, or
// no array holds it.
std::int32_t find_array_number(const std::int32_t* iwa, std::string_view name);
// Releases / shrinks the named array (as DMSREL / DMSSHR).
void DMSRLN(std::int32_t* iwa, std::string_view name, std::int32_t label);
void DMSSHN(std::int32_t* iwa, std::string_view name, std::int32_t newlen, std::int32_t label);
// The name of array num, blank-padded to 8 characters, and its number of
// characters (0 for an array without a name).
void DMSNAM(std::int32_t* iwa, std::int32_t num, std::int32_t label, std::string& name,
            std::int32_t& nchar);

// ---- Numbered arrays ------------------------------------------------------

// Defines (or redefines, while it has no storage) array num: len elements of
// w words (1..10).
void DMSDEF(std::int32_t* iwa, std::int32_t num, std::int32_t len, std::int32_t w,
            std::int32_t label, std::int32_t& ierr);
// Allocates storage at the first free word (aligned to w) and returns the
// element position in pos (0 after an error).
void DMSALL(std::int32_t* iwa, std::int32_t num, std::int32_t& pos, std::int32_t label,
            std::int32_t& ierr);
// Element position of an allocated array num (6..M) in pos (0 after an error).
void DMSPOS(std::int32_t* iwa, std::int32_t num, std::int32_t& pos, std::int32_t label,
            std::int32_t& ierr);
// Element position of array num (6..M), allocating on first request; any
// failure ends the run.
std::int32_t DMSKPA(std::int32_t* iwa, std::int32_t num);
// Silent query as DMSIFN; -1 for num outside 11..M.
std::int32_t DMSIFA(const std::int32_t* iwa, std::int32_t num, std::int32_t code);
// Releases the storage of array num; the array stays defined.
void DMSREL(std::int32_t* iwa, std::int32_t num, std::int32_t label, std::int32_t& ierr);
// Shrinks array num to newlen elements.
void DMSSHR(std::int32_t* iwa, std::int32_t num, std::int32_t newlen, std::int32_t label,
            std::int32_t& ierr);
// DMSDEF for each pair (num, len) whose num is not 0, all with w words.
void DMSDF5(std::int32_t* iwa, std::int32_t w, std::int32_t num1, std::int32_t len1,
            std::int32_t num2, std::int32_t len2, std::int32_t num3, std::int32_t len3,
            std::int32_t num4, std::int32_t len4, std::int32_t num5, std::int32_t len5,
            std::int32_t label, std::int32_t& ierr);
// Allocates for five entries: k > 0 array k; -k after the nearest non-zero
// entry j arrays |j|+1..k (array k alone when no non-zero entry precedes);
// 0 skipped. Stops at the first failure.
void DMSAL5(std::int32_t* iwa, std::int32_t e1, std::int32_t e2, std::int32_t e3, std::int32_t e4,
            std::int32_t e5, std::int32_t label, std::int32_t& ierr);
// DMSPOS for each pair (num, pos) whose num is not 0.
void DMSPS5(std::int32_t* iwa, std::int32_t num1, std::int32_t& pos1, std::int32_t num2,
            std::int32_t& pos2, std::int32_t num3, std::int32_t& pos3, std::int32_t num4,
            std::int32_t& pos4, std::int32_t num5, std::int32_t& pos5, std::int32_t label,
            std::int32_t& ierr);

// ---- Steps shared by the routines above -----------------------------------

// Packs a name into two integers (folding a-z when the store folds names).
// Errors 11 (too long) and 12 (empty, or a character outside 33..126).
void DMSPAK(std::int32_t* iwa, std::string_view name, std::int32_t& p1, std::int32_t& p2,
            std::int32_t label, std::int32_t& ierr);
// Unpacks two integers into a name and its length; error 13 on a digit pair
// outside 3..96.
void DMSUNP(std::int32_t* iwa, std::int32_t p1, std::int32_t p2, std::string& name,
            std::int32_t& nchar, std::int32_t label, std::int32_t& ierr);
// Number of the array holding the packed name (the lowest of 11 up to the
// highest number defined); 0 when none or names are not enabled. An index
// beside the block, kept by DMSSTN and checked against the name block at
// every use, finds a name without searching; names are written through
// DMSSTN (directly or by DMSDFN).
std::int32_t DMSFND(const std::int32_t* iwa, std::int32_t p1, std::int32_t p2);
// Store / fetch the packed name of array num (11..M; names enabled).
void DMSSTN(std::int32_t* iwa, std::int32_t num, std::int32_t p1, std::int32_t p2);
void DMSGTN(const std::int32_t* iwa, std::int32_t num, std::int32_t& p1, std::int32_t& p2);
// Name-level messages. Codes below 50 lower the error status by one; code 51
// is the follow-up line naming the array.
void DMSENM(std::int32_t* iwa, std::int32_t code, std::int32_t label, std::string_view name,
            std::int64_t value = 0);
// Numbered-array messages (codes up to 10 are warnings). Printing only: the
// calling routine counts the error.
void DMSEAR(const std::int32_t* iwa, std::int32_t code, std::int32_t label, std::int64_t v1 = 0,
            std::int64_t v2 = 0, std::int64_t v3 = 0);

}  // namespace zanto
