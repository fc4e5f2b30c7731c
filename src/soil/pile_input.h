// The pile and soil input: reads the pile and soil records, stores them in
// the pile arrays, converts the API-material soil characteristics, reads the
// pile options and generates every pile.
#pragma once

#include <cstdint>

namespace zanto {

struct PileModel;

// The pile arrays that the input fills besides those of the model.
struct PileInputArrays {
  double* pilgrdat = nullptr;  // 20 words a soil characteristic
  double* x_soilda = nullptr;  // mxsoilxd words a soil characteristic
  int mxsoilxd = 0;
  std::int32_t* minpile = nullptr;
  int ninpil = 0;
  std::int32_t* msoilcyc = nullptr;
  double* soilcyc = nullptr;
  std::int32_t* msoilrat = nullptr;
  double* soilrate = nullptr;
  std::int32_t* meximp = nullptr;
  int nimpg = 0;
  int npile = 0;      // "PILE" records (NPILE)
  int nsoil = 0;      // soil columns expected after the conversion (NSOIL)
  int npildt = 0;     // "PILE_D-T" columns booked
  int nsoilsu = 0;    // "SOILDIAM" columns booked
};

// Checks soil column col (mxsoil words): its format (1 or 2), at most 100
// layers and no gap between layers (top of each layer equal to the bottom of
// the one before, relative tolerance 1e-6). Status -1 with the lines on lpu.
void Chk_SoilChar(int mxsoil, const double* col, int lpu, int& ierr);

// A mono-pile geometry column (mxpilg words): word 5 lines (8 when below 1);
// without given offsets, the lines are laid on a circle and word 3 becomes
// the diameter share of one line. Status -1 when word 2 is not 3.
void Pils35(double* col, int mxpilg, int lpu, int& ierr);

// Converts every format-2 soil column into a generated curve column (the
// column count nsc grows). Status -1 with " * ERROR   IN ROUTINE PILS08 *".
void PILS08(PileModel& m, int& nsc, int nchar, const PileInputArrays& a, int lpu, int& ierr);

// Runs the whole input; ndamp receives the soil damping entries it created.
// The new counts are stored in mstru. Status -1 with the lines on lpu.
void PROPIL(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            std::int32_t* mstru, PileModel& m, PileInputArrays& a, int& ndamp, int lpu,
            int& ierr);

}  // namespace zanto
