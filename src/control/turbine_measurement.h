// Set-up and measurement of a wind-turbine controller: at the start of the
// analysis the elements and nodes named in the command data become internal
// numbers and the drive-train data are completed; after every step the
// turbine is measured into the state section of its record, the generator
// torque is fed back into damping-dependent elements and magnet loads, and
// the control state is written into the blade-element table of the rotor.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The set-up ("I...") or measurement ("U...") of one record of type 3 or 4.
void CTR_3000(std::int32_t* iwa, double* rwa, std::string_view instr, double* record, int lpu,
              int& ierr);

// The pitch drive of the record's blades: all pitch elements of one material
// of type 18 or 3; for type 3 the torsional curve (degree of freedom 4)
// gives the stiffness m17, or m17 > 0 replaces the curve by the line through
// (-m17, -1) and (m17, 1); m18 below 1e-12 becomes 0.001. Status -1 on a
// refused pitch drive.
void CTR_3005(double* record, const std::int32_t* melmat, const std::int32_t* matyp, double* tmapa,
              int mxmapr, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const std::int32_t* mnpex, const std::int32_t* melex, int lpu, int& ierr);

// The inclination of element iel (first to second node, d): angle1 between d
// and (dx, dy, 0), angle2 between d and (dx, 0, dz); rad.
void Ctr_ShaftAngles(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                     const double* tcoord, double& angle1, double& angle2, int& ierr);

// The flap-moment element of each blade: the other element at the first node
// of its pitch element where exactly two elements meet; 0 otherwise.
void Ctr_FlapElems(int nblades, const int* pitch, const std::int32_t* mnpc,
                   const std::int32_t* mpmnpc, int nel, int* flap);

// The hub node (first node of the flap element) and the tip node (the end of
// the chain of elements met in pairs from its second node).
void Ctr_BladeEnds(int flap, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int nel,
                   int& hub, int& tip);

// The rotor azimuth of the blade from hub to tip: the angle of (0, dy, dz)
// from the z axis, 2 pi minus that on the +y side; rad.
double Ctr_Azimuth(const double* tcoord, int hub, int tip, int& ierr);

// Writes the control state into rows 51-58 and 95 of every blade element.
void Ctr_BladeTable(const double* record, double* tblade, const std::int32_t* mptblade,
                    const std::int32_t* mblade, const std::int32_t* mpmblade, int nbladelm);

// Electrical power, power coefficient and drag loss from the generator speed
// and torque, the rotor speed omega, the step, the blade hub damping sum and
// the power of the wind through the rotor.
void Ctr_Powers(double genspeed, double gentorque, double omega, double tdelta, double dmhu,
                double windpower, double& elpower, double& cp, double& dragloss);

// The damping coefficient of a damping-dependent element driven by the type-4
// record: max(|m19^2 k20 / k10|, m20), m20 alone for k10 <= 1e-6.
void Ctr_MaxLoad(const double* record, double& damping, int lpu, int& ierr);

// Damping coefficients of the damping-dependent elements of control type 4.
void Ctr_DampDep(int ndampdep, double* dampdep, const std::int32_t* mpdmpdep, double* ctrldata,
                 int mxctrlpr, int ncontrol, int lpu, int& ierr);

// The value of each controller-torque magnet block (type 22): k20 m19 of its
// controller.
void Ctr_MagnetTorque(int nmag, double* tmagdat, const std::int32_t* mpmagdat,
                      const double* ctrldata, int mxctrlpr, int ncontrol, int lpu, int& ierr);

// The power of the wind through the rotor and the power the rotor extracts,
// summed over the blade elements from their wind and induced velocities.
void LOA_0205(const double* tblade, const std::int32_t* mptblade, const std::int32_t* mblade,
              const std::int32_t* mpmblade, int nbladelm, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, double& total, double& extracted,
              int lpu, int& ierr);

// Readers of the blade-element table: a 3-vector of blade element ib by end
// (1, 2) and kind (1 relative wind, 2 absolute wind, 3 undisturbed wind,
// 4 induced velocity; global axes); a value by name ("R_ROTOR", "R_ELEM",
// "U_HUB"); the structural element of the blade element (0 below 1).
void Ctr_BladeVector(int ib, int end, int kind, const double* tblade, const std::int32_t* mptblade,
                     double* v, int& ierr);
double Ctr_BladeValue(int ib, std::string_view name, const double* tblade,
                      const std::int32_t* mptblade, int& ierr);
int Ctr_BladeElem(int ib, const std::int32_t* mblade, const std::int32_t* mpmblade);

// Publishes the main signals of a record of type 3 or 4 in the named
// parameters of the dynamic results (not while INI_TIME is 1).
void DynRes_CTR(double* record, int mxctrlpr, std::int32_t* mstru, int lpu, int& ierr);

}  // namespace zanto

namespace zanto {

// The model data a measurement reads (arrays by their first item).
struct TurbineModel {
  const std::int32_t* mnpc = nullptr;
  const std::int32_t* mpmnpc = nullptr;
  const double* tcoord = nullptr;
  const double* velnp = nullptr;     // 6 per node
  const double* dyna = nullptr;      // by equation
  const double* trot = nullptr;      // 9 per element, column by column
  const double* tfleloc = nullptr;   // 12 per element from mpevec
  const std::int32_t* mpevec = nullptr;
  const double* tblade = nullptr;
  const std::int32_t* mptblade = nullptr;
  const std::int32_t* mblade = nullptr;
  const std::int32_t* mpmblade = nullptr;
  int nbladelm = 0;
  const double* wmilldat = nullptr;
  double tdelta = 0.0;
  double dmhu = 0.0;  // Bl1_DMHU + Bl2_DMHU + Bl3_DMHU
};

// One measurement of the turbine, unfiltered.
struct TurbineMeasures {
  double pitch[3] = {0, 0, 0};
  double flap_z[3] = {0, 0, 0}, flap_y[3] = {0, 0, 0};
  double omega = 0, genspeed = 0, gentorque = 0;
  double foreaft = 0, side = 0;
  double yawerror = 0, yawposit = 0, hubwind = 0, hubwdir = 0;
  double windpower = 0, extracted = 0, elpower = 0, cp = 0, dragloss = 0;
};

// The measurement of the turbine of a set-up record.
void CTR_3004(const double* record, const TurbineModel& model, TurbineMeasures& out, int lpu,
              int& ierr);

}  // namespace zanto
