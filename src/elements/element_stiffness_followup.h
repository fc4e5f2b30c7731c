// What the stiffness driver X_Stiffness does with an element's matrix and
// vectors once its handler has delivered them: whether the matrix is kept
// for recall (ESKEL) and whether the element's load correction for the next
// step (DQL) is set, by the pair (element type, model code), and how that
// correction is formed.
#pragma once

namespace zanto {

struct StiffnessFollowUp {
  bool keep = false;     // copy the element matrix into the element's ESKEL slot
  bool correct = false;  // set the element's DQL (element_load_correction)
};

// The follow-up of an element of type `type` and model code `model`; a pair
// that the element layer does not list gets neither.
StiffnessFollowUp stiffness_follow_up(int type, int model);

// The load correction of one element over its n degrees of freedom:
// - iteration iter >= 1: dql := 0;
// - otherwise, with equilibrium correction (ieqcor -1, unless eqcorfac is
//   below -1e-10, which switches it off): dql := tfle - fe, or, for a
//   fractured element (mfract > 0) in a dynamic analysis (idynsw > 0), the
//   gradual release FRCREL(n, tfle, dql), which may also change tfle;
// - otherwise dql := fcorr.
// fe is the element force vector and fcorr the correction vector that the
// handler delivered; tfle and dql are the element's segments of TFLE, DQL.
void element_load_correction(int n, int iter, int ieqcor, int idynsw, double eqcorfac, int mfract,
                             const double* fe, const double* fcorr, double* tfle, double* dql);

}  // namespace zanto
