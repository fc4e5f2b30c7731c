// Element groups from the element sets of a MERLA interface file, and the
// names of groups and parts from the NAME records of the model files (the
// part-name reader is declared with the parts, model/element_parts.h).
//
// The model files are the first three names of ICFILE (256 character codes
// each) that are not blank and end in "fem"; each is opened by name, read
// with the free-format reader and left closed. A failing record is reported
// on lpu: a blank line, "  *** ERROR IN <routine> ***", two blank lines,
// "   Error during read of \"<identifier, 16 characters>\" input " and the
// detail line with its value in ten columns; ierr -1 and the reading stops
// (what was stored before stays).
#pragma once

#include <cstdint>

namespace zanto {

// Appends one element group per set named by a TDSETNAM record of the
// model files whose GSETMEMB records (in the record store, in store order)
// list elements (set type 2): identifier the set number, members the listed
// numbers, name the set name (row nelgrp of ICEGR, mxicegpr words). The
// files are opened on unit lun. The groups added are listed on lpu (when
// above 0) under a banner. A GSETMEMB record of fewer than six values: a
// record error; a file that cannot be opened or prepared, or a name that
// cannot be stored: "  *** ERROR IN Pro_MrlSet ***" after a blank line.
// The caller has room for the groups and their members.
void Pro_MrlSet(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
                int& nelgrp, std::int32_t* mpmegr, std::int32_t* megr, std::int32_t* icegr,
                int mxicegpr, std::int32_t* mpmgrp, std::int32_t* mmgrup,
                const std::int32_t* icfile, int lun, int lpu, int& ierr);

// Group names from the NAME records whose second item begins with GR: the
// group identifier, then the words of the name joined by single blanks,
// its first 40 characters stored in the group's row of ICEGR. The files
// are opened on lrufem, lrufem + 1, ... A record of one to three items, or
// an identifier that is no group: a record error.
void Pro_Name_Grup(int nelgrp, std::int32_t* icegr, int mxicegpr, const std::int32_t* mpmgrp,
                   const std::int32_t* mmgrup, const std::int32_t* icfile, int lrufem, int lpu,
                   int& ierr);

// Node-set names from the NAME records of the first three model files
// (names containing "fem", opened on lrufem, lrufem + 1, ...): a record whose
// first text is NODESET names the set of its first number with its further
// texts joined by single blanks, cut to 32 characters, and stored without
// its blanks (the store takes no blank in a name) in the STROPN_32 store
// icnset (a later name of the same text wins). A record of
// one to three items, or a set ID not in MEXNSET (with a line of the name's
// first 16 characters): a record error, status -1.
void Pro_Name_nSet(int nnset, const std::int32_t* mexnset, std::int32_t* icnset,
                   const std::int32_t* icfile, int lrufem, int lpu, int& ierr);

}  // namespace zanto
