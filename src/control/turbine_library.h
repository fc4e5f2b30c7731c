// The call interface of an outside turbine-controller library that follows
// the published exchange-array convention. No such library is part of this
// program: each operation is a fixed stub that reports the control as
// unavailable on the terminal and returns status -1. Nothing is ever loaded.
#pragma once

#include <string>

namespace zanto {

// Creates a controller instance for the routine code with the log level;
// returns the controller status and version.
void CtrlSysCreateInstance(int& routine, int& loglevel, int& ctrl_status, int& version,
                           int& ierr, std::string& message);
// Initialises the instance with the input vector and the parameter file.
void CtrlSysInitialise(int& ctrl_status, double* in, int& nin, std::string& file, double* swap,
                       int& ierr, std::string& message);
// One control step: out(1..nout) from in(1..nin) at the time.
void CtrlSysStep(int& ctrl_status, double& time, double* in, int& nin, double* out,
                 int& capacity, int& nout, double* swap, int& ierr, std::string& message);
// The exchange-array call with avrSWAP (1000 single-precision reals); the
// failure flag is 0 on success.
void CtrlSysExchange(float* avrswap, int& fail, std::string& file, std::string& outname,
                     std::string& message);

}  // namespace zanto
