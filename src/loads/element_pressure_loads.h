// Follower pressure on elements: the nodal forces of a pressure on the faces
// of shell elements (types 24 and 25) and on the closed ends of tubular
// beams (type 15), applied on the current geometry and corrected as the
// geometry changes. The forces are added to the step's nodal block (block 0)
// of CLOADI; PRELFO keeps mxprelfo reals per element with the forces applied
// so far. flag must be 1. Mode "N" applies the step's pressure, "C" the
// correction for the change of geometry; the update routines (LOA_0126,
// LOA_0130) record the force of the total pressure after a step, with drmin
// the ratio used when the step's pressure vanishes. Failure: status -1.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Shell faces, modes "N" and "C".
void LOA_0125(int iel, int flag, double* cloadi, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
              const double* ecc, double* prelfo, const double* pressi, const double* presst,
              std::string_view mode, int mxprelfo, int lpu, int& ierr);

// Shell faces, update after a step.
void LOA_0126(int iel, int flag, double* cloadi, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
              const double* ecc, double* prelfo, const double* pressi, const double* presst,
              double drmin, int mxprelfo, int lpu, int& ierr);

// Tube end caps, modes "N" and "C".
void LOA_0129(int iel, int flag, double* cloadi, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, double* prelfo, const std::int32_t* melgeo,
              const double* tcrgeo, int mxgepr, const double* trot, const std::int32_t* nboun,
              const double* pressi, const double* presst, std::string_view mode, int mxprelfo,
              int lpu, int& ierr);

// Tube end caps, update after a step.
void LOA_0130(int iel, int flag, double* cloadi, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, double* prelfo, const std::int32_t* melgeo,
              const double* tcrgeo, int mxgepr, const double* trot, const std::int32_t* nboun,
              const double* pressi, const double* presst, double drmin, int mxprelfo, int lpu,
              int& ierr);

}  // namespace zanto
