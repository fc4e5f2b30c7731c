// Checks that run late in the model input: the cross sections that elements
// use, the linear dependencies (a slave node tied to a master element), the
// short beams whose hinges are to be limited; and the sign code of a section
// entry for the data generation.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The geometry check of geometries 1..nge: external numbers (not 0, unique;
// the first fault ends the check with ierr -1), then GeoCheck of every
// geometry that a structural (not passive) element uses, each failing one
// reported through ERRGEO and lowering ierr by one. The type codes of unused
// geometries are the same afterwards as before. A failed look-up or scratch
// booking: ierr -1.
void CHKGEO(std::int32_t* iwa, double* rwa, int nge, int iprint, int lpu, int& ierr);

// The geometry error report: the boxed notice (ERRBOX with "ERRGEO", the
// caller's name and the message); option 1000 stops there; a geometry number
// below 1 adds " Illegal internal Geom number: "; otherwise its type (name
// and number) and internal and external number, and with option > 0 its
// parameters (GeoPrint). Prints nothing when an array is missing.
void ERRGEO(std::string_view caller, std::string_view message, std::int32_t* iwa, double* rwa,
            int g, int option, int lpu, int iprint);

// The linear dependencies (MTCEQ, eight integers each: slave node, master
// element, ...): the master element and every element at the slave node
// structural; the master element's first two nodes not fixed (boundary code
// 1); the slave node none of them. Every fault is reported; then "*** ERROR
// IN MOD_0021 ***" is stored and ierr -1.
void MOD_0021(int nldp, const std::int32_t* mtceq, const std::int32_t* mnpex,
              const std::int32_t* melex, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* nboun, const std::int32_t* melpas, int nel, int lpu, int& ierr);

// The beams whose length over section size (first two nodes; GEODIA) does
// not exceed the limit and which have fewer than two of their three MELHIN
// flags set: internal numbers into list, count. Each is named on the
// terminal. A beam whose section has no positive size is not measured.
// Never fails.
void CHKHIN(int nel, int limit, const std::int32_t* meltyp, const std::int32_t* melgeo,
            const std::int32_t* melhin, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const double* tcoord, const double* tcrgeo, int mxgepr, const std::int32_t* mgetyp,
            const std::int32_t* melex, int& count, std::int32_t* list, int lpu, int& ierr);

// The sign code of entry g (m values per entry) of a real table: 0 for g <
// 1; -1 when value 1 is negative; 1 when value 5 is below 1e-9; else value
// 23 as the nearest integer.
int GEOSGN(int g, const double* table, int m);

}  // namespace zanto
