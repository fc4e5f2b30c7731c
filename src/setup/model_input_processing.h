// Model input processing: turns every input record of a new analysis into
// the model arrays, after the first model-array allocation.
#pragma once

#include <cstdint>

#include "analysis/dynamics/dynamic_parameters.h"
#include "data/element_history_pointers.h"
#include "data/pile_nodes.h"
#include "data/pointer_lists.h"
#include "elements/element_data_checks.h"
#include "elements/node_fixing.h"
#include "elements/shells/joint_shell_expansion.h"
#include "elements/short_element_checks.h"
#include "elements/superelement/superelement_input.h"
#include "elements/superelement/superelement_setup.h"
#include "formats/drag_load_input.h"
#include "formats/merla/merla_model_input.h"
#include "formats/qaf/qaf_structure.h"
#include "input/analysis_control_records.h"
#include "input/analysis_parameters.h"
#include "input/damage_definitions.h"
#include "input/deformation_hinge_input.h"
#include "input/element_activation_input.h"
#include "input/element_parameters.h"
#include "input/load_case_numbering.h"
#include "input/model_input_stages.h"
#include "input/model_option_input.h"
#include "input/pressure_gravity_input.h"
#include "input/shell_joint_input.h"
#include "input/user_criteria_input.h"
#include "joints/joint_input.h"
#include "joints/pancake_check.h"
#include "loads/compact_load_list.h"
#include "loads/environment/environmental_input.h"
#include "loads/environment/environmental_options.h"
#include "loads/hydro/nodal_hydro_input.h"
#include "loads/ice/ice_load_input.h"
#include "loads/fire_check.h"
#include "loads/environment/hydro_aero_input.h"
#include "loads/input/acceleration_field_input.h"
#include "loads/input/combined_load_cases.h"
#include "loads/input/damping_input.h"
#include "loads/input/element_load_input.h"
#include "loads/input/impact_input.h"
#include "loads/input/load_option_input.h"
#include "loads/input/node_set_loads.h"
#include "loads/input/pipe_flow_input.h"
#include "loads/input/prescribed_motion_input.h"
#include "loads/input/pressure_history_input.h"
#include "loads/input/spring_load_input.h"
#include "loads/input/time_history_input.h"
#include "loads/input/weight_input.h"
#include "loads/prescribed_motion_histories.h"
#include "model/beam_formulations.h"
#include "model/bounding_surfaces.h"
#include "model/element_node_tables.h"
#include "model/element_parts.h"
#include "model/element_transformation_input.h"
#include "model/geometry_dependency_checks.h"
#include "model/group_and_part_names.h"
#include "model/input_processing_steps.h"
#include "model/joint_spring_blocks.h"
#include "model/linear_dependency_text.h"
#include "model/material_input.h"
#include "model/member_imperfections.h"
#include "model/model_array_completion.h"
#include "model/model_input_services.h"
#include "model/model_renumbering.h"
#include "model/passive_parts.h"
#include "model/reaction_nodes.h"
#include "model/result_column_tables.h"
#include "model/spring_and_contact_input.h"
#include "model/surface_sections.h"
#include "model/temperature_dependency.h"
#include "model/time_dependent_material.h"
#include "model/weld_line_and_node_set_input.h"
#include "results/result_series_input.h"
#include "setup/foundation_nodes.h"
#include "setup/model_array_allocation.h"
#include "setup/pile_manager.h"
#include "setup/sizing_checks.h"
#include "soil/lumped_soil_springs.h"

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
  ZANTO_ENTRY(OPTNOD);
  ZANTO_ENTRY(QAFSUR);
  ZANTO_ENTRY(QafSu2Ge);
  ZANTO_ENTRY(QafGe2Su);
  ZANTO_ENTRY(Pro_DragLoad);
  ZANTO_ENTRY(PROWIP);
  ZANTO_ENTRY(Pro_Wave);
  ZANTO_ENTRY(Pro_Wind);
  ZANTO_ENTRY(Pro_MillDat);
  ZANTO_ENTRY(Pro_HubCoord);
  ZANTO_ENTRY(Pro_CFDSect);
  ZANTO_ENTRY(FSII10);
  ZANTO_ENTRY(Pro_LoadElem);
  ZANTO_ENTRY(ProIntG);
  ZANTO_ENTRY(Pro_BeamType);
  ZANTO_ENTRY(BMMOD4);
  ZANTO_ENTRY(ELAMAT);
  ZANTO_ENTRY(Pro_Illegal);
  ZANTO_ENTRY(MAPLST);
  ZANTO_ENTRY(CHDTMP);
  ZANTO_ENTRY(UPKEY2);
  ZANTO_ENTRY(EXPADA);
  ZANTO_ENTRY(Reac_Nodes);
  ZANTO_ENTRY(Pro_Fatigue);
  ZANTO_ENTRY(NSTPLC);
  ZANTO_ENTRY(ProDynRes3);
  ZANTO_ENTRY(SPRTR1);
  ZANTO_ENTRY(MPKNOD);
  ZANTO_ENTRY(MPKSQR);
  ZANTO_ENTRY(MKMNOD);
  ZANTO_ENTRY(MKMPEH);
  ZANTO_ENTRY(MkMpStra);
  ZANTO_ENTRY(MkMpIpPar);
  ZANTO_ENTRY(JIMPTR);
  ZANTO_ENTRY(KMBPAR);
  ZANTO_ENTRY(KMB000);
  ZANTO_ENTRY(Pro_Grup);
  ZANTO_ENTRY(Pro_Terminate);
  ZANTO_ENTRY(PROACT);
  ZANTO_ENTRY(Pro_ChgProp);
  ZANTO_ENTRY(CONREF);
  ZANTO_ENTRY(MKPASS);
  ZANTO_ENTRY(Pro_NonStru);
  ZANTO_ENTRY(Pro_Grout);
  ZANTO_ENTRY(GRTMAS);
  ZANTO_ENTRY(Jnt_Grout00);
  ZANTO_ENTRY(Pro_BImpData);
  ZANTO_ENTRY(Pro_Weight);
  ZANTO_ENTRY(Pro_PipeFlow);
  ZANTO_ENTRY(Pro_Hydro_and_Aero);
  ZANTO_ENTRY(Prodl2nl);
  ZANTO_ENTRY(CHKGEO);
  ZANTO_ENTRY(Pro_DamDef);
  ZANTO_ENTRY(DamCtr_Ini_00);
  ZANTO_ENTRY(pro_elmpar);
  ZANTO_ENTRY(ISOAUX);
  ZANTO_ENTRY(BuckInfo_Ini);
  ZANTO_ENTRY(Pro_PushDown);
  ZANTO_ENTRY(Pro_Initemp);
  ZANTO_ENTRY(BUCMAT);
  ZANTO_ENTRY(FireChk);
  ZANTO_ENTRY(JNTSGY);
  ZANTO_ENTRY(Pass00);
  ZANTO_ENTRY(Pro_F2S);
  ZANTO_ENTRY(Pro_Magnet);
  ZANTO_ENTRY(Pro_AccField);
  ZANTO_ENTRY(Pro_PH00);
  ZANTO_ENTRY(Pro_Occurrence);
  ZANTO_ENTRY(Pro_RaoRW);
  ZANTO_ENTRY(Pile_Nodes);
  ZANTO_ENTRY(FIXDOF);
  ZANTO_ENTRY(Pro_ChgModel);
  ZANTO_ENTRY(Pro_HydMass);
  ZANTO_ENTRY(Pro_HydDrag);
  ZANTO_ENTRY(ChkElm2);
  ZANTO_ENTRY(Inp_2051);
  ZANTO_ENTRY(Wri_LDep);
  ZANTO_ENTRY(MOD_0021);
  ZANTO_ENTRY(MSC_0045);
  ZANTO_ENTRY(Pro_MembImp);
  ZANTO_ENTRY(MembImp00);
  ZANTO_ENTRY(MPACUP);
  ZANTO_ENTRY(MKNDBO);
  ZANTO_ENTRY(CHKHIN);
};
#undef ZANTO_ENTRY

// The table INPPRO uses; reset_input_processors puts the real routines back.
InputProcessors& input_processors();
void reset_input_processors();

}  // namespace zanto
