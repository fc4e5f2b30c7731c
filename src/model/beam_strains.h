// Strains of the classic beams after a converged step: for every classic
// beam (type 15, model code below 1) the plastic displacements of its ends,
// and of a midspan hinge, are turned into strain components and peak fibre
// strains at end 1, midspan and end 2, accumulated from step to step in the
// beam's strain record (ELSTRA from MPSTRA, words numbered from 0):
//   0, 1, 2    peak strain at end 1, midspan, end 2
//   3 to 11    components at end 1, midspan, end 2 (or, without the full
//              components, words 3, 6, 9 the peak strains)
//   12 to 17   hinge-length factors of a tube (12, 13), then zeros
//   18 to 41   stored plastic displacements of half 1 and half 2 (12 each)
//   42 to 53   stored strain components of half 1 and half 2 (6 each)
//   54         the absolute failure mode of the last update
#pragma once

#include <cstdint>

namespace zanto {

// Evaluates and stores the strains of all classic beams. Arrays are the
// whole named arrays; icomp is 0 to keep all components, else 1; nothing is
// done unless ialgstrn is 2. A failing section evaluation writes
// "*** ERROR IN STRA00 ***" and sets ierr to -1.
void STRA00(const double* tfle, const double* upl, const double* relpa, const double* tcrgeo,
            const std::int32_t* melgeo, const std::int32_t* melmat, const std::int32_t* meltyp,
            const double* thapa, int mxgepr, int mxhapr, int mxelre, const std::int32_t* mgetyp,
            const std::int32_t* melex, int nel, double* elstra, const std::int32_t* mpevec,
            const std::int32_t* mmfail, const double* tmidpl, const double* tmidfo, int icomp,
            const double* tdent, int mxdnpr, int incldent, int ialgstrn,
            const std::int32_t* melmod, const std::int32_t* mpstra, int lpu, int& ierr);

// The forces f and plastic displacements p (12 each) of a part of a beam
// with failure mode m: the whole element below 4; else half 1 (pass 1, end 1
// to midspan) or half 2 (pass 2, midspan to end 2) from the end values
// (tfle, upl: 12 each) and the midspan values (tmidfo, tmidpl: 6 each).
void Strain_Pick(int pass, int m, const double* tfle, const double* upl, const double* tmidfo,
                 const double* tmidpl, double* f, double* p);

// Records the failure mode m in word 54 of the strain record s; when a
// midspan hinge has just formed, splits the stored end data into the two
// halves.
void Strain_Split(double* s, int m);

// Stored strains of a part (stored: 6 values) after the step: at each end
// whose plastic displacements p differ from the stored ones (pst) the change
// of the section strains (current - old) is added. Then p and the new
// strains are stored.
void Strain_Incr(const double* p, double* pst, const double* old, const double* current,
                 double* stored);

// Reduction of the plastic displacements p of a dented tube part (pass as
// in Strain_Pick, failure mode m) with the element's dent record tdent and
// the half outer diameter h.
void Strain_Dent(double* p, int pass, int m, const double* tdent, double h);

}  // namespace zanto
