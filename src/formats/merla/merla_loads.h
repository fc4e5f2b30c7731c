// The load records of a MERLA interface file and the titles of its load
// cases.
#pragma once

#include <cstdint>

namespace zanto {

// Reads the MERLA load records (BNLOAD, BELOAD1, BGRAV, BEUSLO, BNWALO,
// BEWALO1, BEISTE, each kind in file order) into the load-case arrays of
// nldcs load cases, zeroed first: cloadi 6 reals per node (nnploa nodes),
// dloadi 6 reals per element (nelloa elements), gloadi 3 reals, tempi mxtpel
// reals per element, mlotyp 1 integer per element, each per load case.
// Load cases get internal numbers in order of first appearance (option 1:
// the number itself). melecc holds internal eccentricity numbers per
// element node, ecc necc9 reals per eccentricity. Records add up. A record
// that is too short, names a load case, node or element beyond the arrays,
// or a load type other than 1, 2, 3 is refused with "*** ERROR IN MRLLOA
// ***" and its lines, ierr -1; a partial beam load that cannot be converted
// is reported and skipped.
void MRLLOA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nldcs,
            std::int32_t* mexloa, const std::int32_t* mnpex, const std::int32_t* melex, int option,
            double* cloadi, double* dloadi, double* dloadi2, double* gloadi, int nnploa, int nelloa,
            const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
            double* tempi, int mxtpel, std::int32_t* mlotyp, const std::int32_t* meltyp,
            const std::int32_t* melecc, const double* ecc, int necc9, int lpu, int& ierr);

// Reads the TDLOAD records of the input files (ICFILE: three names of 256
// characters, one per word) whose names end in "fem", through unit lrufem,
// and stores each record's label (at most lablen characters, one per word)
// in ICLOTY for the internal load case whose MEXLOA number it names.
// Failure: "*** ERROR IN Pro_TDLOAD ***", ierr -1.
void Pro_TDLOAD(int nldcs, const std::int32_t* mexloa, std::int32_t* icloty, int lablen,
                const std::int32_t* icfile, int lrufem, int lpu, int& ierr);

}  // namespace zanto
