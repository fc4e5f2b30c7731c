// Fracture criteria that the fracture checks of the force update and the
// step scaling call: the joint-spring check, the tube criterion on the
// crack-tip opening displacement (CTOD), the user-defined criteria by type,
// and the coating check with its midspan store.
#pragma once

#include <cstdint>

#include "elements/beam/classic/midspan_strain_values.h"

namespace zanto {

// Joint spring iel: fractures (MFRACT 2, event (external number, 2, 6),
// newfra raised by one, forces and results words 8 to 13 zeroed) when its
// curves have descended.
void SPRGAM(int iel, int itype, double* force, std::int32_t* mfract, const std::int32_t* melmat,
            int mxmapr, const double* tmapa, const std::int32_t* melex, std::int32_t* mevent,
            int& newfra, int& nev, const double* eskel, double* relpa, int lpu, int& ierr);

// CTOD delta of a tube for the equivalent end deformation e: yield strain
// ey, hardening and reference strains eh and eref, ultimate stress su and
// su - fy, length measure, radius, elastic modulus and flaw size a. A
// negative discriminant of the hardening branch prints its error and sets
// ierr -1 (delta unset).
void FRCTOD(double e, double ey, double eh, double eref, double su, double sudiff, double length,
            double radius, double emod, double a, double& delta, int lpu, int& ierr);

// Fraction in (0, 1] of the deformation increment de from e0 at which the
// CTOD reaches dc, by bisection; 1.0 with a warning when 30 halvings do
// not land within 0.5 % above dc.
void FRSCAL(double e0, double ey, double eh, double eref, double su, double sudiff, double length,
            double radius, double emod, double a, double de, double& fraction, double dc, int lpu,
            int& ierr);

// CTOD check of a tubular beam or one half of it (part 0 whole, 1 first
// half, 2 second half) after the step: result 0 none, 1 or 2 the end that
// fractured (end 2 overrides end 1), mfract minus that code.
void FRCH21(std::int32_t& mfract, int& result, const double* upl1, const double* upl2,
            const double* f1, const double* f2, const double* fracpa, int iel, double axial,
            double strength, double length, double emod, double radius, int part, int lpu,
            int& ierr);

// The fraction f of the step at which a hinged tube (or one half of it: part
// 0 whole, 1 first half, 2 second half) reaches its fracture criterion:
// plastic increments and totals and the total forces of the part's two
// ends, the material's 8 FRACPA words, the section's axial term, the
// strength and length words of the element record, the elastic modulus and
// half the diameter.
void FRCH11(const double* dupl1, const double* dupl2, const double* upl1, const double* upl2,
            const double* f1, const double* f2, const double* fracpa, double& f, double axial,
            double strength, double length, double emod, double radius, int part, int iel,
            int lpu, int& ierr);

// User-defined fracture criteria, by the type of their definition record
// (row idef of TUSFRA): 0 at once, 1 time, 2 load level of a combination,
// 3 utilisation, 5 step of a combination, 6 axial force, 7 axial stress,
// 4 and 8-10 a strain triple. A record of another type than the routine's
// prints "   Illegal user fract type:  " and sets ierr -1.
void FRCH22(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr);
void FRCH23(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr);
void FRCH24(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr);
void FRCH25(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr);
void FRCH27(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr);
void FrCh06(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr);
void FrCh07(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr);
void FrChWS(std::int32_t* iwa, double* rwa, int idef, int lpu, int& ierr);

// Coating check: the plastic rotations of the beams against their PFPANG
// limits.
void pfpfra01(const double* pfpang, std::int32_t* mfract, std::int32_t* mevent, int& newfra,
              int& nev, const std::int32_t* melex, const std::int32_t* meltyp, int nel,
              const double* upl, const double* tmidpl, int lpu, int& ierr);

}  // namespace zanto
