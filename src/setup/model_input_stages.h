// The stages of the model input processing (INPPRO, model_input_processing.h)
// and the state they hand on, one run record whose member functions the
// stages are: each stage runs its processors in their fixed order, and
// returns false when one failed (the return flag then set), so that the
// driver runs no later stage.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/process_records.h"
#include "data/model_array_access.h"
#include "setup/model_input_processing.h"

namespace zanto::model_input {

// One run of the model input processing.
struct ModelInputRun {
  ModelInputRun(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
                std::int32_t* nocc, int read_start, int& ierr);

  std::int32_t* iwa;
  double* rwa;
  const double* store;  // the input-record store, read through rwa
  std::int32_t* ifirst;
  std::int32_t* ilast;
  std::int32_t* nocc;
  int read_start;
  int& ierr;  // the return flag
  int st = 0;  // the local status
  const InputProcessors& p;
  ModelSizes& z;
  const CapacityLimits& c;
  int lpu;
  ModelArrays m;

  // Counts found at entry: the items of the input (the generated ones not
  // counted), the load rows and the input form.
  int nintpart = 0, nldcs_entry = 0;
  int nnp_add = 0, nel_add = 0, nma_add = 0;
  int nnp_in = 0, nel_in = 0, nge_in = 0, nma_in = 0, necc_in = 0;
  int nnploa = 0, nelloa = 0, inpqaf = 0;
  std::ptrdiff_t nodal0 = 0, line0 = 0;
  // The two tables handed to the shell processors.
  std::vector<std::int32_t> shell1, shell2;
  // Refinement zones and masses of the structure.
  int nnpzon = 0, nelzon = 0, nmass = 0;
  // Whether the node order is kept, whether the model has refinement zones,
  // and the element change switch.
  bool keep_order = false, zones = false;
  int ichgchld = 0;

  // The return flag after a failing step: 1, and the later steps unrun.
  bool failed();
  void book(std::string_view name, int len, std::string_view cls, std::string_view type);
  void release(std::string_view name, std::string_view option);
  // The element groups as now stored.
  ElementGroups groups();
  // A named array's integer and real view.
  std::int32_t* I(std::string_view name) { return m.I(name); }
  double* R(std::string_view name) { return m.R(name); }

  // Reloads the model counts and load-array sizes from MSTRU after the
  // pile and foundation-node managers added to the model.
  void refresh_counts_after_generation(bool piles);

  // The stages, in their order (each returns false when it failed).
  bool stage_entry();
  bool stage_structure();
  bool stage_connectivity_and_boundaries();
  bool stage_units_and_materials();
  bool stage_loads_and_fixations();
  bool stage_element_options();
  bool stage_load_and_analysis_control();
  bool stage_joints_shells_and_springs();
  bool stage_nonstructural_elements();
  bool stage_hinges_piles_and_joints();
  bool stage_surfaces_and_formulations();
  bool stage_renumbering_and_results();
  bool stage_sort_lists_and_pointers();
  bool stage_groups_and_activation();
  bool stage_impact_to_element_data();
  bool stage_parts_temperatures_and_fire();
  bool stage_late_options();
  bool stage_final_checks();
};

// Stops a stage with the return flag 1.
inline bool stop_with(int& ierr) {
  ierr = 1;
  return false;
}

// Occurrences of a keyword in the store.
int occurrences(const std::int32_t* nocc, std::string_view key);

// The rank list `sorted` of the n external numbers of `ext` (RNKPOS), with
// the negative numbers counted (NBELOW) or, for a list that has none, not.
bool sort_list(ModelArrays& m, std::string_view ext, std::string_view sorted, int n,
               bool negatives, int lpu, int& st);

}  // namespace zanto::model_input
