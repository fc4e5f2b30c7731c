// The module's own input (see superelement_keywords.h).
#include "elements/superelement/superelement_keywords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/views.h"
#include "data/model_array_access.h"
#include "data/named_parameters.h"
#include "formats/merla/merla_readers.h"
#include "formats/qaf/qaf_structure.h"
#include "formats/sizing_structure.h"
#include "input/file_prompts.h"
#include "input/identifier_vocabulary.h"
#include "input/input_record_store.h"
#include "input/keyword_records.h"
#include "input/small_utilities.h"
#include "model/element_node_tables.h"
#include "model/model_data_checks.h"
#include "model/number_conversion.h"
#include "numerics/dense_inversion.h"
#include "numerics/dense_primitives.h"
#include "platform/edit.h"
#include "platform/text_conversion.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Number of an identifier's records; 0 for a keyword without a slot.
int occurrences(const std::int32_t* mnumb, std::string_view key) {
  const int slot = keyword_slot(key);
  return slot >= 1 ? mnumb[slot - 1] : 0;
}

// The first record of a keyword, or none.
struct FirstRecord {
  // Set by the constructor. Callers test it before they touch rec, since without a record there
  // are no values to read.
  bool present = false;
  KeywordRecords rec;
  FirstRecord(std::string_view key, const std::int32_t* mfirst, const std::int32_t* mlast,
              const double* scrtch)
      : rec(keyword_slot(key), mfirst, mlast, scrtch) {
    // The one advance made here leaves rec on the first record, so n(), r(k) and ir(k), with k
    // counted from 1, refer to it at once. Later records of the same keyword are not looked at.
    present = rec.next();
  }
};

}  // namespace

// Both banners go out line by line through write_line, so the caller must have the unit open
// before the call.
void KMB_Banner(std::string_view release, std::string_view version, int mode, int unit) {
  const std::string in20(20, ' ');
  if (mode == 1) {
    for (int k = 0; k < 5; ++k) write_line(unit, "");
    write_line(unit, in20 + "          - K O M B R A -                ");
    write_line(unit, "");
    write_line(unit, in20 + "      Nonlinear Super Element            ");
    write_line(unit, "");
    write_line(unit, in20 + "          Shell Analysis                 ");
    write_line(unit, "");
    write_line(unit, in20 + "  Version " + std::string(version) + "  /  Release " +
                         std::string(release));
    write_line(unit, "");
  } else if (mode == 2) {
    std::array<std::string, 8> d, t;
    DATSTR(d);
    TIMSTR(t);
    std::string date, time;
    for (int k = 0; k < 8; ++k) {
      // DATSTR and TIMSTR each fill eight strings, and the first character of each is joined into
      // the printed date and time. An empty string adds nothing, because substr(0, 1) of it is
      // empty.
      date += d[static_cast<std::size_t>(k)].substr(0, 1);
      time += t[static_cast<std::size_t>(k)].substr(0, 1);
    }
    const std::string in19(19, ' '), in15(15, ' ');
    write_line(unit, in19 + "***********************************");
    write_line(unit, in19 + "*******   K  O  M  B  R  A   ******");
    write_line(unit, in19 + "***********************************");
    write_line(unit, in15 + "       Version " + std::string(version) + " / Release " +
                         std::string(release));
    write_line(unit, "");
    write_line(unit, in15 + "         - Analysis initiated at -         ");
    write_line(unit, in15 + std::string(12, ' ') + date + "   " + time);
  }
}

// Each keyword starts from a default that stays when the record is missing or has no value. The
// results are put into mstru together at the end, and their status is gathered in e, so a failure
// there lowers ierr once.
void CTRKMB(const std::int32_t*, const std::int32_t* mfirst, const double* scrtch,
            std::int32_t* mstru, std::span<std::string> header, int& iprint,
            const std::int32_t* mlast, int lpu, int& ierr) {
  // HEAD: 54 text words, 4 characters each, 18 to a title line.
  constexpr int kWordsPerLine = kKmbTitleLength / 4;
  FirstRecord head("HEAD", mfirst, mlast, scrtch);
  if (head.present) {
    // A caller may pass fewer than three title lines; the excess text is then dropped. Without a
    // HEAD record the header strings keep what they held.
    const std::size_t lines = std::min<std::size_t>(header.size(), kKmbTitleLines);
    for (std::size_t l = 0; l < lines; ++l) {
      // Starting from blanks keeps a title line at its full length when the record ends early.
      std::string line(kKmbTitleLength, ' ');
      for (int w = 0; w < kWordsPerLine; ++w) {
        // Words are counted through all title lines, 18 to a line: the first word of the second
        // line (l = 1, w = 0) is k = 19.
        const int k = static_cast<int>(l) * kWordsPerLine + w + 1;
        if (k > head.rec.n()) break;
        // The number is only a carrier of text: its first four bytes are the characters, so they
        // are copied as bytes. Converting the value to an integer or a printed number would
        // destroy the title.
        const double word = head.rec.r(k);
        std::memcpy(line.data() + 4 * w, &word, 4);
      }
      header[l] = line;
    }
  }
  iprint = 0;
  FirstRecord cprint("CPRINT", mfirst, mlast, scrtch);
  // A negative print level is raised to 0.
  if (cprint.present && cprint.rec.n() >= 1) iprint = std::max(0, cprint.rec.ir(1));
  int idumpw = 0;
  FirstRecord dump("DUMPWORK", mfirst, mlast, scrtch);
  // The keyword alone switches the dump on; a value, if given, replaces the 1, so an explicit 0
  // keeps it off. KMBINP reads IDUMPW back to decide whether to open the dump file.
  if (dump.present) idumpw = dump.rec.n() >= 1 ? dump.rec.ir(1) : 1;
  double tolmrg = 0.0;
  FirstRecord tol("TOLMERGE", mfirst, mlast, scrtch);
  if (tol.present && tol.rec.n() >= 1) tolmrg = tol.rec.r(1);
  FirstRecord qaf("QAF", mfirst, mlast, scrtch);
  const int iopqaf = qaf.present ? 1 : 0;
  int imshty = 4;
  FirstRecord mesh("MESH_TYP", mfirst, mlast, scrtch);
  if (mesh.present && mesh.rec.n() >= 1) imshty = mesh.rec.ir(1);

  int e = 0;
  // From here on the values are stored: those that are literals in the calls are fixed for this
  // module's run, the variables come from the keywords above. PTSTRU takes the integers and PTTSTR
  // the reals.
  PTSTRU(mstru, "IDPROG", 11, lpu, e);
  PTSTRU(mstru, "IPRINT", iprint, lpu, e);
  PTSTRU(mstru, "IMOVPR", 0, lpu, e);
  PTSTRU(mstru, "IDUMPW", idumpw, lpu, e);
  PTSTRU(mstru, "IOPQAF", iopqaf, lpu, e);
  PTSTRU(mstru, "IMSHTY", imshty, lpu, e);
  PTSTRU(mstru, "iModel", 1, lpu, e);
  PTSTRU(mstru, "iShElm", 30, lpu, e);
  PTSTRU(mstru, "iShMat", 6, lpu, e);
  PTSTRU(mstru, "iEqCor", 1, lpu, e);
  PTSTRU(mstru, "LocItr", 0, lpu, e);
  PTTSTR(mstru, "TOLMRG", tolmrg, lpu, e);
  PTTSTR(mstru, "ERRMAX", sp(0.02), lpu, e);
  if (e != 0) {
    write_line(lpu, "*** ERROR IN CTRKMB ***");
    --ierr;
  }
}

// NODE records select the QAF path, their absence the MERLA path. KMBSTR later reads these counts
// back from mstru, so this pass must come before it.
void KMBKEY(std::int32_t* mstru, const std::int32_t* mnumb, const double* scrtch,
            const std::int32_t* mfirst, const std::int32_t* mlast, int lpu, int& ierr) {
  // Kept apart from fail so that a branch with a reason to give can write it directly below the
  // error line.
  auto error_line = [&] { write_line(lpu, "*** ERROR IN KMBKEY ***"); };
  auto fail = [&] {
    error_line();
    --ierr;
  };
  // The records from the first to the last position any identifier uses.
  int first = 0, last = 0;
  // Positions count from 1 and 0 marks a slot without records, hence the test before taking the
  // minimum. With no records at all both limits stay 0 and the MERLA walk below does not start.
  for (int s = 0; s < kIdentifierSlots; ++s) {
    if (mfirst[s] > 0 && (first == 0 || mfirst[s] < first)) first = mfirst[s];
    last = std::max(last, static_cast<int>(mlast[s]));
  }
  int e = 0;
  if (occurrences(mnumb, "NODE") > 0) {
    // The QAF format.
    if (occurrences(mnumb, "GNODE") > 0) {
      error_line();
      write_line(lpu, "*MERLA* format and *QAF* format are mixed! ");
      --ierr;
      return;
    }
    // KMBSTR chooses its reader by this flag.
    PTSTRU(mstru, "INPQAF", 1, lpu, e);
    int q = 0;
    QAFKEY(mstru, mnumb, scrtch, mfirst, mlast, std::max(first, 1), lpu, q);
    if (q != 0 || e != 0) return fail();
    // The material count left in mstru by QAFKEY is raised by the MISOIEP and MREF records, so
    // QAFKEY has to run first and this sum may be made only once.
    const int nma = GTSTRU(mstru, "NMA", lpu, e) + occurrences(mnumb, "MISOIEP") +
                    occurrences(mnumb, "MREF");
    PTSTRU(mstru, "NMA", nma, lpu, e);
    if (e != 0) return fail();
    return;
  }

  // The MERLA format: counts of records, then one walk over the store.
  const int nma = occurrences(mnumb, "MISOSEL") + occurrences(mnumb, "MGSPRNG");
  const int nnp = occurrences(mnumb, "GNODE");
  const int necc = occurrences(mnumb, "GECCEN");
  const int nlc = occurrences(mnumb, "GUNIVEC");
  const int s_bntrcos = keyword_slot("BNTRCOS"), s_gelmnt1 = keyword_slot("GELMNT1");
  const std::array<int, 5> s_sections = {keyword_slot("GPIPE"), keyword_slot("GIORH"),
                                          keyword_slot("GBOX"), keyword_slot("GBEAMG"),
                                          keyword_slot("GELTH")};
  int ntrans = 0, beams = 0, springs = 0, nquad = 0, ntri6 = 0, nquad8 = 0;
  // Indexed directly by node number, so entry 0 is unused. It gathers how many times the elements
  // name each node.
  std::vector<int> elements_at(kKmbMaxSizingNode + 1, 0);
  std::set<long long> sections;
  // A record is its slot number, its value count n and then n values. With p = 1 and n = 4 it
  // fills positions 1 to 6 and the next record starts at 7.
  for (int p = first; p >= 1 && p <= last;) {
    const int slot = nint(scrtch[p - 1]);
    // No identifier has a slot below 1, so such a value ends the walk.
    if (slot <= 0) break;
    const int n = nint(scrtch[p]);
    // Value k lies at position p + k + 1, which is index p + k in the array counted from 0.
    auto value = [&](int k) { return scrtch[p + k]; };
    if (slot == s_bntrcos && n >= 1) {
      // The count is the largest transformation number found, not the number of records: records
      // numbered 2 and 7 give 7.
      ntrans = std::max(ntrans, nint(value(1)));
    } else if (slot == s_gelmnt1 && n >= 3) {
      const int type = nint(value(3));
      // Value 3 is the element type and the nodes start at value 5, at most eight of them. A
      // shorter record ends the loop early, and zero entries are skipped as unused places.
      for (int k = 5; k <= std::min(n, 12); ++k) {
        const int node = nint(value(k));
        if (node <= 0) continue;
        // The check must come before the increment below, which would otherwise write past the end
        // of elements_at.
        if (node > kKmbMaxSizingNode) {
          error_line();
          write_line(lpu, detail_i10(" Node number above the sizing limit : ", node));
          --ierr;
          return;
        }
        ++elements_at[static_cast<std::size_t>(node)];
      }
      // The type decides how many nodes the element adds to NWMNPC further down. A new type
      // therefore needs a case here, a place in nel and a term in nwmnpc.
      switch (type) {
        case 15: case 49: ++beams; break;
        case 18: case 48: ++springs; break;
        case 9: ++nquad; break;
        case 26: ++ntri6; break;
        case 28: ++nquad8; break;
        default: ERRVAL("KMBKEY", "Illegal ELEM.-type value ", type, lpu); break;
      }
    } else if (n >= 1 && std::find(s_sections.begin(), s_sections.end(), slot) != s_sections.end()) {
      // The section number is shared by the five section keywords, so a GPIPE and a GELTH record
      // that both carry number 3 count as one geometry.
      const long long number = std::llround(value(1));
      if (!sections.count(number)) {
        // Tested only for a number not seen yet, so repeated numbers still pass when the set is
        // full.
        if (static_cast<int>(sections.size()) >= kKmbMaxSizingSections) {
          error_line();
          write_line(lpu, detail_i10(" More distinct sections than       : ",
                                     kKmbMaxSizingSections));
          write_line(lpu, detail_i10(" Section refused                   : ", number));
          --ierr;
          return;
        }
        sections.insert(number);
      }
    }
    // The lower bound of 0 on n makes each step at least 2, so the walk always moves forward and
    // ends.
    p += std::max(n, 0) + 2;
  }
  const int nge = static_cast<int>(sections.size());
  const int nel = beams + springs + nquad + nquad8 + ntri6;
  // Length of the element-to-node list: the nodes per element summed over all elements. Ten
  // four-node quads and four six-node triangles give 4 * 10 + 6 * 4 = 64.
  const int nwmnpc = 2 * beams + springs + 4 * nquad + 8 * nquad8 + 6 * ntri6;
  int mxelnp = 0;
  for (int node = 1; node <= std::min(nnp, kKmbMaxSizingNode); ++node)
    mxelnp = std::max(mxelnp, elements_at[static_cast<std::size_t>(node)]);
  PTSTRU(mstru, "NNP", nnp, lpu, e);
  PTSTRU(mstru, "NEL", nel, lpu, e);
  PTSTRU(mstru, "NBEAM", beams, lpu, e);
  PTSTRU(mstru, "NSPRNG", springs, lpu, e);
  PTSTRU(mstru, "NMA", nma, lpu, e);
  PTSTRU(mstru, "NGE", nge, lpu, e);
  PTSTRU(mstru, "NLC", nlc, lpu, e);
  PTSTRU(mstru, "NTRANS", ntrans, lpu, e);
  PTSTRU(mstru, "NECC", necc, lpu, e);
  PTSTRU(mstru, "MXELNP", mxelnp, lpu, e);
  PTSTRU(mstru, "NWMNPC", nwmnpc, lpu, e);
  PTSTRU(mstru, "NQUAD", nquad, lpu, e);
  PTSTRU(mstru, "NQUAD8", nquad8, lpu, e);
  PTSTRU(mstru, "NTRI6", ntri6, lpu, e);
  if (e != 0) return fail();
  // The sizes are already in mstru at this point; the call still fails, because elements cannot be
  // given a geometry without any section.
  if (nge == 0) {
    error_line();
    write_line(lpu, "No  geometries specified");
    write_line(lpu, "Leaving KMBKEY");
    --ierr;
  }
}

// A missing record returns with ierr and the arrays unchanged. All checks on the record come
// before the first vector is turned, so a refused record leaves the structure as it was.
void PRSTRA(const double* scrtch, const std::int32_t* mfirst, const std::int32_t* mlast,
            int iflag, double* tcoord, double* vn, double* ve, int nload, double* ecc,
            double* zloc, int nnp, int nel, int necc, int nlc, int isutra, int lpu, int& ierr) {
  auto fail_head = [&] {
    write_line(lpu, "*** ERROR IN PRSTRA ***");
    write_line(lpu, "   Error during read of *STRUTRAN*  input: ");
    ierr = -1;
  };
  FirstRecord rec("STRUTRAN", mfirst, mlast, scrtch);
  if (!rec.present) return;
  const int n = rec.rec.n();
  if (n < 9) {
    fail_head();
    write_line(lpu, detail_i10("   Too few parameters given      : ", n));
    return;
  }
  double t[9];
  for (int k = 0; k < 9; ++k) t[k] = rec.rec.r(k + 1);
  double x0[3] = {0.0, 0.0, 0.0};
  // X0 is taken only as a complete point: with 10 or 11 values it stays at the origin.
  if (n >= 12)
    for (int k = 0; k < 3; ++k) x0[k] = rec.rec.r(10 + k);
  for (int c = 0; c < 3; ++c) {
    std::int32_t st = 0;
    // Scaling takes out the length of each column but not an angle between columns, so T^T is the
    // inverse of T only if the record gives perpendicular axes.
    NRMVEC(t + 3 * c, 3, 1, st);
    if (st != 0) {
      fail_head();
      write_line(lpu, "   Zero row(s) in trans_matix");
      for (int r = 0; r < 3; ++r) {
        Edit line("   ");
        // The record's own values are printed, because t may already hold scaled columns when a
        // later one fails.
        for (int k = 0; k < 3; ++k) line.e(rec.rec.r(3 * r + k + 1), 13, 5);
        write_line(lpu, line.str());
      }
      return;
    }
  }
  // tt = T^T: tt times v is T-transposed times v.
  double tt[9];
  Mat_Transp(t, 3, 3, tt);
  // Turns three values in place. It relies on VECTRA leaving the product in v and using w as work
  // space.
  auto turn = [&](double* v) {
    double w[3];
    std::int32_t st = 0;
    VECTRA(tt, v, w, 3, 3, 1, 1, lpu, st);
  };
  for (int i = 0; i < nnp; ++i) {
    double* x = tcoord + 3 * static_cast<std::ptrdiff_t>(i);
    // The shift and the turn do not commute, so their order follows the direction. With T a
    // quarter turn about z, X0 = (1, 0, 0) and x = (3, 0, 0), this branch gives (2, 0, 0) and then
    // (0, -2, 0); the other gives (0, -3, 0) and then (1, -3, 0).
    if (isutra == 0) {
      for (int k = 0; k < 3; ++k) x[k] -= x0[k];
      turn(x);
    } else {
      turn(x);
      for (int k = 0; k < 3; ++k) x[k] += x0[k];
    }
  }
  // Axes, eccentricities and loads are directions or differences, so they turn without the shift
  // by X0.
  for (int i = 0; i < nlc; ++i) turn(zloc + 3 * static_cast<std::ptrdiff_t>(i));
  for (int i = 0; i < 3 * necc; ++i) turn(ecc + 3 * static_cast<std::ptrdiff_t>(i));
  if (iflag != 0) {
    // Two vectors, values 1-3 and 4-6, for each node and load case. With iflag 0 these loops do
    // not run, and the caller may pass null for vn and ve.
    for (int i = 0; i < 2 * nnp * nload; ++i) turn(vn + 3 * static_cast<std::ptrdiff_t>(i));
    for (int i = 0; i < 2 * nel * nload; ++i) turn(ve + 3 * static_cast<std::ptrdiff_t>(i));
  }
}

void KMBSTR(std::int32_t* iw, double* rw, const std::int32_t* mfirst, const std::int32_t* mlast,
            const double* scrtch, std::int32_t* mstru, int lpu, int& ierr) {
  ModelArrays m(iw, rw, lpu);
  int e = 0;
  // Tests two sources of trouble, the status e of the last reader and the array lookups made
  // through m, and writes the error line itself. Callers only have to return.
  auto failed = [&] {
    if (e == 0 && m.ok()) return false;
    write_line(lpu, " * ERROR   IN ROUTINE KMBSTR *");
    --ierr;
    return true;
  };
  int g = 0;
  const int inpqaf = GTSTRU(mstru, "INPQAF", lpu, g);
  const int nnp = GTSTRU(mstru, "NNP", lpu, g), nel = GTSTRU(mstru, "NEL", lpu, g);
  const int nma = GTSTRU(mstru, "NMA", lpu, g), necc = GTSTRU(mstru, "NECC", lpu, g);
  const int nlc = GTSTRU(mstru, "NLC", lpu, g), ntrans = GTSTRU(mstru, "NTRANS", lpu, g);
  const int mxmapr = GTSTRU(mstru, "MXMAPR", lpu, g), mxgepr = GTSTRU(mstru, "MXGEPR", lpu, g);
  const int nwmnpc = GTSTRU(mstru, "NWMNPC", lpu, g), mxelnp = GTSTRU(mstru, "MXELNP", lpu, g);
  int nge = GTSTRU(mstru, "NGE", lpu, g);
  e = g;
  if (failed()) return;
  if (inpqaf == 1) {
    // The QAF reader also fills the element masses, which the module's
    // model does not keep: a scratch array takes them.
    if (!m.booked("X_ELMASS") && !m.book("X_ELMASS", std::max(nel, 1), "SCRA", "RE")) {
      // failed() looks at e and m, so e is lowered here to make sure the line is written and ierr
      // drops.
      e = -1;
      failed();
      return;
    }
    QAFSTR(iw, rw, mfirst, mlast, scrtch, mstru, 1, lpu, e);
    if (failed()) return;
  } else {
    // Materials, sections and eccentricities are read before the elements, because ELMX2I needs
    // their external numbers to resolve those in the element records.
    MRLMAT(nma, mfirst, mlast, scrtch, mxmapr, m.I("MEXMAT"), m.I("MATYP"), m.R("TMAPA"), lpu, e);
    if (failed()) return;
    PROGE1(nge, mfirst, mlast, scrtch, mxgepr, m.I("MEXGEO"), m.I("MGETYP"), m.R("TCRGEO"), lpu,
           e);
    if (failed()) return;
    PROECC(necc, mfirst, mlast, scrtch, m.I("MEXECC"), m.R("ECC"), lpu, e);
    if (failed()) return;
    PRONOD(scrtch, mfirst, mlast, nnp, m.I("MNPEX"), m.R("TCOORD"), lpu, e);
    if (failed()) return;
    PROELM(nel, mfirst, mlast, scrtch, m.I("MELTYP"), m.I("MELMAT"), m.I("MELGEO"),
           m.I("MELECC"), m.I("MELLOC"), m.I("MNPC"), m.I("MPMNPC"), m.I("MELEX"), m.I("NBOUN"),
           nnp, lpu, e);
    if (failed()) return;
    // The element tables and the MEX lists must all be filled by now: the material, section and
    // eccentricity numbers given by the elements are matched against those lists.
    ELMX2I(m.I("MELMAT"), m.I("MEXMAT"), m.I("MELGEO"), m.I("MEXGEO"), m.I("MELECC"),
           m.I("MEXECC"), m.I("MELEX"), m.I("MPMNPC"), nwmnpc, nma, nge, necc, nel, lpu, e);
    if (failed()) return;
    PROTRA(scrtch, mfirst, mlast, nlc, m.I("MEXLOC"), m.R("ZLOC"), m.R("RNTRAN"), ntrans,
           m.I("MEXTRA"), lpu, e);
    if (failed()) return;
    // Needs both the element table from PROELM and the lists MEXLOC and MEXTRA from PROTRA just
    // above.
    TRAX2I(nel, nlc, ntrans, m.I("MELLOC"), m.I("MEXLOC"), m.I("MELTYP"), m.I("MEXTRA"), lpu, e);
    if (failed()) return;
    // Comes after PROELM, since it builds the node-to-element lists MNELNP and MELNP from the
    // element-to-node list. MXELNP from the sizing pass gives their width.
    MKELNP(m.I("MNPC"), m.I("MPMNPC"), nel, nnp, mxelnp, m.I("MNELNP"), m.I("MELNP"),
           m.I("MELEX"), m.I("MNPEX"), -lpu, e);
    if (failed()) return;
  }
  // Both formats meet here, as the transformation needs the finished coordinates, eccentricities
  // and local axes.
  apply_single_strutran(iw, rw, mfirst, mlast, scrtch, mstru, lpu, e);
  failed();
}

void apply_single_strutran(std::int32_t* iw, double* rw, const std::int32_t* mfirst,
                           const std::int32_t* mlast, const double* scrtch, std::int32_t* mstru,
                           int lpu, int& ierr) {
  // The records are counted first because PRSTRA itself would silently take the first of several.
  int records = 0;
  const int slot = keyword_slot("STRUTRAN");
  if (slot >= 1) {
    KeywordRecords r(slot, mfirst, mlast, scrtch);
    while (r.next()) ++records;
  }
  if (records == 1) {
    ModelArrays m(iw, rw, lpu);
    int g = 0;
    const int isutra = GTSTRU(mstru, "ISUTRA", lpu, g);
    const int nnp = GTSTRU(mstru, "NNP", lpu, g), nel = GTSTRU(mstru, "NEL", lpu, g);
    const int necc = GTSTRU(mstru, "NECC", lpu, g), nlc = GTSTRU(mstru, "NLC", lpu, g);
    double* tcoord = m.R("TCOORD");
    // Looked up only when the model has entries. A null pointer does no harm in PRSTRA, whose
    // loops run over the same counts and then make no pass.
    double* ecc = necc > 0 ? m.R("ECC") : nullptr;
    double* zloc = nlc > 0 ? m.R("ZLOC") : nullptr;
    if (g != 0 || !m.ok()) {
      ierr = -1;
      return;
    }
    // At this stage there are no results to turn, so iflag is 0 and the two result arrays are
    // null.
    PRSTRA(scrtch, mfirst, mlast, 0, tcoord, nullptr, nullptr, 0, ecc, zloc, nnp, nel, necc, nlc,
           isutra, lpu, ierr);
  } else if (records > 1) {
    // Which of several records was meant is unknown: none applies.
    const std::string warn = Edit(" *** WARNING: STRUTRAN records given:")
                                 .i(records, 5)
                                 .a(" - none of them is applied")
                                 .str();
    // The warning leaves ierr alone: the run goes on with the structure untransformed.
    write_line(lpu, warn);
    write_line(kUnitTerminalOut, warn);
  }
}

void KMBINP(std::int32_t* mstru, std::int32_t* mnumb, std::int32_t* mfirst, std::int32_t* mlast,
            std::int32_t* icrpre, double* scrtch, int first, std::span<std::string> header,
            int lpu, int& ierr) {
  // Names the step in progress for the fatal line, so it has to be set before the call it
  // describes. read_file changes it too, which is why later steps set it again.
  std::string step = "GTSTRU";
  int lto = kUnitTerminalOut;
  auto fatal = [&] {
    // The print file is opened only by the third prompt; until then messages go to the terminal.
    const int unit = unit_is_open(lpu) ? lpu : lto;
    for (int k = 0; k < 3; ++k) write_line(unit, "");
    write_line(unit, "      ------   F A T A L    E R R O R   I N   \"" + step + "\"  ------");
    ierr = -1;
  };
  int e = 0;
  const int lti = GTSTRU(mstru, "LTI", lpu, e);
  lto = GTSTRU(mstru, "LTO", lpu, e);
  int lru1 = GTSTRU(mstru, "LRU1", lpu, e);
  int lru2 = GTSTRU(mstru, "LRU2", lpu, e);
  const int nwscra = GTSTRU(mstru, "NWSCRA", lpu, e);
  const int nwiw = GTSTRU(mstru, "NWIW", lpu, e);
  if (e != 0) return fatal();

  // ipos is shared by the two reads: it starts at first and each read moves it on, so the records
  // of File 2 follow those of File 1.
  auto read_file = [&](int lun, int& ipos, std::string_view name) {
    step = "READIN";
    int nlines = 0, r = 0;
    // 0 stands for no print unit while the print file is not open, as during the read of File 1.
    const int print = unit_is_open(lpu) ? lpu : 0;
    RDINPF(name, mnumb, mfirst, mlast, ipos,
           std::span<double>(scrtch, static_cast<std::size_t>(first - 1 + std::max(nwscra, 0))),
           1, nlines, lto, print, lun, r);
    // Reaching the capacity already counts as exceeding it. With first = 101 and nwscra = 1000,
    // ipos = 1100 gives 1000 words and is refused, while 1099 gives 999 and passes. The test
    // precedes the one on r, so the capacity message also appears when the reader itself failed.
    if (ipos - first + 1 >= nwscra) {
      const int unit = unit_is_open(lpu) ? lpu : lto;
      write_line(unit, " Scratch capacity exceeded during read of input");
      write_line(unit, Edit(" Available scratch space: ").i(nwscra, 10).str());
      write_line(unit, Edit(" Used      scratch space: ").i(ipos - first + 1, 10).str());
      write_line(unit, Edit(" Size of work array     : ").i(nwiw, 10).str());
      write_line(unit, " Leaving KMBINP");
      return false;
    }
    return r == 0;
  };

  // 1-2. File 1.
  step = "FILEOP";
  std::string name(256, ' ');
  ASKFIL("                    File 1                  : ", "fem    ", "OLD", 0, lti, lto, lru1,
         name, e);
  if (e != 0) return fatal();
  int ipos = first;
  // Called once, before File 1 and not again before File 2, as both files form one run.
  rdinpf_new_run();
  if (!read_file(lru1, ipos, name)) return fatal();
  // 3. Control keywords.
  step = "CTRFAT";
  int iprint = 0;
  // File 2 has not been read yet, so the control keywords must stand in File 1 to be seen here.
  CTRKMB(mnumb, mfirst, scrtch, mstru, header, iprint, mlast, lpu, e);
  PTSTRU(mstru, "IPRINT", iprint, lpu, e);
  if (e != 0) return fatal();
  // 4. File 2 (optional) and the result prefix with the print file.
  step = "FILEOP";
  std::string name2(256, ' ');
  ASKFIL("                    File 2  (optional)      : ", "fem    ", "OLD", 1, lti, lto, lru2,
         name2, e);
  if (e != 0) return fatal();
  std::string out(256, ' ');
  ASKFIL("                    Result  prefix          : ", "out    ", "UNKNOWN", 0, lti, lto, lpu,
         out, e);
  if (e != 0) return fatal();
  // Trailing blanks go first so that the ending can be compared: "run1.out" becomes "run1". For an
  // all-blank name find_last_not_of gives npos, npos + 1 wraps to 0 and the prefix is empty.
  std::string prefix = out.substr(0, out.find_last_not_of(' ') + 1);
  if (prefix.size() >= 4 && prefix.compare(prefix.size() - 4, 4, ".out") == 0)
    prefix.resize(prefix.size() - 4);
  // Back to 256 characters, the length CH2INT is told to convert.
  prefix.resize(256, ' ');
  CH2INT(&prefix, icrpre, 256, 1, lpu, e);
  if (e != 0) return fatal();
  // 5. The array-dump file.
  if (GTSTRU(mstru, "IDUMPW", lpu, e) != 0) {
    // IDUMPW was put into mstru by CTRKMB above, so this step cannot move ahead of the control
    // keywords.
    const int lpudmp = GTSTRU(mstru, "LPUDMP", lpu, e);
    OPNDMP(lpudmp, lto, e);
    if (e != 0) return fatal();
  }
  // 6. File 2 behind File 1.
  if (!read_file(lru2, ipos, name2)) return fatal();
  // 7. The records read.
  step = "ECCO";
  if (iprint > 5) {
    PRICTR(std::span<const double>(scrtch + (first - 1), static_cast<std::size_t>(nwscra)), lpu,
           e);
    if (e != 0) return fatal();
  }
  // 8.
  if (lru1 > 0) unit_close(lru1);
  if (lru2 > 0) unit_close(lru2);
}

}  // namespace zanto
