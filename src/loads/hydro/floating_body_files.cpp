// Data of the one-node floating body (see the header).
#include "loads/hydro/floating_body_files.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/views.h"
#include "loads/waves/airy_kinematics.h"
#include "numerics/number_utilities.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

// Outer blanks of the padded prefix are cut and inner ones stay. A blank prefix leaves the suffix
// alone as the name.
std::string body_file_name(std::string_view prefix, std::string_view suffix) {
  const auto b = prefix.find_first_not_of(' ');
  const auto e = prefix.find_last_not_of(' ');
  std::string name = b == std::string_view::npos ? std::string() : std::string(prefix.substr(b, e - b + 1));
  return name + std::string(suffix);
}

// The numbers of one line appended to out; false when a word is not a
// number. Blanks, commas and tabs separate; a D exponent reads as E.
bool body_file_numbers(const std::string& line, std::vector<double>& out) {
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != ',' && line[j] != '\t') ++j;
    // strtod does not know the D exponent, so 1.5D+02 must become 1.5E+02 to be read as 150.
    std::string word = line.substr(i, j - i);
    std::replace(word.begin(), word.end(), 'D', 'E');
    std::replace(word.begin(), word.end(), 'd', 'e');
    char* end = nullptr;
    const double v = std::strtod(word.c_str(), &end);
    // The whole word has to be used up: 12abc is refused, not read as 12. Numbers found earlier on
    // the line have by then already been added to out.
    if (end == word.c_str() || *end != '\0') return false;
    out.push_back(v);
    i = j;
  }
  return true;
}

// Reads the next record of n numbers starting on a new line (the rest of
// its last line is dropped). 1: read; 0: end of file before the record was
// complete; -1: a word that is not a number.
int body_file_record(int lu, int n, std::vector<double>& rec) {
  rec.clear();
  std::string line;
  // A record may run over several lines, and blank lines add nothing. With n = 7 and five numbers
  // a line, two lines are read and the last three numbers are dropped.
  while (static_cast<int>(rec.size()) < n) {
    if (unit_read_line(lu, line) != 0) return 0;
    if (!body_file_numbers(line, rec)) return -1;
  }
  rec.resize(n);
  return 1;
}

// On false the unit was not opened, so callers return without closing it, and lowering the status
// is left to them.
bool body_file_open(int lu, const std::string& name, const char* kind) {
  OpenSpec spec;
  spec.file = name;
  spec.status = OpenStatus::Old;
  const int st = unit_open(lu, spec);
  if (st == 0) return true;
  unit_write_line(kUnitTerminalOut,
                  std::string("Error Opening ") + kind + " File. Status = " + edit_i(st, 6));
  return false;
}

// Closes the unit as well, so it belongs only after a successful open.
void body_file_fail(const char* routine, const std::string& detail, int lu, int& ierr) {
  unit_write_line(kUnitTerminalOut, std::string("*** ERROR IN ") + routine + " ***");
  if (!detail.empty()) unit_write_line(kUnitTerminalOut, detail);
  unit_close(lu);
  ierr -= 1;
}

}  // namespace

// Meant to be called twice. With iflag = 1 it counts the records into nirf and does not touch
// rirf, which may then be null. With iflag = 0 it fills rirf, which must hold nirf blocks of ndof
// * ndof values, and nirf is input.
void IRF_Read(int iflag, int ndof, std::string_view prefix, double* rirf, int& nirf, int lu,
              int& ierr) {
  if (!body_file_open(lu, body_file_name(prefix, ".irf"), "IRF")) {
    ierr -= 1;
    return;
  }
  const int nn = ndof * ndof;
  std::vector<double> rec;
  int count = 0;
  for (;;) {
    const int got = body_file_record(lu, nn, rec);
    if (got == 0) break;
    if (got < 0) {
      return body_file_fail("IRF_Read", "   Unreadable record              : " + edit_i(count + 1, 8),
                            lu, ierr);
    }
    ++count;
    if (iflag == 0) {
      // Stops before writing beyond the booked blocks. The count is then nirf + 1, so the
      // comparison after the loop reports the mismatch.
      if (count > nirf) break;
      double* K = rirf + static_cast<std::ptrdiff_t>(count - 1) * nn;
      // Row by row in the file, column by column in the store.
      for (int i = 0; i < ndof; ++i) {
        // For ndof = 6 the second value of the first row, rec[1], goes to K[6], the start of the
        // second column.
        for (int j = 0; j < ndof; ++j) K[j * ndof + i] = rec[i * ndof + j];
      }
    }
  }
  unit_close(lu);
  if (iflag == 1) {
    nirf = count;
  } else if (count != nirf) {
    ierr -= 1;
  }
}

// Uses the same two passes as IRF_Read: iflag = 1 only counts blocks and leaves the four arrays
// alone, iflag = 0 fills arrays sized from that count. A block is ndof records in a row, one block
// per entry of frqvec and theta.
void XTF_Read(int iflag, int& nxtf, int ndof, std::string_view prefix, double* frqvec,
              double* xtfamp, double* xtfphs, double* theta, int lu, int& ierr) {
  if (!body_file_open(lu, body_file_name(prefix, ".3"), "XTF")) {
    ierr -= 1;
    return;
  }
  std::vector<double> rec;
  int r = 0;
  for (;;) {
    const int got = body_file_record(lu, 7, rec);
    if (got == 0) break;
    ++r;
    if (got < 0) {
      return body_file_fail("XTF_Read", "   Unreadable record              : " + edit_i(r, 8), lu,
                            ierr);
    }
    // The dof index addresses the block's column: it must name one of the
    // body's degrees of freedom.
    const int i = static_cast<int>(rec[2]);
    // The check runs in the counting pass too, so a bad index shows up before the arrays are laid
    // out.
    if (i < 1 || i > ndof) {
      return body_file_fail("XTF_Read", "   Dof index out of range, record : " + edit_i(r, 8),
                            lu, ierr);
    }
    if (iflag != 0) continue;
    // Rounds up to the block number: with ndof = 6, records 1 to 6 belong to block 1 and record 7
    // opens block 2.
    const int b = (r + ndof - 1) / ndof;
    if (b > nxtf) {
      return body_file_fail("XTF_Read", "   More blocks than counted, record: " + edit_i(r, 8),
                            lu, ierr);
    }
    // The place within a block comes from the dof index, not from the order of the records, so
    // they may be listed in any order.
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(b - 1) * ndof + (i - 1);
    xtfamp[at] = rec[3] * 1025.0 * 9.81;
    xtfphs[at] = rec[4] * 3.14159 / 180.0;
    // The first word is a period: 10 becomes 0.628318 radians per unit of time. Each record of a
    // block writes this value and theta again, so the last one stays.
    frqvec[b - 1] = 6.28318 / rec[0];
    theta[b - 1] = rec[1] * 3.14159 / 180.0;
  }
  // Only whole blocks of ndof records describe an excitation.
  if (r % ndof != 0) {
    return body_file_fail("XTF_Read", "   Incomplete block ends, record  : " + edit_i(r, 8), lu,
                          ierr);
  }
  unit_close(lu);
  // The number of blocks is handed back only by the counting pass; the filling pass leaves nxtf
  // unchanged.
  if (iflag == 1) nxtf = r / ndof;
}

// Splits rows of time and two values into two tables of pairs sharing the time: (2, 5, 7) gives
// (2, 5) in h33 and (2, 7) in h55. tlast is the time of the last row, not the largest one, so the
// rows need to be in rising order. An empty table gives 0.
void UsrTab_Split(int ntab, const double* triples, double* h33, double* h55, double& tlast) {
  tlast = 0.0;
  for (int k = 0; k < ntab; ++k) {
    const double* t = triples + 3 * k;
    h33[2 * k] = t[0], h33[2 * k + 1] = t[1];
    h55[2 * k] = t[0], h55[2 * k + 1] = t[2];
    tlast = t[0];
  }
}

// Gives the number of components by which callers size the arrays for LOA_1019. For type 8 it
// reads the same word that LOA_1019 takes its count from, so the two must stay in step.
int LOA_0119(const double* w, int lpu, int& ierr) {
  const int type = nint(w[0]);
  if (type == 1 || type == 2 || type == 4) return 1;
  if (type == 8) return nint(w[LOASPW(w)]);
  unit_write_line(lpu, "*** ERROR IN LOA_0119 ***");
  unit_write_line(lpu, "Illegal Load Type      : " + edit_i(type, 10));
  ierr -= 1;
  return 0;
}

// On entry nfreq is the expected number of components, on return the number stored. The five
// arrays must have room for the count that LOA_0119 gives for the same record.
void LOA_1019(const double* w, int& nfreq, double* amps, double* frqs, double* wphases,
              double* beta, double* wavenums, int lpu, int& ierr) {
  auto W = v1(w);
  const int type = nint(W(1));
  auto counts_fail = [&](int actual) {
    unit_write_line(lpu, "*** ERROR IN LOA_1019 ***");
    unit_write_line(lpu, "Input nFreq            : " + edit_i(nfreq, 10));
    unit_write_line(lpu, "Actual number of freq  : " + edit_i(actual, 10));
    ierr -= 1;
  };
  if (type == 1 || type == 2 || type == 4) {
    if (nfreq >= 2) return counts_fail(1);
    nfreq = 1;
    amps[0] = W(2);
    // A single wave is stored with its period and a direction in degrees, so both are converted
    // here. The components of type 8 are taken over as they stand.
    frqs[0] = 6.2831854 / W(3);
    wphases[0] = W(5);
    beta[0] = W(4) * 3.1415927 / 180.0;
    wavenums[0] = WavNum_Apx(frqs[0], W(7));
    return;
  }
  if (type == 8) {
    const int k = LOASPW(w);
    const int n = nint(W(k + 1));
    if (nfreq > n) return counts_fail(n);
    nfreq = n;
    for (int c = 1; c <= n; ++c) {
      // Each component takes four words: the first starts at k + 10, the second at k + 14.
      const int at = k + 10 + 4 * (c - 1);
      amps[c - 1] = W(at), frqs[c - 1] = W(at + 1);
      wphases[c - 1] = W(at + 2), beta[c - 1] = W(at + 3);
      wavenums[c - 1] = WavNum_Apx(frqs[c - 1], W(7));
    }
    return;
  }
  unit_write_line(lpu, "*** ERROR IN LOA_1019 ***");
  unit_write_line(lpu, "Illegal Load Type      : " + edit_i(type, 10));
  ierr -= 1;
}

// Reorders velocities from one run of times per stored node to one group of nodes per time, six
// words each. velh must hold 6 * nnodes * nstohist values.
void HydBody_GetNod6(int nstohist, int nstornnp, const std::int32_t* mstornnp,
                     const std::int32_t* nodes, int nnodes, const double* histvel, double* velh) {
  for (int k = 0; k < nnodes; ++k) {
    const std::int32_t* end = mstornnp + std::max(nstornnp, 0);
    const std::int32_t* at = std::find(mstornnp, end, nodes[k]);
    // Slots count from 1 so that 0 can mark a node without stored history; such a node gets zeros
    // for every time.
    const int slot = at == end ? 0 : static_cast<int>(at - mstornnp) + 1;
    for (int t = 0; t < nstohist; ++t) {
      double* out = velh + (static_cast<std::ptrdiff_t>(t) * nnodes + k) * 6;
      if (slot == 0) {
        std::fill_n(out, 6, 0.0);
      } else {
        // For slot 2, nstohist = 10 and t = 3 the source starts at word (10 + 3) * 6 = 78, counted
        // from 0.
        std::copy_n(histvel + (static_cast<std::ptrdiff_t>(slot - 1) * nstohist + t) * 6, 6, out);
      }
    }
  }
}

}  // namespace zanto
