// Acceleration-field loads of the load cases.
#include "loads/acceleration_field_loads.h"

#include <algorithm>
#include <cstddef>

#include "base/message_store.h"
#include "base/process_records.h"
#include "base/views.h"
#include "data/model_array_access.h"
#include "loads/input/load_input_messages.h"
#include "loads/rigid_body_accelerations.h"
#include "model/structural_mass.h"

namespace zanto {

namespace {

// Turns masses into nodal loads by multiplying them with the local acceleration of a field.
// LOA_0117 fetches the model arrays once and calls LOA_0116 for the load cases that name a field,
// giving it that case's block of the load vector. LOA_0116 adds the user masses of the nodes
// first, then has the mass of each supported element lumped to its nodes and adds that through the
// same helper. Loads accumulate in place, so a failure part way leaves the loads added before it.
constexpr int kRotationalField = 2;
constexpr int kCentrifugalField = 3;
constexpr int kAccFieldBeam = 15;
// Nodes of the largest element whose mass is lumped here (a four-node shell).
constexpr int kAccFieldMaxNodes = 8;

// Adds the load of the six masses fac at node (1-based) to its six values.
void acceleration_field_add(int kind, const double* rate, const double* centre,
                            const double* tcoord, int node, const double* fac, double* cload) {
  double out[6];
  const double* x = tcoord + static_cast<std::ptrdiff_t>(node - 1) * 3;
  if (kind == kRotationalField) {
    Acc_Cross(rate, x, centre, fac, out);
  } else {
    Acc_Centr(rate, x, centre, fac, out);
  }
  double* c = cload + static_cast<std::ptrdiff_t>(node - 1) * 6;
  for (int k = 0; k < 6; ++k) c[k] += out[k];
}

}  // namespace

void LOA_0116(int nnp, int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tcoord, const std::int32_t* melecc,
              const double* ecc, const std::int32_t* melmat, const double* tmapa,
              const std::int32_t* matyp, int mxmapr, const std::int32_t* melgeo,
              const double* tcrgeo, const std::int32_t* mgetyp, int mxgepr,
              const double* usermass, const double* field, int keep, double* cload, int lpu,
              int& ierr) {
  // ierr is written only on failure, so the caller must clear it beforehand, as LOA_0117 does with
  // st.
  const auto fail = [&] {
    MSGSTO(lpu, -1, "*** ERROR IN LOA_0116 ***", "Store");
    ierr = -1;
  };
  const int kind = nint(field[0]);
  // Tested before the block is cleared, so a refused field leaves cload as it was.
  if (nint(field[1]) != 1 || (kind != kRotationalField && kind != kCentrifugalField))
    return fail();
  const double* rate = field + 2;
  const double* centre = field + 5;
  if (keep == 0) std::fill(cload, cload + static_cast<std::ptrdiff_t>(nnp) * 6, 0.0);

  for (int n = 1; n <= nnp; ++n) {
    acceleration_field_add(kind, rate, centre, tcoord, n,
                           usermass + static_cast<std::ptrdiff_t>(n - 1) * 6, cload);
  }
  for (int e = 1; e <= nel; ++e) {
    const int type = meltyp[e - 1];
    const bool beam = type == kAccFieldBeam;
    // Other element types are passed over without an error and add no load.
    if (!beam && type != 9 && type != 24 && type != 25) continue;
    // MPMNPC holds 1-based starts with one entry beyond the last element. Starts 5 and 9 give four
    // nodes, read from mnpc[4] to mnpc[7].
    const int count = mpmnpc[e] - mpmnpc[e - 1];
    if (count < 1 || count > kAccFieldMaxNodes) return fail();
    // Zeroed afresh for each element, six masses per node in the element's own node order; the
    // count test above keeps the loop below inside it.
    double em[6 * kAccFieldMaxNodes] = {};
    int st = 0;
    if (beam) {
      BeamMass(e, em, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo, tcrgeo, mgetyp,
               mxgepr, tcoord, ecc, lpu, st);
    } else {
      dMas2Nmas_2(e, em, mnpc, mpmnpc, melecc, melmat, tmapa, matyp, mxmapr, melgeo, tcrgeo,
                  mgetyp, mxgepr, tcoord, ecc, lpu, st);
    }
    if (st != 0) return fail();
    for (int j = 0; j < count; ++j) {
      acceleration_field_add(kind, rate, centre, tcoord, mnpc[mpmnpc[e - 1] - 1 + j], em + 6 * j,
                             cload);
    }
  }
}

void LOA_0117(std::int32_t* iwa, double* rwa, double* cloadi, int nnp, int lpu, int& ierr) {
  ModelArrays a(iwa, rwa, lpu);
  if (a.get("nAccFld") < 1) return;
  const auto fail = [&] {
    load_routine_line(lpu, "LOA_0117");
    ierr -= 1;
  };
  const int nldcs = a.get("NLDCS"), nel = a.get("NEL"), mxaccfld = a.get("MxAccFld");
  const std::int32_t* maccf_lc = a.I("MACCF_LC");
  const double* accfield = a.R("ACCFIELD");
  const double* usermass = a.R("USERMASS");
  const std::int32_t* meltyp = a.I("MELTYP");
  const std::int32_t* mnpc = a.I("MNPC");
  const std::int32_t* mpmnpc = a.I("MPMNPC");
  const double* tcoord = a.R("TCOORD");
  const std::int32_t* melecc = a.I("MELECC");
  const double* ecc = a.R("ECC");
  const std::int32_t* melmat = a.I("MELMAT");
  const double* tmapa = a.R("TMAPA");
  const std::int32_t* matyp = a.I("MATYP");
  const std::int32_t* melgeo = a.I("MELGEO");
  const double* tcrgeo = a.R("TCRGEO");
  const std::int32_t* mgetyp = a.I("MGETYP");
  // One test covers all the lookups above, before any of their pointers is used.
  if (!a.ok()) return fail();
  const CapacityLimits& cap = maxcom();
  for (int i = 1; i <= nldcs; ++i) {
    const int k = maccf_lc[i - 1];
    if (k < 1) continue;
    int st = 0;
    // Row k of ACCFIELD starts at (k - 1) * mxaccfld, and the block of case i at (i - 1) * 6 *
    // nnp: with 100 nodes, case 3 starts at offset 1200. keep is 1, so loads already in the block
    // stay.
    LOA_0116(nnp, nel, meltyp, mnpc, mpmnpc, tcoord, melecc, ecc, melmat, tmapa, matyp,
             cap.MXMAPR, melgeo, tcrgeo, mgetyp, cap.MXGEPR, usermass,
             accfield + static_cast<std::ptrdiff_t>(k - 1) * mxaccfld, 1,
             cloadi + static_cast<std::ptrdiff_t>(i - 1) * 6 * nnp, lpu, st);
    // The first failing case ends the loop, so ierr drops by one at most.
    if (st != 0) return fail();
  }
}

}  // namespace zanto
