// The controller record of a wind-turbine controller (record types 3 and 4)
// in CTRLDATA: a fixed-length record of reals with five sections that the
// record itself locates, entries 2 to 6 holding their first entries:
//   section 1  command data (section-1 entry m is D(s1 + m))
//   section 2  the command file's name, one character code per 4-byte word
//   section 3  the running state of the turbine (state entry k is D(s3 + k - 1))
//   section 4  the lag buffer of the controller outputs
//   section 5  the SWAP array of the controller, its own length in D(s5)
// Entries that hold whole numbers are whole-valued reals read back as the
// nearest integer. Routines find the sections through entries 2 to 6 only.
//
// Also here: the signals read from a record by name, the input vector that a
// controller receives at each call, and the delay of the controller outputs
// through the lag buffer.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The record length of a turbine controller unless the model sets MxCtrlPr.
inline constexpr int kCtrRecordLength = 3000;
// The capacity of the input and output vectors exchanged with a controller.
inline constexpr int kCtrVectorCapacity = 100;

// The model's parameter store with its controller count "nControl"; nullptr
// and status -1 when the store cannot be found.
std::int32_t* ctr_model_store(std::int32_t* iwa, int lpu, int& ncontrol, int& ierr);

// 1-based view of one controller record through its own section starts.
struct CtrRecord {
  explicit CtrRecord(double* record);
  explicit CtrRecord(const double* record) : CtrRecord(const_cast<double*>(record)) {}

  double& D(int n) const { return d[n - 1]; }
  double& m(int i) const { return d[s1 + i - 1]; }  // section-1 entry m
  double& k(int i) const { return d[s3 + i - 2]; }  // state entry k
  int type() const;
  double* swap() const { return d + (s5 - 1); }

  double* d;
  int s1, s2, s3, s4, s5;
};

// The value of the signal `name` of record type 3 or 4 (the name upper-cased
// in an 8-character field and compared whole): the state entries "AZIMUTH",
// "PITCH_1M".."PITCH_3M", "GENSPEED", "YAWERROR", "YAWPOSIT", "DEMPTCH1"..
// "DEMPTCH3", "DEMGTORQ", "HUB_WIND", "ROTSPEED", "ELPOWER", "WINPOWCP",
// "WIPOWTOT", "WIPOWIND", "DRAGLOSS", "HUB_WDIR", and the computed
// "UP_VALUE" (which advances the filtered hub wind of the record at every
// request). An unknown name or record type: status -1, value -9.9e31.
double CTR_3020(std::string_view name, double* record, int lpu, int& ierr);

// The input vector in(1..nin) of a controller call for the instruction "INI",
// "SIM" or "OCC", by the routine of the record (and, for the built-in
// controllers, the load scenario in swap entry 2). Status -1 on an illegal
// routine, record type or scenario.
void CTR_1411(std::string_view instr, const double* record, double time, int& nin, double* in,
              int capacity, const double* swap, int lpu, int& ierr);

// Passes out(1..nout) of one controller call through the lag buffer of the
// record (state entry 30 the lag length nLag). The buffer starts at
// p = s4 + 1 + nLag/2 and may reach up to entry `limit`: when
// nLag*nout + p > limit nothing happens and the result is false. Otherwise,
// with nLag > 1, the outputs are stored in the next ring slot and, once the
// ring is full, out(1..nout) become those of nLag - 1 calls earlier.
bool ctr_lag_outputs(double* record, int nout, double* out, int limit);

}  // namespace zanto
