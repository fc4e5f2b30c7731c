// Message printer and status-word chaining of the sparse direct solver.
#include "linalg/sparse_control.h"

#include <string>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Lines of the equation-numbering codes start with five blanks; a DOF is
// shown as "DOF number" I4 " of node" I8.
std::string dof_of_node(std::int32_t ldof, std::int32_t node) {
  return Edit("     DOF number").i(ldof, 4).a(" of node").i(node, 8).str();
}

// The meaning of I1..I3 depends on the code: code 1 takes the DOF number and node from I2 and I3,
// codes 2, 4 and 6 take them from I1 and I2, and codes 3 and 7 print I1 alone. A caller must pass
// them in that order. A code without a case adds no line below the header that SPRERR has already
// written.
void numbering_lines(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                     std::int32_t lpu) {
  switch (code) {
    case 1:
      unit_write_line(lpu, "     Illegal status code encountered for");
      unit_write_line(lpu, dof_of_node(i2, i3));
      break;
    case 2:
      unit_write_line(lpu, dof_of_node(i1, i2));
      unit_write_line(lpu,
                      Edit("     is coupled to too many (=").i(i3, 4).a(") master DOFs").str());
      break;
    case 3:
      unit_write_line(lpu, Edit("     Illegal DOF (number").i(i1, 8).a(") is constrained").str());
      break;
    case 4:
      unit_write_line(lpu, dof_of_node(i1, i2));
      unit_write_line(lpu, "     is constrained but not specified (in MSC)");
      break;
    case 5:
      unit_write_line(lpu, "     Control matrix MPMCEQ is in error (corrupt?)");
      break;
    case 6:
      unit_write_line(lpu, dof_of_node(i1, i2));
      unit_write_line(lpu, "     is coupled to a specified DOF");
      break;
    case 7:
      unit_write_line(lpu,
                      Edit("     Illegal or inconsistent number of DOFs (=").i(i1, 8).a(")").str());
      break;
    default:
      break;
  }
}

// One-line messages of the sparse solver codes, each followed by a blank
// line; nullptr for a code that has none.
const char* one_line_text(std::int32_t code) {
  switch (code) {
    case 21:
      return " INCONSISTENCY IN CONTROL DATA, CHECK MPAR AND MSPAR";
    case 22:
      return " INCONSISTENCY IN CONTROL DATA, CHECK ZUR CONTROL STRUCTURES";
    case 23:
      return " INCONSISTENCY IN CONTROL DATA, CHECK SPR CONTROL STRUCTURES";
    case 30:
      return " ERROR FROM PRECEEDING  H O B / SPR  ROUTINE IS NOT CLEARED";
    case 31:
      return " MSICA, AND/OR IWORK: NOT GREAT ENOUGH";
    case 32:
      return " MSICA: NOT GREAT ENOUGH, PROBABLY CAUSED BY CORRUPTED ZUR CONTROL STRUCTURES";
    case 33:
      return " MTREES, AND/OR IWORK: NOT GREAT ENOUGH";
    case 34:
      return " IWORK: NOT GREAT ENOUGH";
    case 35:
      return " MSICA/MTREES/MSIFA, AND/OR IWORK: NOT GREAT ENOUGH";
    case 36:
      return " MTREES/MSIFA/SM, AND/OR IWORK/RWORK: NOT GREAT ENOUGH";
    case 37:
      return " MTREES/MSIFA/SM/B, AND/OR IWORK/RWORK: NOT GREAT ENOUGH";
    case 38:
      return " MTREES/MSIFA: NOT GREAT ENOUGH";
    default:
      return nullptr;
  }
}

// Lines of the sparse solver codes start with four blanks; numbers are I12
// unless a code says otherwise.
void solver_lines(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t i3,
                  std::int32_t lpu) {
  const std::string in = "    ";
  // TEXT may view the temporary string of an Edit chain, which lives only until the call ends, so
  // it is copied into the printed line here and must not be kept.
  auto line = [&](std::string_view text) { unit_write_line(lpu, in + std::string(text)); };
  // Codes with a fixed text end here, so the switch below handles only codes that print numbers or
  // choose between texts.
  if (const char* text = one_line_text(code)) {
    line(text);
    unit_write_line(lpu, "");
    return;
  }
  switch (code) {
    case 24:
      line(" INCONSISTENCY IN CONTROL DATA");
      line(Edit(" ORDER OF B, C IS GIVEN AS : ").i(i3, 12).str());
      line(Edit(" ORDER OF A IS GIVEN AS    : ").i(i2, 12).str());
      unit_write_line(lpu, " ORDER OF B,C MUST BE GREATER THAN OR EQUAL TO ORDER OF A");
      break;
    case 25:
      line(" OPTION IFLAG IS SET TO AN ILLEGAL VALUE");
      line(Edit(" THE VALUE IS : ").i(i1, 12).str());
      line(Edit(" NUMBER OF COLUMNS IN RECTANGULAR MATRIX :").i(i2, 12).str());
      break;
    case 26:
      line(" OPTION KSA IS SET TO AN ILLEGAL VALUE");
      line(Edit(" THE VALUE IS : ").i(i1, 12).str());
      break;
    case 40: {
      const char* first = nullptr;
      // I3 selects the cause and I2 is the equation. With I3 = -30 and I2 = 17 the pivot text
      // comes first, then a blank line, then the equation line with 17. Any other I3 leaves FIRST
      // null and prints the equation line alone.
      if (i3 == -10 || i3 == -40) {
        first = " INSUFFICIENT REAL WORKSPACE, CHECK SPR CONTROL STRUCTURES";
      } else if (i3 == -20) {
        first = " INSUFFICIENT SPACE FOR FACTORS, CHECK SPR CONTROL STRUCTURES";
      } else if (i3 == -30) {
        first =
            " ABSOLUTE PIVOT VALUE REDUCED TO SIZE LESS THAN"
            " OR EQUAL TO THE THRESHOLD VALUE GIVEN BY TOL(1)";
      }
      if (first != nullptr) {
        line(first);
        unit_write_line(lpu, "");
      }
      line(Edit(" OCCURED IN EQUATION:").i(i2, 12).str());
      unit_write_line(lpu, "");
      break;
    }
    case 57:
      line(Edit(" INCORRECT VALUE OF ARGUMENT NSV (=").i(i3, 6).a(")").str());
      line(Edit(" FOR ELEMENT ").i(i2, 12).str());
      break;
    case 60:
      line(" THE STIFFNESS MATRIX IS NOT POSITIVE DEFINITE");
      line(Edit(" THERE ARE : ").i(i3, 12).a("    NEGATIVE PIVOTS").str());
      break;
    default:
      break;
  }
}

}  // namespace

void SPRERR(std::int32_t code, std::string_view name, std::int32_t i1, std::int32_t i2,
            std::int32_t i3, std::int32_t lpu, std::int32_t ierr) {
  // A caller must set IERR before calling, since a zero status suppresses the whole message,
  // header included.
  if (lpu <= 0 || ierr == 0) return;
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  const std::string routine(name);
  // The code picks the header and the line printer: 20 goes to the numbering lines, 21 and 59 to
  // the solver lines under an error header, 60 to the solver lines under a warning header. The
  // sign of IERR changes the wording only in the first range.
  if (code <= 20) {
    unit_write_line(lpu, (ierr > 0 ? " *** WARNING from ZUR library routine "
                                   : " *** ERROR return from ZUR library routine ") +
                             routine);
    numbering_lines(code, i1, i2, i3, lpu);
  } else if (code < 60) {
    unit_write_line(lpu, " *** ERROR RETURN FROM  H O B / SPR  LIBRARY ROUTINE : " + routine);
    unit_write_line(lpu, Edit("     WITH ERROR FLAG : ").i(ierr, 4).str());
    unit_write_line(lpu, "");
    solver_lines(code, i1, i2, i3, lpu);
  } else {
    unit_write_line(lpu, " ** WARNING FROM  H O B / SPR  LIBRARY ROUTINE" + routine);
    unit_write_line(lpu, "");
    solver_lines(code, i1, i2, i3, lpu);
  }
}

// Scans the nodes in order, reading MADOF(i+1) as the end of node i, so MADOF needs NNOD+1
// entries. With MADOF = 1, 4, 7 and DOF = 5, node 2 matches (4 <= 5 < 7), giving LDOF = 5 - 4 + 1
// = 2 and NODE = MNPEX(2).
void DOFNOD(const std::int32_t* madof, const std::int32_t* mnpex, std::int32_t nnod,
            std::int32_t dof, std::int32_t& ldof, std::int32_t& node) {
  ldof = 0;
  node = 0;
  for (std::int32_t i = 1; i <= nnod; ++i) {
    // A node without DOFs has two equal pointers, so this half-open test can't match it.
    if (madof[i - 1] <= dof && dof < madof[i]) {
      node = mnpex[i - 1];
      ldof = dof - madof[i - 1] + 1;
      return;
    }
  }
}

bool spr_status_cleared(std::int32_t* mspar, std::int32_t number, std::string_view name,
                        std::int32_t lpu, std::int32_t& ierr) {
  // Zero counts as cleared too, and IERR keeps the caller's value on this path.
  if (mspar[kSpStatus - 1] >= 0) return true;
  // The word stays negative, so later routines making this test refuse as well; the number of the
  // routine that failed first is overwritten.
  mspar[kSpStatus - 1] = -number;
  // Must precede SPRERR, which prints nothing while IERR is 0.
  ierr = -1;
  SPRERR(30, name, 0, 0, 0, lpu, ierr);
  return false;
}

// Only prints: the status word and the error code are left to the caller.
void spr_too_small(std::string_view name, std::int32_t given, std::int32_t needed,
                   std::int32_t lpu) {
  if (lpu <= 0) return;
  unit_write_line(lpu, "");
  unit_write_line(lpu, Edit(name).a(" too small").i(given, 8).i(needed, 8).str());
}

}  // namespace zanto
