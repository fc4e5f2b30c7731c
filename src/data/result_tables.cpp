// Filling the element, node and integration-point result tables of a step
// and reading single element-node values back.
#include "data/result_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Fills column-major result tables from raw element records and reads single values back. The
// element fillers write TELRES through the pointer table mpmnpc, where element e owns rows
// mpmnpc[e - 1] to mpmnpc[e] - 1, and the special groups find their columns in mperes. Sto_NpRes,
// Sto_ShellRes and GTERES read TELRES, so they belong after the fillers; Sto_IpRes reads the RELPA
// words that Sto_ElRes sets for shells. Elements, nodes, rows and columns count from 1, hence the
// - 1 and - 2 in the indexes. No state is kept between calls.
constexpr int kBeam = 15;
constexpr int kShell4 = 24;
constexpr int kShell3 = 25;

// Column c of an nrows-row column-major table.
double* column(double* table, int nrows, int c) {
  // The cast widens before the multiplication, so a large table does not overflow int.
  return table + static_cast<std::ptrdiff_t>(c - 1) * nrows;
}

// Reads the entry after element e too, so mpmnpc needs one entry more than there are elements.
int nodes_of(const std::int32_t* mpmnpc, int e) { return mpmnpc[e] - mpmnpc[e - 1]; }

// Writes v(e, i) into every row of element e in every column of group k.
template <class Value>
void fill_group(int nel, const std::int32_t* mpmnpc, double* telres, const std::int32_t* mperes,
                int kind, int nwmnpc, int max_columns, Value value) {
  // Group `kind` ends where the next one starts: with entries 31 and 37 it has the 6 columns 31 to
  // 36. Equal entries mean an empty group, and the loop then writes nothing.
  const int first = mperes[kind - 1];
  const int n = std::min(mperes[kind] - first, max_columns);
  for (int i = 1; i <= n; ++i) {
    double* col = column(telres, nwmnpc, first + i - 1);
    for (int e = 1; e <= nel; ++e) {
      const double v = value(e, i);
      for (int r = mpmnpc[e - 1]; r < mpmnpc[e]; ++r) col[r - 1] = v;
    }
  }
}

// The damper and control-force groups: the record's words 20-25 when its
// word 1 is positive, else the marker.
void spring_group(int nel, const std::int32_t* mpmnpc, const double* rec, int width,
                  double* telres, const std::int32_t* mperes, int kind, int nwmnpc) {
  fill_group(nel, mpmnpc, telres, mperes, kind, nwmnpc, 6, [&](int e, int i) {
    const double* r = rec + static_cast<std::ptrdiff_t>(e - 1) * width;
    // r[18 + i] is word 19 + i. With a width of 22, columns 1 to 3 get words 20 to 22 and columns
    // 4 to 6 get the marker.
    return std::lround(r[0]) > 0 && 19 + i <= width ? r[18 + i] : kUndefinedResult;
  });
}

}  // namespace

// Makes two passes over the blocks: the first copies the utilisation to RELPA, the second spreads
// each block over the element's rows in its TELRES column. The shell columns are taken to start at
// column 1 of TELRES.
void Sto_ElRes(int iel, const double* elres_buf, const std::int32_t* meltyp,
               const std::int32_t* mpmnpc, double* relpa, int mxelre, double* telres,
               const std::int32_t* melres, int nwmnpc, int neresshl, int /*lpu*/, int& /*ierr*/) {
  const int nb = static_cast<int>(std::lround(elres_buf[0]));
  const int len = static_cast<int>(std::lround(elres_buf[1]));
  const int nv = len - 1;
  // A block without values leaves both tables untouched, including RELPA word 1.
  if (nv <= 0) return;
  const int nen = nodes_of(mpmnpc, iel);
  const int at = mpmnpc[iel - 1];
  const auto block = [&](int b) { return elres_buf + 2 + static_cast<std::ptrdiff_t>(b - 1) * len; };

  double* rel = relpa + static_cast<std::ptrdiff_t>(iel - 1) * mxelre;
  rel[0] = 1.0;
  for (int b = 1; b <= nb; ++b) {
    const double* blk = block(b);
    if (std::lround(blk[0]) != 1) continue;
    const int type = meltyp[iel - 1];
    const int corners = type == kShell4 ? 4 : type == kShell3 ? 3 : 0;
    // The values go in twice, one set per corner behind the other: words 8-11 and 12-15 for four
    // corners, 8-10 and 11-13 for three. When mxelre cannot hold both sets, neither is written.
    for (int i = 1; i <= corners && 7 + 2 * corners <= mxelre; ++i) {
      // A single value serves each corner, and a short list repeats its last value: with nv = 2,
      // corners 3 and 4 take value 2. The stored number is the value minus 1.
      const double p = (nv == 1 ? blk[1] : blk[std::min(i, nv)]) - 1.0;
      rel[6 + i] = p;
      rel[6 + corners + i] = p;
    }
    // Only the first block with code 1 counts for RELPA.
    break;
  }
  for (int b = 1; b <= nb; ++b) {
    const double* blk = block(b);
    const long code = std::lround(blk[0]);
    if (code <= 0) continue;
    int c = 0;
    for (int k = 1; k <= neresshl; ++k)
      if (melres[k - 1] == code) {
        c = k;
        break;
      }
    if (c == 0) continue;
    double* col = column(telres, nwmnpc, c);
    for (int i = 1; i <= nen; ++i) {
      // Rows beyond the supplied values keep their old contents: with nv = 3 and four nodes, the
      // fourth row is not written.
      if (nv != 1 && i > nv) break;
      col[at + i - 2] = nv == 1 ? blk[1] : blk[i];
    }
  }
}

double AVRGN2(int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* column, const std::int32_t* elements, int count, int lpu, int& ierr) {
  const auto fail = [&] {
    unit_write_line(lpu, " *** ERROR   IN ROUTINE AVRGN2 ***");
    ierr -= 1;
    return 0.0;
  };
  if (node <= 0) return fail();
  double sum = 0.0;
  int n = 0;
  for (int k = 0; k < count; ++k) {
    const int e = elements[k];
    // This test comes before the node search, so a two-node element in the list is passed over and
    // cannot raise the error.
    if (nodes_of(mpmnpc, e) < 3) continue;
    int j = 0;
    for (int r = mpmnpc[e - 1]; r < mpmnpc[e]; ++r)
      if (mnpc[r - 1] == node) {
        j = r;
        break;
      }
    // Values summed so far are dropped; one bad list entry makes the node's result 0.
    if (j == 0) return fail();
    const double v = column[j - 1];
    // Negligible values do not count in the divisor either: 4, 0 and 8 give a mean of 6, not 4.
    if (std::abs(v) < 1.0e-20) continue;
    sum += v;
    ++n;
  }
  return n > 0 ? sum / n : 0.0;
}

// A failing average stores 0 and the loop goes on, so ierr drops by one for each failed node and
// column pair.
void Sto_NpRes(int nnp, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
               const double* telres, const std::int32_t* melnp, const std::int32_t* mnelnp,
               int mxelnp, int nwmnpc, double* tnpres, int neresshl, int lpu, int& ierr) {
  for (int c = 1; c <= neresshl; ++c) {
    const double* col = telres + static_cast<std::ptrdiff_t>(c - 1) * nwmnpc;
    for (int n = 1; n <= nnp; ++n) {
      tnpres[static_cast<std::ptrdiff_t>(c - 1) * nnp + n - 1] =
          AVRGN2(n, mnpc, mpmnpc, col, melnp + static_cast<std::ptrdiff_t>(n - 1) * mxelnp,
                 std::min(mnelnp[n - 1], mxelnp), lpu, ierr);
    }
  }
}

void Sto_IpRes(int nel, const std::int32_t*, const std::int32_t*, const double* relpa, int mxelre,
               double* tipres, const std::int32_t* mptipres, int nwtipres, int nipres, int, int&) {
  // Columns whose RELPA word lies past mxelre are not written: with mxelre = 12, only columns 1 to
  // 5 are filled.
  for (int j = 1; j <= nipres && 7 + j <= mxelre; ++j) {
    double* col = column(tipres, nwtipres, j);
    for (int e = 1; e <= nel; ++e) {
      const double v = relpa[static_cast<std::ptrdiff_t>(e - 1) * mxelre + 6 + j];
      for (int r = mptipres[e - 1]; r < mptipres[e]; ++r) col[r - 1] = v;
    }
  }
}

// kWords lists the record word for each column in order, so its entries must stay in step with the
// column order of group 2. The record of a beam element must reach word 96 if the group has its
// full 37 columns.
void Sto_BeamRes1(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
                  const std::int32_t* mel2blad, const std::int32_t* mptblade,
                  const double* tblade, double* telres, const std::int32_t* mperes, int nwmnpc,
                  int, int&) {
  static constexpr int kWords[37] = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                     17, 18, 19, 20, 21, 40, 41, 42, 43, 44, 45, 46, 51,
                                     52, 53, 54, 55, 56, 57, 58, 62, 63, 64, 96};
  fill_group(nel, mpmnpc, telres, mperes, 2, nwmnpc, 37, [&](int e, int i) {
    const int b = mel2blad[e - 1];
    if (meltyp[e - 1] != kBeam || b <= 0) return kUndefinedResult;
    // Both the start position and the word number count from 1: start 101 and word 4 give index
    // 103.
    return tblade[mptblade[b - 1] - 1 + kWords[i - 1] - 1];
  });
}

// Differs from Sto_ResColB only in the record table and in using group 3 instead of 4.
void Sto_ResColA(int nel, const std::int32_t*, const std::int32_t* mpmnpc, const double* sprdmp,
                 int mxsprdmp, double* telres, const std::int32_t* mperes, int nwmnpc, int,
                 int&) {
  spring_group(nel, mpmnpc, sprdmp, mxsprdmp, telres, mperes, 3, nwmnpc);
}

void Sto_ResColB(int nel, const std::int32_t*, const std::int32_t* mpmnpc, const double* sprfrc,
                 int mxsprfrc, double* telres, const std::int32_t* mperes, int nwmnpc, int,
                 int&) {
  spring_group(nel, mpmnpc, sprfrc, mxsprfrc, telres, mperes, 4, nwmnpc);
}

void Sto_ResFill(int nel, const std::int32_t*, const std::int32_t* mpmnpc,
                 const double* elicehit, int mxelice, double* telres,
                 const std::int32_t* mperes, int nwmnpc, int, int&) {
  static constexpr int kWords[7] = {5, 6, 7, 16, 13, 14, 15};
  fill_group(nel, mpmnpc, telres, mperes, 5, nwmnpc, 7, [&](int e, int i) {
    const int w = kWords[i - 1];
    // A word past the record length gives 0 here, not the marker: with mxelice = 14, columns 4 and
    // 7 (words 16 and 15) become 0.
    return w <= mxelice ? elicehit[static_cast<std::ptrdiff_t>(e - 1) * mxelice + w - 1] : 0.0;
  });
}

// Loops over the rows itself because the value depends on the local node, which fill_group cannot
// express. Only the first column of group 6 is written.
void Sto_BeamRes2(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc,
                  const double* tdent, int mxdnpr, double* telres, const std::int32_t* mperes,
                  int nwmnpc, int, int&) {
  if (mperes[6] - mperes[5] < 1) return;
  double* col = column(telres, nwmnpc, mperes[5]);
  for (int e = 1; e <= nel; ++e) {
    const double* rec = tdent + static_cast<std::ptrdiff_t>(e - 1) * mxdnpr;
    const bool beam = meltyp[e - 1] == kBeam && mxdnpr >= 21;
    for (int r = mpmnpc[e - 1]; r < mpmnpc[e]; ++r) {
      const int local = r - mpmnpc[e - 1] + 1;
      if (!beam) {
        col[r - 1] = kUndefinedResult;
      } else if (local <= 2) {
        // Local nodes 1 and 2 take words 20 and 21; further rows of a beam element stay as they
        // were. This is why mxdnpr must be at least 21 above.
        col[r - 1] = rec[18 + local];
      }
    }
  }
}

void Sto_ShellRes(int nel, const std::int32_t* meltyp, const std::int32_t* mpmnpc, int neresshl,
                  int nwmnpc, const std::int32_t* mpstra, const double* telres, double* elstra,
                  int, int&) {
  // The value comes from column 2, which is a shell column only when at least two are kept.
  if (neresshl < 2) return;
  for (int e = 1; e <= nel; ++e) {
    if (meltyp[e - 1] != kShell4 && meltyp[e - 1] != kShell3) continue;
    elstra[mpstra[e - 1] - 1] = telres[static_cast<std::ptrdiff_t>(nwmnpc) + mpmnpc[e - 1] - 1];
  }
}

// The checks run column, element, then node, and the first failure ends the call. On success ierr
// is not touched, so the caller must clear it beforehand.
double GTERES(int iext, int& inode, int icol, const std::int32_t* melex,
              const std::int32_t* mpmnpc, const double* telres, int maxcol, int nel, int nwmnpc,
              int lpu, int& ierr) {
  const auto fail = [&](std::string_view t1, int v1, std::string_view t2, int v2) {
    unit_write_line(lpu, "*** ERROR IN GTERES ***");
    unit_write_line(lpu, Edit(t1).i(v1, 8).str());
    if (!t2.empty()) unit_write_line(lpu, Edit(t2).i(v2, 8).str());
    ierr = -1;
    return 0.0;
  };
  if (icol < 1 || icol > maxcol)
    return fail("  Illegal column in TELRES     : ", icol, "  Max number of columns        : ",
                maxcol);
  // The corrected number goes back to the caller, even when the element search below then fails.
  if (inode <= 0) inode = 1;
  int e = 0;
  for (int k = 1; k <= nel; ++k)
    if (melex[k - 1] == iext) {
      e = k;
      break;
    }
  if (e == 0) return fail("  Illegal external elem number : ", iext, "", 0);
  const int nen = nodes_of(mpmnpc, e);
  if (inode > nen)
    return fail("  Local node no exceeds total  : ", inode, "  Total number of element nodes: ",
                nen);
  // With first row 9 and inode 3 the row is 11, at offset 10 within the column.
  return telres[static_cast<std::ptrdiff_t>(icol - 1) * nwmnpc + mpmnpc[e - 1] + inode - 2];
}

}  // namespace zanto
