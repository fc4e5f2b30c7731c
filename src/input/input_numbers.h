// Numbers and expressions in input fields: wherever the input asks for a
// real number, the free-format reader accepts a decimal number or a small
// expression written without blanks, made of numbers, the constant PI, the
// functions SIN(, COS( and SQRT( and the operators + - * ** /.
//
// The operators are applied strictly from left to right (2+3*4 is 20), a
// leading sign applies to the value of the whole expression (-2+3 is -5), an
// operand cannot carry its own sign (2*-3 is no real), and a division by 0.0
// gives 0.0. Blanks end an expression (2 * 3 is three items); only blanks
// before the sign of a function argument are passed over (SIN( 1) is sin 1).
// Numbers are built digit by digit in double precision; the integer part is
// accumulated in a 32-bit integer, and a larger integer part is no number.
//
// The scanners work on the reader state FIIBLK (free_format_reader.h) at the
// scan column IPOS. A scanner that fails leaves IPOS, RVAL and the digit
// scratch fields as they were on entry.
#pragma once

namespace zanto {

// True when the next item is a real number or expression followed by an item
// delimiter (consumed); the value is then in RVAL.
bool FIIREA();
// RVAL, the value of the last real found.
double FIIRVL();

// An unsigned number (digits with an optional point, fraction and exponent)
// or PI at the scan column; value in RVAL.
bool FIINUM();
// SIN(, COS( or SQRT( with its argument (numbers and operators, no nested
// function) and the closing parenthesis; value in RVAL.
bool FIIFUN();
// An exponent part: E, an optional sign, one to four digits; the signed
// value in the exponent scratch field IEXP.
bool FIIEXP();

}  // namespace zanto
