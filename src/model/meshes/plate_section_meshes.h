// Plate-section member meshes: the surface panel mesh of a member whose
// cross section is built from flat plates (box, I-profile, L-section,
// arbitrary open section). Each plate strip is swept along the member
// through M1 bays (stations s_i = (i - 1) / M1, dimensions linear between
// the ends) and each strip panel is then split across the strip
// (model/meshes/panel_subdivision.h). vrtxpr entry 1 marks the plate kind:
// 2.0 web (wall) nodes, 3.0 flange nodes.
#pragma once

#include <cstdint>

namespace zanto {

// `B O X`: section entries 2, 3, 4 bottom width, top width, height at end 1,
// 5, 6, 7 at end 2, 11-13 the imperfection (with the option of the kind
// code). Eight points a station, each face its own: walls (a, -c) (b, c)
// (-b, c) (-a, -c), flanges the same again; faces in order side wall, top,
// other side wall, bottom, all facing outward. Split across the strips
// with M2 (side walls), M3 (top), M4 (bottom). M5 = -99: Box_IP. More than
// 5000 station nodes: "*** ERROR IN B O X  ***", "Too Refined Mesh.", "MXNOD
// has to be increased"; a failing split or offset the first line alone;
// ierr lowered by 1.
void B_O_X(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr);

// The box at stations: four points shared by the faces, eta at section
// entries 21.. when entry 22 exceeds 0.001, vrtxpr entry 1 the packed tag
// 2 + (1000 p + i) / 1e6; no split, no imperfection. More than 500 nodes: a
// stored message ("*** ERROR IN Cone_IP        ***", "*** Max Nodes
// Exceeded      ***") and ierr lowered by 1.
void Box_IP(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// `IPROF`: entries 2, 3, 4 bottom flange width, top flange width, height
// (5, 6, 7 at end 2), 11-13 the imperfection. Flange halves and the web as
// five strips; split with M4 / 2 (bottom halves), M2 (web), M3 / 2 (top
// halves) unless (M2, M3, M4) = (1, 2, 2). More than 500 station nodes:
// "*** ERROR IN -IPROF-  ***" and the two lines, ierr lowered by 1.
void IPROF(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr);

// `LSECT`: entries 2 and 4 the leg length, 3 and 5 the leg height (ends 1
// and 2), 6 the web thickness, 7, 8 the corner (Y0, Z0), 9 the section
// angle (radians, turns yzloc only), 10 the web offset, 11-13 the
// imperfection. Flange split with M3, web with M2. More than 500 station
// nodes: "*** ERROR IN LSECT  ***" and the two lines, ierr lowered by 1.
void LSECT(int member, int& nnode, int& npanel, const double* x, const double* section,
           const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
           std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
           std::int32_t* mesh, int lpu, int& ierr);

// `ARBOPN`: the arbitrary plate-section record from section entry 5, the
// imperfection in entries 2-4, segment densities packed in M2..M5
// (ARBOPN_STO; all 1 when M2 is 0). Each segment has its own two points a
// station; vrtxpr entry 1 packs (thickness, segment) as two single reals.
// M5 = -99: Arbopn_IP. A failing split or offset: "*** ERROR IN ARBOPN  ***"
// and ierr lowered by 1.
void ARBOPN(int member, int& nnode, int& npanel, const double* x, const double* section,
            const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
            std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
            std::int32_t* mesh, int lpu, int& ierr);

// The open section at stations: points shared by the segments, eta at the
// entries behind the plate record when its second exceeds 0.001, vrtxpr
// entry 1 the packed tag (1000 k + i) / 1e6; no split, no imperfection.
void Arbopn_IP(int member, int& nnode, int& npanel, const double* x, const double* section,
               const double* t, std::int32_t* mnpcex, std::int32_t* mpnpcx, double* expcoo,
               std::int32_t* mastel, double* eta, double* yzloc, double* vrtxpr, int ld,
               std::int32_t* mesh, int lpu, int& ierr);

// Segment densities <-> four packed integers. Mode 1: up to 16 segments
// four to an integer (Pack4Int), more as (-nseg, density of segment 1, 0,
// 0). Mode 2: the table (kArbopnMaxSegments entries) cleared, m1_out = m1
// (2 when not positive), the densities and nseg unpacked; a negative first
// integer gives -it segments of the second integer's density, and more
// than the table holds is refused. Another mode, or a refused count: "***
// ERROR IN ARBOPN_STO ***" and ierr -1.
inline constexpr int kArbopnMaxSegments = 200;
void ARBOPN_STO(int mode, int m1, int& m1_out, int& nseg, std::int32_t* density,
                std::int32_t* packed, int lpu, int& ierr);

// Mode 1: packed = a 1000000 + b 10000 + c 100 + d; mode 2 the reverse.
void Pack4Int(std::int32_t* four, std::int32_t& packed, int mode);

}  // namespace zanto
