// Routines of the wave and current loads that later parts of the program
// provide. Until they exist each one reports "<NAME> is not available in
// this build" on the print unit and fails (status -1); only input that needs
// them reaches them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Books and fills the control arrays of the irregular-wave kinematics table
// in the record work area `area`, from the record's own input values.
void LOAI07a(std::int32_t* area, const double* values, double* record, const std::int32_t* ctx,
             int lpu, int& ierr);

// Sets up the fluid-structure coupling in the record work area: reads the
// surface geometry file again and opens the exchange files.
void FSIOPN(std::int32_t* area, int nel, int nnp, const std::int32_t* ctx, int lpu, int& ierr);


// The file-reference lookup of the auxiliary data files: the name of the
// file of `key` for the material with external ID `id`.
void INP_0206(const std::int32_t* icfile, int lunit, std::string_view key, int id,
              std::string& name, int lpu, int& ierr);

// The horizontal direction angle of element e's axis.
double MSC_0067(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
                int lpu, int& ierr);
// Reads the open RAO file on `lunit` into `store` (`avail` words); used:
// the words taken.
void RAO_Read(int lunit, double* store, int avail, int& used, int lpu, int& ierr);
// A named integer ("nRAO_Per", "nRAO_Dir") of a stored RAO block.
int GtStru_IN(const double* block, std::string_view name, int lpu, int& ierr);

}  // namespace zanto
