// The avrSWAP exchange of the spring-force turbine controller: the
// process-wide array of 1000 single-precision values that a controller
// library following the published exchange-array convention reads and
// writes, the SWAP parameter file that initialises it, the exchange call,
// and the dump files "swap.dump" (one row per call) and "swap.contents"
// (the controller's log variables).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanto {

inline constexpr int kAvrSwapLength = 1000;
inline constexpr int kDumpListLimit = 200;   // dump "all up to" at most this cell
inline constexpr int kSwapParameterUnit = 31;
inline constexpr int kSwapDumpUnit = 40;
inline constexpr int kSwapContentsUnit = 41;

// Writes the prompt on the terminal and reads the answer: its first `width`
// characters without surrounding blanks. False at the end of the terminal
// input (the caller fails instead of asking again).
bool swap_terminal_answer(std::string_view prompt, int width, std::string& answer);

// avrSWAP(1..1000), entry i at [i - 1].
float* avr_swap();

// Reads the (index, value) pairs of the SWAP parameter file open on `unit`:
// every record of at least two numbers adds (nearest integer of the first,
// the second); records of fewer items are skipped. A text where a number is
// needed: status -1 with "*** Illegal Parameter 1 :" and "*** Illegal
// Parameter 2 :".
void CTR_3011(int& n, std::vector<int>& index, std::vector<double>& value, int unit, int lpu,
              int& ierr);

// The exchange call. Writes the name lengths (entries 50, 51, 64) and the n
// pairs into avrSWAP. With nout > 0: calls the controller library, appends a
// dump row when dumping, and returns out(k) = avrSWAP(outidx(k)). With
// nout = 0 (initialisation): out[0] = avrSWAP(3), asks whether to dump,
// clears avrSWAP from entry max(1, avrSWAP(63)) on. Status -1 on failure.
void CTR_3010(int n, const int* index, const double* value, int nout, const int* outidx,
              double* out, std::string_view parfile, std::string& msg, std::string_view outname,
              int lpu, int& ierr);

// Dump file: mode 1 the title and heading lines, the count and the index
// list; mode 2 one row of the avrSWAP values at the dump indexes. A heading
// beyond 5000 characters: status -1.
void CTR_3012(int mode, const float* swap, std::string_view title, int n, const int* list,
              int unit, int& ierr);

// The log variables named in the output-name text, one a line from index
// `first` on.
void Ctr_LogVarList(std::string_view outname, int first, int unit);

}  // namespace zanto
