// The model input processing driver INPPRO (see model_input_processing.h):
// the processors run in one fixed order; between them the driver reads the
// counts that decide whether a step runs, finds and books the arrays a
// processor needs, and stores the counts it returns.
#include "setup/model_input_processing.h"
#include "setup/model_input_stages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "base/views.h"
#include "data/array_start_index.h"
#include "data/model_array_access.h"
#include "data/named_array_copy.h"
#include "data/named_array_register.h"
#include "data/named_parameters.h"
#include "input/keyword_records.h"
#include "model/result_column_tables.h"
#include "platform/units.h"

namespace zanto {

namespace model_input {

// Occurrences of a keyword in the store.
int occurrences(const std::int32_t* nocc, std::string_view key) {
  const int slot = keyword_slot(key);
  return slot >= 1 ? nocc[slot - 1] : 0;
}

// The rank list `sorted` of the n external numbers of `ext` (RNKPOS), with
// the negative numbers counted (NBELOW) or, for a list that has none, not.
bool sort_list(ModelArrays& m, std::string_view ext, std::string_view sorted, int n,
               bool negatives, int lpu, int& st) {
  const std::int32_t* l = m.I(ext);
  std::int32_t* r = m.I(sorted);
  if (!m.ok()) return false;
  if (n < 1) return true;
  const int below = negatives ? NBELOW(0, l, n) : 0;
  RNKPOS(n, below, l, r, lpu, st);
  return st == 0;
}

ModelInputRun::ModelInputRun(std::int32_t* iwa_, double* rwa_, std::int32_t* ifirst_,
                             std::int32_t* ilast_, std::int32_t* nocc_, int read_start_, int& ierr_)
    : iwa(iwa_), rwa(rwa_), store(rwa_), ifirst(ifirst_), ilast(ilast_), nocc(nocc_),
      read_start(read_start_),
      ierr(ierr_), p(input_processors()), z(sizcom()), c(maxcom()), lpu(unitcm().LPU),
      m(iwa_, rwa_, lpu) {}

bool ModelInputRun::failed() {
  if (st == 0 && m.ok()) return false;
  st = -1;
  ierr = 1;
  return true;
}

void ModelInputRun::book(std::string_view name, int len, std::string_view cls,
                         std::string_view type) {
  if (!m.book(name, len, cls, type)) st = -1;
}

void ModelInputRun::release(std::string_view name, std::string_view option) {
  if (!m.release(name, option)) st = -1;
}

ElementGroups ModelInputRun::groups() {
  return ElementGroups{m.get("NELGRP"), m.I("MPMEGR"), m.I("MEGR"), m.I("MPMGRP"), m.I("MMGRUP")};
}

}  // namespace model_input

InputProcessors& input_processors() {
  static InputProcessors table;
  return table;
}

void reset_input_processors() { input_processors() = InputProcessors{}; }

void Pro_Part_IpRes(int nipres, std::int32_t* icires, int lpu, int& ierr) {
  int e = 0;
  Mk_ICIRES(nipres, icires, lpu, e);
  if (e == 0) return;
  write_line(lpu, "*** ERROR IN Pro_Part_IpRes ***");
  ierr = -1;
}

void INPPRO(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
            std::int32_t* nocc, int read_start, int& ierr) {
  using namespace model_input;
  ierr = 0;
  ModelInputRun r(iwa, rwa, ifirst, ilast, nocc, read_start, ierr);
  // The stages in their order; a stage that fails has set the return flag,
  // and the later stages stay unrun.
  static constexpr bool (ModelInputRun::*kStages[])() = {
      &ModelInputRun::stage_entry,
      &ModelInputRun::stage_structure,
      &ModelInputRun::stage_connectivity_and_boundaries,
      &ModelInputRun::stage_units_and_materials,
      &ModelInputRun::stage_loads_and_fixations,
      &ModelInputRun::stage_element_options,
      &ModelInputRun::stage_load_and_analysis_control,
      &ModelInputRun::stage_joints_shells_and_springs,
      &ModelInputRun::stage_nonstructural_elements,
      &ModelInputRun::stage_hinges_piles_and_joints,
      &ModelInputRun::stage_surfaces_and_formulations,
      &ModelInputRun::stage_renumbering_and_results,
      &ModelInputRun::stage_sort_lists_and_pointers,
      &ModelInputRun::stage_groups_and_activation,
      &ModelInputRun::stage_impact_to_element_data,
      &ModelInputRun::stage_parts_temperatures_and_fire,
      &ModelInputRun::stage_late_options,
      &ModelInputRun::stage_final_checks,
  };
  for (const auto stage : kStages)
    if (!(r.*stage)()) return;
  ierr = ierr > 0 ? 1 : std::abs(r.st);
}

}  // namespace zanto
