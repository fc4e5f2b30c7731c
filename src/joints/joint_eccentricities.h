// Brace eccentricities at tubular joints (Jnt_UpdEcc, declared in
// joint_input.h, runs this for every brace of every joint that has an
// eccentricity at its joint end).
#pragma once

#include <cstdint>

namespace zanto {

// The eccentricity of the joint end of `brace` at joint node `node` (chord
// members c1, c2) becomes a new entry necc + 1 (external number 880001 +
// necc): the offset from the node to the point where the brace axis crosses
// the chord-1 axis (or, failing a positive crossing there, the chord-2
// axis). A brace end already on the chord axis is left as it is (a notice
// on the terminal); a brace crossing neither axis ahead of the node loses
// its eccentricity. necc is raised by the entries added; room is the number
// of entries ECC and MEXECC hold. ierr -1 on a failure.
void MOD_0130(int node, int c1, int c2, int brace, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, std::int32_t* melecc, double* ecc, const double* tcoord,
              double radius, std::int32_t* mexecc, int& necc, int room, int lpu, int& ierr);

}  // namespace zanto
