// Initial imperfections of beams: explicit bows of imperfection groups, and
// bows generated for every other straight beam from a reference load (their
// direction) and a size given directly or through a column curve; member
// imperfection groups get one bow over the whole member by node moves.
//
// A bow is held as initial end rotations: of the twelve local element values
// (u, v, w, rx, ry, rz at end 1, then end 2) entries 5, 6, 11 and 12.
// Per-element real arrays hold their rows element after element (RINDEF and
// UL 12, RELPA mxelre, TGEPA and TCRGEO mxgepr a geometry, BUCKINFO
// mxbucinf, TDENT mxdnpr); the first load blocks of CLOADI (6 a node) and
// DLOADI (6 an element) hold the reference load while it is in use.
#pragma once

#include <cstdint>

namespace zanto {

// The end rotations of a bow of shape ishape (0 half sine; 1 peak at 2L/3;
// 2 peak at L/3), amplitude a, length l, direction alpha (radians) into
// out(5), out(6), out(11), out(12); the other values are left. ierr 0, or 1
// for another shape (printed on lpu).
void INITDEF(int lpu, int ishape, double alpha, double a, double l, double pi, double* out,
             int& ierr);

// The reference load of the generated imperfections: load case indefloa
// (no combinations, or indefloa beyond them) or the load cases of load
// combination indefloa (MCOMB, four words a combination) added into the
// first blocks of cloadi and dloadi. Block k + 1 holds load case k. A load
// case outside 1..nldcs: "*** ERROR IN INDLOD ***", ierr -1.
void INDLOD(int indefloa, int nldcs, int nlcomb, const std::int32_t* mcomb, int nnp, int nel,
            double* cloadi, double* dloadi, int lpu, int& ierr);

// The reference load when wave and wind loads drive the directions: a load
// case with wave records (type below 10) or wind records puts a unit-sized
// horizontal force of their heading into the first node's first block and
// sets indefpat to 2; other load cases go through INDLOD. indefloa below 1:
// "*** ERROR IN InDef8 ***" and "*** Illegal Load Case : ", ierr lowered.
void InDef8(int indefloa, int& indefpat, int nldcs, int nlcomb, const std::int32_t* mcomb,
            int nnp, int nel, double* cloadi, double* dloadi, const std::int32_t* mpmpwl,
            const std::int32_t* mpwalo, const double* walopr, const std::int32_t* mpmpwilo,
            const std::int32_t* mpwilo, const double* wilopr, int lpu, int& ierr);

// The bow direction (c1, c2) of element iel in its local y-z plane, from
// its distributed reference load (ndir 1 or 2 for the end that governs) or
// from the resultant fn + fd of the whole reference load; (0, 1) when that
// has no transverse part.
void INDDIR(int iel, int nel, int indefpat, const double* fn, const double* fd,
            const double* trot, const double* dloadi, int& ndir, double& c1, double& c2, int lpu,
            int& ierr);

// The generated bow of element iel in direction (c1, c2): relative size
// sizindef (below 0.5) or from column curve nint(sizindef) (above 0.5),
// bounded by xindflim and xindfmax; writes its RINDEF row, MELIMP = -1 and
// BUCKINFO 1..6. sizindef of exactly 0.5 is refused (ierr lowered).
void INDAMP(int iel, double sizindef, int mxelre, int mxgepr, std::int32_t* melimp,
            const std::int32_t* melgeo, const double* relpa, const double* tgepa, int ndir,
            double c1, double c2, double* buckinfo, int mxbucinf, double xindflim,
            const double* tcrgeo, const std::int32_t* mgetyp, double xindfmax, double* rindef,
            int lpu, int& ierr);

// The relative amplitude rho of a member of length lm whose middle element
// is imid (as INDAMP, without the tube reduction and the short-member
// factor); writes BUCKINFO 1..6 of imid.
void INDMBR(int imid, double sizindef, double lm, int mxelre, int mxgepr,
            const std::int32_t* melimp, const std::int32_t* melgeo, const double* relpa,
            const double* tgepa, int ndir, double c1, double c2, double* buckinfo, int mxbucinf,
            double xindflim, double xindfmax, double& rho, int lpu, int& ierr);

// The direction angle in degrees of the bow held in twelve element values.
double INDANG(const double* r);

// The generated imperfections of all beams without an explicit one.
// marks: nel element marks; nodmarks: nnp node marks (both zero on entry).
// dloadi holds the reference load in its first block and load case k in
// block k + 1 (k = 1 .. nldcs): a beam without a span load in the reference
// load bows the way the span loads of the load cases make it sag. defl
// (two values per element, or null): the beams' mid-span deflections
// relative to their chords under the reference load (local y, z), which
// give the bows' directions with the patterns 0 and 1 where they count.
// ierr is lowered on failure.
void INDEF3(double sizindef, int indefpat, int nel, int nnp, int mxelre, int mxgepr,
            const std::int32_t* meltyp, std::int32_t* melimp, const std::int32_t* melgeo,
            const std::int32_t* mgetyp, const std::int32_t* melpas, const std::int32_t* mfract,
            const double* relpa, const double* tgepa, const std::int32_t* melex,
            const double* trot, const double* cloadi, const double* dloadi, int nmembimp,
            const std::int32_t* membimp, std::int32_t* marks, int nelgrp, const std::int32_t* megr,
            const std::int32_t* mpmegr, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            double* tcoord, std::int32_t* nodmarks, const std::int32_t* melloc, const double* zloc,
            const double* ecc, const std::int32_t* melecc, int nwecc, double* buckinfo,
            int mxbucinf, double xindflim, double xindfmax, double* tdent, int mxdnpr,
            const double* tcrgeo, const std::int32_t* mmgrup, const std::int32_t* mpmgrp,
            double* rindef, int nldcs, const double* defl, int lpu, int& ierr);

// Explicit member groups: the RINDEF and UL rows of the n elements of each
// group listed in MEMBIMP whose first element has an explicit imperfection
// are divided by n.
void MBRIMP(const std::int32_t* megr, const std::int32_t* mpmegr, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, int nel, const std::int32_t* melimp, double* rindef,
            double* ul, int nmembimp, const std::int32_t* membimp);

// Driver of the generated imperfections over the named arrays and
// parameters of the work array; ends by copying RINDEF into UL and clearing
// the reference load. ierr 0, or -200 on failure (reported as from INDEF3).
void INDEF0(std::int32_t* iwa, double* rwa, int& ierr);

}  // namespace zanto
