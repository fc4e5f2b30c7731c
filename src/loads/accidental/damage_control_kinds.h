// Damage control by kind of definition: the routines that raise an
// element's damage factors or switch its fracture on, by load level, time,
// displacement, force, time history or curve, and the progressive damage of
// fracture-released elements.
#pragma once

#include <cstdint>

namespace zanto {

// The damage tables: definition number per element (MDAMDEF, negative once
// completed), damage state word per element (MELDAMG), the definitions
// (DAMDEF, mxdamdef reals each) and the damage factors (ELMDAMG, mxdamgpr
// per element).
struct DamageTables {
  std::int32_t* mdamdef = nullptr;
  std::int32_t* meldamg = nullptr;
  int mxdamdef = 0;
  double* damdef = nullptr;
  double* elmdamg = nullptr;
  int mxdamgpr = 0;
};

// Progressive damage of a fracture-released element; iact 1 while it works.
void DamCtr_Prog(int iel, std::int32_t* mfract, std::int32_t* mfract2, std::int32_t* meldamg,
                 double* elmdamg, int mxdamgpr, const std::int32_t* mpevec, double* tfle,
                 int& iact, std::int32_t* mmfail, std::int32_t* mpxtra,
                 const std::int32_t* meltyp, double* rextra, int mxelrx,
                 const std::int32_t* melex, int lpu, int& ierr);
// Kind 1: by load combination and load level; iact 1 while it works.
void DamCtr_Level(int iel, int ilcomb, double curlod, const DamageTables& d, int& iact, int lpu,
                  int& ierr);
// Kind 2: from a time history at time.
void DamCtr_02(int iel, double time, const double* timhst, const DamageTables& d, int mxthst,
               int lpu, int& ierr);
// Kind 3: fracture switch by element displacement.
void DamCtr_01(int iel, const DamageTables& d, const double* ul, int& iact,
               const std::int32_t* melmat, const double* tmapa, int mxmapr,
               const std::int32_t* matyp, const std::int32_t* meltyp, int lpu, int& ierr);
// Kind 7: fracture switch by element force.
void DamCtr_01b(int iel, const DamageTables& d, const double* ul, int& iact,
                const std::int32_t* melmat, const double* tmapa, int mxmapr,
                const std::int32_t* matyp, const std::int32_t* meltyp,
                const std::int32_t* mpevec, const double* tfle, int lpu, int& ierr);
// Kind 4: from one or two time histories.
void DamCtr_Hist(int iel, const double* lambac, const DamageTables& d, const double* tgepa,
                 const std::int32_t* melgeo, int mxgepr, const double* tmapa,
                 const std::int32_t* melmat, int mxmapr, int lpu, int& ierr);
// Kind 5: from the element's length through a switch; an active element
// shorter than its first length is deactivated.
void DamCtr_05(int iel, std::int32_t* melact, double* hist, const DamageTables& d,
               const std::int32_t* mnpc, const std::int32_t* mpmnpc, const double* tcoord,
               int lpu, int& ierr);
// Kind 6: from a built-in curve.
void DamCtr_Curve(int iel, const double* tdent, int mxdnpr, const DamageTables& d,
                  const double* tgepa, const std::int32_t* melgeo, int mxgepr,
                  const double* tmapa, const std::int32_t* melmat, int mxmapr,
                  const std::int32_t* mpevec, const double* tfle, const double* tcrgeo, int lpu,
                  int& ierr);

// True when the spring curve of np (force, displacement) pairs has
// fractured at displacement u: on the branch of u's sign a point of zero
// force between a loaded one and a zero one that u has reached. ierr -1
// ("*** ERROR IN DamCtr_Spri01 ***" in the message store) on a bad curve.
bool DamCtr_Spri01(const double* points, int np, double u, int lpu, int& ierr);

// The element's measure for kind 4: the largest of its three LAMBAC values
// over (the larger of geometry values 5 and 6 times material value 3); 0
// when that product is below 1e-20.
double DamCtr_Ratio(int iel, const std::int32_t* melmat, const std::int32_t* melgeo, int mxmapr,
                    const double* tmapa, const double* lambac, int mxgepr, const double* tgepa);

}  // namespace zanto
