/*
 * Turns a pre-generated wind field into the wind at the two end points of every element. Points
 * are first stored in the element table; LOAD20ini then either numbers them or, for the
 * fluctuating wind, has NODEWIND find each point's grid cell once and interpolate every field step
 * into the nodal work file. LOAD20_RecRead brings two neighbouring steps of that file into memory.
 * Node q of element e has the number 2 (e - 1) + q in both the index and the work file, and
 * failures are reported by lowering ierr.
 */
#include "loads/wind/wind_field_nodes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/error_reporter.h"
#include "base/views.h"
#include "platform/edit.h"
#include "platform/units.h"

namespace zanto {

namespace {

void wind_nodes_error(std::string_view routine, int lpu, int& ierr) {
  if (lpu > 0) unit_write_line(lpu, error_in_line(routine));
  ierr -= 1;
}

void wind_nodes_say(int unit, std::string_view text) {
  if (unit > 0) unit_write_line(unit, text);
}

}  // namespace

void LOAD20inia(std::string_view mode, double* table, const double* x, int element, int point,
                int n, int lpu, int& ierr) {
  double* e = table + static_cast<std::int64_t>(element - 1) * (2 + 3 * n);
  if (mode == "upd") {
    for (int k = 0; k < 3; ++k) e[2 + 3 * (point - 1) + k] = x[k];
  } else if (mode == "build") {
    // Both end points have to be stored with "upd" before this, since the length is taken from
    // slots 1 and 2: points (0, 0, 0) and (3, 4, 0) give 5. The count in e[1] is what NODEWIND
    // later loops over.
    const double dx = e[5] - e[2], dy = e[6] - e[3], dz = e[7] - e[4];
    e[0] = std::sqrt(dx * dx + dy * dy + dz * dz);
    e[1] = point;
  } else {
    wind_nodes_error("LOAD20inia", lpu, ierr);
  }
}

void ELNO(std::string_view mode, std::int32_t* index, int base, int element, int node, int lpu,
          int& ierr) {
  if (mode == "el") {
    index[element - 1] = base + node;
  } else if (mode == "node") {
    index[base + node - 1] = node;
  } else {
    wind_nodes_error("ELNO", lpu, ierr);
  }
}

void WORKRW(std::string_view mode, double* reals, double& a, double& b, std::int32_t* ints,
            std::int32_t& c, std::int32_t& d, std::int32_t& e, std::int32_t& f, int lpu,
            int& ierr) {
  if (mode == "write") {
    reals[0] = a, reals[1] = b;
    ints[0] = c, ints[1] = d, ints[2] = e, ints[3] = f;
  } else if (mode == "read") {
    a = reals[0], b = reals[1];
    c = ints[0], d = ints[1], e = ints[2], f = ints[3];
  } else {
    wind_nodes_error("WORKRW", lpu, ierr);
  }
}

void NODEWIND(const double* w, const double* p, const double* table, int n, const double* r,
              int nwn, int ny, int nz, double* positions, float* nodes, float* record,
              const std::int32_t* units, int lpu, int& ierr) {
  const int lto = units[0], field = units[1], work = units[2], transcript = units[3];
  auto P = [&](int j) { return p[j - 1]; };
  const int nel = nint(w[1]);
  std::fill(nodes, nodes + 3 * static_cast<std::int64_t>(nwn), 0.0f);
  const double dy = P(30), dz = P(31);
  const double ymax = (ny - 1) * dy, zmax = (nz - 1) * dz;
  bool reported = false;
  int st = 0;
  auto entry = [&](int node, double* reals, std::int32_t*& ints) {
    reals = positions + 4 * static_cast<std::int64_t>(node - 1);
    // The four 32-bit integers occupy the 16 bytes of the node's third and fourth reals, hence the
    // stride of 4 reals per node.
    ints = reinterpret_cast<std::int32_t*>(reals + 2);
    return reals;
  };
  for (int e = 1; e <= nel; ++e) {
    const double* el = table + static_cast<std::int64_t>(e - 1) * (2 + 3 * n);
    const int count = std::min(nint(el[1]), 2);
    for (int q = 1; q <= count; ++q) {
      const int node = 2 * (e - 1) + q;
      if (node > nwn) continue;
      const double d[3] = {el[2 + 3 * (q - 1)] - P(12), el[3 + 3 * (q - 1)] - P(13),
                           el[4 + 3 * (q - 1)] - P(14)};
      double pf[3];
      // r is used by rows here, which takes global components to field axes. Only pf[1] and pf[2]
      // place the point in the grid; pf[0], along the field's first axis, has no part in it.
      for (int i = 0; i < 3; ++i) pf[i] = r[3 * i] * d[0] + r[3 * i + 1] * d[1] + r[3 * i + 2] * d[2];
      std::int32_t* ints = nullptr;
      double* reals = entry(node, nullptr, ints);
      // A real weight fy lies between 0 and 1, so the 2 survives in the position table as the mark
      // that the step loop tests with fy <= 1.
      double fy = 2.0, fz = 0.0;
      std::int32_t c[4] = {0, 0, 0, 0};
      if (pf[2] > zmax || pf[2] < 0.0 || pf[1] < 0.0 || pf[1] > ymax) {
        if (!reported) {
          reported = true;
          wind_nodes_say(lto, "At least one node did NOT have fluctuating wind");
          wind_nodes_say(lto, "components, see .err for a transcript");
          wind_nodes_say(transcript, "The following nodes are outside the fluctuating wind area:");
          wind_nodes_say(transcript, "Internal    /    Global data      Conjugated coord. and extension of wind field");
          wind_nodes_say(transcript, "EL NODE       X       Y       Z  yw_min    yn_w  yw_max  zw_min    zn_w  zW_max");
        }
        const double x[3] = {el[2 + 3 * (q - 1)], el[3 + 3 * (q - 1)], el[4 + 3 * (q - 1)]};
        Edit line;
        line.i(e, 4).i(q, 4).f(x[0], 8, 2).f(x[1], 8, 2).f(x[2], 8, 2);
        line.f(0.0, 8, 2).f(pf[1], 8, 2).f(ymax, 8, 2).f(0.0, 8, 2).f(pf[2], 8, 2).f(zmax, 8, 2);
        wind_nodes_say(transcript, line.str());
      } else {
        // iy counts columns from 1 and iz rows from 0. With dy = dz = 5, ny = 10 and the point at
        // (12, 5): iy = 3, iz = 1, so the cell has the grid points 13, 14, 23 and 24.
        int iy = static_cast<int>(pf[1] / dy) + 1;
        int iz = static_cast<int>(pf[2] / dz);
        // The last column and the top row use the cell to the left and below.
        if (iy >= ny) iy = ny - 1;
        if (iz + 1 >= nz) iz = nz - 2;
        c[0] = iz * ny + iy, c[1] = c[0] + 1, c[2] = (iz + 1) * ny + iy, c[3] = c[2] + 1;
        // fy is the weight of the left column but fz that of the upper row: at 12 with iy = 3 and
        // dy = 5, fy = 0.6. On the last column fy becomes 0 and the right column counts fully.
        fy = (iy * dy - pf[1]) / dy;
        fz = (pf[2] - iz * dz) / dz;
      }
      WORKRW("write", reals, fy, fz, ints, c[0], c[1], c[2], c[3], lpu, st);
    }
  }
  const int nsteps = nint(P(9));
  const std::size_t field_bytes = 12 * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
  const std::size_t node_bytes = 12 * static_cast<std::size_t>(nwn);
  for (int s = 1; s <= nsteps && st == 0; ++s) {
    // Record 1 of the field file is its header, so step s is record s + 1; the work file has no
    // header and keeps step s in record s.
    if (unit_read_direct(field, s + 1, record, field_bytes) != 0) {
      st = -1;
      break;
    }
    for (int node = 1; node <= nwn; ++node) {
      std::int32_t* ints = nullptr;
      double* reals = entry(node, nullptr, ints);
      double fy = 0, fz = 0;
      std::int32_t c[4];
      WORKRW("read", reals, fy, fz, ints, c[0], c[1], c[2], c[3], lpu, st);
      double v[3] = {0.0, 0.0, 0.0};
      if (fy <= 1.0) {
        // Bilinear weights in the order of c: lower left, lower right, upper left, upper right.
        // They add up to 1, so a uniform field is reproduced.
        const double wt[4] = {fy * (1 - fz), (1 - fy) * (1 - fz), fy * fz, (1 - fy) * fz};
        for (int k = 0; k < 3; ++k) {
          for (int m = 0; m < 4; ++m) v[k] += wt[m] * record[3 * (c[m] - 1) + k];
        }
      }
      for (int i = 0; i < 3; ++i) {
        // The transposed use of r takes the interpolated wind from field axes back to global axes.
        nodes[3 * (node - 1) + i] =
            static_cast<float>(r[i] * v[0] + r[3 + i] * v[1] + r[6 + i] * v[2]);
      }
    }
    if (unit_write_direct(work, s, nodes, node_bytes) != 0) st = -1;
  }
  if (transcript > 0 && reported) unit_close(transcript);
  if (st != 0) return wind_nodes_error("NODEWIND", lpu, ierr);
  wind_nodes_say(lto, "Wind in nodes extracted");
}

void LOAD20_RecRead(double t, const double* w, double* p, double* node_table, float* a, float* b,
                    int nwn, int unit, int lpu, int& ierr) {
  auto P = [&](int j) -> double& { return p[j - 1]; };
  const int nsteps = nint(P(9));
  // The step index counts from 0 and is held inside the series before and after it. With N = 100,
  // a step of 0.5 and t 60 after W(5), 120 becomes 98, and records 99 and 100 are read.
  int i = static_cast<int>((t - w[4]) / P(7));
  // Two records are read; the last pair is that of records N - 1 and N.
  i = std::max(0, std::min(i, nsteps - 2));
  const std::size_t bytes = 12 * static_cast<std::size_t>(nwn);
  if (unit_read_direct(unit, i + 1, a, bytes) != 0 || unit_read_direct(unit, i + 2, b, bytes) != 0) {
    return wind_nodes_error("LOAD20_RecRead", lpu, ierr);
  }
  for (int k = 0; k < nwn; ++k) {
    for (int c = 0; c < 3; ++c) {
      node_table[6 * k + c] = a[3 * k + c];
      node_table[6 * k + 3 + c] = b[3 * k + c];
    }
  }
  // P(5) and P(6) are the times of the two steps in memory, counted from W(5), not from time zero;
  // P(39) is the later record number.
  P(5) = i * P(7);
  P(6) = (i + 1) * P(7);
  P(39) = i + 2;
}

void LOAD20ini(std::string_view mode, double t, double* w, double* table, int n, double* p,
               const std::int32_t* units, int lpu, int& ierr) {
  const int nel = nint(w[1]);
  const int k = 2 * nint(w[7]) + 9;
  int st = 0;
  if (mode == "mean") {
    auto* index = reinterpret_cast<std::int32_t*>(w + (nint(w[k + 2]) - 1));
    // With nel = 3 the element entries become 4, 6 and 8, and the node entries start at index 4:
    // end 1 of element 2 is found at index(6) = 3.
    int j = 1;
    for (int e = 1; e <= nel; ++e) {
      ELNO("el", index, nel, e, j, lpu, st);
      for (int q = 0; q < 2; ++q, ++j) ELNO("node", index, nel, e, j, lpu, st);
    }
  } else if (mode == "fluct") {
    auto P = [&](int j) -> double& { return p[j - 1]; };
    double r[9];
    std::copy(p + 14, p + 23, r);
    const int ny = nint(P(28)), nz = nint(P(29));
    const int nwn = 2 * nel;
    std::vector<double> positions(4 * static_cast<std::size_t>(nwn));
    std::vector<float> nodes(3 * static_cast<std::size_t>(nwn)), nodes2(nodes.size());
    std::vector<float> record(3 * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz));
    NODEWIND(w, p, table, n, r, nwn, ny, nz, positions.data(), nodes.data(), record.data(), units,
             lpu, st);
    if (st == 0) {
      P(39) = 0.0;
      const double* ptr = w + k;  // block pointers W(k+1)...
      double* node_table = w + (nint(ptr[3]) - 1);
      // This has to follow NODEWIND, which writes the work file that is read here.
      LOAD20_RecRead(t, w, p, node_table, nodes.data(), nodes2.data(), nwn, units[2], lpu, st);
    }
  } else {
    st = -1;
  }
  if (st != 0) wind_nodes_error("LOAD20ini", lpu, ierr);
}

}  // namespace zanto
