// Surface impacts (SURFIMP records): the model items each impact adds (a
// node against the impact direction, two contact elements, the materials of
// the tube's dent curve and of the contact gap), the marking of the struck
// members, the dent-resistance curve itself, and the small count of boundary
// codes over an element's nodes that the input checks use.
#pragma once

#include <cstdint>

namespace zanto {

// Reads every SURFIMP record and adds the nodes, elements and materials that
// the sizing count foresaw (counts increased), marking the struck elements
// and the contact elements in MSURFIMP / TSURFIMP (mxsrfimp words per
// element). Option 1 records put a unit load at the new node in the named
// load case (nodal_loads: nnploa rows of 6 per load case of mexloa). A
// BIMPACT record next to them, bad values and struck members that are no
// pipes are refused: "*** ERROR IN Pro_SurfImp ***", its lines, ierr -1.
void Pro_SurfImp(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& nnp,
                 int& nel, int& nma, std::int32_t* mnpex, std::int32_t* melex, std::int32_t* mnpc,
                 std::int32_t* mpmnpc, std::int32_t* meltyp, std::int32_t* melgeo,
                 std::int32_t* melmat, std::int32_t* melecc, std::int32_t* melloc, double* tcoord,
                 const double* ecc, const std::int32_t* mgetyp, const double* tcrgeo, int mxgepr,
                 std::int32_t* matyp, std::int32_t* mexmat, double* tmapa, int mxmapr, int nldcs,
                 const std::int32_t* mexloa, int nnploa, double* nodal_loads, double* zloc,
                 int mxsrfimp, std::int32_t* msurfimp, double* tsurfimp, int lpu, int& ierr);

// The model as the surface-impact generators see it: counts, element and
// node tables, sections, materials and the surface-impact entries.
struct SurfImpModel {
  int* nnp = nullptr;
  int* nel = nullptr;
  int* nma = nullptr;
  std::int32_t* mnpex = nullptr;
  std::int32_t* melex = nullptr;
  std::int32_t* mnpc = nullptr;
  std::int32_t* mpmnpc = nullptr;
  std::int32_t* meltyp = nullptr;
  std::int32_t* melgeo = nullptr;
  std::int32_t* melmat = nullptr;
  std::int32_t* melecc = nullptr;
  std::int32_t* melloc = nullptr;
  double* tcoord = nullptr;
  const double* ecc = nullptr;
  const std::int32_t* mgetyp = nullptr;
  const double* tcrgeo = nullptr;
  int mxgepr = 0;
  std::int32_t* matyp = nullptr;
  std::int32_t* mexmat = nullptr;
  double* tmapa = nullptr;
  int mxmapr = 0;
  double* zloc = nullptr;
  int mxsrfimp = 0;
  std::int32_t* msurfimp = nullptr;
  double* tsurfimp = nullptr;
};

// The common generator at struck node p (internal number): new node
// p - D d (external number base + index), contact elements E1 (dent curve)
// and E2 (gap curve) from p to it, the three materials, the entries of the
// struck members and of E1; with flag 1 the unit load d on the new node's
// row of load_rows (the named load case's nodal rows). opt: nopt optional
// values (o1..o4). ierr -1 with its report on failure.
void SurfImp_01(int p, int base, double a, double* dir, SurfImpModel& m, double* load_rows,
                int nopt, const double* opt, int flag, int lpu, int& ierr);
// The middle of beam e: e is split at a new node, where SurfImp_01 runs.
void SurfImp_02(int e, int base, double a, double* dir, SurfImpModel& m, double* load_rows,
                int nopt, const double* opt, int lpu, int& ierr);
// End iend of beam e (option 1): SurfImp_01 at that node with e the struck
// member.
void SurfImp_03(int e, int iend, int base, double a, double* dir, SurfImpModel& m,
                double* load_rows, int nopt, const double* opt, int lpu, int& ierr);
// End iend of beam e (option 2): e is connected to the new node instead,
// the impact acts along e out of that end, no load.
void SurfImp_04(int e, int iend, int base, double a, SurfImpModel& m, int nopt, const double* opt,
                int lpu, int& ierr);

// The struck members among the n elements at the node (list): count 0, 1
// or 2 and their numbers in struck.
void SurfImp_Aux2(int n, const std::int32_t* list, const double* dir, const SurfImpModel& m,
                  int& count, std::int32_t* struck, int lpu);
// The struck members among n candidates (not along the impact).
void SurfImp_Aux3(int n, const std::int32_t* list, const SurfImpModel& m, int& count,
                  std::int32_t* struck, int lpu);

// The angle of direction d around a member with axes t (3 x 3, rows the
// member's x, y, z in global axes as stored for elements): in [0, 2 pi);
// -9999.0 when d has no component across the member.
double SurfImp_Angle(const double* dir, const double* axes);

// The tube's dent-resistance curve. kind 0 (input): rows(1..3 * rowlen)
// take the dent curve (1.0, k0, 7, seven (force, displacement) pairs), the
// gap reference and the gap curve, with their material types and lengths;
// nma is the number the dent curve will have. kind 1 (step update): only
// the dent curve, and with nopt 8 (o1..o4, contact force, dent depth,
// largest force, scale) it is scaled against the measured dent; the new
// scale is returned in opt[7]. unused1 and unused2 are not read. ierr -1
// with "*** ERROR IN SurfImp_Curv1 ***" when the tube has no curve.
void SurfImp_Curv1(double d, double t, double fy, double unused1, double unused2, double axial,
                   double a, double* rows, std::int32_t* types, std::int32_t* lengths, int nopt,
                   double* opt, int rowlen, int nma, int kind, int lpu, int& ierr);

// The dent resistance of a tube (diameter d, wall t, yield fy) at dent
// depth w under axial force N, with ring length s and its exponent e.
double SurfImp_DentRes(double d, double t, double fy, double a, double s, double e, double axial,
                       double unused, double w);

// The gap reference (row of material m1, type 3) and the gap curve (row of
// m1 + 1, type 2) for gap g and stiffness k into rows (two rows of rowlen).
void SurfImp_GapCrv(int m1, double g, double k, double* rows, std::int32_t* types,
                    std::int32_t* lengths, int rowlen);

// The number of the six-integer rows of table (one per entry of the list)
// over the entries of item i (list through its pointer list) whose words
// equal value: with MNPC, MPMNPC and NBOUN the boundary codes equal to value
// over the nodes of element i.
int Nod_ElmCount(int i, const std::int32_t* list, const std::int32_t* pointers,
                 const std::int32_t* table, int value);

}  // namespace zanto
