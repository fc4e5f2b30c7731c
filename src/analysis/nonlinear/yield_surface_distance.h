// The fraction of a step that one position of a classic beam (end 1, end 2
// or midspan) can take before its section forces reach the yield surface
// (an elastic position) or the bounding surface (a yielded one): a search
// over trial fractions, each recomputing the element's end forces and the
// position's interaction-function value.
#pragma once

#include <cstdint>

namespace zanto {

// What DER reads of the element and the position, in the order the
// routine's description lists its arguments.
struct BeamPositionData {
  int lpu = 0;
  int position = 1;                // 0 midspan, 1 end 1, 2 end 2
  int code = 0;                    // the element's failure code
  int state = 0;                   // MMFC of the position: 0 elastic, 1 yielded, 2 hinge
  const double* bso = nullptr;     // the position's surfaces and increments (6 each)
  const double* dbso = nullptr;
  const double* yso = nullptr;
  const double* dyso = nullptr;
  double z1 = 0.0, z2 = 0.0;       // yield and bounding surface sizes
  int dentsw = 0;
  int gtyp = 0;                    // geometry type
  const double* relpa = nullptr;   // element record (MXELRE words)
  const double* geo = nullptr;     // geometry record
  int impcod = 0;                  // impact words: position code, the impact force, two
  double imp1 = 0.0, imp2 = 0.0;   // further values, and the increment of the force
  double imp3 = 0.0, dimp1 = 0.0;
  const double* mat = nullptr;     // material record: word 1 E, word 3 fy
  const double* dload = nullptr;   // local line-load increment and total (6 each)
  const double* load = nullptr;
  const double* dtemp = nullptr;   // temperature increment and total (first value used)
  const double* temp = nullptr;
  const double* dul = nullptr;     // 12 values each
  const double* ul = nullptr;
  const double* rindef = nullptr;
  const double* dupl = nullptr;
  const double* upl = nullptr;
  const double* tdfle = nullptr;
  const double* tfle = nullptr;
  double yield_value = 0.0;        // stored yield-function value of the position
  double bound_value = 0.0;        // stored bounding-function value
  double accint = 0.0;             // accuracy of the interaction surface
  int melhin[3] = {0, 0, 0};       // hinge flags of end 1, end 2, midspan
  double drmlim = 0.0;             // smallest step factor (its magnitude is used)
  const double* dent = nullptr;    // dent record (MXDNPR words)
  const double* rscpar = nullptr;
  int melimp = 0;                  // initial-deformation flag
  int itmax = 0;
  int imat = 0;                    // material number and the temperature tables
  int mxthpr = 0, mxdppr = 0;
  const std::int32_t* matdep = nullptr;
  const double* tmpdep = nullptr;
  int shapfn = 2;                  // midspan shape function and its axial level
  double shaplv = 0.0;
  int damaged = 0;                 // MELDAMG of the element, its damage record and width
  const double* elmdamg = nullptr;
  int mxdamgpr = 0;
  int iel = 0;                     // the element (for the damage record)
  const std::int32_t* m_auxelm = nullptr;  // auxiliary-element records of the element
  const double* t_auxelm = nullptr;
  int mxauxelm = 0;
  int mxelre = 0, mxgepr = 0;
};

// r: in, the running step factor; out, the fraction of the step for this
// position. kind: 0 the surface is reached within the step, 1 the factor
// was limited to the smallest step, 2 the surface is overshot by more than
// the accuracy even at very small steps. ierr: 0, or negative after a
// reported failure (r then unchanged when the failure came before a trial).
void DER(const BeamPositionData& d, double& r, int& kind, int& ierr);

}  // namespace zanto
