// The element-layer handlers: BEAM serves beams (type 15), Spring00 every
// spring kind, QuadSh and TRISH the four- and three-node shells. Each
// receives a 40-character instruction (element_instructions.h) and
// dispatches on the element's model code.
//
// Contract shared by all handlers: "**Pointers**" (with a dummy element
// number) refreshes the named-array positions a handler keeps; every other
// instruction works on one element. A failure writes the handler's own lines
// and lowers ierr by one; ierr is never reset. An unknown instruction is
// reported ("** Unknown instruction: **") and is not an error.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Beam handler. istep: on "**Calculate stiffness**" the iteration number in,
// on "**Update**" the number of new events out. ndof: the element's degrees
// of freedom out on the stiffness instructions; on "**Update**" it carries
// the iteration number in and is not changed. ek: ndof x ndof stiffness in
// global axes; fe: element force vector; fcorr: element correction vector;
// upd: the update control pair of the update driver.
void BEAM(std::int32_t* iw, double* rw, std::string_view instr, int iel, int& istep, int& ndof,
          double* ek, double* fe, double* fcorr, double* upd, int lpu, int& ierr);

// Spring handler, arguments as BEAM without correction vector and update pair.
void Spring00(std::int32_t* iw, double* rw, std::string_view instr, int iel, int& istep,
              int& ndof, double* ek, double* fe, int lpu, int& ierr);

// Shell handlers (four-node type 24, three-node type 25).
void QuadSh(std::int32_t* iw, double* rw, std::string_view instr, int iel, double* ek, double* fe,
            double* fcorr, int lpu, int& ierr);
void TRISH(std::int32_t* iw, double* rw, std::string_view instr, int iel, double* ek, double* fe,
           double* fcorr, int lpu, int& ierr);

}  // namespace zanto
