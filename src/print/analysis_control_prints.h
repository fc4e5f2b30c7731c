// Sections of the input print that show how the analysis is driven: the
// step-limit warning, the dynamic time-integration parameters, the
// eigenvalue data, the load control (time-domain records or per load
// combination), the load combinations, the displacement control and the
// time-history definitions.
#pragma once

#include <cstdint>

#include "print/input_print_context.h"

namespace zanto {

// The warning box of a step limit above 10000, on the terminal unit lto and
// then on the print unit lpu; nothing for mxstep <= 10000.
void print_step_limit_warning(int mxstep, int lto, int lpu);

// Dynamic time-integration parameters (idynsw 1 implicit, 2
// predictor-corrector; mdflt 1 lumped, 2 consistent mass). Sets no status.
void print_dynamic_parameters(int idynsw, int mdflt, double alpha, double beta, double gamma,
                              double rotmas, int lpu, int& ierr);

// Eigenvalue data of EIGENPAR (nothing when value 1 is below -1.0). Sets no
// status.
void PRICUS(const double* eigenpar, int lpu, int& ierr);

// Load control records (CTRLOA, 10 reals each) and load history pairs
// (LOAHST) of the time-domain load description. Sets no status.
void print_load_control_data(int nloads, const double* ctrloa, const std::int32_t* loahst,
                             const std::int32_t* mexhst, int nlohst, int lpu, int& ierr);

// Time-history definitions in the order of their external numbers;
// ierr = -1 ("*** ERROR IN PRITHI ***") when a rank yields no history.
void PRITHI(int nthist, int mxthst, const std::int32_t* mexhst, const double* timhst, int lpu,
            int& ierr);

// Sections the input print formats itself: the load control of each load
// combination, the load combinations and the displacement control.
void print_combination_load_control(const InputPrintContext& c);
void print_load_combinations(const InputPrintContext& c);
void print_displacement_control(const InputPrintContext& c);

}  // namespace zanto
