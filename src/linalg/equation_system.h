// The control arrays of the system of equations and the two routines that
// read them everywhere (element equation list, master list of a constraint
// equation), plus the error printer ASMERR of the assembly and set-up
// routines of the skyline path.
//
// The arrays (all named arrays of the work array, 1-based values):
//   MPAR   25 integers: 1 NNOD, 2 NEL, 3 NDOF, 4 free dofs, 5 retained dofs,
//          6 specified dofs, 7 NCEQ, 8 fixed dofs, 9 prescribed dofs,
//          10 dependent dofs, 11 NEQ, 12 length of SM, 13 largest column
//          height of the free equations, 14 node holding that column,
//          15 length of MNPC, 16 length of MMCEQ/TTCC, 20 largest element
//          dof count.
//   MADOF  NNOD+1: the dofs of node i are MADOF(i) .. MADOF(i+1)-1.
//   MSC    NDOF status codes: 0 specified, 1 free, 2 retained.
//   MPMCEQ NCEQ+1 pointers into MMCEQ/TTCC: equation c occupies p..q-1 with
//          p = MPMCEQ(c), q = MPMCEQ(c+1); MMCEQ(p) is the constrained dof,
//          MMCEQ(p+1..q-1) its masters; TTCC(p) the constant term and
//          TTCC(p+k) the coefficient of master k. Without masters the
//          equation prescribes its dof; with masters the dof is dependent.
//   MEQN   NDOF: > 0 equation number, 0 fixed dof, -c constrained dof of
//          constraint equation c.
//   MSKY   NEQ: position in SM of the diagonal of each skyline column.
//
// The element equation list of an element is MEQN of each of its dofs, node
// by node in connectivity order and local dof by local dof; it is the row
// and column order of every element matrix and element vector.
#pragma once

#include <cstdint>

namespace zanto {

// Largest number of masters of one constraint equation; private master lists
// hold this many entries.
inline constexpr std::int32_t kMaxMasters = 20;
// Largest number of dofs of one element: the room of the element equation
// lists of the set-up and the assembly.
inline constexpr std::int32_t kMaxElementDofs = 1000;

// Element equation list of the element whose NNODES nodes are NODES(1..):
// LIST(1..NEDOF) := MEQN of each dof. NDEP counts the entries -c whose
// equation c has masters, NPRE those whose equation has none. LIST must hold
// the element's dof count.
void ELMEQN(const std::int32_t* madof, const std::int32_t* nodes, const std::int32_t* mpmceq,
            const std::int32_t* meqn, std::int32_t nnodes, std::int32_t* list,
            std::int32_t& nedof, std::int32_t& ndep, std::int32_t& npre);

// Equations of the masters of constraint equation IC, in the order of the
// equation: NMST = MPMCEQ(IC+1) - MPMCEQ(IC) - 1 and
// LIST(k) = MEQN(MMCEQ(MPMCEQ(IC)+k)). LIST holds at least kMaxMasters.
void CEQMST(const std::int32_t* mpmceq, const std::int32_t* mmceq, const std::int32_t* meqn,
            std::int32_t ic, std::int32_t* list, std::int32_t& nmst);

// Prints the message of one assembly or set-up error code on LPU (when it is
// positive) and lowers IERR by one, printed or not.
//   1..7  equation numbering and profile checks (I1 dof or count, I2 count)
//   11    ADDEM, 12 ADDEV: inconsistent control data for element I1
//   13    EXSEM/EXSEV/INSEV: superelement dimension I1
//   17    ADDEM: NSV (I2) wrong for element I1
//   18    ADDNV: illegal node I1
void ASMERR(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t lpu,
            std::int32_t& ierr);

}  // namespace zanto
