// The calls of the input print into its topic prints: each looks up the
// arrays and named parameters its print needs and hands them over. A
// lookup that fails (ARGTIP has printed why) fails the call.
#include <cmath>
#include <cstdint>

#include "base/process_records.h"
#include "data/named_parameters.h"
#include "print/drive_train_prints.h"
#include "print/element_data_prints.h"
#include "print/input_print_context.h"
#include "print/input_topic_prints.h"
#include "print/joint_capacity_prints.h"
#include "print/load_input_prints.h"
#include "print/spudcan_matrix_prints.h"
#include "print/wind_mill_print.h"

namespace zanto {

namespace {

// Each call builds its own context, so it picks up the print unit and level as they stand in the
// shared records at that moment. Messages about failed lookups go to the lpu argument, the printed
// lines to the unit of the unit record.
InputPrintContext topic_call_context(std::int32_t* iwa, double* rwa, int lpu) {
  InputPrintContext c;
  c.iw = iwa;
  c.rw = rwa;
  c.lpu = lpu;
  c.out = PrintLines{unitcm().LPU};
  c.level = sizcom().IPRIN1;
  return c;
}

// Takes any number of pointers of mixed types. ierr is written only on failure, so the print
// called afterwards has to set it on success. Callers do all their lookups first, so two missing
// arrays give two messages on lpu but a single status of -1.
template <class... P>
bool topic_call_found(int& ierr, const P*... p) {
  if (((p != nullptr) && ...)) return true;
  ierr = -1;
  return false;
}

}  // namespace

// Runs two prints on one set of arrays.
void print_joint_data(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* mnpc = c.ia("MNPC");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  const std::int32_t* mjcd = c.ia("MJCD");
  const std::int32_t* mpmjcd = c.ia("MPMJCD");
  const double* tjpd = c.ra("TJPD");
  const std::int32_t* mptjpd = c.ia("MPTJPD");
  const double* scalejnt = c.ra("SCALEJNT");
  // SCALEJNT is used only by the second print but is required for both, so without it the joint
  // options are not printed either.
  if (!topic_call_found(ierr, mnpex, melex, mnpc, mpmnpc, mjcd, mpmjcd, tjpd, mptjpd, scalejnt))
    return;
  const int nconnect = c.ip("nConnect");
  Pri_JntOpt(nconnect, mnpex, melex, mnpc, mpmnpc, sizcom().NEL, mjcd, mpmjcd, tjpd, mptjpd,
             c.out.unit, ierr);
  // Stops here so that the second print cannot replace the status of the first.
  if (ierr != 0) return;
  Pri_JntScale(nconnect, scalejnt, mnpex, melex, mnpc, mpmnpc, sizcom().NEL, mjcd, mpmjcd,
               c.out.unit, ierr);
}

// The print goes over the load cases, NLDCS of them, and its status is returned unchanged. The
// PRIPDI called here is the overload that receives its arrays as arguments.
void print_prescribed_nodes(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* mpmppd = c.ia("MPMPPD");
  const std::int32_t* mpprdi = c.ia("MPPRDI");
  const double* predis = c.ra("PREDIS");
  const std::int32_t* madof = c.ia("MADOF");
  const std::int32_t* mnpex = c.ia("MNPEX");
  if (!topic_call_found(ierr, mpmppd, mpprdi, predis, madof, mnpex)) return;
  PRIPDI(sizcom().NLDCS, mpmppd, mpprdi, predis, madof, mnpex, c.out.unit, ierr);
}

// The number of weight packages is not tested here: a count of 0, also the result of a missing
// name, is passed on to Pri_Weight. All ten arrays must exist even then.
void print_weights(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const double* wghtdata = c.ra("WGHTDATA");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* mexhst = c.ia("MEXHST");
  const std::int32_t* meltyp = c.ia("MELTYP");
  const std::int32_t* mnpc = c.ia("MNPC");
  const std::int32_t* mpmnpc = c.ia("MPMNPC");
  const std::int32_t* melecc = c.ia("MELECC");
  const double* tcoord = c.ra("TCOORD");
  const double* ecc = c.ra("ECC");
  if (!topic_call_found(ierr, wghtdata, mnpex, melex, mexhst, meltyp, mnpc, mpmnpc, melecc,
                        tcoord, ecc))
    return;
  Pri_Weight(c.ip("nWghPack"), c.ip("MxWghtPr"), wghtdata, mnpex, melex, mexhst, meltyp, mnpc,
             mpmnpc, melecc, tcoord, ecc, c.out.unit, ierr);
}

// nAccFld and MxAccFld describe the stored fields and NLDCS the load cases; the first two are
// named parameters and read as 0 when absent.
void print_acceleration_fields(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* maccf_lc = c.ia("MACCF_LC");
  const double* accfield = c.ra("ACCFIELD");
  if (!topic_call_found(ierr, maccf_lc, accfield)) return;
  Pri_AccField(c.ip("nAccFld"), maccf_lc, accfield, c.ip("MxAccFld"), sizcom().NLDCS, c.out.unit,
               ierr);
}

// CTRLDATA and MEXHST are required along with the magnet arrays, so a model that has magnets but
// lacks either of them gets -1 and no magnet print.
void print_magnets(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* mpmagdat = c.ia("MPMAGDAT");
  const double* tmagdat = c.ra("TMAGDAT");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* mexmag = c.ia("MEXMAG");
  const double* ctrldata = c.ra("CTRLDATA");
  const std::int32_t* mexhst = c.ia("MEXHST");
  if (!topic_call_found(ierr, mpmagdat, tmagdat, mnpex, melex, mexmag, ctrldata, mexhst)) return;
  Pri_Magnet(c.ip("nMag"), mpmagdat, tmagdat, mnpex, melex, mexmag, c.ip("MxCtrlPr"), ctrldata,
             mexhst, c.out.unit, ierr);
}

// Both the number of occurrences and the active one, iActOcc, are passed on as read, without a
// range test.
void print_occurrence(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const double* occurs = c.ra("OCCURS");
  if (!topic_call_found(ierr, occurs)) return;
  Pri_Occur(c.ip("nOccurs"), c.ip("iActOcc"), occurs, c.ip("MxOccPr"), c.out.unit, ierr);
}

// SPRFRC and CTRLDATA are both required, even if the model has data for only one of them. Each is
// passed with its own size parameter, MXSPRFRC and MxCtrlPr, which must stay paired with the right
// array.
void print_engine_control(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* melso = c.ia("MELSO");
  const double* sprfrc = c.ra("SPRFRC");
  const std::int32_t* mexhst = c.ia("MEXHST");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const double* ctrldata = c.ra("CTRLDATA");
  if (!topic_call_found(ierr, melex, melso, sprfrc, mexhst, mnpex, ctrldata)) return;
  Pri_EngCtrl(sizcom().NEL, melex, melso, c.ip("MXSPRFRC"), sprfrc, mexhst, mnpex,
              c.ip("MxCtrlPr"), ctrldata, c.out.unit, ierr);
}

// The wind-mill print, at input print level 1 and above. It leaves the node
// values of WMILLDAT as the external numbers the rotor loads and the
// controllers look up, so a restart's second input print finds them as the
// first did.
void print_wind_mill(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  // Held through a non-const pointer because the print changes node values in this array; the
  // other arrays are only read.
  double* wmilldat = c.ra("WMILLDAT");
  const std::int32_t* mblade = c.ia("MBLADE");
  const std::int32_t* mpmblade = c.ia("MPMBLADE");
  const double* tblade = c.ra("TBLADE");
  const std::int32_t* mptblade = c.ia("MPTBLADE");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* melex = c.ia("MELEX");
  const double* tcoord = c.ra("TCOORD");
  if (!topic_call_found(ierr, wmilldat, mblade, mpmblade, tblade, mptblade, mnpex, melex, tcoord))
    return;
  const int mxmillpr = c.ip("MxMillPr");
  // At a level below 1 the call is still made, but with unit 0, which PrintLines treats as no
  // output. The change to WMILLDAT thus does not hang on the print level; returning early instead
  // would leave the node values as they were.
  Pri_WindMill(wmilldat, mxmillpr, mblade, mpmblade, c.ip("nBlade"), tblade, mptblade,
               c.ip("nBladElm"), mnpex, melex, tcoord, sizcom().NNP, c.level >= 1 ? c.out.unit : 0,
               ierr);
}

// TMAPA is fetched as writable here, whereas the matrix print below takes it read-only. No array
// is looked up for the second argument of the print, which is passed as null.
void print_spudcans(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* matyp = c.ia("MATYP");
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const std::int32_t* masort = c.ia("MASORT");
  double* tmapa = c.ra("TMAPA");
  if (!topic_call_found(ierr, matyp, mexmat, masort, tmapa)) return;
  Pri_Spudcan(sizcom().NMA, nullptr, matyp, mexmat, masort, tmapa, maxcom().MXMAPR, c.out.unit,
              ierr);
}

void print_general_matrix(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  // Leaves before the lookups, so a model without such matrices causes no message about a missing
  // TAMD. ierr is not touched on this path, so the caller has to set it to 0 beforehand.
  if (sizcom().NAMD == 0) return;
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* matyp = c.ia("MATYP");
  const std::int32_t* mexmat = c.ia("MEXMAT");
  const std::int32_t* masort = c.ia("MASORT");
  const double* tmapa = c.ra("TMAPA");
  const double* tamd = c.ra("TAMD");
  if (!topic_call_found(ierr, matyp, mexmat, masort, tmapa, tamd)) return;
  // The two null arguments stand for arrays that are not looked up here. MXAMPR and MXMAPR are the
  // limits that go with TAMD and TMAPA.
  Pri_GenMatrix(sizcom().NMA, sizcom().NAMD, maxcom().MXAMPR, nullptr, matyp, mexmat, masort,
                nullptr, tmapa, maxcom().MXMAPR, tamd, c.out.unit, ierr);
}

// Covers all elements of the model; MXELRE accompanies RELPA, as it does in the buckling print of
// PRIINP.
void print_external_pressure(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* melprs = c.ia("MELPRS");
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* melso = c.ia("MELSO");
  const double* relpa = c.ra("RELPA");
  if (!topic_call_found(ierr, melprs, melex, melso, relpa)) return;
  PRIEPR(sizcom().NEL, melprs, melex, melso, maxcom().MXELRE, relpa, c.out.unit, ierr);
}

// All eight arrays are required, including the element and material tables.
void print_dynamic_impact(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const double* timpct = c.ra("TIMPCT");
  const std::int32_t* mnpex = c.ia("MNPEX");
  const std::int32_t* meltyp = c.ia("MELTYP");
  const std::int32_t* moptnp = c.ia("MOPTNP");
  const std::int32_t* mnelnp = c.ia("MNELNP");
  const std::int32_t* melnp = c.ia("MELNP");
  const std::int32_t* melmat = c.ia("MELMAT");
  const std::int32_t* mexmat = c.ia("MEXMAT");
  if (!topic_call_found(ierr, timpct, mnpex, meltyp, moptnp, mnelnp, melnp, melmat, mexmat))
    return;
  // Three arguments are passed as null, so the print has to work from TIMPCT and the model tables
  // alone. MXELNP goes with the element node table and NNP with the node numbers.
  PRIDSH(sizcom().NLDCS, timpct, nullptr, nullptr, nullptr, mnpex, meltyp, moptnp, mnelnp, melnp,
         sizcom().MXELNP, sizcom().NNP, melmat, mexmat, c.out.unit, ierr);
}

// Differs from the damping call below in the array and its size parameter. MxCoefPr is read after
// the arrays are found and is 0 when the name is absent.
void print_element_coefficients(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* melso = c.ia("MELSO");
  const double* elmcoeff = c.ra("ELMCOEFF");
  if (!topic_call_found(ierr, melex, melso, elmcoeff)) return;
  Pri_ElmCoeff(sizcom().NEL, melex, melso, elmcoeff, c.ip("MxCoefPr"), c.out.unit, ierr);
}

// MxSprDmp stands before its array in this print, while MxCoefPr follows its array in the one
// above, so the argument lists cannot be copied from one to the other.
void print_element_damping(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  const InputPrintContext c = topic_call_context(iwa, rwa, lpu);
  const std::int32_t* melex = c.ia("MELEX");
  const std::int32_t* melso = c.ia("MELSO");
  const double* sprdmp = c.ra("SPRDMP");
  if (!topic_call_found(ierr, melex, melso, sprdmp)) return;
  Pri_ElmDamp(sizcom().NEL, melex, melso, c.ip("MxSprDmp"), sprdmp, c.out.unit, ierr);
}

}  // namespace zanto
