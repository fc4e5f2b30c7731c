// Sizing of the structural model before any model array exists.
//
// The structure comes either in the QAF text format (NODE, BEAM, QUADSHEL...
// records) or in the MERLA interface format (GNODE, GELMNT1, BNBCD...). The
// sizing pass decides which from the records present and calls the routines
// here on the filled input-record store (input_record_store.h):
//   QAF:   QAFKEY counts the model into the parameter store MSTRU; around it
//          QAFMIX refuses MERLA records in a QAF model, ZONSIZ sizes the
//          refinement zones, BladSiz the generated blades, qafkey_h2e the
//          beam ends a hinge-to-element conversion adds, MQ4SIZ the
//          re-meshing of quadrilateral shells and WoodSiz the wood model.
//          QAFNPX (node numbering), QAFMEL (elements at each node) and QAFMXX
//          (largest first value of an identifier) also serve the sizing pass.
//   MERLA: MrlLoa_Siz collects the load cases of the MERLA load records and
//          MRLMIX refuses QAF structure records in a MERLA model.
//
// Common arguments:
//   rwa       the real view of the work array; position p of the
//             input-record store is rwa[p - 1] (the store ends with its end
//             marker, a slot word 0)
//   nocc, ifirst, ilast
//             the per-slot tables of the input-record store (occurrences,
//             first and last record positions), entry of slot 1 first
//   ipos      the position of the first stored record (store start)
//   mstru     the parameter store MSTRU (named_parameters.h)
//   lpu, lto  print unit and terminal unit (a unit <= 0 is not written)
// Messages are written with unit_write_line; statuses follow each routine's
// description (0 success, negative failure).
//
// Numbers taken from the input never index a table outside its bounds: node
// counts, load-case counts, beam and excluded-node counts are checked against
// the tables and refused with a message, and a count that does not fit a
// 32-bit parameter is refused rather than stored wrapped.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zanto {

// Table sizes of the QAF sizing.
inline constexpr int kQafMaxNodes = 999999;        // node-number and count tables of QAFKEY
inline constexpr int kQafMaxLoadCases = 10001;     // load-case list of QAFKEY
inline constexpr int kH2eMaxBeams = 50000;         // beams of qafkey_h2e
inline constexpr int kH2eMaxExcludedNodes = 10000; // excluded nodes of qafkey_h2e

// ---------------------------------------------------------------- QAF format

// The whole QAF sizing: counts the model in the store and puts the counts
// into mstru. On failure writes a blank line and "  *** ERROR IN QAFKEY ***"
// (with the cause where there is one) on lpu and lowers ierr by 1 (once,
// whatever the called routine did to its own status). A failure up to the
// record scan and the zone and blade sizing puts none of the counts; a
// failure of the
// hinge-to-element count, the re-meshing or the store, and a model without
// cross sections ("NO  GEOMETRIES SPECIFIED"), are reported after the counts
// have been stored. More than kQafMaxNodes nodes or kQafMaxLoadCases load
// cases, and a count beyond a 32-bit parameter ("      Too large a model
// size: " with the name and the value), are refused.
void QAFKEY(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, int lpu, int& ierr);

// Refuses MERLA structure records in QAF input: at the first MERLA identifier
// with a record, the error line and the mix report on lpu (the report also on
// lto when it is positive); ierr lowered by 1.
void QAFMIX(const std::int32_t* nocc, int lto, int lpu, int& ierr);

// Refinement zones (REFINE records) on nbeam beams: extra elements, nodes and
// geometries. ierr := -1 with "  *** ERROR IN ZONSIZ ***" when REFINE cannot
// be looked up; otherwise ierr is not changed.
void ZONSIZ(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int nbeam, int& nelzon, int& nnpzon, int& ngezon, int lpu, int& ierr);

// Generated blades (BLADEGEN records): blade elements and blade nodes.
// ierr := -1 with "  *** ERROR IN BladSiz ***" when BLADEGEN cannot be
// looked up.
void BladSiz(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
             int nblade, int& nelblade, int& nnpblade, int lpu, int& ierr);

// Beam ends added by the hinge-to-element conversion: nodes, elements and
// materials (equal). The caller sets iflag to 1; on error (more than
// kH2eMaxBeams BEAM records, more than kH2eMaxExcludedNodes excluded nodes, a
// record that cannot be read) iflag := 0, "  *** ERROR IN qafkey_h2e ***" on
// lpu and ierr lowered by 1. ifirst, ilast and mstru are not used.
void qafkey_h2e(const double* rwa, const std::int32_t* ifirst,
                const std::int32_t* ilast, std::int32_t* mstru, int ipos, int& nnp_add,
                int& nel_add, int& nma_add, int& iflag, int lpu, int& ierr);

// Re-meshing of quadrilateral shells (MESHQUAD records) on nquad shells:
// added quadrilaterals and added nodes. Does nothing when iMeshq4 in mstru is
// 0. A slot without identifier: "  *** ERROR IN MQ4SIZ ***", ierr lowered by 1.
void MQ4SIZ(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
            const std::int32_t* ifirst, const std::int32_t* ilast, int ipos, int nquad,
            int& nquad_add, int& nnp_add, int lpu, int& ierr);

// Extra members of the wood model (arithmetic only; iwodspri is not used).
// A result beyond the 32-bit range is given as 2147483647.
void WoodSiz(int nnp, int nbeam, int nma, int nge, int& nnp_add, int& nbeam_add, int& nma_add,
             int iwodspri);

// Numbers the nodes: nodes(1..nnp) := the external numbers of the first nnp
// NODE records in store order. Doubly defined nodes are an error when
// idoubnod is 0, otherwise a warning and the entry becomes minus the record's
// place. Errors: "  *** ERROR IN QAFNPX ***" and the cause on lpu, ierr := -1.
// nnp larger than the table is refused the same way.
void QAFNPX(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int nnp, std::span<std::int32_t> nodes, int idoubnod, int lpu, int& ierr);

// counts(1..capacity) := the number of elements (SPRNG2GR, BEAM, MEMBRANE,
// QUADSHEL, TRISHELL, SOLID8) at each node, indexed by the node's place in
// store order. More NODE records than capacity: "  *** ERROR IN QAFMEL ***"
// and "      More than" capacity " nodes defined", ierr := -1; a capacity
// beyond the size of counts: the error line alone, ierr := -1. A failure of
// the node numbering: the error line, ierr lowered by 1.
void QAFMEL(std::span<std::int32_t> counts, const std::int32_t* nocc,
            const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast,
            int ipos, int capacity, int idoubnod, int lpu, int& ierr);

// Checks the records of an identifier (at least one value, value 1 positive)
// and returns the largest value 1 (0 when there is no record). Errors:
// "  *** ERROR IN QAFMXX ***" and the cause, ierr := -1.
int QAFMXX(std::string_view ident, const double* rwa, const std::int32_t* ifirst,
           const std::int32_t* ilast, int lpu, int& ierr);

// ---------------------------------------------------------------- MERLA format

// Load cases of the MERLA load records from position ipos on (the first
// value of BEUSLO, BEISTE, BNWALO, BEWALO1, BGRAV, BNLOAD and BELOAD1, the
// fourth of AMDLOAD): a number not yet anywhere in ildcs(1..nmax) is
// appended after the used part (which ends at the first 0 entry; a list
// without a 0 entry is full). Puts NLDCS (the entries in use) and MXLDCX (the
// largest number listed or met, at least 0) into mstru. nocc, ifirst, ilast
// are not used. Errors: "  *** ERROR IN MrlLoa_Siz ***", ierr lowered by 1;
// a new load case that finds the list full is refused with
// "      Too many LoadCases. Max =" and nmax, and nothing is put.
void MrlLoa_Siz(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
                const std::int32_t* ifirst, const std::int32_t* ilast, int ipos,
                std::int32_t* ildcs, int nmax, int lpu, int& ierr);

// Refuses QAF structure records in MERLA input: at the first QAF identifier
// with a record, "  *** ERROR IN MRLMIX ***" on lpu and the mix report on lpu
// and (when lto > 0) lto; ierr lowered by 1.
void MRLMIX(const std::int32_t* nocc, int lto, int lpu, int& ierr);

}  // namespace zanto
