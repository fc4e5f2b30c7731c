// State, results and results file of a super element's local model: the
// booking of its state, load and result arrays, the final-update pass that
// collects node and element results, and the stand-alone run's results file.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// instr 1: model state, load and result arrays; 2: the solution arrays.
// "*** ERROR IN SUPERMAN ***", ierr -1 on failure.
void SUPERMAN(std::int32_t* iwl, double* rwl, int instr, int lpu, int& ierr);

// The final-update pass: node results TNPRES and element results TELRES,
// TELRES2 of every shell and spring element.
void KMB_RESULT(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// Zeroes the node-result column of every kind listed in mnpres.
void KMB_ClrNodRes(double* tnpres, const std::int32_t* mnpres, int nnp, int nnpres);

// Spreads an element-result block onto the element's nodes: the value of
// largest magnitude stays.
void Elres2Nod(int iel, const double* block, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               double* tnpres, const std::int32_t* mnpres, int nnp, int nnpres, int lpu,
               int& ierr);

// Writes an element-result block into TELRES at the element's node positions.
void Sto_ElRes3(int iel, const double* block, const std::int32_t* meltyp,
                const std::int32_t* mpmnpc, double* telres, const std::int32_t* melres,
                int nwmnpc, int nelres, int lpu, int& ierr);

// Writes the fracture-mechanics values of a spring's history into TELRES2.
void Sto_SprRes(int iel, const double* hist, const std::int32_t* mpmnpc, int nwmnpc,
                double* telres2, int nelres2, int lpu, int& ierr);

// The ten headings of the second element-result table.
void Mk_ICERES2(int nelres2, std::int32_t* iceres2, int lpu, int& ierr);

// Result headings, global-result arrays and the results file of the
// stand-alone run.
void KMBPGM_KeyData(std::int32_t* iwl, double* rwl, int lpu, int& ierr);

// Stores step LOADST: text "IniStore" (structure and results) or
// "ResStore" (results).
void KMBPGM_Store(std::int32_t* iwl, double* rwl, std::string_view text, int lpu, int& ierr);

}  // namespace zanto
