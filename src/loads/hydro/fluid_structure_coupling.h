// Fluid-structure coupling (load type 10): the exchange of node forces and
// displacements with an outside fluid solver through text files or the
// message interface, and the surface exchange, whose coupling store ties
// the fluid solver's surface nodes to the beam elements.
//
// Node exchange files (text): the force file holds one list-directed record
// of Fx, Fy, Fz, Mx, My, Mz (totals) per structural node and is read from
// its start at every load evaluation; the displacement file gets one record
// of six F13.5 increments per node at every step. The surface displacement
// file gets the x, y, z displacements of the surface nodes, six 1PE12.5
// values a record. A unit that nothing opened stands for the file the unit
// layer names after the result prefix ("<prefix>_unitNN.txt"); a read or
// write error names the unit and the file.
//
// The load-vector routine calls fsi_ini_fin and LOAD10_1
// (hydro_case_routines.h), the load set-up FSIOPN (later_wave_routines.h),
// the coupling geometry FSII04 and FSII11 (environmental_options.h).
#pragma once

#include <cstdint>

namespace zanto {

// Writes the structure displacements for the fluid solver at a step end.
//   w       the coupling load record (the IPFSI-th real of WALOPR on)
//   u, du   displacements and their increments (six per node)
//   tnrot   coupling orientations (TNROT from its real 9 * NNP + 1 on)
//   mstru   the named-parameter store MSTRU
// Kind 1 (word 4): the increments through FSI1D01; otherwise the surface
// displacements of the coupling store (from word ISP + 1) through FSID01.
// A failure: "*** ERROR IN FSID00 ***" and ierr -1.
void FSID00(double* w, double* u, double* du, double* tnrot, std::int32_t* mstru, int lpu,
            int& ierr);

// The displacements of one exchange: mode 2 sends the translations, the
// header (99 reals) and the nine orientation values per node through the
// message interface; any other mode writes six F13.5 values per node to
// `unit` and " Writing Displacement completed " on the terminal.
void FSI1D01(const double* values, int n, int mode, const double* orient, const double* header,
             int unit, int lpu, int& ierr);
// The surface displacements SURDIS of the coupling store from the
// displacements u, written to its unit LWAVE3 by XWRI03.
void FSID01(std::int32_t* store, const double* u, int lpu, int& ierr);
// Writes count values (magnitudes below 1e-20 as 0), six 1PE12.5 values a
// record; count below 1: "*** ERROR IN XWRI03 ***" on the print file and
// status -1.
void XWRI03(const double* values, int count, int unit, int& status);

// The forces of one exchange: load(i) := value(i) - previous(i) and
// previous(i) := value(i), six per node. Mode 2 receives them through the
// message interface (Fx, Fy, Fz; the moments keep the load vector's
// content) and sets time and stop from the received header; any other mode
// reads the force file on `unit` from its start and echoes "Forces:" lines
// and " Reading Forces completed " on the terminal.
void FSI1F01(double* load, double* previous, int n, int mode, int& stop, double& time, int unit,
             int lpu, int& ierr);

// The message interface: sends leave nothing the program (tags 30, 39, 40);
// the receive of tag 20 gives count/3 triples a s + b from the seven values
// T, a1..a3, b1..b3 of the test-signal file on unit 68 (s = sin(2 pi t / T),
// t = buffer(1)), tag 29 zeroes the buffer, other tags do nothing. status
// -1 when the test-signal file cannot be read.
void FSI_Send(int tag, int count, const double* values, int& status);
void FSI_SendTra(const double* values, int n, const double* header, int& status);
void FSI_SendRot(const double* orient, int n, int& status);
void FSI_Recv(int tag, int count, double* buffer, int& status);
void FSI_RecvFor(int n, double time, double* values, double* header, int& status);
// The coupling orientations: TNROT(9 NNP + 1 .. 18 NNP) zeroed, then for
// every node P T of the first element at it (MELNP, MXELNP slots a node), P
// moving the rows of T up by one; a node without elements keeps zeros.
void FSI_IniRot(int nnp, int mxelnp, const std::int32_t* melnp, const double* trot,
                double* tnrot);

// Inner routines of the surface exchange.
// Mode 1: nwmfsc := the surface elements of all parts; mode 2 fills MPMFSC
// (NEL + 1) and MMFSC: structural element j carries the surface elements
// first(j)..last(j) of part j (MPART). NEL < NPART: "*** ERROR IN FSII01 ***".
void FSII01(int mode, int nel, int npart, const std::int32_t* mpart, std::int32_t* mpmfsc,
            std::int32_t* mmfsc, int& nwmfsc, int lpu, int& ierr);
// local := (x/L, y, z) of a point in the axes t (3 x 3, global to local) of
// the beam with ends xe (end 1, end 2).
void FSII02(const double* xe, const double* t, const double* point, double* local, int lpu,
            int& ierr);
// The distinct surface nodes of beam iel (at most 500, else
// "*** ERROR IN FSII03 ***").
void FSII03(int iel, const std::int32_t* mpmfsc, const std::int32_t* mmfsc,
            const std::int32_t* mpmenc, const std::int32_t* mmenc, std::int32_t* nodes, int& count,
            int lpu, int& ierr);
// A relative position outside -0.05..1.05: "*** ERROR IN FSII05 ***" and its
// four lines; the status lowered by 1.
void FSII05(double xi, int lpu, int& ierr);
// The first group g (1..n) of a pointer array and list holding item; 0.
int FSI_Owner(int item, const std::int32_t* mp, const std::int32_t* list, int n);
// order := the indexes of xi(1..n) in ascending order.
void FSI_SortAx(const double* xi, std::int32_t* order, int n);
// Row of translation c: the six degrees of freedom of node a with weight
// 1 - xi on c, then those of node b with xi on c (twelve entries).
void FSI_RowTWC2(int a, int b, int c, double xi, std::int32_t* dof, double* weight);
// The sum of weight(k) u(dof(k)) over n entries (entries without a degree
// of freedom count nothing).
double FSI_WgtDot(const std::int32_t* dof, const double* weight, int n, const double* u);

}  // namespace zanto
