// Material, mass and damping sections of the input print, and the
// equation-numbering and load tables of its higher levels.
#pragma once

#include <cstdint>

#include "print/input_print_context.h"

namespace zanto {

// The six lumped masses of each node found in mpmass (count entries), in
// the sorted node order; nothing when count is below 1.
void print_lumped_masses(int nnp, int count, const std::int32_t* mpmass, const std::int32_t* npso,
                         const std::int32_t* mnpex, const double* tnmass, int lpu);

// The structural damping factors.
void print_structural_damping(double alpha1, double alpha2, int lpu);

// The temperature-dependency curves of kind 0 or less, visited in the order
// of their external numbers (ncurves of them). A rank without a curve:
// "*** ERROR IN PRIDEP ***" and ierr = -1.
void PRIDEP(int ncurves, int mxdppr, const std::int32_t* mexdep, const double* tmpdep, int lpu,
            int& ierr);

// The material tables the input print driver formats itself, in this order
// with the other material prints between them: elastic parameters, hardening
// parameters (print_material_parameters); nonlinear spring materials, point
// curves, fracture parameters (print_material_curves); spring
// characteristics and ship indentation curves (print_spring_and_ship_data).
void print_material_parameters(const InputPrintContext& c);
void print_hardening_parameters(const InputPrintContext& c);
void print_material_curves(const InputPrintContext& c);
void print_fracture_parameters(const InputPrintContext& c);
void print_spring_characteristics(const InputPrintContext& c);
void print_ship_indentation(const InputPrintContext& c);

// Level 5 and more: equation numbers of nodes and elements, the constraint
// equations of the linear dependencies and the connectivity of the nodes.
void print_numbering_tables(const InputPrintContext& c);
// Level 2 and more: gravity, ship impact, temperatures and nodal loads; level
// 3 and more also the distributed loads.
void print_load_tables(const InputPrintContext& c);
// Level 5 and more, last: the size of the equation system.
void print_solution_data(const InputPrintContext& c);

}  // namespace zanto
