// Control structures of the sparse direct solver and its message printer.
//
// Solver area MSOL (integers, 1-based): words 1..10 hold the start of each
// section, the sections follow each other without gaps:
//   1 MSPAR (always 11, 50 words)      2 MEQMAP (always 61, 2*NEQ words)
//   3 MSICA  (MSPAR(2) words)          4 MTREES (MSPAR(4) words)
//   5 MSIFA  (MSPAR(3) words)          6 IWORK of the numeric routines
//   7 MSDIAG (NEQ words)               8 one past the end of MSDIAG
//   9, 10 zero.
//
// MSPAR, 50 integers (see the named slots below). Word 1 is the status word:
// the number of the last sparse routine that ran, negative after a failure.
// Every routine except SPSPRP and SPRSAS refuses to run when it finds the
// word negative: it sets the word to minus its own number, returns status -1
// and reports code 30 (spr_status_cleared).
//
// MSICA: element pointers (NEL+1), vertex-to-element pointers (NV+1),
// vertex-to-equation pointers (NV+1), vertex list (NEQ), vertex ordering
// (NV), element-to-vertex list (NELV), vertex-to-element list (NELV).
// MTREES: supernode partition, child pointers, child list, row-subscript
// pointers (NSUPER+1 each), element order, element-group pointers,
// group-to-supernode array. MSIFA: row subscripts (MSPAR(15)), factor
// storage pointers (NSUPER+1), panel data (only with panels), and where
// the set-up had room the element block records of the assembly
// (spr_element_blocks, from MSPAR(49)) and the element position lists
// (spr_element_positions, from MSPAR(50)).
// MEQMAP: entry j the vertex of equation j, entry NEQ+j its supernode.
// MSDIAG: entry j the index in SM of the diagonal of factor column j.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Words of MSOL that hold the section starts.
inline constexpr std::int32_t kMsolMspar = 1;
inline constexpr std::int32_t kMsolMeqmap = 2;
inline constexpr std::int32_t kMsolMsica = 3;
inline constexpr std::int32_t kMsolMtrees = 4;
inline constexpr std::int32_t kMsolMsifa = 5;
inline constexpr std::int32_t kMsolIwork = 6;
inline constexpr std::int32_t kMsolMsdiag = 7;
inline constexpr std::int32_t kMsolEnd = 8;
// Fixed starts of the first two sections.
inline constexpr std::int32_t kMsparStart = 11;
inline constexpr std::int32_t kMeqmapStart = 61;
inline constexpr std::int32_t kMsparLength = 50;

// Slots of MSPAR (1-based).
enum MsparSlot : std::int32_t {
  kSpStatus = 1,        // status word
  kSpMsicaLength = 2,   // length of MSICA
  kSpMsifaLength = 3,   // length of MSIFA
  kSpMtreesLength = 4,  // length of MTREES
  kSpNel = 5,           // NEL
  kSpNv = 6,            // NV, number of vertices
  kSpNelv = 7,          // NELV, entries of the element-to-vertex lists
  kSpNeq = 8,           // NEQ
  kSpPanelSize = 9,     // panel size in kilobytes, 0 no panels
  kSpNsuper = 11,       // NSUPER
  kSpElementGroups = 12,
  kSpMaxColumns = 13,     // largest number of columns of one supernode
  kSpMaxFront = 14,       // largest number of rows of a supernode
  kSpRowSubscripts = 15,  // total row subscripts
  kSpFactorEntries = 16,  // stored factor entries
  kSpFrontalPeak = 17,    // peak real storage of the frontal work
  kSpFrontalCount = 18,
  kSpActiveElements = 19,
  kSpGroupStorage = 20,
  kSpPanels = 22,
  kSpMaxElementVertices = 24,
  kSpMaxElementEquations = 25,
  kSpNegativePivots = 26,
  kSpStopEquation = 27,
  kSpMsicaRoom = 35,   // room reserved for MSICA before SPRSAS
  kSpMtreesRoom = 36,  // room reserved for MTREES before SPRTRS
  kSpOrderingWork = 37,
  kSpTreeWork = 38,
  kSpAssemblyWork = 39,
  kSpOffElementPointers = 41,  // offsets in MSICA
  kSpOffElementVertices = 42,
  kSpOffVertexPointers = 43,
  kSpOffVertexList = 44,
  kSpOffPartition = 45,  // offsets in MTREES
  kSpOffRowPointers = 46,
  kSpOffRowSubscripts = 47,  // offsets in MSIFA
  kSpOffFactorPointers = 48,
  kSpElementBlocks = 49,     // start in MSIFA of the element block records, 0 none
  kSpElementPositions = 50,  // start in MSIFA of the element position lists, 0 none
};

// Numbers the sparse routines leave in the status word.
inline constexpr std::int32_t kSprNumberSAS = 1;
inline constexpr std::int32_t kSprNumberRNM = 2;
inline constexpr std::int32_t kSprNumberTRS = 3;
inline constexpr std::int32_t kSprNumberSMB = 4;
inline constexpr std::int32_t kSprNumberFactor = 6;
inline constexpr std::int32_t kSprNumberSubstitution = 7;
inline constexpr std::int32_t kSprNumberDG1 = 66;

// Prints the message of one code for the routine NAME (six characters) on
// LPU. I1..I3 are the code's integers; IERR is the caller's status, shown
// by the header and never changed. Nothing is printed when LPU is not
// positive or IERR is 0.
//   1..7   equation numbering (ZUR header, warning when IERR > 0)
//   21..59 sparse solver errors (H O B / SPR header with the error flag)
//   60..   sparse solver warnings
// A code without lines of its own prints the header alone.
void SPRERR(std::int32_t code, std::string_view name, std::int32_t i1, std::int32_t i2,
            std::int32_t i3, std::int32_t lpu, std::int32_t ierr);

// The node holding degree of freedom DOF: NODE its external number
// MNPEX(i) for MADOF(i) <= DOF < MADOF(i+1), LDOF = DOF - MADOF(i) + 1.
// Both 0 when NNOD is not positive or no node holds DOF.
void DOFNOD(const std::int32_t* madof, const std::int32_t* mnpex, std::int32_t nnod,
            std::int32_t dof, std::int32_t& ldof, std::int32_t& node);

// Status-word test at the start of a sparse routine. Returns true when
// MSPAR(1) is not negative. Otherwise sets MSPAR(1) = -NUMBER, IERR = -1,
// reports code 30 for NAME and returns false: the routine must do nothing.
bool spr_status_cleared(std::int32_t* mspar, std::int32_t number, std::string_view name,
                        std::int32_t lpu, std::int32_t& ierr);

// Size line of an array found too short: a blank line, then NAME followed
// by " too small" and the given and the needed length in fields of 8
// ("MSICA too small       10      12"). Only on a positive LPU.
void spr_too_small(std::string_view name, std::int32_t given, std::int32_t needed,
                   std::int32_t lpu);

}  // namespace zanto
