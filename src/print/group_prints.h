// Group and node-set prints of the input print.
#pragma once

#include <cstdint>

namespace zanto {

// At most this many distinct elements are listed for one group.
inline constexpr int kGroupElementLimit = 100000;
// At most this many structural nodes are listed for one group.
inline constexpr int kGroupStructuralNodeLimit = 50000;

// Looks up the group arrays and parameters and prints the groups; a failed
// lookup prints " * ERROR   IN ROUTINE Pri_Grup00 *" and lowers ierr by 1.
void Pri_Grup00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// The group definitions; ierr = -1 when a label cannot be converted.
void Pri_Grup(const std::int32_t* mpmgrp, const std::int32_t* mmgrup, const std::int32_t* icegr,
              const std::int32_t* mpgnod, const std::int32_t* mmgnod,
              const std::int32_t* mpmegr, const std::int32_t* megr, const std::int32_t* mnpex,
              const std::int32_t* melex, const std::int32_t* mnkeep, int nelgrp, int mxicegpr,
              int lpu, int& ierr);

// The node sets with their identifiers, names and nodes. Sets no status.
void print_node_sets(int nnset, const std::int32_t* mnpex, const std::int32_t* mpmnset,
                     const std::int32_t* mnset, const std::int32_t* icnset,
                     const std::int32_t* mexnset, int lpu, int& ierr);

}  // namespace zanto
