// Nodes, elements, masses of mass elements, boundary codes, eccentricities
// and transformations of a MERLA interface file (see merla_readers.h).
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "formats/merla/merla_readers.h"
#include "input/input_record_walk.h"
#include "input/keyword_records.h"
#include "input/record_cursor.h"
#include "input/record_places.h"
#include "input/small_utilities.h"
#include "model/record_reports.h"
#include "platform/edit.h"

namespace zanto {

namespace {

// Fixed identifier slots of the node, element and boundary records.
constexpr int kSlotGnode = 25;
constexpr int kSlotGcoord = 26;
constexpr int kSlotGelmnt1 = 30;
constexpr int kSlotGelref1 = 31;
constexpr int kSlotBnbcd = 45;

// The marker of a node without coordinates (a single-precision literal).
constexpr double kNoCoordinate = static_cast<double>(9.99e20f);

// The reader's header line and the two blank lines before its details.
void error_head(int lpu, std::string_view name) {
  write_line(lpu, "*** ERROR IN " + std::string(name) + " ***");
  write_line(lpu, "");
  write_line(lpu, "");
}

// Node count of a format element type whose record holds n values; 0 for a
// type the system does not know (and for type 70 without a node).
int format_nodes(int type, int n) {
  switch (type) {
    case 15: case 23: case 40: case 49: case 491:
      return 2;
    case 18: case 48: case 181: case 11: case 19:
      return 1;
    case 9: case 24:
      return 4;
    case 25:
      return 3;
    case 26:
      return 6;
    case 28:
      return 8;
    case 70:
      return std::max(n - 4, 0);
    default:
      return 0;
  }
}

// Node count an element type must have after its GELREF1 record; 0 when
// the type is not tested (the general matrix element).
int required_nodes(int type) { return type == 70 ? 0 : format_nodes(type, 0); }

// The record refused because it holds fewer values than it announces.
void too_few(int lpu, std::string_view name, std::string_view keyword, int n, int& ierr) {
  error_head(lpu, name);
  write_line(lpu, qaf_read_of(keyword));
  qaf_reason(lpu, "   Too few parameters given      : ", n);
  ierr = -1;
}

}  // namespace

void PRONOD(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            std::int32_t* mnpex, double* tcoord, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  if (nnp < 1) return;
  std::fill(tcoord, tcoord + 3 * static_cast<std::ptrdiff_t>(nnp), kNoCoordinate);
  std::fill(mnpex, mnpex + nnp, 0);
  auto fail = [&](std::string_view keyword) {
    error_head(lpu, "PRONOD");
    write_line(lpu, "   Error during read of \"" + std::string(keyword) + "\" input ");
    ierr = -1;
  };
  KeywordRecords node(kSlotGnode, ifirst, ilast, rwa);
  int k = 0;
  for (; k < nnp && node.next(); ++k) {
    place.at(node.pos());
    const std::int32_t ext = node.id(1), in = node.ir(2);
    if (in < 1 || in > nnp) {
      fail("GNODE");
      qaf_reason(lpu, "   Incorrect internal node number: ", in);
      qaf_reason(lpu, "   for node with external number : ", ext);
      return;
    }
    if (mnpex[in - 1] != 0) {
      fail("GNODE");
      qaf_reason(lpu, "   Internal node number defined twice    : ", in);
      qaf_reason(lpu, "   External number, (second time occur.) : ", ext);
      return;
    }
    mnpex[in - 1] = ext;
  }
  place.clear();
  if (k < nnp) {
    error_head(lpu, "PRONOD");
    write_line(lpu, "   Line(s) \"GNODE   \"  missing");
    ierr = -1;
    return;
  }
  KeywordRecords coord(kSlotGcoord, ifirst, ilast, rwa);
  for (k = 0; k < nnp && coord.next(); ++k) {
    place.at(coord.pos());
    const std::int32_t in = coord.ir(1);
    if (in < 1 || in > nnp) {
      fail("GCOORD");
      qaf_reason(lpu, "   Incorrect internal node number: ", in);
      return;
    }
    double* x = tcoord + 3 * static_cast<std::ptrdiff_t>(in - 1);
    const double limit = 0.99 * kNoCoordinate;
    if (x[0] < limit || x[1] < limit || x[2] < limit) {
      fail("GCOORD");
      qaf_reason(lpu, "   Doubly defined coordinate for node : ", mnpex[in - 1]);
      qaf_reason(lpu, "   Internal node number               : ", in);
      return;
    }
    for (int c = 0; c < 3; ++c) x[c] = coord.r(2 + c);
  }
  place.clear();
  if (k < nnp) {
    error_head(lpu, "PRONOD");
    write_line(lpu, "   Line(s) \"GCOORD  \"  missing");
    ierr = -1;
  }
}

void PROELM(int nel, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            std::int32_t* meltyp, std::int32_t* melmat, std::int32_t* melgeo, std::int32_t* melecc,
            std::int32_t* melloc, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melex,
            std::int32_t* nboun, int nnp, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  mpmnpc[0] = 1;
  auto fail = [&](std::string_view line) {
    error_head(lpu, "PROELM");
    write_line(lpu, line);
    ierr = -1;
  };
  // 1-4. The GELMNT1 records in internal element order.
  int pos = 0;
  for (int k = 1; k <= nel; ++k) {
    FNDRC2(kSlotGelmnt1, k, ifirst, ilast, rwa, pos);
    place.at(pos);  // none when the record is missing
    if (pos == 0) {
      fail(" * ERROR   in routine PROELM -  \"GELMNT1 \" missing");
      qaf_reason(lpu, "   Expected element number (internal) :", k);
      return;
    }
    const RecordCursor r = RecordCursor::at(rwa, pos);
    const int n = r.n(), type = r.iv(3);
    const int nodes = format_nodes(type, n);
    if (nodes == 0) {
      fail(" * ERROR   in routine PROELM - Incorrect el. type no.");
      qaf_reason(lpu, "   Element no. (internal)  : ", k);
      qaf_reason(lpu, "   Element type no.        : ", type);
      return;
    }
    // A record must hold every node its type announces.
    const int stored = type == 23 ? 3 : nodes;
    if (n < 4 + stored) {
      too_few(lpu, "PROELM", "GELMNT1", n, ierr);
      return;
    }
    const int start = mpmnpc[k - 1];
    mpmnpc[k] = start + (type == 23 ? 2 : nodes);
    melex[k - 1] = r.iv(1);
    meltyp[k - 1] = type;
    if (type == 23) meltyp[k - 1] = 15;
    for (int j = 0; j < mpmnpc[k] - start; ++j) {
      const std::int32_t node = r.iv(type == 23 ? 5 + 2 * j : 5 + j);
      if (node < 1 || node > nnp) {
        fail("   Illegal element node number");
        qaf_reason(lpu, "   Element number              : ", r.iv(1));
        qaf_reason(lpu, "   Node number                 : ", node);
        return;
      }
      mnpc[start - 1 + j] = node;
    }
    if (type == 18 || type == 48 || type == 181)
      std::fill_n(nboun + 6 * static_cast<std::ptrdiff_t>(mnpc[start - 1] - 1), 6, 5);
  }
  // 5-9. The GELREF1 records: material, geometry, eccentricities, local
  // system.
  KeywordRecords ref(kSlotGelref1, ifirst, ilast, rwa);
  int k = 0;
  for (; k < nel && ref.next(); ++k) {
    place.at(ref.pos());
    const std::int32_t el = ref.ir(1), mat = ref.ir(2);
    if (el < 1 || el > nel) {
      error_head(lpu, "PROELM");
      write_line(lpu, " Error during read of GELREF1  ");
      qaf_reason(lpu, " Illegal element number (internal) :", el);
      write_line(lpu, " Leaving PROELM");
      ierr = -1;
      return;
    }
    if (mat < 1) {
      fail(Edit(" * ERROR   in routine PROELM - Incorrect material no.").i(mat, 10).str());
      qaf_reason(lpu, "   Element no. = ", el);
      return;
    }
    const int start = mpmnpc[el - 1];
    const int nodes = mpmnpc[el] - start;
    const int type = meltyp[el - 1];
    const int need = required_nodes(type);
    if (need != 0 && need != nodes) {
      error_head(lpu, "PROELM");
      write_line(lpu, " Element type and NENOD mis-match ");
      qaf_reason(lpu, " Element type              :", type);
      qaf_reason(lpu, " Element number (internal) :", el);
      write_line(lpu, " Leaving PROELM");
      ierr = -1;
      return;
    }
    const std::int32_t geo = ref.ir(9), fix = ref.ir(10), ecc = ref.ir(11), loc = ref.ir(12);
    const int lists = (geo < 0) + (fix < 0) + (ecc < 0);
    if (ref.n() < 12 + lists * nodes) {
      too_few(lpu, "PROELM", "GELREF1", ref.n(), ierr);
      return;
    }
    int next = 13;
    if (geo >= 0) {
      melgeo[el - 1] = geo;
    } else {
      for (int j = 0; j < nodes; ++j) melgeo[el - 1] = ref.ir(next++);
    }
    if (type == 40) {
      meltyp[el - 1] = 15;
      if (melgeo[el - 1] == 0) melgeo[el - 1] = melgeo[0];
    }
    if (fix < 0) next += nodes;
    for (int j = 0; j < nodes; ++j) melecc[start - 1 + j] = ecc >= 0 ? ecc : ref.ir(next++);
    melmat[el - 1] = mat;
    if (loc > 0 && type != 40) melloc[el - 1] = loc;
  }
  place.clear();
  if (k < nel) {
    error_head(lpu, "PROELM");
    write_line(lpu, " GELREF1 packet missing     ");
    qaf_reason(lpu, " Expected element number (internal) :", k + 1);
    write_line(lpu, " Leaving PROELM");
    ierr = -1;
  }
}

void MrlMas2Nod(int nel, const std::int32_t* meltyp, const std::int32_t* mnpc,
                const std::int32_t* mpmnpc, const std::int32_t* melmat,
                const std::int32_t* mexmat, int nma, const std::int32_t* matyp,
                const double* tmapa, int mxmapr, double* tnmass, int lpu, int& ierr) {
  for (int el = 1; el <= nel; ++el) {
    if (meltyp[el - 1] != 11) continue;
    // The element holds the material's external number at this stage.
    const int k = qaf_find(melmat[el - 1], mexmat, nma);
    if (k < 1 || matyp[k - 1] != 6) {
      write_line(lpu, "*** ERROR IN MrlMas2Nod  ***");
      ierr = -1;
      return;
    }
    const double* m = tmapa + static_cast<std::ptrdiff_t>(mxmapr) * (k - 1);
    double* t = tnmass + 6 * static_cast<std::ptrdiff_t>(mnpc[mpmnpc[el - 1] - 1] - 1);
    for (int d = 0; d < 6; ++d) t[d] += m[7 * d];
  }
}

void PROBOU(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nnp,
            std::int32_t* nboun, int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  KeywordRecords rec(kSlotBnbcd, ifirst, ilast, rwa);
  while (rec.next()) {
    place.at(rec.pos());
    const std::int32_t node = rec.ir(1);
    if (node < 1 || node > nnp) {
      error_head(lpu, "PROBOU");
      qaf_reason(lpu, " * ERROR   in routine PROBOU - incorrect np no:", node);
      ierr = -1;
      return;
    }
    std::int32_t* code = nboun + 6 * static_cast<std::ptrdiff_t>(node - 1);
    int sum = 0;
    bool spring = false;
    for (int d = 0; d < 6; ++d) {
      sum += code[d];
      spring = spring || code[d] == 5;
    }
    if (sum != 0 && !spring) {
      error_head(lpu, "PROBOU");
      qaf_reason(lpu, " Boundary Condition Doubly Defined for node: ", node);
      ierr = -1;
      return;
    }
    for (int d = 0; d < 6; ++d) {
      const std::int32_t c = rec.ir(3 + d);
      if (c != 0) code[d] = c;
    }
  }
}

void PROECC(int necc, const std::int32_t* ifirst, const std::int32_t* ilast, const double* rwa,
            std::int32_t* mexecc, double* ecc, int lpu, int& ierr) {
  if (necc < 1) return;
  const int slot = qaf_slot("GECCEN");
  if (slot < 1) {
    write_line(lpu, "*** ERROR IN PROECC ***");
    ierr = -1;
    return;
  }
  KeywordRecords rec(slot, ifirst, ilast, rwa);
  int i = 0;
  for (; i < necc && rec.next(); ++i) {
    const std::int32_t id = rec.id(1);
    if (id < 1) {
      error_head(lpu, "PROECC");
      write_line(lpu, " * ERROR   IN ROUTINE PROECC - INCORRECT ECCENTRICITY NO.");
      ierr = -1;
      return;
    }
    mexecc[i] = id;
    for (int c = 0; c < 3; ++c) ecc[9 * static_cast<std::ptrdiff_t>(i) + c] = rec.r(2 + c);
  }
  if (i < necc) {
    error_head(lpu, "PROECC");
    write_line(lpu, " * ERROR   IN ROUTINE PROECC - LINE(S) \"GECCEN  \" MISSING");
    ierr = -1;
  }
}

void PROTRA(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int nlc,
            std::int32_t* mexloc, double* zloc, double* rntran, int ntrans, std::int32_t* mextra,
            int lpu, int& ierr) {
  RecordPlaceOnError place(lpu, ierr);
  std::fill(mexloc, mexloc + std::max(nlc, 0), 0);
  std::fill(zloc, zloc + 3 * static_cast<std::ptrdiff_t>(std::max(nlc, 0)), 0.0);
  std::fill(mextra, mextra + std::max(ntrans, 0), 0);
  std::fill(rntran, rntran + 9 * static_cast<std::ptrdiff_t>(std::max(ntrans, 0)), 0.0);
  auto fail = [&](std::string_view keyword, std::string_view text, std::int64_t value) {
    error_head(lpu, "PROTRA");
    write_line(lpu, qaf_read_of(keyword));
    qaf_reason(lpu, text, value);
    ierr = -1;
  };
  // Unit vectors, then node transformations: `values` reals after the
  // number, at least `minimum` values per record.
  struct Kind {
    std::string_view keyword;
    int count;
    std::int32_t* mex;
    double* data;
    int values;
    int minimum;
    std::string_view twice;
    std::string_view illegal;
  };
  const Kind kinds[] = {
      {"GUNIVEC", nlc, mexloc, zloc, 3, 1, "   Unit-Vector is doubly defined    : ",
       "   Illegal Unit-Vector ID number : "},
      {"BNTRCOS", ntrans, mextra, rntran, 9, 10, "   Node-Trans  is doubly defined    : ",
       "   Illegal Node-Trans  ID number : "},
  };
  for (const Kind& kind : kinds) {
    if (kind.count < 1) continue;
    const int slot = qaf_slot(kind.keyword);
    if (slot < 1) {
      write_line(lpu, "*** ERROR IN PROTRA ***");
      ierr = -1;
      return;
    }
    KeywordRecords rec(slot, ifirst, ilast, rwa);
    for (int i = 0; i < kind.count && rec.next(); ++i) {
      place.at(rec.pos());
      if (rec.n() < kind.minimum) {
        fail(kind.keyword, "   Too few parameters given      : ", rec.n());
        return;
      }
      const std::int32_t id = rec.id(1);
      if (id < 1) {
        fail(kind.keyword, kind.illegal, id);
        return;
      }
      if (qaf_find(id, kind.mex, i) > 0) {
        fail(kind.keyword, kind.twice, id);
        return;
      }
      kind.mex[i] = id;
      for (int c = 0; c < kind.values; ++c)
        kind.data[static_cast<std::ptrdiff_t>(kind.values) * i + c] = rec.r(2 + c);
    }
    place.clear();
  }
}

}  // namespace zanto
