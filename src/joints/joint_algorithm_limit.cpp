// The joint spring at the limit of its formulation (see
// joint_algorithm_limit.h).
#include "joints/joint_algorithm_limit.h"

namespace zanto {

namespace {

JointAlgorithmLimit& noted() {
  static JointAlgorithmLimit limit;
  return limit;
}

}  // namespace

void note_joint_algorithm_limit(int joint, int brace, int dof) {
  noted() = JointAlgorithmLimit{true, joint, brace, dof};
}

JointAlgorithmLimit take_joint_algorithm_limit() {
  const JointAlgorithmLimit limit = noted();
  noted() = JointAlgorithmLimit{};
  return limit;
}

}  // namespace zanto
