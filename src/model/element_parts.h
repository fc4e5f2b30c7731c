// Element parts: named, coloured collections of elements for display and
// result presentation. The user parts come from the PARTDATA and PARTELEM
// records; the pile module may add internal parts in the secondary data set
// XWL, which are appended behind the user parts.
#pragma once

#include <cstdint>
#include <span>

namespace zanto {

// Books MELPART (nelsiz + 1), MPARTINF (10 nIntPart) and ICPARTID
// (40 nIntPart) in the secondary data set XWL and puts iPart 0 and nIntPart
// into its parameter store. Status -1, after "*** ERROR IN PART_000 ***" in
// the message store, on any failure.
void PART_000(std::int32_t* xwl, double* rxwl, int nintpart, int nelsiz, int lpu, int& ierr);

// Reads the PARTDATA records (ten MPARTINF words and the 40-character name of
// each part) and the PARTELEM records (the part of each listed element in
// MELPART), then the part names of the model files. scratch holds nel
// integers. Status -1 on the first error.
void Pro_Part(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nel,
              const std::int32_t* melex, int nusrpart, int nge, const std::int32_t* mexgeo,
              const std::int32_t* melgeo, int nma, const std::int32_t* mexmat,
              const std::int32_t* melmat, std::int32_t* melpart, std::int32_t* icpartid,
              std::int32_t* mpartinf, const std::int32_t* icfile, int lrufem, std::int32_t* scratch,
              int lpu, int& ierr);

// Appends the internal parts of XWL behind the nusrpart user parts of the
// main MELPART, MPARTINF and ICPARTID; nusrpart becomes the total number of
// parts. Status -1, after "*** ERROR IN Part_100 ***" in the message store,
// on a failed lookup.
void Part_100(std::int32_t* xwl, double* rxwl, int& nusrpart, int nel, std::int32_t* melpart,
              std::int32_t* mpartinf, std::int32_t* icpartid, int lpu, int& ierr);

// The names of the parts from the NAME records of the model files whose first
// text is PART (the first three input files named in ICFILE whose names end
// in "fem").
void Pro_Name_Part(int nusrpart, std::int32_t* icpartid, std::span<const std::int32_t> ids,
                   const std::int32_t* icfile, int lrufem, int lpu, int& ierr);

}  // namespace zanto
