// Topic prints of the input print: joints, prescribed displacements,
// weights, acceleration fields, magnets, occurrences, wind mills, engine
// control, spud cans, general matrix elements, element pressures, dynamic
// impacts, element coefficients and damping, waves, wind, ice and piles.
// The input print calls each under its own condition; each prints on the
// print unit of the unit record and reports a failure through ierr
// (negative).
#pragma once

#include <cstdint>

namespace zanto {

// The calls of the input print into the topic prints that are built: each
// looks up its arrays and named parameters and calls its print.
void print_joint_data(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_prescribed_nodes(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_weights(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_acceleration_fields(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_magnets(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_occurrence(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_engine_control(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
// Runs at every input print level; below level 1 it prints nothing.
void print_wind_mill(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_spudcans(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_general_matrix(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_external_pressure(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_dynamic_impact(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_element_coefficients(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void print_element_damping(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

void PRIWDA(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void Pri_Wind(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void Pri_IceLoad(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void PRIPIL(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void PRIPIL_API(std::int32_t* iwa, double* rwa, int lpu, int& ierr);
void Pri_PileCap(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
