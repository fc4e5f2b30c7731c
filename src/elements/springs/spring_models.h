// The routines of the spring models that the spring handler Spring00 drives:
// per model code m the phases Spring<m>0 (initiate), Spring<m>1 (stiffness),
// Spring<m>2 (update) and Spring<m>3 (final update); model 10 uses the names
// Spring_x10_0 .. Spring_x10_3. The auxiliary routines turn a model's local
// forces into the element force vector.
//
// Conventions: iel is the internal element number; hist is the element's
// history record (hl reals); "elem." arrays point at the element's own slot,
// all others at the array's first item. K is the 6 x 6 local tangent
// (column by column), F the six local forces, ek the element stiffness in
// global axes (6n x 6n) and fe the element force vector (6n). it is the
// iteration number; ev returns the number of new events (update and final
// update). Every routine reports on lpu and returns a non-zero ierr on
// failure.
#pragma once

#include <cstdint>

namespace zanto {

// ---- Initiation -------------------------------------------------------------

// Models 1 and 8: the whole ELHIST and MPELHI.
void Spring10(int iel, double* elhist, const std::int32_t* mpelhi, const double* tmapa, int mxmapr,
              const std::int32_t* meltyp, const std::int32_t* melmat, int lpu, int& ierr);
void Spring80(int iel, double* elhist, const std::int32_t* mpelhi, const double* tmapa, int mxmapr,
              const std::int32_t* meltyp, const std::int32_t* melmat, int lpu, int& ierr);
void Spring20(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, int lpu, int& ierr);
void Spring30(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const double* tcrgeo, int mxgepr,
              const std::int32_t* melgeo, const std::int32_t* meltyp, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const std::int32_t* melnp, const std::int32_t* mnelnp,
              int mxelnp, const double* tcoord, int lpu, int& ierr);
void Spring40(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* melact, int lpu, int& ierr);
void Spring50(int iel, double* hist, int hl, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, const double* tmapa, int mxmapr, const std::int32_t* melmat,
              const std::int32_t* melecc, const double* ecc, const double* trot, int lpu,
              int& ierr);
void Spring60(int iel, double* hist, int hl, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* tcoord, const double* tmapa, int mxmapr, const std::int32_t* melmat,
              const double* raorw, const std::int32_t* mpraorw, const std::int32_t* mvesselm,
              int nvessel, const std::int32_t* melecc, const double* ecc, const double* trot,
              std::int32_t* meltrans, int lpu, int& ierr);
// auxelm: the element's record of M_AUXELM.
void Spring70(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* auxelm, int lpu, int& ierr);
// m_auxelm, t_auxelm: the whole arrays, mxauxelm values per element.
void Spring90(int iel, double* hist, int hl, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* m_auxelm, const double* t_auxelm,
              int mxauxelm, int lpu, int& ierr);
void Spring_x10_0(int iel, double* hist, int hl, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tcoord, const double* tmapa, int mxmapr,
                  const std::int32_t* melmat, const double* trot, int lpu, int& ierr);

// ---- Stiffness --------------------------------------------------------------

// tfle: elem. TFLE.
void Spring11(int iel, int mat, const double* tmapa, int mxmapr, const double* tfle, double* hist,
              double* k, double* f, int lpu, int& ierr);
void Spring81(int iel, int mat, const double* tmapa, int mxmapr, const double* tfle, double* hist,
              double* k, double* f, int lpu, int& ierr);
// relpa: elem. RELPA.
void Spring21(int iel, int mat, int mxmapr, const double* tmapa, double* hist, double* k,
              double* relpa, int lpu, int& ierr);
// Writes the element matrix and force vector itself (and may set the
// element's TROT entry).
void Spring31(int iel, double* hist, double* ek, double* fe, const double* tcoord, double* trot,
              const std::int32_t* melecc, const double* ecc, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* u, int lpu, int& ierr);
void Spring41(double* hist, double* k, int it, int lpu, int& ierr);
void Spring51(int iel, double* hist, double* ek, int it, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tnrot, const double* u, int lpu, int& ierr);
void Spring61(int iel, double* hist, double* ek, const double* trot, int lpu, int& ierr);
void spring71(int iel, double* hist, double* k, double* relpa, int lpu, int& ierr);
void spring91(int iel, double* hist, double* k, double* relpa, int lpu, int& ierr);
// ek is 6 x 6 (one node).
void Spring_x10_1(int iel, double* hist, double* ek, int it, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* u, int lpu, int& ierr);

// ---- Update -----------------------------------------------------------------

// d: the six relative displacement increments; upl, relpa: elem.
void Spring12(int iel, int it, int mat, int mxmapr, const double* tmapa, double* hist,
              const double* d, double* upl, double* relpa, double* f, int& ev, int lpu, int& ierr);
void Spring82(int iel, int it, int mat, int mxmapr, const double* tmapa, double* hist,
              const double* d, double* upl, double* relpa, double* f, int& ev, int lpu, int& ierr);
// u: the six total relative displacements.
// nconnect: the number of joint connections (MPMJCD has nconnect + 1 entries).
void Spring22(int iel, int mat, int it, const double* u, int mxmapr, const double* tmapa,
              double* hist, double* relpa, const std::int32_t* melex, const std::int32_t* mnpex,
              const std::int32_t* mjcd, const std::int32_t* mpmjcd, int nconnect, int& ev, int lpu,
              int& ierr);
void Spring32(int iel, double* hist, double* fe, const double* tcoord, double* trot,
              const std::int32_t* melecc, const double* ecc, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* u, int lpu, int& ierr);
void Spring42(const double* u, double* hist, double* f, int it, int lpu, int& ierr);
// ul: elem. UL.
void Spring52(int iel, double* hist, double* fe, int it, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* tnrot, const double* u, double* ul,
              int lpu, int& ierr);
void Spring62(int iel, double* hist, double* fe, const std::int32_t* mnpc,
              const std::int32_t* mpmnpc, const double* u, const double* trot, int lpu, int& ierr);
void spring72(int iel, double* hist, const double* u, double* relpa, const std::int32_t* melex,
              int it, int& ev, int lpu, int& ierr);
void Spring92(int iel, double* hist, const double* u, double* relpa, const std::int32_t* melex,
              int it, int& ev, int lpu, int& ierr);
void Spring_x10_2(int iel, double* hist, double* fe, int it, const std::int32_t* mnpc,
                  const std::int32_t* mpmnpc, const double* tnrot, const double* u, int lpu,
                  int& ierr);

// ---- Final update -----------------------------------------------------------

void Spring13(double* hist, int lpu, int& ierr);
void Spring43(double* hist, int lpu, int& ierr);
void Spring83(double* hist, int lpu, int& ierr);
void Spring_x10_3(double* hist, int lpu, int& ierr);
void Spring23(int iel, double* hist, double* relpa, const double* tmapa, int mxmapr,
              const std::int32_t* melmat, const std::int32_t* melex, const std::int32_t* mnpex,
              const std::int32_t* mjcd, const std::int32_t* mpmjcd, std::int32_t* mfract, int& ev,
              int lpu, int& ierr);
// upl: elem. UPL.
void Spring33(int iel, double* hist, double* relpa, double* upl, int& ev, int lpu, int& ierr);
void Spring53(double* hist, double* ul, int lpu, int& ierr);
void Spring63(int iel, double* hist, const std::int32_t* mvessnod, int nvessel, double* vessdir,
              const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tnrot, int lpu,
              int& ierr);
void Spring73(int iel, double* hist, double* relpa, const std::int32_t* melex, std::int32_t* mfract,
              int lpu, int& ierr);
void Spring93(int iel, double* hist, double* relpa, const std::int32_t* melex, std::int32_t* mfract,
              int lpu, int& ierr);

// ---- Element force vector from local forces -----------------------------------

// fe := F (one node) or (-F, F) (two nodes). Any other node count:
// "*** ERROR IN Spring1_Aux1 ***", ierr = -1.
void Spring1_Aux1(const double* f, int nenod, double* fe, int lpu, int& ierr);
// As Spring1_Aux1 ("*** ERROR IN Spring4_Aux1 ***").
void Spring4_Aux1(const double* f, int nenod, double* fe, int lpu, int& ierr);
// The friction spring's element force vector from its current local forces
// (history words 27 to 32), through Spring4_Aux1.
void Spring41b(const double* hist, int nenod, double* fe, int lpu, int& ierr);
// Element force vector of models 2, 7 and 9 from the history record; tfle:
// elem. TFLE.
void Spring2_Aux1(const double* hist, const double* tfle, int nenod, double* fe, int lpu,
                  int& ierr);
// Overturning-moment correction of the element force vector of model 8.
void Spring8_Aux1(int iel, const std::int32_t* mnpc, const std::int32_t* mpmnpc, int ispriotm,
                  const double* tcoord, double* fe, int lpu, int& ierr);

}  // namespace zanto
