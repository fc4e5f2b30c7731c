// The element groups, node sets and parts of a model written as records of
// the structural file format.
#pragma once

#include <cstdint>

namespace zanto {

// Writes the nelgrp element groups (ids in mmgrup through mpmgrp, members
// in megr through mpmegr, names of mxicegpr characters in icegr) as Name
// Group and GroupDef records. Elements of types 11 and 9999, and members
// without a positive number, are left out of the lists; a group with no
// member left gets only a "#Name  Group" line. ids: scratch of nel words. A
// name that cannot be made text: "*** ERROR IN UWrGrup ***", ierr -1.
void UWrGrup(int nelgrp, const std::int32_t* mpmgrp, const std::int32_t* mmgrup,
             const std::int32_t* mpmegr, const std::int32_t* megr, const std::int32_t* icegr,
             int mxicegpr, const std::int32_t* meltyp, int nel, const std::int32_t* melex,
             std::int32_t* ids, int lpuqaf, int& ierr);

// Writes every node set that has a node (nodes in mnset through mpmnset,
// ids in mexnset, names in the 32-character store icnset) as a Name NodeSet
// line and a NodeSet Define record; a set without a name is written with
// "#Name  NodeSet" and " *No_Name_Defined*".
void UWrNSet(int nnset, const std::int32_t* mnpex, const std::int32_t* mpmnset,
             const std::int32_t* mnset, const std::int32_t* icnset, const std::int32_t* mexnset,
             int lpuqaf, int& ierr);

// Writes the nusrpart parts: PartData records with the display data of
// mpartinf (ten words per part), Name Part records with the 40-character
// names of icpartid, and a PartElem record listing the elements whose
// melpart names the part (types 11 and 9999 left out). A transparency input
// outside 1 to 254 is written as 0. ids: scratch of nel words.
void UWrPart(int nusrpart, const std::int32_t* melpart, const std::int32_t* icpartid,
             const std::int32_t* mpartinf, const std::int32_t* meltyp, int nel,
             const std::int32_t* melex, std::int32_t* ids, int lpuqaf, int& ierr);

// Collapses every run of blanks in the n character codes of itext (at most
// 256) to one blank and pads the text with blanks to its length.
void GRPCMP(std::int32_t* itext, int n);

}  // namespace zanto
