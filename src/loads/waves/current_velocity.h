// Current velocity of a current record (kind 1001, wave_records.h).
#pragma once

namespace zanto {

// velocity(1..3) := the current of the record at the point (x, y, z) and
// time: the reference speed (item 2) scaled by the vertical profile at the
// height d = z - item 6 (no current at or below the profile's first
// height), by the time history and by the station field, horizontal in the
// direction of item 4 (degrees) turned by the direction profile at d.
// A record of another kind: "  *** ERROR IN CURR01 ***" and
// "  Illegal Load Type      : " with the kind; a station field of an
// unknown option: the error line alone. Either lowers the status by 1 and
// leaves the velocity unchanged.
void CURR01(const double* record, const double* point, double time, double* velocity, int lpu,
            int& ierr);

}  // namespace zanto
