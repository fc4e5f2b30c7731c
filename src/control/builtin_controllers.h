// The built-in turbine controller family ("ULSALS"): dispatch, parameter
// block, user-defined pitching, magnet torque, and the exchange-array
// controllers of load scenario 2.
//
// Parameter array A (1-based reals, passed as a pointer to A(1)): the SWAP
// array of the controller record; A(1) its length in reals. The exchange
// array W of scenario 2 is A(501...). Outputs of every scenario: OUT(1..3)
// the blade-pitch demands in rad, OUT(4) the generator-torque demand in Nm,
// NOUT = 4.
#pragma once

#include <string>
#include <string_view>

namespace zanto {

// Operation 1 reads the "ULSALS" block and the general block of the command
// file `file` into A (unit 50) and prints it on lpu; operation 2 runs one
// control step of the selected load scenario at simulation time `time`.
// `outname` is not used. ierr -1 on failure.
void CTR_4200(int op, double time, double* A, int nin, const double* in, int& nout, double* out,
              std::string_view file, std::string_view outname, int lpu, int& ierr);

// Reads the built-in controller block and the general block of the file
// `file`, opened on `unit`, into A. ierr -1 on failure, also when the
// version-5 controller is chosen with a user datum it divides by at zero.
void Cmd_Read62(double* A, std::string_view file, int unit, int lpu, int& ierr);

// Scenario 1, user-defined blade pitching (IN(1) generator speed in rad/s,
// IN(2) hub wind speed in m/s), and scenario 4, magnet-torque control
// (IN(1) generator speed).
void CTR_4201(double time, double* A, int nin, const double* in, int& nout, double* out, int lpu,
              int& ierr);
void CTR_4204(double time, double* A, int nin, const double* in, int& nout, double* out, int lpu,
              int& ierr);

// Start-up blend: the curve pitch at x (n pairs of curve, 0 for n < 2) and
// the start pitch p0 (deg) mixed by the smooth ramp of wgen between 0 and
// wrat; torque = ramp * tdem; pitch(0..2) in degrees.
void Ctr_StartBlend(double wrat, double tdem, double x, double wgen, int n, const double* curve,
                    double p0, double& torque, double* pitch, int lpu, int& ierr);

// Scenario 2: fills the exchange array W (lw reals) from A and IN, runs the
// start-up phase or the controller of the routine version A(60), returns
// its demands. IN: 1 generator speed, 2-4 measured pitch, 5 hub wind speed,
// 6-9 pitch limits and rates, 10 electrical power, 11 generator torque,
// 12-13 nacelle inclinations.
void CTR_4202(double time, double* A, double* W, int lw, int nin, const double* in, int& nout,
              double* out, int lpu, int& ierr);

// The exchange-array controllers of versions 1 (simple 5 MW), 2 and 3
// (baseline 5 MW) and 4 (generic PRVS), with the signature of a turbine
// controller library routine. fail: 1 message to show, 0 fine, -1 failure;
// msg the message text. infile and outname are not used. Their state
// between calls lives in the exchange array, so each controller record
// keeps its own.
void Ctr_Simple5MW(double* W, int& fail, std::string_view infile, std::string_view outname,
                   std::string& msg);
void Ctr_Baseline5MW(double* W, int& fail, std::string_view infile, std::string_view outname,
                     std::string& msg);
void Ctr_GenericPRVS(double* W, int& fail, std::string_view infile, std::string_view outname,
                     std::string& msg);

}  // namespace zanto
