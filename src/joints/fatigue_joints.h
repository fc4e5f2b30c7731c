// Fatigue joints: the "FATIGUE" input names beam-model nodes at which
// tubular joints are prepared for fatigue assessment. Pro_Fatigue (declared
// in joint_input.h) builds for them joint records of the joint-capacity
// layout (joint_records.h) in a data set of their own inside the caller's
// scratch array: chord and braces per joint, braces too flat on the chord
// dropped, the brace rows with geometry, material and nominal-stress
// coefficients, and a joint-type code per brace (1 Y, 2 K with one
// neighbour, 3 K with two, 4 X, 0 none).
#pragma once

#include <cstdint>
#include <string>

#include "joints/joint_model.h"

namespace zanto {

// Braces of one fatigue joint that the working tables hold.
inline constexpr int kFatMaxBraces = 12;

// Working tables of the joint in hand: its node, chords and chord section,
// the braces with their far nodes, the inclination alpha of each brace
// (radians, 0 at right angles to the chord), its footprint on the chord
// surface in the joint's axes and in global coordinates, and the joint's
// axes (3 x 3, rows the axes, column-major as NODTRA gives them).
struct FatigueJointWork {
  int node = 0, chord1 = 0, chord2 = 0, nb = 0;
  double d = 0.0, t = 0.0;
  std::int32_t braces[kFatMaxBraces] = {};
  std::int32_t far_nodes[kFatMaxBraces] = {};
  double alpha[kFatMaxBraces] = {};
  double foot[kFatMaxBraces][3] = {};
  double foot_global[kFatMaxBraces][3] = {};
  double axes[9] = {};
};

// The end (1 or 2) of two-node element e that lies at node; 0 when neither.
inline int fatigue_end_at(const JointModel& d, int e, int node) {
  if (e < 1 || d.node_count(e) < 2) return 0;
  if (d.node_of(e, 1) == node) return 1;
  return d.node_of(e, 2) == node ? 2 : 0;
}

// 1 when the geometry of every listed element (internal numbers) has the
// geometry type itype (MGETYP), also for an empty list; else 0.
int Elm_AllOfGeoType(const std::int32_t* list, int n, const std::int32_t* melgeo,
                     const std::int32_t* mgetyp, int itype);

// The outer diameter of a tube at the end of element iel that lies at node:
// value 6 of its geometry record when that end is its second end and value 6
// is above 1e-8, else value 2.
double Tube_EndDiam(int iel, int node, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
                    const double* geo);

// Elastic section modulus of an annulus, pi (D^4 - d^4) / (32 D); 0 unless
// D > d.
double Tube_SecMod(double d_outer, double d_inner);

// out := (1, -v3/r, v2/r) with v = T p and r = sqrt(v2^2 + v3^2) (T 3 x 3).
// A failing transformation stores "*** ERROR IN MSC_0080 ***", ierr -1.
void MSC_0080(const double* t, const double* p, double* out, int lpu, int& ierr);

// Chord and braces at joint node `node` (internal): every element at the node
// must be a tube; the chord candidates are those of the largest outer
// diameter, chord-1 and chord-2 the first pair of them in line (MEMGAP 0.99;
// a single candidate takes the first element in line with it); the other
// elements are the braces (nb of them, node order).
void ProFat_02(int node, const JointModel& d, int& chord1, int& chord2, std::int32_t* braces,
               int& nb, int lpu, int& ierr);

// The joint axes, brace inclinations and footprints of the joint in w (node,
// chords, d, t and the braces with their far nodes set): a brace whose slope
// on the chord is below `tolerance` is dropped; nb becomes the number kept.
void ProFat_CooShe(FatigueJointWork& w, const JointModel& d, double tolerance, int ipri,
                   int lpu, int& ierr);

// Connection records and joint-record headers from joint j on, connection
// count c (in/out), with the element counts per node of mscra; each record
// of a joint with no braces becomes kind 2 with two connections. Counts
// beyond the booked lengths (nwmjcd, nwtjpd words) fail.
void JNT_MkMps02(int nj, const std::int32_t* mscra, const std::int32_t* mjntda,
                 std::int32_t* mjcd, std::int32_t* mpmjcd, std::int32_t* mptjpd, double* tjpd,
                 int j, int& c, int nconnect, int nwmjcd, int nwtjpd, int lpu, int& ierr);

// Prepares fatigue joint j of d.njoint (d holds the model arrays and the
// fatigue data set's joint tables): chords and braces, axes, dropped braces,
// then the records (ProFat_04). c is the connection count before the joint;
// mscra the element count per node, lowered by the braces dropped; nwmjcd
// and nwtjpd the booked lengths of MJCD and TJPD.
void ProFat_01(int j, int& c, JointModel& d, std::int32_t* mscra, int nwmjcd, int nwtjpd, int lpu,
               int& ierr);

// The connection records, brace rows, joint values and joint types of
// joint j (ProFat_06, ProFat_05, ProFat_10).
void ProFat_04(int j, const FatigueJointWork& w, int& c, JointModel& d, int lpu, int& ierr);

// Connection words 3 to 10 of the joint's nb connections after count c.
void ProFat_06(int j, const FatigueJointWork& w, int& c, int code, JointModel& d, int lpu,
               int& ierr);

// The brace rows and joint values of joint j of record kind `kind`.
void ProFat_05(int j, int kind, const FatigueJointWork& w, JointModel& d, int lpu, int& ierr);

// Nominal-stress coefficients of brace b of an ordinary joint at node with
// chord-1 c: s(1..5) of the brace, cc(1..3) of the chord.
void ProFat_07(int c, int b, int node, const JointModel& d, double* s, double* cc, int lpu,
               int& ierr);

// The same for element e of a two-element joint (chord coefficients 0).
void ProFat_08(int e, int node, const JointModel& d, double* s, double* cc, int lpu, int& ierr);

// The joint-type codes of the joint's braces into column 30 of their rows.
void ProFat_10(int j, int kind, const FatigueJointWork& w, JointModel& d, int lpu, int& ierr);

// Joint type of brace k of nb from the footprints (x, y, z per brace, in the
// joint's axes), inclinations and chord diameter dc: "K1"/"K2" for one or two
// other footprints on its line along the chord, "Y " or (two braces of equal
// inclination above 45 degrees) "X " for none; left as given for more.
void ProFat_09(std::string& code, int nb, int k, const double (*foot)[3], const double* alpha,
               double dc);

// True when the "FATIGUE" input names joint nodes (a format-1 record with
// node values), that is, when a successful Pro_Fatigue has built its data
// set.
bool fatigue_input_names_joints(const std::int32_t* ifirst, const std::int32_t* ilast,
                                const double* rwa);

// The fatigue data set that Pro_Fatigue built in the scratch array TSCRA of
// the store iwa/rwa, as a work array of its own (parameter store MSTRU with
// nConnect, NwMJCD, NwTJPD; arrays MJCD, MPMJCD, MPTJPD, TJPD), for the
// steps that read it while the model input still holds TSCRA. nullptr when
// the input names no joint node (nothing was built); when it names some but
// TSCRA holds no such data set, a line says so and ierr is -1.
std::int32_t* fatigue_data_set(std::int32_t* iwa, double* rwa, const std::int32_t* ifirst,
                               const std::int32_t* ilast, int lpu, int& ierr);

}  // namespace zanto
