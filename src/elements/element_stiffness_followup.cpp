// Follow-up of the stiffness driver: keeping the element matrix and setting
// the element's load correction.
#include "elements/element_stiffness_followup.h"

#include <algorithm>

#include "elements/element_drivers.h"

namespace zanto {

StiffnessFollowUp stiffness_follow_up(int type, int model) {
  switch (type) {
    // Types 241, 24 and 25 get both steps whatever the model code, even 0.
    case 241:
    case 24:
    case 25:
      return {true, true};
    // For beams the two flags exclude each other: models 1 to 5 set the correction without keeping
    // the matrix, while 6 and 10 keep it and leave DQL alone.
    case 15:
      if (model >= 1 && model <= 5) return {false, true};
      if (model == 6 || model == 10) return {true, false};
      return {};
    case 491:
      return {false, model == 2};
    case 496:
      return model == 7 ? StiffnessFollowUp{true, true} : StiffnessFollowUp{};
    case 48:
    case 49:
      return {false, model == 1};
    case 494:
    case 484:
      return {false, model == 4};
    case 495:
      return model == 5 ? StiffnessFollowUp{true, true} : StiffnessFollowUp{};
    case 485:
    case 497:
      return {false, model == 8};
    case 486:
      return model == 10 ? StiffnessFollowUp{true, true} : StiffnessFollowUp{};
    case 498:
      return {false, model == 9};
    case 120:
      return model == 6 ? StiffnessFollowUp{true, true} : StiffnessFollowUp{};
    default:
      return {};
  }
}

void element_load_correction(int n, int iter, int ieqcor, int idynsw, double eqcorfac, int mfract,
                             const double* fe, const double* fcorr, double* tfle, double* dql) {
  if (n <= 0) return;
  // ieqcor is a by-value copy, so switching it off holds for this call alone; with iter 0, an
  // incoming -1 then ends in the fcorr branch.
  if (eqcorfac < -1.0e-10) ieqcor = 0;
  if (iter >= 1) {
    std::fill_n(dql, n, 0.0);
  } else if (ieqcor == -1) {
    // The release needs both values positive: idynsw 1 with mfract 0 still takes tfle - fe.
    if (idynsw <= 0 || mfract <= 0) {
      DIFVEC(n, tfle, fe, dql);
    } else {
      FRCREL(n, tfle, dql);
    }
  } else {
    std::copy_n(fcorr, n, dql);
  }
}

}  // namespace zanto
