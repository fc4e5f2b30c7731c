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

// Builds the coupling store of the surface exchange in the record work area
// `area` (fluid_structure_coupling.h; built): the parameter store, the
// surface geometry read from the file on unit ctx(3) (LWAVE1) and the
// surface elements of each structural element; units ctx(1..5) are kept as
// LTI, LTO, LWAVE1..3. A failure: "*** ERROR IN FSIOPN ***", status -1.
void FSIOPN(std::int32_t* area, int nel, int nnp, const std::int32_t* ctx, int lpu, int& ierr);

// The factor of a current station field at the point (a, b) of its plane,
// from the four nearest stations (inverse-distance weights); `stations` is
// the field's data after its option and two counts na, nb.
double Curr_Near4(double a, double b, const double* stations, int na, int nb, int lpu, int& ierr);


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
