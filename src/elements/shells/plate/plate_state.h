// The material state of the membrane plate element: Young's modulus and
// yield stress reduced with the element temperature, a yield cut-off that
// leaves 1e-4 of the membrane stiffness once the equivalent stress reaches
// yield at a corner or the centre, the load of a temperature increment, and
// the stored utilisations with the first-yield report.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// What the material steps need of one element.
struct PlateData {
  int iel = 0;                        // internal element number (messages)
  double x[4] = {}, y[4] = {};        // corner coordinates in the element plane
  double thick = 0.0;                 // thickness, the same at every corner
  double emod = 0.0, nu = 0.0;        // Young's modulus and Poisson's ratio
  double fy = 0.0, alpha = 0.0;       // yield stress and thermal expansion
  double temp = 0.0;                  // current element temperature
  double dtemp = 0.0;                 // temperature increment of the step
  int imat = 0;                       // material number (temperature curves)
  int mxthpr = 0, mxdppr = 0;         // row widths of matdep and tmpdep
  const std::int32_t* matdep = nullptr;
  const double* tmpdep = nullptr;
};

// Utilisation at or above which the element has yielded.
inline constexpr double kPlateYieldUtilisation = 1.0;
// Share of the membrane stiffness an element keeps after yield.
inline constexpr double kPlateYieldStiffnessShare = 1e-4;

// Plane-stress elastic matrix (by columns) at the modulus e.
void plate_elastic_matrix(double e, double nu, double* d);

// The equivalent stress of (sx, sy, txy) about the thermal stress st:
// plane-stress von Mises of (sx - st, sy - st, txy).
double plate_equivalent_stress(double sx, double sy, double txy, double st);

// K8 and G of the element at E(T). A failing temperature reduction or
// quadrilateral ends with its negative status.
void plate_elastic_stiffness(const PlateData& e, double* k8, double* g, int lpu, int& ierr);

// K8 and G formed again; the utilisations at the four corners and the
// centre from the total membrane displacements ul (8 values); yielded is 1
// when any reaches 1, and then K8 is scaled by kPlateYieldStiffnessShare.
// A stress point that cannot be evaluated gives ierr -1.
void plate_yield_check(const PlateData& e, const double* ul, double* k8, double* g, int& yielded,
                       int lpu, int& ierr);

// Adds the load of the step's temperature increment into dql (three
// translations per corner, element axes). Increments below 1e-5 in
// magnitude give nothing. iter is the iteration number of the step: at 0
// the change of modulus (or, after yield, of yield stress) is applied to
// the element's total forces tfle (six per corner).
void plate_temperature_load(const PlateData& e, int iter, int yielded, const double* g,
                            const double* tfle, double* dql, int lpu, int& ierr);

// The utilisations from ul: the previous five in hist are replaced by the
// new ones, relpa gets E(T) (value 4), the yield stress at T (value 6) and
// min(r, 1) - 1 at the five points (values 8 to 12). first_yield is 1 when
// every previous utilisation was below 1 and a new one is not. A point that
// cannot be evaluated gives ierr -1 and writes nothing.
void plate_status_update(const PlateData& e, const double* ul, double* hist, double* relpa,
                         int& first_yield, int lpu, int& ierr);

}  // namespace zanto
