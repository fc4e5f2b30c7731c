// The routines of the beam models that the beam handler BEAM dispatches to,
// named kind, model code, phase (0 initiate, 1 stiffness, 2 update, 3 final
// update), with the model-2 (shell super-element) and model-10 (global-axes)
// routines, the correction-vector transformation of model 6 and the mid-node
// force update of the whole structure.
//
// Array arguments point at the start of the named array unless the comment
// says "element's": then they point at the element's slot. Every routine
// writes its own lines on lpu when it fails and leaves a non-zero status;
// BEAM then adds its error exit.
#pragma once

#include <cstdint>

namespace zanto {

// ---- Initiation ("**Initiate**") --------------------------------------------
// tempt: the element's temperatures; hist: the element's history record of
// lhist words.

void Beam10(int iel, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melmat,
            std::int32_t* melgeo, std::int32_t* melecc, double* ecc, double* tcoord, int mxmapr,
            double* tmapa, int mxgepr, double* tcrgeo, double* tgepa, double* tempt, int iRisEcc,
            std::int32_t* melact, std::int32_t* matyp, std::int32_t* mgetyp,
            std::int32_t* melint, double* trot, double* thapa, int mxhapr, double* hist,
            int lhist, int lpu, int& ierr);
void Beam30(int iel, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melmat,
            std::int32_t* melgeo, std::int32_t* melecc, double* ecc, double* tcoord, int mxmapr,
            double* tmapa, int mxgepr, double* tcrgeo, double* tgepa, double* tempt,
            std::int32_t* matyp, std::int32_t* mgetyp, std::int32_t* melint, double* trot,
            double* thapa, int mxhapr, double* hist, int lhist, int lpu, int& ierr);
void Beam40(int iel, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melmat,
            std::int32_t* melgeo, std::int32_t* melecc, double* ecc, double* tcoord, int mxmapr,
            double* tmapa, int mxgepr, double* tcrgeo, double* tgepa, double* tempt,
            std::int32_t* matyp, std::int32_t* mgetyp, std::int32_t* melint, double* trot,
            double* thapa, int mxhapr, double* hist, int lhist, int lpu, int& ierr);
void Beam50(int iel, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melmat,
            std::int32_t* melgeo, std::int32_t* melecc, double* ecc, double* tcoord, int mxmapr,
            double* tmapa, int mxgepr, double* tcrgeo, double* tgepa, double* tempt,
            double* timhst, int mxthst, std::int32_t* mexhst, int nthist, std::int32_t* matyp,
            std::int32_t* mgetyp, std::int32_t* melint, double* trot, double* hist, int lhist,
            int lpu, int& ierr);
void Beam60(int iel, std::int32_t* mnpc, std::int32_t* mpmnpc, std::int32_t* melmat,
            std::int32_t* melgeo, std::int32_t* melecc, double* ecc, double* tcoord, int mxmapr,
            double* tmapa, int mxgepr, double* tcrgeo, double* tgepa, double* tempt,
            std::int32_t* matyp, std::int32_t* mgetyp, std::int32_t* melint, double* trot,
            double* thapa, int mxhapr, double* hist, int lhist, int lpu, int& ierr);

// ---- Stiffness ("**Calculate stiffness**") ---------------------------------
// sk: the handler's 12 x 12 stiffness buffer (element axes for models 1 to
// 5); fcorr, fe: the element correction and force vectors; tmapa: the
// element's material record; tempi, tempt: the element's temperatures;
// matdep: the element's material-dependence record; iter: the iteration
// number of the step.

void Beam11(int iel, double* sk, double* fcorr, int mattype, double* tmapa, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* u_real, double* tnrot, double* hist, double* tempi,
            double* fe, double* tempt, int mxdppr, std::int32_t* matdep, double* tmpdep, int iter,
            int& sprflag, int lpu, int& ierr);
void Beam31(int iel, double* sk, double* fcorr, int mattype, double* tmapa, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* u_real, double* tnrot, double* hist, double* tempi,
            double* fe, double* tempt, int mxdppr, std::int32_t* matdep, double* tmpdep, int iter,
            int lpu, int& ierr);
void Beam41(int iel, double* sk, double* fcorr, int mattype, double* tmapa, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* u_real, double* tnrot, double* hist, double* tempi,
            double* fe, double* tempt, int mxdppr, std::int32_t* matdep, double* tmpdep, int iter,
            int lpu, int& ierr);
void Beam51(int iel, double* sk, double* fcorr, double* tmapa, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* u_real, double* tnrot, double* hist, double* fe,
            double time, double* timhst, int mxthst, int ilcomb, int newlty, int iter, int lpu,
            int& ierr);
void Beam61(int iel, double* sk, double* fcorr, int mattype, double* tmapa, std::int32_t* mnpc,
            std::int32_t* mpmnpc, double* u_real, double* tnrot, double* hist, double* tempi,
            double* fe, double* tempt, int mxdppr, std::int32_t* matdep, double* tmpdep, int iter,
            int lpu, int& ierr);

// ---- Update ("**Update**") ------------------------------------------------------
// tfle: the element's forces as the solution knows them (not read); nevent:
// the number of new events of the element.

void Beam12(int iel, int mattype, double* tmapa, std::int32_t* mnpc, std::int32_t* mpmnpc,
            double* u_real, double* fe, double* tfle, double* tnrot, double* hist, double* tempt,
            int mxdppr, std::int32_t* matdep, double* tmpdep, int& sprflag, int iter, int lpu,
            int& ierr);
void Beam32(int iel, int mattype, double* tmapa, std::int32_t* mnpc, std::int32_t* mpmnpc,
            double* u_real, double* fe, double* tfle, double* tnrot, double* hist, double* tempt,
            int mxdppr, std::int32_t* matdep, double* tmpdep, int& nevent, int iter, int lpu,
            int& ierr);
void Beam42(int iel, int mattype, double* tmapa, std::int32_t* mnpc, std::int32_t* mpmnpc,
            double* u_real, double* fe, double* tfle, double* tnrot, double* hist, double* tempt,
            int mxdppr, std::int32_t* matdep, double* tmpdep, int& nevent, int iter, int lpu,
            int& ierr);
void Beam52(int iel, double* tmapa, std::int32_t* mnpc, std::int32_t* mpmnpc, double* u_real,
            double* fe, double* tfle, double* tnrot, double* hist, int& nevent, int iter, int lpu,
            int& ierr);
void Beam62(int iel, int mattype, double* tmapa, std::int32_t* mnpc, std::int32_t* mpmnpc,
            double* u_real, double* fe, double* tfle, double* tnrot, double* hist, double* tempt,
            int mxdppr, std::int32_t* matdep, double* tmpdep, int iter, int lpu, int& ierr);

// ---- Final update ("**Final Update**") -----------------------------------------
// hist, relpa, elstra, ul: the element's history, result and strain records
// and its 12 local displacements; tdelta: the step duration.

void Beam13(double* hist, double* relpa, double* elstra, double tdelta, int lpu, int& ierr);
void Beam33(double* hist, double* relpa, double* elstra, double tdelta, int lpu, int& ierr);
void Beam43(double* hist, double* relpa, double* elstra, double* ul, double tdelta, int lpu,
            int& ierr);
void Beam53(double* hist, double* relpa, double* elstra, int lpu, int& ierr);
void Beam63(double* hist, double* relpa, double* elstra, double tdelta, int lpu, int& ierr);

// ---- Model 6: correction vector to global and nodal axes -----------------------

void BeamU6(int iel, double* fcorr, std::int32_t* mnpc, std::int32_t* mpmnpc, double* trot,
            std::int32_t* mnt, int lpu, int& ierr);

// ---- Model 2: the beam replaced by a shell super-element ------------------------
// Beam21 sets sprflag to 1 when the module delivered its matrix in global
// axes, else 0. Beam22 may replace the second value of the update control
// pair upd and writes the element's frame in trot. Both may book and move
// named arrays.

void Beam21(int iel, std::int32_t* iw, double* rw, double* sk, double* fe, double* fcorr,
            double* kmblc, int& sprflag, int lpu, int& ierr);
void Beam22(int iel, std::int32_t* iw, double* rw, int& nevent, double* fe, double* trot,
            double* fcorr, double* kmblc, double* upd, int lpu, int& ierr);

// ---- Model 10: stiffness formed in global axes ------------------------------------
// sk10: the handler's 12 x 12 stiffness buffer of model 10.

void Beam_x10_0(int iel, double* hist, int lhist, std::int32_t* mnpc, std::int32_t* mpmnpc,
                double* tcoord, double* tmapa, int mxmapr, std::int32_t* melmat, double* tcrgeo,
                int mxgepr, std::int32_t* melgeo, std::int32_t* melecc, double* ecc,
                std::int32_t* mgetyp, double* trot, int lpu, int& ierr);
void Beam_x10_1(int iel, double* hist, double* u_real, double* tnrot, double* sk10, double* fe,
                double* fcorr, int lpu, int& ierr);

// ---- Whole structure ----------------------------------------------------------------

// Element forces TFLE of the beams that carry an internal mid-node, from
// the forces of their two segments.
void UpdTfleMid(std::int32_t* iw, double* rw, int lpu, int& ierr);

}  // namespace zanto
