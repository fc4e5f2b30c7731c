// Turbine fault scenarios replayed while an occurrence is active: pitch
// runaway, a stuck blade, shut-down on drifting pitches, overspeed and timed
// trips with feathering, loss, replacement or addition of generator torque,
// generator fault torques, and the stop of a generator turning backwards.
// The scenario state lives in the controller's parameter array A.
#pragma once

namespace zanto {

// One scenario call for controller routine `routine` (1, 2 or 3) at time
// `time`; `dt` is the analysis time step; `in` the routine's occurrence
// input vector (nin entries, 1-based through in[0]); `events` the packed
// occurrence table (a header column, then one column of `rowlen` entries
// per event: kind, code 1, code 2, value, further values). Returns nout = 4,
// out[0..2] the pitch demands (rad), out[3] the torque demand (Nm). Status
// -1 on failure.
void CTR_5300(int routine, double time, double* a, double dt, int nin, const double* in,
              int& nout, double* out, const double* events, int rowlen, int lpu, int& ierr);

}  // namespace zanto
