// Model input processing: turns every input record of a new analysis into
// the model arrays, after the first model-array allocation.
#pragma once

#include <cstdint>

#include "analysis/dynamics/dynamic_parameters.h"
#include "data/pointer_lists.h"
#include "elements/element_data_checks.h"
#include "input/analysis_control_records.h"
#include "input/analysis_parameters.h"
#include "input/deformation_hinge_input.h"
#include "input/load_case_numbering.h"
#include "input/model_input_stages.h"
#include "input/model_option_input.h"
#include "input/pressure_gravity_input.h"
#include "input/shell_joint_input.h"
#include "input/user_criteria_input.h"
#include "joints/joint_input.h"
#include "loads/combined_load_cases.h"
#include "loads/element_load_input.h"
#include "loads/environment/ice_load_input.h"
#include "loads/impact_input.h"
#include "loads/load_option_input.h"
#include "loads/merla_model_input.h"
#include "loads/node_set_loads.h"
#include "loads/prescribed_motion_histories.h"
#include "loads/prescribed_motion_input.h"
#include "loads/qaf_structure.h"
#include "loads/time_history_input.h"
#include "model/bounding_surfaces.h"
#include "model/element_node_tables.h"
#include "model/element_parts.h"
#include "model/element_transformation_input.h"
#include "model/input_processing_steps.h"
#include "model/material_input.h"
#include "model/model_array_completion.h"
#include "model/model_input_services.h"
#include "model/spring_and_contact_input.h"
#include "model/temperature_dependency.h"
#include "model/time_dependent_material.h"
#include "model/weld_line_and_node_set_input.h"
#include "results/result_column_tables.h"
#include "results/result_series_input.h"
#include "setup/model_array_allocation.h"
#include "setup/sizing_checks.h"
#include "soil/foundation_nodes.h"
#include "soil/lumped_soil_springs.h"
#include "soil/pile_manager.h"

namespace zanto {

// Processes the records of the input-record store into the model arrays,
// books their work arrays and stores their counts; its iteration-parameter
// processing also sets ITMAX, the convergence tolerance, the stiffness-update
// interval (at least 1) and the other iteration switches.
//   iwa, rwa    the work array as integers and as reals
//   ifirst      first-record position of each identifier slot (1000 entries)
//   ilast       last-record position of each identifier slot (1000 entries)
//   nocc        number of records of each identifier slot (1000 entries)
//   read_start  real-view index at which the input-record store begins
//   ierr        out: 0, 1 when a step failed (|status| of a failing
//               user-criteria input)
void INPPRO(std::int32_t* iwa, double* rwa, std::int32_t* ifirst, std::int32_t* ilast,
            std::int32_t* nocc, int read_start, int& ierr);

// The integration-point result headings of the model (Mk_ICIRES); status -1
// after "*** ERROR IN Pro_Part_IpRes ***" when they cannot be made.
void Pro_Part_IpRes(int nipres, std::int32_t* icires, int lpu, int& ierr);

// The processors that INPPRO calls, one entry each, so that a caller can
// watch or replace a step (the real routine in every entry by default).
#define ZANTO_ENTRY(name) decltype(&zanto::name) name = &zanto::name
struct InputProcessors {
  ZANTO_ENTRY(PART_000);
  ZANTO_ENTRY(DSHKEY);
  ZANTO_ENTRY(MEMCHK);
  ZANTO_ENTRY(QAFSTR);
  ZANTO_ENTRY(PROAMD);
  ZANTO_ENTRY(CPYSLO);
  ZANTO_ENTRY(Pro_CombLoad);
  ZANTO_ENTRY(MASNOD);
  ZANTO_ENTRY(REDMRL);
  ZANTO_ENTRY(ZanLoa_MEX);
  ZANTO_ENTRY(Pro_WeldLine);
  ZANTO_ENTRY(MOD_4010);
  ZANTO_ENTRY(MOD_4030);
  ZANTO_ENTRY(MKELNP);
  ZANTO_ENTRY(Pro_NodeSet);
  ZANTO_ENTRY(Pro_Name_nSet);
  ZANTO_ENTRY(SETLEN);
  ZANTO_ENTRY(QafLoa_nSet);
  ZANTO_ENTRY(Pro_ChgBou);
  ZANTO_ENTRY(FIXJNT);
  ZANTO_ENTRY(DEFULN);
  ZANTO_ENTRY(UNITFR);
  ZANTO_ENTRY(ZANMAT);
  ZANTO_ENTRY(ELAYLD);
  ZANTO_ENTRY(PRODEP);
  ZANTO_ENTRY(PROTDP);
  ZANTO_ENTRY(GBMORD);
  ZANTO_ENTRY(PROGE2);
  ZANTO_ENTRY(PROTHI);
  ZANTO_ENTRY(Pro_TimDepMat);
  ZANTO_ENTRY(ZANLOA);
  ZANTO_ENTRY(ELMX2I);
  ZANTO_ENTRY(Pro_IceLoad);
  ZANTO_ENTRY(MRLFIX);
  ZANTO_ENTRY(QAFFIX);
  ZANTO_ENTRY(PRODSH);
  ZANTO_ENTRY(Pro_ElmTrans);
  ZANTO_ENTRY(Pro_LocNMass);
  ZANTO_ENTRY(Pro_SpriType);
  ZANTO_ENTRY(ELM_0100);
  ZANTO_ENTRY(CHKNOD);
  ZANTO_ENTRY(CHKELM);
  ZANTO_ENTRY(PROT2I);
  ZANTO_ENTRY(PROLCT);
  ZANTO_ENTRY(PROUFR);
  ZANTO_ENTRY(PROEPR);
  ZANTO_ENTRY(ProSI);
  ZANTO_ENTRY(PROCUS);
  ZANTO_ENTRY(ENDTIM);
  ZANTO_ENTRY(Chk_LoaHst);
  ZANTO_ENTRY(Chk_GravAcc);
  ZANTO_ENTRY(PROITR);
  ZANTO_ENTRY(PRODYN);
  ZANTO_ENTRY(PROCOM);
  ZANTO_ENTRY(Pro_Eigen);
  ZANTO_ENTRY(QAFIMP);
  ZANTO_ENTRY(PROIND);
  ZANTO_ENTRY(PROJNT);
  ZANTO_ENTRY(Pro_JntGap);
  ZANTO_ENTRY(PROSHE);
  ZANTO_ENTRY(TYP15M);
  ZANTO_ENTRY(GRDLOC);
  ZANTO_ENTRY(Pro_SprFrc);
  ZANTO_ENTRY(Pro_SprDmp);
  ZANTO_ENTRY(MPEMAT);
  ZANTO_ENTRY(PROICO);
  ZANTO_ENTRY(QAFIVE);
  ZANTO_ENTRY(Pro_Invis);
  ZANTO_ENTRY(PROKMB);
  ZANTO_ENTRY(Mk_MpEres);
  ZANTO_ENTRY(Mk_ICERES);
  ZANTO_ENTRY(Mk_ICNRES);
  ZANTO_ENTRY(Pro_BLINDP2);
  ZANTO_ENTRY(SurfImp_Chk01);
  ZANTO_ENTRY(PROHIN);
  ZANTO_ENTRY(PILEMAN);
  ZANTO_ENTRY(PROCNO);
  ZANTO_ENTRY(PROPDI);
  ZANTO_ENTRY(FDIMAN);
  ZANTO_ENTRY(PDIHST);
  ZANTO_ENTRY(Pro_SpriDisp);
  ZANTO_ENTRY(PDI_DefCode);
  ZANTO_ENTRY(JNT_Size);
  ZANTO_ENTRY(JNT_MkMPs);
  ZANTO_ENTRY(Jnt_UpdEcc);
  ZANTO_ENTRY(JNTEXP);
  ZANTO_ENTRY(Pro_JntOpt);
  ZANTO_ENTRY(Pro_Part);
  ZANTO_ENTRY(Pro_Part_IpRes);
  ZANTO_ENTRY(Part_100);
};
#undef ZANTO_ENTRY

// The table INPPRO uses; reset_input_processors puts the real routines back.
InputProcessors& input_processors();
void reset_input_processors();

}  // namespace zanto
