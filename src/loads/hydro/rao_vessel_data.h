// Vessel data read from a vessel's RAO file into a private work store:
// the response tables per degree of freedom, period and heading, the
// headings, the diagonal mass, damping and stiffness, and the vessel state
// arrays that the motion and force routines carry between evaluations.
//
// The RAO file is read with the free-format reader. Parameter lines
// "<name> <number>" set named parameters of the store (names beginning
// with I to N integer); "nRAO_Per" and "nRAO_Dir" must be given. Commands
// are blocks opened by "BEGIN<command>" and closed by a line beginning
// "END" and the command's first three characters: "DIRECTIONS" (the
// headings), "RAO_SURGE" ... "RAO_YAW" (one record of period, then
// amplitude and phase per heading, period by period) and "PROPERTIES"
// ("DIAGMASS", "DIAGDAMP", "DIAGSTIF" and six numbers).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zanto {

// Numbers one RAO record may hold.
inline constexpr int kRaoMaxData = 12349;
// Entries of the heading list (with mirrors) and periods a table may hold.
inline constexpr int kRaoMaxTable = 100;

// Reads the open RAO file on unit lu into the vessel store at iwa / rwa
// (integer and real views of the same memory): size in, the reals
// available; out, the reals used. Failures lower ierr with the reading
// routine's lines.
void RAO_Read(std::int32_t* iwa, double* rwa, int& size, int lu, int lpu, int& ierr);

// pass 1: the defaults and the parameter lines; pass 2: the commands.
// "*** ERROR IN  LOA_1201 ***" on failure, ierr lowered by 1.
void LOA_1201(std::int32_t* iwa, double* rwa, int pass, int lu, int lpu, int& ierr);

// pass 1: books RAO_DATA, RAO_DIR, RMASS, DAMP, STIFF, U_NEW, U_PRE, VELO,
// VELO_H and FORCE. "*** ERROR IN LOA_1210    ***" and ierr -1 on failure.
void LOA_1210(std::int32_t* iwa, double* rwa, int pass, int lpu, int& ierr);

// The commands of the RAO file. Failures: ierr -1 and the lines of the
// message store.
void Cmd_Read51(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Stores one dof's record (ld = 2 nRAO_Dir + 1 rows, one column per
// period) into RAO_DATA: entry (p, j, idof) = (T_p, amplitude, T_p, phase),
// a phase above 0 less 360.
void RAO_TabStore(int idof, const double* values, double* rao_data, int nrao, int nrao_dir,
                  int nrao_per, int ld, int nper, int lpu, int& ierr);

// The integer named parameter `name` of the vessel store; -987654321 when
// the name (upper-cased) does not begin with I to N.
int GtStru_IN(std::int32_t* iwa, std::string_view name);

// The file name for `keyword` (first four characters) and material number
// id from the "FILENAME <keyword> <id> <file>" lines of the model's input
// files named in icfile (those whose names contain "fem"), read on unit lu;
// blank when none answers. A file that cannot be opened: "*** ERROR IN
// INP_0206 ***" stored, ierr -1.
void INP_0206(const std::int32_t* icfile, int lu, std::string_view keyword, int id,
              std::string& filename, int lpu, int& ierr);

// The horizontal direction of element iel's axis in degrees, from its two
// nodes. "*** ERROR IN MSC_0067 ***" stored and ierr -1 for another node
// count.
double MSC_0067(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int lpu, int& ierr);

}  // namespace zanto
