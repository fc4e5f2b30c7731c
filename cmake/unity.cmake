# Unity builds. The sources of a folder are compiled in batches: each batch is
# a generated file that includes its sources one after another, so that the
# standard, GoogleTest and layer headers are parsed once per batch instead of
# once per file. A batch file includes its sources by their path below an
# include directory of the target (src/ or tests/), never by an absolute path,
# so that a clone in another folder still hits the compiler cache.
#
# Both are off by default: many files still keep helpers whose names clash
# with those of a neighbour, and a clash moves with every new file of a
# folder. Turn them on where the clashing helpers have been renamed.
option(ZANTO_UNITY_LIBRARY "Compile the library one folder at a time (unity build)" OFF)
option(ZANTO_UNITY_TESTS "Compile the test sources of a folder in batches (unity build)" OFF)
set(ZANTO_UNITY_BATCH 8 CACHE STRING "Test sources per unity batch (0: the whole folder)")

# A file that keeps a helper of the same name as another file of its folder
# (a constant or a function in an anonymous namespace, say) cannot share a
# batch with it. The files below compile on their own. A new clash shows as a
# redefinition or an ambiguous call in a batch file: list the file here, or,
# in a test, rename the helper.
set(ZANTO_LIBRARY_UNITY_SKIP
  src/analysis/nonlinear/increment_updates_unavailable.cpp
  src/analysis/nonlinear/iteration_setup_unavailable.cpp
  src/analysis/nonlinear/load_vectors_unavailable.cpp
  src/analysis/nonlinear/substructure_run_unavailable.cpp
  src/data/named_array_copy.cpp
  src/data/named_array_register.cpp
  src/data/named_arrays_on_file.cpp
  src/data/work_array_reports.cpp
  src/driver/end_banners.cpp
  src/elements/beam/classic/classic_beam_driver.cpp
  src/elements/beam/classic/plastic_hinge_stiffness.cpp
  src/elements/beam/classic/section_plasticity.cpp
  src/elements/beam/classic/temperature_section.cpp
  src/elements/beam/sections/impacted_tubes.cpp
  src/elements/beam/special_beam_models.cpp
  src/input/control_switches.cpp
  src/input/keyword_records.cpp
  src/input/record_readers.cpp
  src/input/user_criteria_input.cpp
  src/linalg/sparse_setup_numbering.cpp
  src/linalg/sparse_substitution.cpp
  src/linalg/system_setup.cpp
  src/loads/compact_load_store.cpp
  src/loads/element_load_input.cpp
  src/loads/environment/grid_wave_files.cpp
  src/loads/environment/load_type_common.cpp
  src/loads/environment/load_type_sizes.cpp
  src/loads/environment/surface_geometry_files.cpp
  src/loads/environment/vuxel_coefficient_file.cpp
  src/loads/environment/wind_field_sizes.cpp
  src/model/element_geometry.cpp
  src/model/files/qaf_sections.cpp
  src/model/joint_cans.cpp
  src/model/member_groups.cpp
  src/model/passive_load_transfer.cpp
  src/model/plane_axes.cpp
  src/model/section_properties.cpp
  src/model/structural_mass.cpp
  src/model/temperature_reduction.cpp
  src/model/tube_pressure.cpp
  src/print/step_results_unavailable.cpp
  src/results/step_storage_unavailable.cpp
  src/results/structure_storage_unavailable.cpp
  src/setup/model_input_processing_unavailable.cpp
  src/setup/sizing_loads.cpp
  src/setup/sizing_pass.cpp
  src/setup/sizing_pass_scans.cpp
  src/setup/sizing_structure.cpp
  src/setup/sizing_structure_merla.cpp
  src/setup/sizing_structure_parts.cpp
)
set(ZANTO_TEST_UNITY_SKIP
  tests/data/test_named_array_register.cpp
  tests/data/test_named_arrays_on_file.cpp
  tests/data/test_work_array_reports.cpp
  tests/data/test_work_array_store.cpp
  tests/driver/test_input_phase.cpp
  tests/driver/test_main_routine.cpp
  tests/driver/test_startup_defaults.cpp
  tests/elements/beam/classic/test_classic_beam_frames.cpp
  tests/elements/beam/classic/test_condensation.cpp
  tests/elements/beam/classic/test_element_transformations.cpp
  tests/elements/beam/classic/test_plastic_collapse.cpp
  tests/elements/beam/classic/test_plastic_hinge_stiffness.cpp
  tests/elements/beam/classic/test_section_interaction.cpp
  tests/elements/beam/classic/test_section_plasticity.cpp
  tests/elements/beam/classic/test_stability_functions.cpp
  tests/elements/beam/classic/test_temperature_section.cpp
  tests/elements/beam/sections/test_grouted_sections.cpp
  tests/elements/beam/sections/test_impacted_tubes.cpp
  tests/elements/beam/test_special_beam_models.cpp
  tests/input/test_control_switches.cpp
  tests/input/test_free_format_reader.cpp
  tests/input/test_input_record_store.cpp
  tests/input/test_input_robustness.cpp
  tests/input/test_record_readers.cpp
  tests/linalg/test_skyline_solver.cpp
  tests/linalg/test_solver_interface.cpp
  tests/linalg/test_solver_paths.cpp
  tests/linalg/test_sparse_assembly.cpp
  tests/linalg/test_sparse_cholesky.cpp
  tests/linalg/test_sparse_control.cpp
  tests/linalg/test_sparse_factor.cpp
  tests/linalg/test_sparse_setup.cpp
  tests/linalg/test_sparse_tree.cpp
  tests/linalg/test_system_setup.cpp
  tests/loads/test_prescribed_motion_histories.cpp
  tests/model/test_joint_spring_blocks.cpp
  tests/model/test_model_renumbering.cpp
  tests/model/test_passive_load_transfer.cpp
  tests/model/test_structural_mass.cpp
  tests/model/test_temperature_reduction.cpp
  tests/model/test_tube_pressure.cpp
  tests/numerics/test_small_matrix_package.cpp
  tests/setup/test_sizing_structure.cpp
)

# zanto_source_folders(<out-var> <sources>...): the folders of <sources>, each once.
function(zanto_source_folders out)
  set(folders "")
  foreach(f ${ARGN})
    get_filename_component(d ${f} DIRECTORY)
    list(APPEND folders ${d})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# zanto_unity_folders(<out-var> <prefix> <include-root> <batch-size> <enabled>
#                     <skip-list-var> <sources>...)
# Sets <out-var> to the sources to compile: the batch files of each folder of
# <sources> (at most <batch-size> sources each, 0 for the whole folder) and
# the files of <skip-list-var> (paths from the top of the source tree). The
# batch files are unity/<prefix>_<folder>_<n>.cpp in the build tree.
# With <enabled> false, <out-var> is <sources> unchanged.
function(zanto_unity_folders out prefix root batch enabled skipvar)
  # (Not named "on": if() reads that word as the constant ON.)
  if(NOT enabled)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(result "")
  zanto_source_folders(folders ${ARGN})
  foreach(d ${folders})
    file(RELATIVE_PATH reldir ${root} ${d})
    string(REPLACE "/" "_" tag "${prefix}_${reldir}")
    set(batchfiles "")
    set(k 0)
    foreach(f ${ARGN})
      get_filename_component(fd ${f} DIRECTORY)
      if(NOT fd STREQUAL d)
        continue()
      endif()
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${f})
      if(rel IN_LIST ${skipvar})
        list(APPEND result ${f})
        continue()
      endif()
      list(APPEND batchfiles ${f})
      list(LENGTH batchfiles n)
      if(batch GREATER 0 AND n EQUAL batch)
        _zanto_unity_batch(result ${tag}_${k} ${root} ${batchfiles})
        math(EXPR k "${k} + 1")
        set(batchfiles "")
      endif()
    endforeach()
    _zanto_unity_batch(result ${tag}_${k} ${root} ${batchfiles})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Appends to <list-var> the batch file <tag>.cpp of <sources> (written only
# when its content changes), or the source itself when it is alone.
function(_zanto_unity_batch listvar tag root)
  list(LENGTH ARGN n)
  if(n EQUAL 0)
    return()
  endif()
  set(list ${${listvar}})
  if(n EQUAL 1)
    list(APPEND list ${ARGN})
  else()
    set(content "// Generated by cmake/unity.cmake: one translation unit of ${n} sources.\n")
    foreach(f ${ARGN})
      file(RELATIVE_PATH inc ${root} ${f})
      string(APPEND content "#include \"${inc}\"\n")
    endforeach()
    set(batchfile ${CMAKE_BINARY_DIR}/unity/${tag}.cpp)
    file(CONFIGURE OUTPUT ${batchfile} CONTENT "${content}" @ONLY)
    list(APPEND list ${batchfile})
  endif()
  set(${listvar} ${list} PARENT_SCOPE)
endfunction()
