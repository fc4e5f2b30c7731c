// Load type 6, pressure loading on a surface of panels: the surface and its
// pressure series come as a surface geometry file and a pressure file
// (format 1) or as one VTF text file (format 2). The surface geometry file
// also serves load type 10.
//
// Surface geometry file (free format): ng nn np nc; ng pairs of integers;
// 3 nn coordinates; nc node numbers of the panels, panel after panel, the
// last node of each panel negative.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zanto {

// The load-type routine of type 6 (protocol in load_type_sizes.h). "SIZE"
// asks for the format, opens the files on LWAVE1 (and LWAVE2) and sizes
//   S = 7 nn nT + nT + 5 np + nc + 4 nn + 2 ng + 10001.
void LOAI06(double* w, std::string_view msg, int& size, const std::int32_t* ctx, int lpu, int& ierr);

// Reads the surface geometry file open on lunit, from its start. Mode 1: the
// counts np, nn, ng, nc only. Any other mode also reads the group pairs
// (2 ng integers), the coordinates (3 nn reals) and the connectivity (nc
// integers), makes the negative entries positive and builds the panel
// pointers (np + 1 entries); the arrays must have room for the counts the
// caller passes in np, nn, ng, nc, and a file whose counts differ from them is
// refused. A file whose panel ends do not make np panels of nc entries:
// "*** ERROR IN RDMGEO ***" and ierr := -1. A read failure: the same.
void RDMGEO(std::int32_t* mnpc, std::int32_t* mpmnpc, int& np, int& nn, std::int32_t* groups,
            int& ng, int& nc, int mode, double* coords, int lunit, int lpu, int& ierr);

// Compacts a column-stored integer table of n columns from leading dimension
// a to b, keeping the first b entries of each column, when 0 < b < a;
// otherwise nothing happens. `in` and `out` may be the same table.
// The geometry of a VTF file. Mode 1 counts the nodes (nn), panels (np),
// connectivity entries (nc) and parts (ng); mode 2 also fills the external
// node numbers, coordinates (3 per node), panel ids, panel pointers (np + 1),
// the connectivity as internal node numbers and the part table (first and
// last panel of each part), for tables sized by the counts passed in. The
// four texts are not read. A failure writes its lines and sets ierr to -1.
void Vtf_rGeo(int mode, int lunit, std::int32_t* mnpex, std::int32_t* melex, int& nn, double* coords,
              std::int32_t& node_block, std::int32_t* unused, int& np, std::int32_t* mmenc,
              std::int32_t* mpmenc, int& nc, int& ng, std::int32_t* mpart, std::string_view t1,
              std::string_view t2, std::string_view t3, std::string_view t4, int lpu, int& ierr);

// The results of a VTF file. Mode 1 reads the step lists: the numbers of
// vector and scalar results, per result and step the results block id (limit
// steps per result), the step times and nT, the last vector step. Mode 2
// compacts the step lists to nT steps and fills the scalar values
// P(node, step, result) and the vectors V(component, node, step, result) of
// the nn nodes with the external numbers mnpex. A failure writes its lines
// and sets ierr to -1.
void Vtf_rRes(int& nvec, double* vectors, std::vector<std::int32_t>& vec_steps, int& nscl, double* scalars,
              std::vector<std::int32_t>& scl_steps, int nn, int& nt, std::vector<double>& times, int limit,
              const std::int32_t* mnpex, int mode, int lunit, int lpu, int& ierr);

// One record of a VTF file: count items, kinds 1 integer, 2 real, 3 word
// (upper case, cut to word_length characters when that is positive), values
// as reals (0 for words). Count -1 at the end of the file, 0 for an empty
// line; an item beginning with "#", an apostrophe or "!" ends the record.
// A read error writes "*** ERROR IN Vtf_RdMix" and lowers ierr by 1. Nothing
// is read when the unit is not positive.
void Vtf_RdMix(int& count, std::vector<int>& kinds, std::vector<double>& values, std::vector<std::string>& words,
               int word_length, int lunit, int lpu, int& ierr);

void PACKLD(const std::int32_t* in, std::int32_t* out, int a, int b, int n);

}  // namespace zanto
