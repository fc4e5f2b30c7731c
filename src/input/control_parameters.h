// Control-parameter reader: turns the control records held in the
// input-record store (input/input_record_store.h) into the analysis switches,
// tolerances, limits and named parameters that every later phase reads.
//
// The input phase calls CTRPAR twice: once after the control file has been
// read into the store and again after every input file has been read. Each
// call recomputes every value from the records then in the store, starting
// from what the records SWTCOM, SIZCOM, MAXCOM and STPCOM (process_records.h)
// hold, so a value that a command sets only when present keeps the first
// call's result when the command is absent at the second call. The reader
// only reads the store; it writes the shared records, puts named parameters
// into MSTRU and calls the maximum-step and switch readers
// (input/control_switches.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zanto {

// Number of reals of the surface-plot list.
inline constexpr int kSurfacePlotValues = 20;

// Reads the control records.
//   nocc, ifirst, ilast  the per-slot tables of the input-record store
//                        (entry of slot 1 first)
//   rwa                  the real view of the work array; position p of the
//                        store is rwa[p - 1]
//   surfplot             the surface-plot list of kSurfacePlotValues reals;
//                        the values of the SURFPLOT record are copied to its
//                        front, the rest is left as it is
//   mstru                the named-parameter store MSTRU
//   irest2, irest1       out: the second and the first restart value
//   heading_lines        the heading lines; the first three become the text
//                        of the HEAD record, 72 characters each
//   text48               not used
//   ierr                 out: 0 on success, otherwise the number of errors
//                        recorded by the store and the vocabulary, plus one
//                        when the reader stopped with its own message
// Messages go to the print unit LPU (and the one-surface warning also to the
// terminal LTO) of UNITCM.
void CTRPAR(const std::int32_t* nocc, const std::int32_t* ifirst, const double* rwa,
            double* surfplot, std::int32_t* mstru, const std::int32_t* ilast, int& irest2,
            int& irest1, std::span<std::string> heading_lines, std::string_view text48,
            int& ierr);

// Forgets the values that CTRPAR keeps between calls for omitted command
// values (MAXIMPAC, MAXEVENT, INI_TIME and the WYKODRAP time window), as at
// the start of a new run.
void ctrpar_new_run();

}  // namespace zanto
