// The work tables of the sizing pass and its two scans over the whole
// input-record store: the MERLA structure scan and the record scan of the
// records whose size depends on their contents. Used by PROPAR
// (sizing_pass.cpp) only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "setup/sizing_pass.h"

namespace zanto {

// The pass's fixed work tables; they live for the whole process.
struct SizingTables {
  std::array<std::int32_t, kSizingNodeEntries> external_nodes{};    // by internal node
  std::array<std::int32_t, kSizingNodeEntries> node_connections{};  // elements at each node
  std::array<std::int32_t, kSizingGeometryEntries> geometry_numbers{};
  std::array<std::int32_t, kSizingLoadCaseEntries> load_cases{};
  std::array<std::int32_t, kSizingJointEntries> joint_nodes{};    // CHJOINT node
  std::array<std::int32_t, kSizingJointEntries> joint_classes{};  // CHJOINT joint class
  std::array<std::int32_t, kSizingShellEntries> shell_nodes{};    // SHELL node
  int joints = 0;                                                 // entries of the joint-check list
  int shells = 0;                                                 // entries of the shell list
};
SizingTables& sizing_tables();

// Prints the pass's error heading and the given lines on lpu.
void propar_refuse(int lpu, std::initializer_list<std::string_view> lines);

// Counts of the MERLA structure scan.
struct MerlaCounts {
  int NBEAM = 0, NSPRNG = 0, NQUAD = 0, NEL70 = 0, NSHL4 = 0, NSHL3 = 0;
  int type11 = 0;  // elements of type 11
  int NGE = 0;     // distinct geometry numbers
  int MXMADA = 0;  // largest value count of the MISOPL records
};

// The MERLA structure scan: GNODE, GELMNT1, the geometry records and MISOPL.
// nnod70 and lens70 grow by the substructure elements. Returns 0, or -1
// after the refusal has been printed.
int merla_structure_scan(const double* rwa, int ipos, SizingTables& t, MerlaCounts& c, int& nnod70,
                         int& lens70, int lpu);

// Results of the record scan.
struct RecordScan {
  int NOLBRA = 0;
  int max_class = 0;    // largest joint class met
  int constraints = 0;  // BLINDP2 constraint count
  int IRRWSW = 0, iGWFBIN = 0, nWavFreq = 0;
  int MxKMBLoa = 0, MXWIPR = 0;
  int coef_a = 0, coef_b = 0;  // W_COEFFS widths
  int MXTHST = 0;              // starts from the limits record
  int dyn_words = 0;           // W
  int dyn_columns = 0;         // columns added to R by the multi-DOF records
  int nDynrMlt = 0, iStoBsh = 0;
  int group_words = 0;  // G
  int NFATNP = 0, NwHydCof = 0, nGapSpec = 0;
  int NwBoImpD = 1;
  int nBlade = 0;
  int MXEIG = 0;  // starts from the limits record
  // The eigenvalue analysis: armed by a positive time on an EIGENVAL -1
  // record; the number of eigenvalues (-2) is 20 until a record sets it.
  bool eigen_armed = false;
  int eigen_count = 20;
  int NwF2Sdat = 0, nWghPack = 0;
  bool weight_flag = false;
  int nMag = 0, nKinCorr = 0, NwKinCor = 0;
};

// The record scan. default_class is the joint class of a CHJOINT record
// without a class of its own. ierr receives the status of DynRes_Mult01.
// Returns 0, or -1 after the refusal has been printed.
int record_scan(const double* rwa, int ipos, SizingTables& t, int default_class, RecordScan& s,
                int lpu, int& ierr);

}  // namespace zanto
