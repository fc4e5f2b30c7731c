// Pile-group factors of a soil curve: the load-transfer factor PGLTMF (an
// efficiency of the pile spacing, a displacement term and an optional
// correction) and the dynamic displacement factor PGDMF (the interaction of
// n - 1 neighbours through soil waves), for soft clay, stiff clay and sand.
#pragma once

#include <string_view>

namespace zanto {

// The factor models. Inputs from the pile-group record: S the pile distance,
// n the number of piles, row the lateral row option (0 to 3), dynP and dynA
// the lateral and axial dynamic switches, r the distance ratio, k and kval
// the clay axial option and its value, phi the sand friction angle, tipcap
// the tip cap switch, corP, corT, corQ the correction switches, cmod the
// correction model, T the load period, beta the damping ratio, G the shear
// modulus, nu Poisson's ratio (T, beta, G and nu get their defaults written
// back when not positive), rho the soil density, K the key values of the
// layer's lateral curve (K[1] and K[2] are read). PGLTMF and PGDMF start at
// 1; IERR becomes 4 on a LABEL other than "P-Y", "T-Z", "Q-Z". A row option
// outside 0 to 3 (or a clay k outside 0 to 2 for a tip) keeps the efficiency
// (tip multiplier) of the model's previous call; PGF refuses such records.
void PGMCSOFT(std::string_view LABEL, double S, int n, int row, int dynP, int LPU, int& IERR,
              double r, int dynA, double& PGLTMF, double& PGDMF, int k, double kval, int tipcap,
              int corP, int corT, int corQ, int cmod, double& T, double& beta, double& G,
              double& nu, double rho, const double* K);
void PGMCSTIF(std::string_view LABEL, double S, int n, int row, int dynP, int LPU, int& IERR,
              double r, int dynA, double& PGLTMF, double& PGDMF, int k, double kval, int tipcap,
              int corP, int corT, int corQ, int cmod, double& T, double& beta, double& G,
              double& nu, double rho, const double* K);
void PGMSAND(std::string_view LABEL, double S, int n, int row, int dynP, double phi, double r,
             double& PGLTMF, double& PGDMF, int dynA, int& IERR, int LPU, int tipcap, int corP,
             int corT, int corQ, int cmod, double& T, double& beta, double& G, double& nu,
             double rho, const double* K);

// The two factors of one curve of soil type SOILTYP (1 soft clay, 2 stiff
// clay, 3 sand) from the 18 factor data DATA18 (clay: group words 3, 4, 5,
// 6, 1, 2, 7 to 18; sand: 3, 19, 6, 1, 2, 7 to 18, 20), held within the
// limits of the soil. A group record with a row option outside 0 to 3, a
// clay axial option k outside 0 to 2, or a dynamic switch on without a
// positive soil density is refused with a message naming the soil; IERR is
// then decreased by 1, as on an illegal soil or load type.
void PGF(int SOILTYP, int LOADTYP, std::string_view LABEL, const double* K, double* DATA18,
         double& PGLTMF, double& PGDMF, int LPU, int& IERR);

}  // namespace zanto
