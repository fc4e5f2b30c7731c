// The module's own input for a stand-alone run: banners, the prompts for its
// input files, the control keywords, the sizing pass over a QAF or MERLA
// structure, the reading of the structure and its optional transformation.
// The input-record store of this input lives in the module's input area:
// MNUMB, MFIRST and MLAST (one entry per identifier slot) and the records in
// the scratch array SCRTCH. Positions are those of the area's real view, as
// in the analysis's own store: `scrtch` is that view (position p is
// scrtch[p - 1]) and the records begin at SCRTCH's first position.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// Number of title lines and their length.
inline constexpr int kKmbTitleLines = 3;
inline constexpr int kKmbTitleLength = 72;
// Largest node number and number of distinct sections the MERLA sizing
// counts.
inline constexpr int kKmbMaxSizingNode = 5000;
inline constexpr int kKmbMaxSizingSections = 1000;

// Mode 1: the terminal banner; mode 2: the print-file banner with the date
// and time; other modes write nothing.
void KMB_Banner(std::string_view release, std::string_view version, int mode, int unit);

// Prompts for the input files (File 1, the optional File 2, the result
// prefix), reads them into the store from position `first` (NWSCRA reals),
// reads the control keywords and opens the print file on lpu. The units and
// sizes come from mstru (LTI, LTO, LRU1, LRU2, NWSCRA, NWIW). header: the
// three title lines. A failing step writes the fatal-error line naming the
// step (on lpu, or on the terminal while the print file is not open yet)
// and sets ierr -1. End of the terminal input at a prompt fails the step.
void KMBINP(std::int32_t* mstru, std::int32_t* mnumb, std::int32_t* mfirst, std::int32_t* mlast,
            std::int32_t* icrpre, double* scrtch, int first, std::span<std::string> header,
            int lpu, int& ierr);

// The control keywords HEAD, CPRINT, DUMPWORK, TOLMERGE, QAF and MESH_TYP
// from their first records, and the fixed parameters of the module's run,
// into mstru; iprint returns the print level. Failure: "*** ERROR IN CTRKMB
// ***", ierr - 1.
void CTRKMB(const std::int32_t* mnumb, const std::int32_t* mfirst, const double* scrtch,
            std::int32_t* mstru, std::span<std::string> header, int& iprint,
            const std::int32_t* mlast, int lpu, int& ierr);

// The sizing pass: the counts of the structure (QAF through QAFKEY, MERLA
// by a walk over the store) put into mstru. Failure: "*** ERROR IN KMBKEY
// ***" with the reason, ierr - 1.
void KMBKEY(std::int32_t* mstru, const std::int32_t* mnumb, const double* scrtch,
            const std::int32_t* mfirst, const std::int32_t* mlast, int lpu, int& ierr);

// Reads the structure into the model arrays of the area iw (booked from the
// sizing counts) and applies a single STRUTRAN record. Failure: " * ERROR
// IN ROUTINE KMBSTR *", ierr - 1.
void KMBSTR(std::int32_t* iw, double* rw, const std::int32_t* mfirst, const std::int32_t* mlast,
            const double* scrtch, std::int32_t* mstru, int lpu, int& ierr);

// The STRUTRAN record of the input applied to TCOORD, ECC and ZLOC of the
// area iw when there is exactly one; with more than one none is applied and
// a warning with their number goes to lpu and the terminal. ierr -1 when
// PRSTRA or a lookup fails.
void apply_single_strutran(std::int32_t* iw, double* rw, const std::int32_t* mfirst,
                           const std::int32_t* mlast, const double* scrtch, std::int32_t* mstru,
                           int lpu, int& ierr);

// The structure transformation of the first STRUTRAN record: values 1-9 the
// matrix T by columns (each column scaled to unit length), values 10-12 the
// point X0 (0 with fewer values). isutra 0: x := T^T (x - X0); otherwise
// x := T^T x + X0. Local-axis vectors (3 per entry of zloc) and the three
// vectors of every eccentricity entry (9 per entry of ecc) turn with T^T;
// iflag != 0 turns the two vectors of the six values of each node (vn) and
// element (ve) of nload load cases too. Failure: "*** ERROR IN PRSTRA ***"
// with the reason, ierr -1.
void PRSTRA(const double* scrtch, const std::int32_t* mfirst, const std::int32_t* mlast,
            int iflag, double* tcoord, double* vn, double* ve, int nload, double* ecc,
            double* zloc, int nnp, int nel, int necc, int nlc, int isutra, int lpu, int& ierr);

}  // namespace zanto
