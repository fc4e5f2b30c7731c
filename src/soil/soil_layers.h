// The layer count of a soil column of the soil table SOILDA.
#pragma once

namespace zanto {

// The number of layer records of a soil column (value 1 at column[0]): the
// format in value 2 (rounded) gives the record length, 5 values for format
// 1 and 3 for format 2 (any other format keeps the length of the previous
// call); the records start at value 7 and the list ends at the first record
// whose first value exceeds 1e20 or is not a number. At most 1000 records
// are looked at, and none past the column's length values; 0 when no end
// is found among them.
int Soil_NPts(const double* column, int length);

}  // namespace zanto
