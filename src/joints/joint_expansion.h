// The joint expansion: every brace of every tubular joint gets a new node
// and a joint element between the chord node and the brace (see
// joint_input.h for JNTEXP), and its steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "joints/joint_model.h"

namespace zanto {

// What the preparation of the joints leaves for the per-joint steps: the
// joint elements and new nodes of joint j are first_element(j) ..
// first_element(j) + braces(j) - 1 (nodes likewise), braces(j) the brace
// elements of joint j in order, and the element-end positions (in MELECC)
// whose eccentricity moved to a joint element.
struct JointExpansionPlan {
  std::vector<std::vector<int>> braces;
  std::vector<int> first_element, first_node;
  std::vector<int> moved_ecc;
  std::vector<std::int32_t> map;  // per element: its joint element, else itself
  int elements = 0;               // joint elements made
  int geometries = 0;             // last joint geometry used
};

// The three-letter joint rule of a formulation code ("API" for a code not
// in the table).
std::string jnt_rule_of_code(int code);

// Preparation of all joints (see joint_expansion.cpp); tscra: chord size
// times eyelift and thickness per joint (nJOINT x 2).
void JNUPDA(const JointModel& d, double eyelift, double* tscra, JointExpansionPlan& plan, int lpu,
            int& ierr);

// Connectivity of the joint elements of joint j.
void JNMNPC(const JointModel& d, const JointExpansionPlan& plan, int j, int lpu, int& ierr);

// The chord-material copy of joint j: material matcount + 1, given to its
// joint elements.
void JNTMAT(const JointModel& d, const JointExpansionPlan& plan, int j, int& matcount, int lpu,
            int& ierr);

// Soil-history records of the point-wise materials first..last (type 2).
void Spr2Soil00(const JointModel& d, int first, int last, int lpu, int& ierr);

}  // namespace zanto
