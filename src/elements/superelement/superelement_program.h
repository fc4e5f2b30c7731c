// The module's stand-alone run: its own input (both levels), the program
// routine that drives the input transfer and the load-step loop, and the
// steps of the driver's stand-alone phase.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Phase code of the module's stand-alone run.
inline constexpr int kKombraStandAlone = 1;

// The program routine, by the first characters of instr (40 characters):
//   "Read Data"                      KMBPGM_ReadIn into iw (niw words); keeps
//                                    the result prefix (ICRPRE, 256 words)
//   "Transfer Loads, Boundary etc."  KMBPGM_Gl2Loc (iw -> iwl)
//   "Transfer KeyData"               the kept prefix into ICRPRE of iwl, then
//                                    KMBPGM_KeyData
//   "Solve System"                   the load-step loop on iwl (at most 10
//                                    steps of 0.5 x load case 1)
// Anything else or a failing call: "*** ERROR IN KMBPGM ***", ierr - 1.
void KMBPGM(std::int32_t* iw, double* rw, int niw, std::int32_t* iwl, double* rwl,
            std::string_view instr, int lpu, int& ierr);

// Reads the module's own input (prompts, files, control keywords, sizing,
// structure) into the area iw of niw words; lpu is set to 17, the print
// unit of the run. Failure: "*** ERROR IN KMBPGM_ReadIn ***", ierr - 1.
void KMBPGM_ReadIn(std::int32_t* iw, double* rw, int niw, int& lpu, int& ierr);

// Level-1 input: the complete shell model read into iwl (niwl words) and
// completed with the level-1 arrays, parameters and load records. lpu is
// set to 17.
void KMBPGM_Lev1Inp_1(std::int32_t* iwl, double* rwl, int niwl, int& lpu, int& ierr);
void KMBPGM_Lev1Inp_2(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// The arrays the structure input adds to the area: TRANS0 (the identity as
// the member's system), X_INI (a copy of TCOORD) and BEAMPR. Failure:
// " * ERROR   IN ROUTINE KMBPGM_Par *", ierr - 1.
void KMBPGM_Par(std::int32_t* iw, double* rw, int lpu, int& ierr);

// Values of one load record and the most loaded points it holds.
inline constexpr int kKmbLoadRecordLength = 100;
inline constexpr int kKmbLoadListLength = 321;

// Load records from nodal loads. For each load case (nldcs, external numbers
// mexloa) every node of the nnp at xnode whose six loads in conloa (6 per
// node, nnp nodes per load case) sum in magnitude to at least 1e-10 becomes
// a point of the load case's record: value 1 the load case, 2 the number k
// of points, 6 the kind 101, then per point i value 7i the number of the
// nearest of the npts points xpts and 7i+1..7i+6 its loads. A record holds
// as many points as mxkmbloa values allow (13 for 100); further points go to
// a next record of the same load case. nrec returns the records made;
// kmbloa must hold kmb_load_records_needed of them.
void KmbPgm_Loa(int nnp, int nldcs, const std::int32_t* mexloa, const double* conloa, int npts,
                int& nrec, int mxkmbloa, double* kmbloa, const double* xnode, const double* xpts,
                int lpu, int& ierr);
// The number of records KmbPgm_Loa makes from these loads.
int kmb_load_records_needed(int nnp, int nldcs, const double* conloa, int mxkmbloa);

// Boundary codes (six per node) of every node of the first set that has one
// copied to the nearest node of the second set; then every code 4 of the
// second set's coded nodes becomes 0.
void KmbPgm_Bou(int n1, const std::int32_t* iboun1, const double* x1, int n2,
                std::int32_t* iboun2, const double* x2, int lpu, int& ierr);

// Solves the local system (SYSSTF, column 1 of SYSVEC) and gathers the
// displacement increment DU. Failure: "*** ERROR IN KMBPGM_Solve ***",
// ierr -1.
void KMBPGM_Solve(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// Transfer of the level-2 input's loads and boundary codes (iw) into the
// local model (iwl). Failure: "*** ERROR IN KMBPGM_Gl2Loc ***", ierr -1.
void KMBPGM_Gl2Loc(std::int32_t* iw, double* rw, std::int32_t* iwl, double* rwl, int lpu,
                   int& ierr);

// The stand-alone phase of the module driver, in three pieces:
//
// kombra_stand_alone_input: asks " Type L if Level 1 analysis, else hit
// enter:  " on the terminal. Level 1 (level1 := true): the complete mesh is
// read into iwl (niwl words); the driver goes on with the set-up of the
// local model, the print unit is 17 and the terminal unit 6. Level 2
// (level1 := false): the cross-section input is read into iw (niw words);
// the driver meshes it first (its print unit then comes from the store of
// iw). End of input at the prompt or a failing read: ierr < 0.
void kombra_stand_alone_input(std::int32_t* iw, double* rw, int niw, std::int32_t* iwl,
                              double* rwl, int niwl, bool& level1, int& ierr);

// After the set-up of the local model: "Transfer KeyData", then "Solve
// System". ierr < 0 on failure.
void kombra_stand_alone_solve(std::int32_t* iw, double* rw, int niw, std::int32_t* iwl,
                              double* rwl, int lpu, int& ierr);

// The end of a stand-alone run: with status 0 the completion lines
// ("  ========  A N A L Y S I S", "      C O M P L E T E D    ========") on lpu
// and lto; unit lpu is closed in any case.
void kombra_stand_alone_end(int status, int lpu, int lto);

}  // namespace zanto
