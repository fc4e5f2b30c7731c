// Version 7 of the built-in exchange-array turbine controllers: a torque
// and collective-pitch controller configured by the 99 user data of the
// controller command file and two curves, with filtered measurements, a
// generator-torque loop and a gain-scheduled two-error pitch loop. Its filter
// and regulator states live in W(800..849) between calls, so that they
// travel with the turbine's record: a copy of W continues like the original.
//
// W is the exchange array, 1-based: w points to W(1). Inputs: 1 call status
// (0 first call), 2 time, 3 time step, 4, 33, 34 measured pitches (rad),
// 7 maximum pitch (rad), 9 maximum pitch rate, 20 generator speed, 27 hub
// wind speed, 87 gearbox ratio, 88, 89, 95 minimum, maximum, rated generator
// speed, 96 upper torque limit, 501 torque-curve count (at most 24) with the
// curve from 502, 551 minimum-pitch count (at most 24) with (wind, deg)
// pairs from 552, 601..699 the user data U(1..99).
#pragma once

#include <string_view>

namespace zanto {

// One controller call: writes the pitch demands W(42..44) and the torque
// demand W(47); W(1) becomes 1. Status -1 on failure.
void QJ_Ctr07(double* w, int lpu, int& ierr);

// ---- The parts of a call

inline constexpr int kQjTorquePoints = 24;  // the torque curve must end before W(551)
inline constexpr int kQjPitchPoints = 24;
inline constexpr int kQjGenPar = 25;
inline constexpr int kQjPitPar = 20;
inline constexpr int kQjStateFirst = 800;  // first slot of the kept states
inline constexpr double kQjDegToRad = 0.017453;
inline constexpr double kQjRadToDeg = 57.29578;

// The inputs of W: status, time, step, blades, the three pitches, the rotor
// speed W(20)/W(87), the wind speed and W(6), W(7), W(8), W(9), W(14),
// W(23), W(85), W(86).
void QJ_Ctr07_Unpack(const double* w, int& status, double& time, double& dt, int& blades,
                     double* pitch, double& rotor_speed, double& wind, double* further);

// The torque curve (count nt, at most its limit), the minimum-pitch curve
// (pairs of wind speed and pitch in rad, count np), the user data u(1..99)
// and the parameter lists g(1..25) and p(1..20). On the first call (W(1) 0)
// the user data are printed on lpu. Too many points fail.
void QJ_Ctr07_Get_UsrData(const double* w, double* torque_curve, int& nt, int nt_limit,
                          double* pitch_curve, int& np, int np_limit, double* u, double* g,
                          double* p, int lpu, int& ierr);

// Moves the kept states between W and the nine state blocks: mode "Fetch"
// (W to the blocks) or "Store"; blocks of n values except the torque
// regulator (9) and the pitch regulator (13), in the order switch filter,
// speed low-pass, drive-train band-pass, wind filter, torque regulator,
// speed-error notch, pitch filter, power-error notch, pitch regulator.
void QJ_Ctr07_HistData(double* w, std::string_view mode, int n, double* sw, double* lp,
                       double* bp, double* wf, double* treg, double* notch1, double* pf,
                       double* notch2, double* preg, int lpu, int& ierr);

// The generator loop. work(1..12): 1 rotor speed, 2-4 corrected pitches,
// 5 wind, 6 W(14), 7 W(23); 8 filtered switch value, 9 filtered speed,
// 10 drive-train signal and 12 power error are filled here. out(1..5):
// filtered wind, filtered speed, mean pitch, power error, minimum pitch.
void QJ_Ctr07_Gen(double time, double dt, int status, const double* g, double* work, double* out,
                  double* sw, double* lp, double* bp, double* wf, const double* pitch_curve,
                  int np, double* treg, double& torque, int lpu, int& ierr);
void QJ_Ctr07_Gen_Filter(double dt, int status, const double* g, double* work, double* out,
                         double* sw, double* lp, double* bp, double* wf,
                         const double* pitch_curve, int np, int lpu, int& ierr);
void QJ_Ctr07_GenTorque(double dt, int status, const double* g, double* work, double* treg,
                        double& torque, int lpu, int& ierr);

// The pitch loop: the collective pitch demand from the generator loop's
// output vector.
void QJ_Ctr07_Pit(double time, double dt, int status, const double* p, const double* gen_out,
                  double* notch1, double* pf, double* notch2, double* preg, double& pitch,
                  int lpu, int& ierr);
// e1, e2 the notched speed and power errors, theta the filtered mean pitch,
// raw the unfiltered speed error.
void QJ_Ctr07_Pit_Filter(double dt, int status, const double* p, const double* gen_out,
                         double* notch1, double* pf, double* notch2, double& raw, double& e1,
                         double& e2, double& theta, int lpu, int& ierr);

// W(42), W(43), W(44) := the pitch demands, W(47) := the torque demand.
void QJ_Ctr07_Pack(double* w, double pitch1, double pitch2, double pitch3, double torque);

}  // namespace zanto
