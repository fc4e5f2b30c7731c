// Per-step control of the wind-turbine controllers: their initiation at the
// start of the analysis, the controller call every nSkpCall steps with the
// delay and filter of its outputs, the prescribed rotations of the blade
// pitch bearings, and the occurrence criteria that switch a turbine into a
// fault scenario. CTR_0200 and CTR_0300 (controllers.h) are the entries.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Initiation ("INI...") or control step of one type-4 record; occ_pack the
// packed occurrence records (header column first, columns of mxoccpr).
void CTR_1410(double* record, std::string_view instr, double time, double dt, int mxoccpr,
              double* occ_pack, int lpu, int& ierr);

// Whether the control step calls the controller: always after the
// initiation (state entry 16 = -1), else every nSkpCall-th step (the counter
// in state entry 28).
bool ctr_call_due(double* record);

// The demands of state entries 17-20 from the outputs out(1..4) of a call:
// filtered with the record's weight m51 (0.5 unless 0 < m51 < 1), or taken
// as they are during an occurrence; state entry 9 repeats the first.
void ctr_demands(double* record, const double* out, bool occurrence);

// Moves each blade's pitch bearing (element type 495) towards its demand by
// at most m18 through the bearing's prescribed relative values.
void CTR_1401(const double* record, const std::int32_t* meltyp, double* elhist,
              const std::int32_t* mpelhi, int lpu, int& ierr);

// The built-in controllers at initiation and at a control step, and the
// fault scenario of an active occurrence.
void CTR_INI(int routine, double time, double* swap, int nin, const double* in, int& nout,
             double* out, std::string_view file, std::string_view outname, int lpu, int& ierr);
void CTR_SIM(int routine, double time, double* swap, int nin, const double* in, int& nout,
             double* out, std::string_view file, std::string_view outname, int lpu, int& ierr);
void CTR_OCC(int routine, double time, double dt, double* swap, int nin, const double* in,
             int& nout, double* out, std::string_view file, std::string_view outname,
             const double* occ_pack, int mxoccpr, int lpu, int& ierr);

// The repair of an outside controller's outputs (routine 3): start-up pitch
// schedule before the start-up time, pitch between the wind-speed pitch and
// the maximum pitch, and the generator torque ramped in during start-up.
void Discon_2_Repair(double* record, double time, int nout, double* out, int lpu, int& ierr);

// The occurrence criteria of the packed records at `time` against the type-4
// record: begins the occurrence when a criterion is met. wilopr the
// wind-load parameters (nullptr without wind loads).
void CTR_0320(double* record, double time, double* occ_pack, int mxoccpr, double* wilopr,
              const int* enable, int& began, int lpu, int& ierr);

}  // namespace zanto
