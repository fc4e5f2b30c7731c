// Element equation lists, master lists of constraint equations and the error
// printer of the assembly and set-up routines.
#include "linalg/equation_system.h"

#include <string>
#include <vector>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

// Walks the nodes in the order given and the dofs of each node in ascending order. The counters
// restart at zero on every call, and NEDOF doubles as the write position in LIST.
void ELMEQN(const std::int32_t* madof, const std::int32_t* nodes, const std::int32_t* mpmceq,
            const std::int32_t* meqn, std::int32_t nnodes, std::int32_t* list,
            std::int32_t& nedof, std::int32_t& ndep, std::int32_t& npre) {
  nedof = 0;
  ndep = 0;
  npre = 0;
  for (std::int32_t k = 0; k < nnodes; ++k) {
    const std::int32_t node = nodes[k];
    for (std::int32_t dof = madof[node - 1]; dof < madof[node]; ++dof) {
      const std::int32_t e = meqn[dof - 1];
      // Fixed dofs are stored too, as 0, so that place k of the list stays row and column k of the
      // element matrix.
      list[nedof++] = e;
      if (e < 0) {
        const std::int32_t c = -e;
        // The pointer difference includes the constrained dof itself. With MPMCEQ = 1, 2, 5
        // equation 1 has length 1 and counts as prescribed, while equation 2 has length 3, thus
        // two masters, and counts as dependent.
        if (mpmceq[c] - mpmceq[c - 1] > 1) {
          ++ndep;
        } else if (mpmceq[c] - mpmceq[c - 1] == 1) {
          ++npre;
        }
      }
    }
  }
}

void CEQMST(const std::int32_t* mpmceq, const std::int32_t* mmceq, const std::int32_t* meqn,
            std::int32_t ic, std::int32_t* list, std::int32_t& nmst) {
  const std::int32_t p = mpmceq[ic - 1];
  nmst = mpmceq[ic] - p - 1;
  // MMCEQ(p) is the constrained dof and is skipped by starting at k = 1. The entries returned are
  // MEQN values as they stand. NMST is not compared with the room of LIST, so the limit
  // kMaxMasters must hold beforehand.
  for (std::int32_t k = 1; k <= nmst; ++k) list[k - 1] = meqn[mmceq[p + k - 1] - 1];
}

namespace {

// One printed line of a message: a blank line, then five blanks and the text.
// A text of kBlankLine stands for one empty line alone.
const std::string kBlankLine = "\x01";

// Builds the texts without printing them. A code not listed gives an empty set, for which ASMERR
// prints just its heading.
std::vector<std::string> asmerr_lines(std::int32_t code, std::int32_t i1, std::int32_t i2) {
  const std::string prass = "Detected by subroutine PRASS, directly or indirectly";
  const std::string inconsistent = "Inconsistent control information encountered";
  const std::string during = "during assembly of element no." + edit_i(i1, 8);
  switch (code) {
    case 1:
      return {"Illegal status code encountered for  d o f  no." + edit_i(i1, 8), prass};
    case 2:
      return {"D o f  no." + edit_i(i1, 8) + " is coupled to too many (=" + edit_i(i2, 4) +
                  " master  d o f s",
              prass};
    case 3:
      return {"Illegal  d o f  (no.=" + edit_i(i1, 8) + " ) is constrained", prass};
    case 4:
      return {"D o f  no." + edit_i(i1, 8) + " is constrained but not specified (in MSC)", prass};
    case 5:
      return {"Control matrix  MPMCEQ  in error", prass};
    case 6:
      return {"D o f  no." + edit_i(i1, 8) + " is coupled to a specified  d o f", prass};
    case 7:
      return {"Illegal or inconsistent no. of  d o f s (=" + edit_i(i1, 8) + " )", prass};
    case 11:
      return {inconsistent, during, "Detected by subroutine ADDEM"};
    case 12:
      return {inconsistent, during, "Detected by subroutine ADDEV"};
    case 13:
      // The marker adds an empty line to the one ASMERR puts before every text, which widens the
      // gap here.
      return {"Incorrect superelement dimension  (=" + edit_i(i1, 8) + " )", kBlankLine,
              "Detected by subroutine  EXSEM, EXSEV or INSEV"};
    case 17:
      // Here the second argument comes first in the text: I2 is the NSV value, I1 the element.
      return {"Incorrect value of argument NSV (=" + edit_i(i2, 8) + ")",
              "when calling  ADDEM  for element " + edit_i(i1, 8)};
    case 18:
      return {"Illegal node number (=" + edit_i(i1, 8) + " ) or inconsistent",
              "control information encountered during assembly", "Detected by subroutine ADDNV"};
    default:
      return {};
  }
}

}  // namespace

void ASMERR(std::int32_t code, std::int32_t i1, std::int32_t i2, std::int32_t lpu,
            std::int32_t& ierr) {
  // Lowered before the test of LPU so that a silent run still reports the failure. IERR is not set
  // to a fixed value: starting from 0, one error gives -1 and two errors in a row give -2.
  --ierr;
  if (lpu <= 0) return;
  for (int k = 0; k < 3; ++k) unit_write_line(lpu, "");
  unit_write_line(lpu, " *** ERROR return from a ZUR library routine");
  for (const std::string& text : asmerr_lines(code, i1, i2)) {
    unit_write_line(lpu, "");
    // The marker is compared, not printed; its empty line has already been written above.
    if (text != kBlankLine) unit_write_line(lpu, "     " + text);
  }
}

}  // namespace zanto
