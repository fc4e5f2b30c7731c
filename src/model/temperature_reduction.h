// Reduction of steel material values at elevated temperature: the factor by
// which the modulus of elasticity ("EMOD"), the yield stress ("YIELD") or the
// plastic properties ("PLAST") of a material are multiplied at a temperature
// in degrees Celsius. A temperature of 0 or below means no reduction.
//
// Each material names a reduction curve per property in its row of the
// curve-number table MATDEP (words 1, 2, 3 of the row for EMOD, YIELD,
// PLAST): 0 the built-in steel curves, a positive number a row of the curve
// table TMPDEP, a negative number is illegal. A curve row holds the function
// number IFUNC (word 1, nearest integer: 0 a table of (T, factor) points,
// otherwise the function passed to PREFUN), the count n (word 2, nearest
// integer) and the data from word 3 on.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Built-in modulus curve: f = 1 at T = 0 (a negative T is set to 0 in the
// caller's variable); a quartic in T up to 600 degrees; above it
// 69 (1 - 0.001 T) / (T - 440), at least 0.001.
void Tmp_EmodDef(double& t, double& f);

// Built-in yield-stress curve: f = 1 for T <= 0; 1 + (T / 767) / ln(T / 1750)
// up to 600 degrees; above it 108 (1 - 0.001 T) / (T - 440), at least 0.001.
void Tmp_YieldDef(double t, double& f);

// Temperature-dependency function IFUNC at T with the N coefficients COEF:
// 1 the polynomial COEF(1) + COEF(2) T + ... + COEF(N) T^(N-1), the only
// one defined. IFUNC below 1 prints " Illegal temperature dependency curve ,
// IFUNC = ", IFUNC 2 and above " Undefined temperature dependency function ,
// IFUNC = ", with the number after the header "*** ERROR IN PREFUN ***";
// both set IERR -1 and return 0. IERR is 0 otherwise.
double PREFUN(int ifunc, double t, const double* coef, int n, int lpu, int& ierr);

// Reduction factor of property NAME (compared as it stands: "EMOD" on four
// characters, "YIELD" and "PLAST" on five) for material IMAT at temperature
// T. MXTHPR is the row width of the curve-number table MATDEP, MXDPPR that
// of the curve table TMPDEP. Returns 1.0 for T <= 0 whatever the name.
// A name it does not know, a negative curve number, a table of fewer than
// two points or a function without coefficients are reported on LPU and give IERR -1 and the factor 1.0; a
// failing PREFUN gives its status and value. IERR is 0 otherwise.
double TMPRED(std::string_view name, double t, int imat, int mxthpr, int mxdppr,
              const std::int32_t* matdep, const double* tmpdep, int lpu, int& ierr);

// Reduction factor of the property named by the first three characters of
// NAME ("EMO", "YIE", "PLA", "EXP") at temperature T, with the curve numbers
// CURVES (four, one per property: 0 built-in, positive a record of TABLE)
// and the curve records of TABLE, NPAR reals each. 1.0 for T <= 0 whatever
// the name or curve. The expansion has no built-in curve (1.0). Failures
// are those of TMPRED, reported under "*** ERROR IN TMPRED_2 ***" (after
// PREFUN's own lines when the function fails, with PREFUN's value); IERR is
// set to -1 on failure and left alone on success.
double TMPRED_2(std::string_view name, double t, const std::int32_t* curves, const double* table,
                int npar, int lpu, int& ierr);

}  // namespace zanto
