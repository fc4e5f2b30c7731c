// The element-layer drivers: they connect the solution phases to the element
// handlers (element_handlers.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Sends "**Pointers**" to every handler so that each refreshes the named-array
// positions it keeps. Failure: "*** ERROR IN X_Pointers ***", ierr = -1.
void X_Pointers(std::int32_t* iw, double* rw, int lpu, int& ierr);

// Sends "**Initiate**" to the handler of every active element of the element
// layer; elements whose type has no handler get model code 0.
void X_Initiate(std::int32_t* iw, double* rw, int lpu, int& ierr);

// One element's stiffness for the stiffness assembly ("**Calculate
// stiffness**" or "**Recall stiffness**"), with the follow-up that keeps the
// matrix and sets the element's load correction. ek and ndof are results;
// iswitch is not read.
void X_Stiffness(std::int32_t* iw, double* rw, int iel, int itype, double* ek, int& ndof,
                 int iswitch, int imodel, std::string_view instr, int iter, int lpu, int& ierr);

// Element surface and pressure loads to nodal loads; the first character of
// mode selects: "I" initial, "C"/"N" new combination or step, "U" update.
void X_Load(std::int32_t* iw, double* rw, std::string_view mode, int lpu, int& ierr);

// Whether the type is one of the spring kinds that Spring00 serves.
bool is_spring_type(int type);

// c(i) = a(i) - b(i), i = 1..n.
void DIFVEC(int n, const double* a, const double* b, double* c);

// Adds v(6k-5..6k) to the six values of the element's k-th node in the nodal
// array.
void SCTND6(int iel, const double* v, double* nodal, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, int lpu, int& ierr);

// Gradual release of a fractured element's forces in a dynamic analysis.
void FRCREL(int n, double* tfle, double* dql);

// Surface load of a three- or four-node element to its corner nodes.
void Surlo2Nlo(int iel, int kind, double* cload, double* dload, const std::int32_t* mnpc,
               const std::int32_t* mpmnpc, const std::int32_t* melecc, const double* tcoord,
               const double* ecc, double* pressi, const double* presst, int lpu, int& ierr);

}  // namespace zanto
