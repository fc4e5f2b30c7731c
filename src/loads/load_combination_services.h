// Load-combination services of the load-step set-up: the prescribed-displacement increments of a load
// case and their place in the constraint vector, the activation of
// fracture-released elements and the surface-impact loads.
#pragma once

#include <cstdint>

namespace zanto {

// Adds the prescribed-displacement increments of the load case at position
// kcase of MEXLOA times the factor d to the list drpdis (one value per
// prescribed degree of freedom); the tables are found in the work array.
// mscra, tscra: scratch lists of NPDOF words. ierr: negative on failure.
void PDi000(std::int32_t* iwa, double* rwa, int kcase, double d, double* drpdis,
            std::int32_t* mscra, double* tscra, int lpu, int& ierr);
// The same between the times t and T of a time-controlled step; first_wave_step
// 1 takes the sea elevation at T itself instead of its change from t.
void PDi000(std::int32_t* iwa, double* rwa, int kcase, double d, double* drpdis,
            std::int32_t* mscra, double* tscra, double t, double T, int first_wave_step,
            int lpu, int& ierr);

// Option 1 writes the list values into their places of the constraint
// vector ttcc, option -1 reads them from there. ierr: -1 on failure.
void PDICEQ(double* list, double* ttcc, int nceq, int npdof, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, const std::int32_t* mpdofs, int option, int lpu, int& ierr);

// Gives the elements released by fracture their new element type and clears
// their part of the force vector TFLE. ierr: negative on failure.
void LDC_ElmAct(int nel, std::int32_t* mfract, std::int32_t* mfract2, double* tfle,
                const std::int32_t* mpevec, int lpu, int& ierr);

// Adds the loads of the surface impacts to CLOADI. ierr: negative on failure.
void SurfImp_Loa1(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
