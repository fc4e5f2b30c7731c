// Forced-displacement input: prescribed nodal motions (NODEDISP, NODEVELO,
// NODEACC, SOILDISP, SOILACC) imposed by stiff springs to ground. Every node
// that receives a record gets its own spring element (type 18) and spring
// material (type 5) with stiffness 1e10 in each prescribed degree of
// freedom; the record's values become nodal loads of 1e10 times the value.
#pragma once

#include <cstdint>

namespace zanto {

// The model tables the forced displacements extend. Counters and capacities
// are element and material counts; the new elements and materials take the
// external numbers iaddex + their internal number.
struct ForcedDisplacementModel {
  int nldcs = 0, nnploa = 0, nnp = 0;
  const std::int32_t* mexloa = nullptr;
  double* cloadi = nullptr;  // at load case 1: 6 per node, nnploa nodes per case
  // Elements: the counter, the room for elements and for node entries.
  int* nel = nullptr;
  int nelmax = 0, nnpcmax = 0;
  std::int32_t* meltyp = nullptr;
  std::int32_t* mpmnpc = nullptr;
  std::int32_t* mnpc = nullptr;
  std::int32_t* melex = nullptr;
  std::int32_t* melmat = nullptr;
  // Materials: the counter and the room.
  int* nma = nullptr;
  int nmamax = 0;
  std::int32_t* matyp = nullptr;
  double* tmapa = nullptr;
  int mxmapr = 0;
  std::int32_t* mexmat = nullptr;
  // Nodes.
  const std::int32_t* mnpex = nullptr;
  std::int32_t* nboun = nullptr;
  const double* tcoord = nullptr;
  const std::int32_t* msoiln = nullptr;
  double z_mud = 0.0;
  std::int32_t* mpdtyp = nullptr;
  int iaddex = 0;
  std::int32_t* nodmat = nullptr;  // the spring material of each node, 0 none
  std::int32_t* mfdinod = nullptr;
  int* nfdinod = nullptr;
};

// All load cases: the type of motion per load case into MPDTYP (cleared
// first), the records of each in the order NODEDISP, NODEVELO, NODEACC,
// SOILDISP, SOILACC, then the list of nodes with a spring material into
// MFDINOD. Failure: "*** ERROR IN Pro_Fdi00 ***" with the read block, ierr -1.
void Pro_Fdi00(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
               ForcedDisplacementModel& m, int lpu, int& ierr);

// One node record of load case lcase: dof code and nvalues values.
void Pro_Fdi01(ForcedDisplacementModel& m, int node, int lcase, int code, const double* values,
               int nvalues, int lpu, int& ierr);

// One soil record: the soil nodes of the selection (type 1 to 3, fields from
// record field 3) each as one node record.
void Pro_Fdi02(ForcedDisplacementModel& m, int type, const double* fields, int lcase, int code,
               const double* values, int nvalues, int lpu, int& ierr);

}  // namespace zanto
