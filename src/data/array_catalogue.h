// Array catalogue: the fixed list of names of the main work array. Slot j
// holds the name of array number j, 8 characters blank-padded; a blank slot
// is a number that no array uses. The register of the main work array is
// initialised with this list in explicit numbering, so every run, restarts
// included, gives each array the same number and only these names can be
// booked there.
//
// Slots 1..10 are blank (the store numbers arrays from 11), slot 134 is
// blank and slots 574..579 are spare; the other 563 slots hold names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zanto {

// Number of catalogue slots: the room for named arrays that the main routine
// gives the register (it keeps the same value in the limits record).
inline constexpr std::int32_t MXNAMS = 580;

// The catalogue; kArrayCatalogue[j-1] is the name of slot j, blank-padded to
// 8 characters (all blanks for an unused slot).
extern const std::array<std::string_view, MXNAMS> kArrayCatalogue;

// The name of slot j (1..MXNAMS), blank-padded to 8 characters; blanks for an
// unused slot or a slot outside 1..MXNAMS.
std::string_view catalogue_name(std::int32_t slot);

// The slot of a name (compared exactly after trailing blanks are trimmed);
// 0 when the name is blank or not in the catalogue.
std::int32_t catalogue_slot(std::string_view name);

}  // namespace zanto
