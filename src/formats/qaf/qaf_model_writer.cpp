// The model written as a QAF structural file (see qaf_model_writer.h).
#include "formats/qaf/qaf_model_writer.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/model_array_access.h"
#include "formats/qaf/element_data_writer.h"
#include "formats/qaf/group_writers.h"
#include "formats/qaf/load_record_writers.h"
#include "formats/qaf/material_writer.h"
#include "formats/qaf/qaf_element_writer.h"
#include "formats/qaf/qaf_node_writer.h"
#include "formats/qaf/section_writer.h"
#include "input/file_prompts.h"
#include "model/element_geometry.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Opens "<prefix>_<name>" on the unit, written from its start.
bool qaf_model_writer_open(ModelArrays& m, int unit, std::string_view name) {
  std::int32_t* icrpre = m.I("ICRPRE");
  if (icrpre == nullptr) return false;
  std::string prefix(256, ' ');
  int st = 0;
  INT2CH(prefix, icrpre, 256, m.lpu(), st);
  if (st != 0) return false;
  prefix.erase(prefix.find_last_not_of(' ') + 1);
  OPNNAM(prefix + "_" + std::string(name), unit, 0, st);
  return st == 0;
}

}  // namespace

void ZLBMRK(std::int32_t* iwa, double* rwa, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  const int nel = m.get("NEL");
  const bool transformed = m.booked("MELTRANS");
  std::int32_t* meltyp = m.I("MELTYP");
  const std::int32_t* melmat = m.I("MELMAT");
  const std::int32_t* matyp = m.I("MATYP");
  const std::int32_t* mnpc = m.I("MNPC");
  const std::int32_t* mpmnpc = m.I("MPMNPC");
  const std::int32_t* melecc = m.I("MELECC");
  const double* tcoord = m.R("TCOORD");
  const double* ecc = m.R("ECC");
  const std::int32_t* meltrans = transformed ? m.I("MELTRANS") : nullptr;
  if (!m.ok()) {
    --ierr;
    return;
  }
  for (int iel = 1; iel <= nel; ++iel) {
    if (meltyp[iel - 1] != 15) continue;
    if (meltrans != nullptr && meltrans[iel - 1] != 0) continue;
    const int mat = melmat[iel - 1];
    if (mat >= 1 && matyp[mat - 1] == 18) continue;
    double x[6];
    int st = 0;
    COOELM(iel, x, mnpc, mpmnpc, melecc, tcoord, ecc, 9, 2, lpu, st);
    if (st != 0) {
      --ierr;
      return;
    }
    if (DIST2P(x, x + 3) < 1e-20) meltyp[iel - 1] = -15;
  }
}

void QAFWRI(std::int32_t* iwa, double* rwa, std::string_view title, int lpu, int& ierr) {
  ModelArrays m(iwa, rwa, lpu);
  auto failed = [&]() {
    unit_write_line(lpu, "");
    unit_write_line(lpu, "");
    unit_write_line(lpu, "* ERROR   IN ROUTINE QAFWRI *");
    --ierr;
  };
  // Scratch for one group writer: MSCRA of n integer words.
  auto scratch = [&](int n) -> std::int32_t* {
    if (!m.book("MSCRA", std::max(n, 1), "SKIP", "IN")) return nullptr;
    return m.I("MSCRA");
  };
  auto release = [&]() { return m.release("MSCRA", "NOCLEAN"); };
  // True when every integer array of ints and real array of reals is booked;
  // a writer is never handed an array that is missing.
  auto have = [&](std::initializer_list<std::string_view> ints,
                  std::initializer_list<std::string_view> reals) {
    for (std::string_view n : ints) m.I(n);
    for (std::string_view n : reals) m.R(n);
    return m.ok();
  };

  // 1. No number defined twice.
  int st = 0;
  CHK_Doubly_Def(iwa, rwa, lpu, st);
  if (st != 0) return failed();

  // 2. and 3. The file and its HEAD record.
  const int lpuqaf = m.get("LPUQAF");
  const int iyvor = m.get("iYvor"), iopen = m.get("iOpenQAF"), iskip = m.get("iSkipLOA");
  if (iyvor != 1 && iopen != -1 && !qaf_model_writer_open(m, lpuqaf, "qaf.fem"))
    return failed();
  if (iyvor == 1 || iopen != -1) {
    std::string t(title.substr(0, std::min<std::size_t>(title.size(), 216)));
    t.resize(216, ' ');
    unit_write_line(lpuqaf, " HEAD     " + t.substr(0, 72));
    unit_write_line(lpuqaf, std::string(10, ' ') + t.substr(72, 72));
    unit_write_line(lpuqaf, std::string(10, ' ') + t.substr(144, 72));
  }

  const int nnp = m.get("NNP"), nel = m.get("NEL"), nma = m.get("NMA"), nge = m.get("NGE");
  const int necc = m.get("NECC"), nlc = m.get("NLC"), ntrans = m.get("NTRANS");
  const int nldcs = m.get("NLDCS"), nwmnpc = m.get("NWMNPC");

  // 4. Null eccentricities unlinked.
  {
    const double* ecc = m.R("ECC");
    std::int32_t* melecc = m.I("MELECC");
    if (!m.ok()) return failed();
    ECCCLR(ecc, 9, necc, melecc, nwmnpc);
  }

  // 5. Nodes.
  {
    if (!have({"MNPEX", "NBOUN"}, {"TCOORD"})) return failed();
    std::int32_t* order = scratch(nnp);
    if (order == nullptr) return failed();
    UWRNOD(nnp, m.I("MNPEX"), m.R("TCOORD"), m.I("NBOUN"), order, lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }

  // 6. Zero-length beams.
  ZLBMRK(iwa, rwa, lpu, st);
  if (st != 0) return failed();

  // 7. Elements.
  {
    if (!have({"MELTYP", "MELMAT", "MELGEO", "MELECC", "MELLOC", "MNPC", "MPMNPC", "MELEX", "MNPEX",
               "MEXGEO", "MEXMAT", "MEXECC", "MEXLOC", "MEXTRA"},
              {"TCOORD"}))
      return failed();
    std::int32_t* ids = scratch(2 * nel);
    if (ids == nullptr) return failed();
    UWRELM(nel, m.I("MELTYP"), m.I("MELMAT"), m.I("MELGEO"), m.I("MELECC"), m.I("MELLOC"),
           m.I("MNPC"), m.I("MPMNPC"), m.I("MELEX"), m.I("MNPEX"), m.I("MEXGEO"), m.I("MEXMAT"),
           m.I("MEXECC"), m.I("MEXLOC"), ids, ids + nel, nnp, m.R("TCOORD"), m.get("iS82Q4"),
           m.get("IADDEX"), m.I("MEXTRA"), lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }

  // 8. Cross sections and blade data.
  {
    if (!have({"MEXGEO", "MGETYP", "MELEX", "MELTYP", "MELGEO"}, {"TCRGEO"})) return failed();
    std::int32_t* ids = scratch(2 * nge);
    if (ids == nullptr) return failed();
    ids[0] = m.get("iGeoForm");
    const int mxgepr = m.get("MXGEPR");
    UWRGEO(nge, mxgepr, m.I("MEXGEO"), m.I("MGETYP"), m.R("TCRGEO"), ids, ids + nge, lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
    if (m.get("nBlade") > 0) {
      uwrbladelm(nel, m.I("MELEX"), m.I("MELTYP"), m.I("MELGEO"), nge, mxgepr, m.I("MGETYP"),
                 m.R("TCRGEO"), lpuqaf, st);
      if (!m.ok()) return failed();
    }
  }

  // 9. Unit vectors and node transformations.
  {
    if (!have({"MEXLOC", "MEXTRA"}, {"ZLOC", "RNTRAN"})) return failed();
    std::int32_t* order = scratch(nlc);
    if (order == nullptr) return failed();
    UWRTRA(nlc, m.I("MEXLOC"), m.R("ZLOC"), ntrans, m.I("MEXTRA"), m.R("RNTRAN"), order, lpuqaf,
           st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }

  // 10. Eccentricities.
  {
    if (!have({"MEXECC"}, {"ECC"})) return failed();
    std::int32_t* order = scratch(necc);
    if (order == nullptr) return failed();
    UWRECC(necc, m.I("MEXECC"), m.R("ECC"), 9, order, lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }

  // 11. Materials.
  {
    if (!have({"MEXMAT", "MATYP"}, {"TMAPA"})) return failed();
    std::int32_t* ids = scratch(2 * nma);
    if (ids == nullptr) return failed();
    UWRMAT(nma, m.get("MXMAPR"), m.I("MEXMAT"), m.I("MATYP"), m.R("TMAPA"), ids, ids + nma,
           lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }

  // 12. The materials are all a material program asks for.
  if (m.get("IDPROG") == 11) return;

  // 13. Masses.
  {
    if (!have({"MNPEX", "MELEX"}, {"TNMASS", "ADMA", "X_ELMASS"})) return failed();
    std::int32_t* order = scratch(nnp + nel);
    if (order == nullptr) return failed();
    UWRMAS(nnp, nel, m.I("MNPEX"), m.I("MELEX"), m.R("TNMASS"), m.R("ADMA"), m.get("MXADPR"),
           order, m.R("X_ELMASS"), lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }

  // 14. Element transformations (none when the model has no such array).
  if (m.booked("MELTRANS")) {
    if (!have({"MELEX", "MELTYP", "MELTRANS", "MNPEX"}, {})) return failed();
    UWR_ElmTr(nel, m.I("MELEX"), m.I("MELTYP"), m.I("MELTRANS"), m.I("MNPEX"), lpuqaf, st);
    if (!m.ok()) return failed();
  }

  // 15. and 16. The loads, in the model file or a file of their own.
  if (iskip == 1) return;
  if (m.get("ILOFIL") > 0) {
    unit_close(lpuqaf);
    if (!qaf_model_writer_open(m, lpuqaf, "qaf_load.fem")) return failed();
  }

  // 17. Loads. Without element load types every element load is a pressure.
  {
    const bool typed = m.booked("MLOTYP");
    const int norder = std::max(nel, nnp);
    if (!have({"MNPEX", "MELEX", "MEXLOA", "MELTYP"}, {"CONLOA", "DISLOA", "SURLOA", "VOLMLO"}))
      return failed();
    std::int32_t* order = scratch(norder + (typed ? 0 : nel * nldcs));
    if (order == nullptr) return failed();
    std::int32_t* mlotyp = typed ? m.I("MLOTYP") : order + norder;
    if (!typed) std::fill(mlotyp, mlotyp + std::size_t(nel) * std::size_t(nldcs), 1);
    UWRLOA(nnp, nel, nldcs, m.I("MNPEX"), m.I("MELEX"), m.I("MEXLOA"), m.I("MELTYP"),
           m.R("CONLOA"), m.R("DISLOA"), m.R("SURLOA"), m.R("VOLMLO"), mlotyp, order, lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }

  // 18. Element groups.
  const int nelgrp = m.get("NELGRP");
  if (nelgrp > 0) {
    if (!have({"MPMGRP", "MMGRUP", "MPMEGR", "MEGR", "ICEGR", "MELTYP", "MELEX"}, {}))
      return failed();
    std::int32_t* ids = scratch(nel);
    if (ids == nullptr) return failed();
    UWrGrup(nelgrp, m.I("MPMGRP"), m.I("MMGRUP"), m.I("MPMEGR"), m.I("MEGR"), m.I("ICEGR"),
            m.get("MXICEGPR"), m.I("MELTYP"), nel, m.I("MELEX"), ids, lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }

  // 19. Node sets.
  const int nnset = m.get("nNSet");
  if (nnset > 0) {
    if (!have({"MNPEX", "MPMNSET", "MNSET", "ICNSET", "MEXNSET"}, {})) return failed();
    UWrNSet(nnset, m.I("MNPEX"), m.I("MPMNSET"), m.I("MNSET"), m.I("ICNSET"), m.I("MEXNSET"),
            lpuqaf, st);
    if (!m.ok() || st != 0) return failed();
  }

  // 20. Parts.
  const int nparts = m.get("nUsrPart");
  if (m.get("iStruVer") >= 503 && nparts >= 1) {
    if (!have({"MELPART", "ICPARTID", "MPARTINF", "MELTYP", "MELEX"}, {})) return failed();
    std::int32_t* ids = scratch(nel);
    if (ids == nullptr) return failed();
    UWrPart(nparts, m.I("MELPART"), m.I("ICPARTID"), m.I("MPARTINF"), m.I("MELTYP"), nel,
            m.I("MELEX"), ids, lpuqaf, st);
    if (!m.ok() || st != 0 || !release()) return failed();
  }
}

}  // namespace zanto
