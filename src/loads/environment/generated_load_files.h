// Generated load files: the governing loads of the maximum-load searches,
// the buoyancy split off by the wave search and the load history of the
// wave, wind and ice evaluations, written as load records of the structural
// file format chosen for the run.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// The record writers of the structural file formats. The formats layer
// stands above the loads, so the driver hands its writers over at start-up;
// an entry that was not handed over makes the writing fail with
// "<NAME> is not available in this build".
struct LoadRecordWriters {
  // BEAMLOAD and NODELOAD records (structural file format QAF).
  void (*UWRBLO)(int nel, int nldcs, const std::int32_t* melex, const std::int32_t* mexloa,
                 const std::int32_t* meltyp, const double* disloa, std::int32_t* iorder, int lpu,
                 int& ierr) = nullptr;
  void (*UWRNLO)(int nnp, int nldcs, const std::int32_t* mnpex, const std::int32_t* mexloa,
                 const double* conloa, std::int32_t* iorder, int lpu, int& ierr) = nullptr;
  // BELOAD1 and BNLOAD records (MERLA interface format).
  void (*MRLWBL)(const double* elmloa, const std::int32_t* lcids, int nel, int nlc,
                 int lpu) = nullptr;
  void (*MRLWNL)(const double* nodloa, const std::int32_t* lcids, const std::int32_t* nodlst,
                 int nnp, int nlc, int lpu) = nullptr;
};
LoadRecordWriters& load_record_writers();

// The record format of a generated file for the format switch sw: 1 (QAF)
// or 2 (MERLA) as given; any other value the format the model was read in.
int generated_file_format(std::int32_t* iwa, double* rwa, int sw, int lpu);

// The file of a maximum-load search, written after the governing instant
// is chosen: the wave table of the load case (wave search only) as comment
// lines, the table of instants (time, shear, moment, direction: four reals
// a row, shear and moment times scale), the governing row, then the loads R
// (6 per node) and E (6 per element) of load case lc.
struct SearchLoadFile {
  std::string_view routine;   // the search, named in its error line
  std::string_view suffix;    // "_wave_load.fem", "_wind_load.fem", "_ice_load.fem"
  std::string_view announce;  // " Writing Wave Load to File :   " ...
  int criterion = 1;          // 1 base shear, 2 overturning moment
  int format = 1;             // 1 QAF, 2 MERLA
  int lc = 0;                 // load-case number written
  double scale = 1.0;         // factor on the shear and moment of the rows
  const double* R = nullptr;
  const double* E = nullptr;
  // The wave records of the load case (nullptr: no wave table).
  int nrec = 0;
  const std::int32_t* positions = nullptr;
  const double* walopr = nullptr;
};
// Opens <prefix><suffix> on LPULOA (replacing a file of that name), writes
// it and closes it. False on failure, with the search's error line and
// ierr lowered by 1.
bool write_search_load_file(std::int32_t* iwa, double* rwa, const SearchLoadFile& f,
                            const double* rows, int nrows, int governing, int lpu, int& ierr);

// "_buoy_load.fem": the buoyancy loads R, E of load case lc with the total
// force and its centre. False on failure ("*** ERROR IN NewBuoy00 ***").
bool write_buoyancy_load_file(std::int32_t* iwa, double* rwa, const double* R, const double* E,
                              int lc, int lpu, int& ierr);

// One record set of the load history file "_wave_load.fem" per evaluation
// while LC_WAV is non-zero: the nodal increment rinc (6 per node) and the
// element increment dinc (6 per element) at time, or the totals when
// IWLTOT is set; first 1 opens the file and writes its header; coupling the
// position of a coupling record (0 none); governing the governing load
// type. Failure: "*** ERROR IN Load_Write ***", ierr lowered by 1.
void Load_Write(std::int32_t* iwa, double* rwa, const double* rinc, const double* dinc, int nnp,
                int nel, double time, int first, int coupling, int governing, int lpu,
                int& ierr);

}  // namespace zanto
