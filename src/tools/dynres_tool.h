// The "dynres" tool: opens the dynamic-results file (".dyn") of an earlier
// run, lists its series, prints one series at a time as a time history or an
// amplitude spectrum, exports all series, and lists the plot options of the
// Olvex2 plotting tool. DynRes_Menu (side_modes.h) runs its dialogue.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Operation codes of DYNRES2.
inline constexpr int kDynResStoreParameter = -1;
inline constexpr int kDynResOpen = 137;
inline constexpr int kDynResPrint = 138;
inline constexpr int kDynResExport = 139;
inline constexpr int kDynResOlvex = 140;

// Units of the tool: the ".dyn" file, the print and export file, the contents
// and key files of the exports.
inline constexpr int kDynResFileUnit = 22;
inline constexpr int kDynResOutUnit = 32;
inline constexpr int kDynResListUnit = 73;

// One operation of the tool on the work array (iwa and rwa over the same
// nwiwa words). text: the file prefix (open, export), the output file name
// (print) or the parameter name (store); ipar(1..4): result number, export
// format, listing style or value to store; processing mode; unused; every
// n-th point. ierr := -1 on failure. Codes other than the five above return
// at once.
void DYNRES2(std::int32_t* iwa, double* rwa, int nwiwa, std::string_view text, int op, int* ipar,
             int lundyn, int lpu, int& ierr);

// Builds ALL_TS (all time rows, column by column) from the packs recalled
// from the ".dyn" file and stores the rows found as nDRStep.
void DynRes20(std::int32_t* iwa, double* rwa, int lundyn, int lpu, int& ierr);

// Processes series ires by mode imode (0, 1 time history; 2 spectrum against
// frequency; 3 against period) and prints every nth pair on lunout (with
// the count first when idynrmod = 0), or, with iYvor = 1, leaves the pairs
// in TSCRA.
void DynRes21(std::int32_t* iwa, double* rwa, int ires, int imode, int idynrmod, int nth,
              int lundyn, int lunout, int lpu, int& ierr);

// Listings of the nser headings of ncol codes: B numbered lines, A a "$DATA"
// line and the plain headings. Both reduce blank runs of each heading in
// place and write only when lpu >= 6; a heading that cannot be turned into
// text lowers ierr by one.
void XWRI04_A(std::int32_t* icdynr, int ncol, int nser, int lpu, int& ierr);
void XWRI04_B(std::int32_t* icdynr, int ncol, int nser, int lpu, int& ierr);

// Opens a store over the work array for nnames + 3 arrays (keeping the data
// words) and sets up its register with the names of the file's writer from
// the results file on lundyn. ierr := -1 (and "*** ERROR IN INIDMS ***" in
// the message store) on failure.
void INIDMS(std::int32_t* iwa, int nwiwa, const std::string_view* names, int nnames, int namlen,
            int lundyn, int lpu, int& ierr);

}  // namespace zanto
