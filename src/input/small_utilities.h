// Small input utilities: the illegal-value lines of a routine, digit codes of
// degree-of-freedom and fixation codes, and the print or store interval test
// of a step.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// ---------------------------------------------------------------- messages

// Prints " *ERROR* in routine " and the 6-character name, the caller's text,
// and " Illegal value     =" with the value in 10 columns, on lpu. Changes
// no status.
void ERRVAL(std::string_view routine, std::string_view text, int value, int lpu);
// The same for a real value: " Illegel value     =" with the value in
// exponent form, 15 columns and 5 decimals.
void ERRVLR(std::string_view routine, std::string_view text, double value, int lpu);

// ---------------------------------------------------------------- digit codes

// nd <= 0 is taken as 6 and nd > 10 as 10 (nd is changed in place).
// mode 1: value := sum of digits(k)*10^(nd-k), digits(1) most significant;
// mode 2: digits(1..nd) := the decimal digits of value, most significant
// first (a larger value leaves its leading part in digits(1), a negative value
// gives zeros); other modes nothing.
void IDIGIT(std::int32_t* digits, int& value, int mode, int& nd);
// list(1..6) := 0, then the non-zero digits among the 6 decimal places of
// code, most significant first; count := their number. lpu and ierr are not
// used.
void DOFLST(int code, int& count, std::int32_t* list, int lpu, int& ierr);
// The print or store interval test of a step: interval > 0: hit when step is
// a multiple of it; 0: no hit; < 0: hit when mode is 7 or a == b, otherwise
// when step is a multiple of |interval|. force == 1 always hits.
void STPHIT(int interval, int& hit, int step, int a, int mode, int force, int b);

// Replaces every entry equal to old_value among list(1..n) by new_value.
void IREPLC(std::int32_t* list, int n, std::int32_t old_value, std::int32_t new_value);

}  // namespace zanto
