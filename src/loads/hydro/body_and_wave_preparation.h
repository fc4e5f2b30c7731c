// Preparation of the floating bodies and of the wave-load records before
// the first step: the history words of the body elements, the node numbers
// of the wave-load records of type 2001, and the series of the sea-surface
// elevation at the structure's centre of gravity.
#pragma once

#include <cstdint>

namespace zanto {

// For every element of type 111, 112 or 113 (in order): its first history
// word (ELHIST through MPELHI) gets its number of history words; a type-111
// body reads its data from its material (type 17) into its history
// (Hyd_Body_Ini01); type 113 is reported on the terminal as not
// implemented. A type-111 element of another material type, or a failing
// read, prints "*** ERROR IN Hyd_Body_Ini ***" on lpu, lowers ierr and ends
// the loop.
void Hyd_Body_Ini(int nel, const std::int32_t* mpelhi, const std::int32_t* meltyp,
                  const double* walopr, const std::int32_t* icfile, double* elhist,
                  const double* tmapa, const std::int32_t* melmat, int mxmapr,
                  const std::int32_t* matyp, std::int32_t* mstru, int lwave3, int lpu,
                  int& ierr);

// After the history pointers are made (MKMPEH books the same room for
// every body): each floating body of type 111 (material type 17) takes the
// history length it uses (Hyd_Body_Words), type 113, which is not
// implemented and keeps only its length word, one word; MPELHI (NEL + 1
// pointers) is rebuilt with them. The element histories are stored with
// every results and restart step, which then carry no unused room. A body
// whose length cannot be told keeps its room.
void Hyd_Body_Size(int nel, std::int32_t* mpelhi, const std::int32_t* meltyp,
                   const std::int32_t* melmat, const std::int32_t* matyp, const double* tmapa,
                   int mxmapr, const double* walopr, const std::int32_t* icfile,
                   std::int32_t* mstru, int lwave3);

// The node numbers of the wave-load records of type 2001 of every load case
// that has at least two wave-load records turned from external into
// internal numbers (LOA_1301). A failure prints "*** ERROR IN LOA_1310  ***"
// on lpu, sets ierr -1 and returns; records converted before stay so.
void LOA_1310(const std::int32_t* mpmpwl, const std::int32_t* mpwalo, double* walopr, int nldcs,
              int nnp, const std::int32_t* mnpex, int lpu, int& ierr);

// One record of type 2001 (2001, 1, n, then n entries of node a, node b and
// a third value): a and b of each entry become internal node numbers. A
// record of another type or subtype, or a node that is not in the model,
// stores its message (MSGSTO "Store" on lpu) and gives ierr -1; entries
// before a failing one stay converted.
void LOA_1301(double* record, const std::int32_t* mnpex, int nnp, int lpu, int& ierr);

// The sea-surface elevation of the first wave-load record at point (x, y,
// z, 0) into wave_ts(k) at the times start + (k - 1) dt, k = 1..nts; when
// the next time reaches end_time first the series ends there and nts
// becomes the number computed. A failing elevation lowers ierr and the
// series goes on.
void WAVETS(double start, double end_time, double dt, const double* walopr, const double* point,
            double* wave_ts, int& nts, int lpu, int& ierr);

}  // namespace zanto
