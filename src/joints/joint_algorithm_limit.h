// The joint spring that stopped the analysis at the limit of its joint
// formulation (a brace pushed into its chord past 0.9 of its curve's last
// deformation): which joint, brace and degree of freedom. The spring
// update notes it before it fails the update; the end of the run reads it
// (and clears it) to tell a pushover that has passed its peak, whose joint
// has failed, from a run stopped short.
#pragma once

namespace zanto {

struct JointAlgorithmLimit {
  bool reached = false;
  int joint = 0;  // external number of the chord node
  int brace = 0;  // brace number as the limit message prints it
  int dof = 0;    // interacting degree of freedom, 1 to 3
};

// Notes the joint spring at the limit (the latest one counts).
void note_joint_algorithm_limit(int joint, int brace, int dof);

// The limit noted since the last call, and clears it.
JointAlgorithmLimit take_joint_algorithm_limit();

}  // namespace zanto
