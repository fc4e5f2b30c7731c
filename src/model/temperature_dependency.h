// Temperature-dependent material and initial temperatures: the curves by
// which the analysis reduces modulus and yield stress with temperature, the
// curves that govern each material, and the temperatures the elements start
// from.
//
// Curves: mexdep(c) is the external number of curve c (input curves
// 1..ndepcy, then the six built-in curves with the numbers -1..-6); column c
// of tmpdep (mxdppr reals) holds the curve type (0 points, b >= 1 a function
// of type b), the count (points, or function parameters) and from word 3 the
// (temperature, factor) pairs or the parameters. matdep holds mxthpr curve
// numbers per material slot: 1 modulus, 2 initial yield stress, 3 effective
// yield stress, further positions further references; 0 none.
#pragma once

#include <cstdint>

namespace zanto {

// Number of built-in curves and the length of their columns.
inline constexpr int kBuiltInCurves = 6;
inline constexpr int kBuiltInCurveWords = 51;

// Reads TEMPDEPY (point curves) and TDEPFUNC (functions) records into curves
// 1, 2, ... (at most ndepcy). ierr -1 at the first failure.
void PRODEP(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int ndepcy,
            int mxdppr, std::int32_t* mexdep, double* tmpdep, int lpu, int& ierr);

// Appends the built-in curves and assigns curves to materials from
// STEELTDE, ALUMTDEP and USERTDEP records; mscra is a scratch list of nma
// integers. ierr -1 at the first failure.
void PROTDP(int nma, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            int mxthpr, int mxdppr, int ndepcy, double* tmpdep, std::int32_t* matdep,
            std::int32_t* mexdep, const std::int32_t* mexmat, std::int32_t* mscra, int nintdep,
            int lpu, int& ierr);

// Curves ndepcy+1 .. ndepcy+6 := the built-in curves -1..-6. A column
// shorter than a built-in curve keeps the points that fit (its count says
// how many); words beyond the 51st are 0.
void DefTdp_Upd(int ndepcy, int mxdppr, double* tmpdep, std::int32_t* mexdep);

// Modifier 420 of the built-in steel yield curves: every factor of curves
// ndepcy+2 and ndepcy+3 is multiplied by the modifier table at the point's
// temperature. Other codes change nothing.
void ProThi_Dump(int ndepcy, int mxdppr, double* tmpdep, int nintdep, int modifier, int lpu,
                 int& ierr);

// Initial element temperatures (tempt, mxtpel per element) from TMPINI and
// the INITEMP records; push-down models copy position 1 to the cross-section
// points of I-profiles (4..9) and boxes (4..11), as far as mxtpel allows.
// ierr -1 at the first failure.
void Pro_Initemp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                 const std::int32_t* mpmgrp, const std::int32_t* mmgrup,
                 const std::int32_t* mpmegr, const std::int32_t* megr, int nel, int nma,
                 const std::int32_t* melmat, const std::int32_t* mexmat,
                 const std::int32_t* melex, const std::int32_t* melgeo, int nge,
                 const std::int32_t* meltyp, const std::int32_t* mexgeo, double* tempt,
                 int mxtpel, int ipushdwn, std::int32_t* mscra, const std::int32_t* mgetyp,
                 int nelgrp, double tmpini, int lpu, int& ierr);

// Joint fire option: each connection's joint yield stress := the yield
// stress of its brace's material, with a line on the terminal.
void JNTSGY(int nconnect, const std::int32_t* mpmjcd, const std::int32_t* mjcd,
            const std::int32_t* mptjpd, double* tjpd, const std::int32_t* melmat, int mxmapr,
            const double* tmapa);

}  // namespace zanto
