// The pre-generated wind field (load type 20) at the wind nodes, the two end
// points of every element: the element table of the points, the
// element-to-node index, the extraction of the field at the nodes into the
// nodal work file, and the paging of two of its steps into memory.
//
// Element table: per element 2 + 3 n reals (length, number of points, the
// n point slots). Positions: per wind node two reals (fy, fz; fy = 2 marks a
// node outside the field) and four integers (the grid points of its cell),
// kept in four reals (WORKRW).
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// "upd": x is point `point` of element `element`; "build": the element's
// length := distance of its first two points, its count := point.
void LOAD20inia(std::string_view mode, double* table, const double* x, int element, int point,
                int n, int lpu, int& ierr);
// "el": index(element) := base + node; "node": index(base + node) := node.
void ELNO(std::string_view mode, std::int32_t* index, int base, int element, int node, int lpu,
          int& ierr);
// "write": reals := (a, b), ints := (c, d, e, f); "read" the reverse.
void WORKRW(std::string_view mode, double* reals, double& a, double& b, std::int32_t* ints,
            std::int32_t& c, std::int32_t& d, std::int32_t& e, std::int32_t& f, int lpu, int& ierr);
// "mean": the element-to-node index in block 3 of the record w; "fluct":
// NODEWIND, then the first two work-file steps at time t (LOAD20_RecRead).
// units: terminal, field file, nodal work file, transcript.
void LOAD20ini(std::string_view mode, double t, double* w, double* table, int n, double* p,
               const std::int32_t* units, int lpu, int& ierr);
// Extracts the field at the wind nodes for every field step into the work
// file (units[2], record s the wind at step s in global axes); nodes
// outside the field get zero and a transcript line (units[3]).
void NODEWIND(const double* w, const double* p, const double* table, int n, const double* r,
              int nwn, int ny, int nz, double* positions, float* nodes, float* record,
              const std::int32_t* units, int lpu, int& ierr);
// The two work-file steps around time t into the node table (six reals per
// node); never beyond the last record.
void LOAD20_RecRead(double t, const double* w, double* p, double* node_table, float* a, float* b,
                    int nwn, int unit, int lpu, int& ierr);

}  // namespace zanto
