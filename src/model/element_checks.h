// Measures of the element checks of the model input: node distances, end
// eccentricity lengths, the shape of four-node elements and the smallest
// corner angle of plate and shell elements; the one repair (a hinge at an
// eccentric beam end is removed) and the label blocks in which the checks
// list offending elements for the post-processor.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// For every beam (type 15) and each of its two ends with an eccentricity
// (MELECC > 0) and a hinge (MELFIX not 111111): " Mix of Ecc and Hinge!
// Removing Hinge for elem:" with MELEX and "  ,  End-1. " (or End-2) on lpu,
// and the end code becomes 111111. When any hinge was removed the terminal
// gets the boxed warning.
void HINECC(int nel, const std::int32_t* mpmnpc, const std::int32_t* meltyp,
            const std::int32_t* melecc, std::int32_t* melfix, const std::int32_t* melex, int lpu);

// The distance between the two nodes of element e (no eccentricities). An
// element of other than two nodes: "*** ERROR IN MSC_0079 ***" stored at
// error level, ierr -1 and the result 0.
double MSC_0079(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int lpu, int& ierr);

// The summed lengths of the end eccentricity offsets of a two-node element
// (ECC nine values an entry, either form); 0 for an element of other than
// two nodes.
double ECCLEN(int e, const std::int32_t* mpmnpc, const double* ecc, const std::int32_t* melecc);
// ECCLEN under the name and arguments of the beam-length check.
double SHELEV(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* ecc,
              const std::int32_t* melecc);

// The shape test of a four-node element (others return at once): a negative
// corner-orientation code of QUADOR (-1 crossed, -2 re-entrant, -3
// degenerate) goes to ierr with an empty line and "*** ERROR IN MSC_0060
// ***" stored at error level.
void MSC_0060(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
              int lpu, int& ierr);

// The smallest corner angle (degrees) of a three- or four-node element;
// 90 for any other node count. A degenerate edge or cosine: ierr receives
// the lowered error count of LINANG, an empty line and "*** ERROR IN
// MSC_0068 ***" are stored at error level, and the angle is not meaningful.
double MSC_0068(int e, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                const double* tcoord, int lpu, int& ierr);

// One element label block through the message store (dest: a unit number,
// or a message buffer): " BeginLabel", " Heading " with the trimmed title
// ("xx" when blank), per element " ElementLabel" with its identifier (I10),
// two blanks, the trimmed value name ("ElementValue" when blank), two
// blanks, ": " and the value (F10.3), and " EndLabel".
void WriElmLab(std::string_view title, const std::int32_t* ids, int n, std::string_view name,
               const double* values, std::int32_t* dest);
// WriElmLab under the name and arguments of the beam-length and shell-angle
// checks: the title and the value name cut to their given lengths; the
// block goes to the unit; status 0.
void Mk_EquipInp(std::string_view title, int title_length, const std::int32_t* ids, int n,
                 std::string_view name, int name_length, const double* values, int unit,
                 int& ierr);

}  // namespace zanto
