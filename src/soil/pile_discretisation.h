// Pile discretisation: the override tables of a pile and the element groups
// of its lines.
#pragma once

#include <cstdint>

namespace zanto {

// The ID of the first of up to n triples (top depth, bottom depth, ID) of
// table with top >= depth >= bottom, rounded; 0 when none holds it. A triple
// whose two depths add up to less than 1e-10 in magnitude ends the table.
int PILTAB(double depth, const double* table, int n);

// Two new element groups (numbers nelgrp + 1 and + 2; nelgrp counts up) for
// pile line `line` of nlines over the elements ifirst..ilast: first its beams
// (type 15), then its other elements (the soil springs), their lists
// appended to megr with pointers in mpmegr, their 40-character names in
// icegr (mxicegpr words a group): "Pile <ID>" and "Soil along Pile <ID>" for
// a single line, "Pipe no <line> of pile group<ID>" and "Soil along pipe
// <line> of pile group<ID>" for a line of several (ID in 8, line in 2
// columns). Status -1 when a name cannot be stored.
void PILS14(int line, int ifirst, int ilast, int pile_id, const std::int32_t* meltyp, int& nelgrp,
            std::int32_t* mpmegr, std::int32_t* megr, std::int32_t* icegr, int mxicegpr,
            int nlines, int lpu, int& ierr);

}  // namespace zanto
