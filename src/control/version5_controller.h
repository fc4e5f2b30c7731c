// Version 5 of the built-in exchange-array turbine controllers: filtered
// speed, wind and pitch, a torque regulator between smooth-stepped bounds, a
// two-error gain-scheduled pitch regulator, a timed start-up and shut-down,
// a time at which the torque mode inverts, and a minimum-pitch curve that
// may come from a data file.
//
// W is the exchange array, 1-based: w points to W(1).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zanto {

// Calls Ctr_Version5 when `version` is 5 and does nothing otherwise. The
// parameter-file name and the output name are not used.
void Ctr_Version5Call(double* w, int& flag, std::string_view infile, std::string_view outname,
                      std::string& msg, int version);

// One controller call. flag: 1 and msg "R" on the first call; -1 with "d"
// (negative time step), "o" (negative rotor speed) or " " (unknown
// shut-down mode) on failure; a failing minimum-pitch file, a speed ratio
// Q(35) that is not positive, a rated speed Q(3) or gearbox ratio Q(40) of
// zero, or a zero decay time Q(31) of a mode-2 shut-down set -1 too (with
// "R" on the first call, " " on any later one).
void Ctr_Version5(double* w, int& flag, std::string& msg);

// The controller's state between calls (its parameters, filter states and
// whether the turbine has started), which the controller keeps for the
// whole run, as 32-bit words: none while it has not been called. A restart
// puts back the words stored with the step it continues from; false (and
// the state left as it was) when they are not a state of this controller.
std::vector<std::int32_t> version5_state_words();
bool restore_version5_state(std::span<const std::int32_t> words);

}  // namespace zanto
