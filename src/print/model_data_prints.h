// Model data of the input print: imperfections, hinge restrictions and
// limitations, nodes, the overturning-moment point, elements, activated and
// grouted elements, linear dependencies, local systems, transformation-update
// rules, eccentricities and cross-section properties. None of these prints
// fails; a section without rows prints nothing or only its heading.
#pragma once

#include <cstdint>

#include "print/input_print_context.h"

namespace zanto {

// Elements with a non-zero activation entry and the magnitude of the entry
// (the load case that wakes them up), in sorted element order.
void PRIACT(int nel, const std::int32_t* melact, const std::int32_t* melex,
            const std::int32_t* melso, int lpu, int& ierr);

// Elements with a grout material and its external number, in sorted order.
void Pri_Grout(int nel, const std::int32_t* melgrout, const std::int32_t* melex,
               const std::int32_t* melso, const std::int32_t* mexmat, int lpu, int& ierr);

// The box of the hinge limitation and the beams checked during the run
// (the first nhinglim entries of mhinlim, internal numbers).
void print_hinge_limitations(int nhinglim, int ihinglim, const std::int32_t* mhinlim,
                             const std::int32_t* melex, int lpu);

// The element-data rows of one element of type 70 or 181 (internal number e).
void print_element_class_codes(int e, const std::int32_t* meltyp, const std::int32_t* melex,
                               const std::int32_t* melmat, const std::int32_t* mexmat,
                               const std::int32_t* melgeo, const std::int32_t* mexgeo,
                               const std::int32_t* mpmnpc, const std::int32_t* mnpc,
                               const std::int32_t* melecc, const std::int32_t* mexecc,
                               const std::int32_t* mnpex, const std::int32_t* melloc,
                               const std::int32_t* melpas, int lpu);

// The geometric check of each linear dependency: distance of the dependent
// node from the master element's axis and its position along it, with a
// warning when it lies far outside the element.
void print_dependency_check(const std::int32_t* mnpex, const std::int32_t* mtceq, int nldp,
                            const double* tcoord, const std::int32_t* melex,
                            const std::int32_t* mnpc, const std::int32_t* mpmnpc, int lpu);

// The transformation-update rule of every element that has one.
void print_element_transformations(int nel, const std::int32_t* meltrans,
                                   const std::int32_t* melex, const std::int32_t* melso,
                                   const std::int32_t* mnpex, const std::int32_t* mnpc,
                                   const std::int32_t* mpmnpc, int lpu);

// The element whose transformation each node's mass follows.
void print_nodal_mass_transformations(int nnp, const std::int32_t* mlocnmas,
                                      const std::int32_t* mnpex, const std::int32_t* npso,
                                      const std::int32_t* melex, int lpu);

// The label of an element type in the element table (7 characters).
std::string_view element_table_label(int type, int model, bool passive);

// The sections the input print driver formats itself, each under its own
// condition: imperfections (NIMPG >= 1), hinge restrictions (when a node or
// element qualifies), and at level 1 or more the nodes, the overturning
// point, the elements, the linear dependencies (NLDP not 0), the local
// systems, the eccentricities (NECC >= 1) and the cross sections (NGE >= 1).
void print_imperfections(const InputPrintContext& c);
void print_hinge_restrictions(const InputPrintContext& c);
void print_nodes_and_elements(const InputPrintContext& c);
void print_linear_dependencies(const InputPrintContext& c);
void print_local_systems(const InputPrintContext& c);
void print_eccentricities(const InputPrintContext& c);
void print_geometry_parameters(const InputPrintContext& c);

}  // namespace zanto
