// Cross-section and property records of the joint elements made by the
// joint expansion, and the per-rule set-up of their spring characteristics
// for joints of model 3 (user joints, user springs, code joints).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "joints/joint_initialisation.h"
#include "joints/joint_model.h"

namespace zanto {

// The inputs of JNTGEO for joint j: first joint element e1, its nb braces
// and their angles and positions, the rule, the joint yield stress fy, the
// chord size D and thickness T, and the joint model.
struct JointGeoInput {
  int j = 0, e1 = 0, nb = 0, model = 0;
  JointBraceData braces{};
  std::string_view rule;
  double fy = 0.0, dchord = 0.0, tchord = 0.0;
};

// Geometry of every joint element of the joint (see joint_properties.cpp).
// types: the joint type text of each brace (nb entries, out).
void JNTGEO(const JointModel& d, const JointGeoInput& in, std::string* types, int lpu, int& ierr);

// Model-3 set-up of brace k of joint j; each returns the largest forces of
// its axial, in-plane and out-of-plane characteristics. usjoin: the joint's
// slot column; dchord the axial deformation scale; srsjnt the surface sizes.
void JNTUSR(const JointModel& d, int j, int k, const double* slot, double dchord, double srsjnt,
            double& p, double& mi, double& mo, int lpu, int& ierr);
void JNTUSP(const JointModel& d, int j, int k, const double* slot, double& p, double& mi,
            double& mo, int lpu, int& ierr);
void JntIso(const JointModel& d, std::string& type, int j, int k, double& p, double& mi,
            double& mo, int lpu, int& ierr);

// The rule code of word 15 of a joint element's property record.
int jnt_rule_code(std::string_view rule);

}  // namespace zanto
