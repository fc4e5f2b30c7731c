// Whole-array operations on named arrays of the register: releasing an
// array's storage, copying one array into another in the same work array,
// and transferring arrays (one by name, or all of a store class) from one
// work array into another.
//
// Names are trimmed of trailing blanks before use; `lpu` is the print unit;
// `ierr` is lowered by one on failure (ArMove_2 sets it to -1).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Releases the storage of a named array. option "CLEAN" (first 5 characters)
// clears its words first, "NOCLEAN" (first 7 characters) does not. The array
// stays defined; every array above it slides down. Arrays of the results-file
// classes (record words 5..7 not all 0) are refused.
void ARFREE(std::int32_t* iwa, std::string_view name, std::string_view option, std::int32_t lpu,
            std::int32_t& ierr);
// Copies the smaller of the two lengths of items from array `src` into array
// `tgt` of the same work array (same words per item).
void arcopy_2(std::int32_t* iwa, std::string_view src, std::string_view tgt, std::int32_t lpu,
              std::int32_t& ierr);
// Books `name` in the target work array with the source's length, class and
// type (releasing a namesake of another length first) and copies it.
void ARTRAN(std::int32_t* iwa_src, std::int32_t* iwa_tgt, std::string_view name,
            std::int32_t lpu, std::int32_t& ierr);
// Copies `name` into its namesake of the target work array: option "Diff"
// books the target as ARTRAN does, "Equal" requires equal lengths, "Partly"
// copies the shorter length.
void ARCOPY(std::int32_t* iwa_src, std::int32_t* iwa_tgt, std::string_view name,
            std::string_view option, std::int32_t lpu, std::int32_t& ierr);
// Transfers every array of the store classes selected by the 25-character
// instruction ("**Move structure data ** ", "**Copy result data    ** ", ...)
// from the source into the target work array; a move releases them in the
// source afterwards.
void ArMove_2(std::int32_t* iwa_src, std::int32_t* iwa_tgt, std::string_view instruction,
              std::int32_t lpu, std::int32_t& ierr);

}  // namespace zanto
