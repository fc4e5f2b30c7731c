// Load-combination services of the load-step set-up: the increment of a
// time-controlled run, the prescribed-displacement increments of a load
// case and their place in the constraint vector, the activation of
// fracture-released elements and the surface-impact loads.
#pragma once

#include <cstdint>

namespace zanto {

// Time-controlled run: builds the step's load increment into column 1 of
// the increment arrays from the load cases and their histories at time, and
// advances the load-control words it receives (ldcont 0 when the loading is
// finished). ierr: negative on failure.
void WLCOMB(std::int32_t* iwa, double* rwa, double* ctrloa, int idynsw, int nnp, int nel,
            int nldcs, int& nstlim, int mxwlpr, int mxtpel, int nloads, int& icstep, int& iestep,
            int& ilcomb, int& ildent, double& curlod, double& enrgy1, int& ldcont, double& time,
            double& drmlim, double& cdisp1, double& dinrm1, double& lonrm1, double* cloadi,
            double* dloadi, double* tempi, double* pressi, std::int32_t* mimpct, double* timpct,
            double* timpfo, std::int32_t* mcomb, double* tlcomb, std::int32_t* mloadi,
            double* walopr, double* timelc, int nlohst, std::int32_t* loahst, int mxthst,
            double* timhst, double* mloadr, int lpu, int& ierr);

// Adds the prescribed-displacement increments of the load case at position
// kcase of MEXLOA times the factor d to the list drpdis (one value per
// prescribed degree of freedom); the tables are found in the work array.
// mscra, tscra: scratch lists of NPDOF words. ierr: negative on failure.
void PDi000(std::int32_t* iwa, double* rwa, int kcase, double d, double* drpdis,
            std::int32_t* mscra, double* tscra, int lpu, int& ierr);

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
