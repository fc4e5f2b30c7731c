// End-of-step updates that the final update of a converged step runs after
// the result tables and the previous-step copies: centre of gravity and
// accumulated plastic displacements, beam strains, support reactions, soil
// histories, asleep elements, damage and surface impact, beam elongation,
// box-section residual strength, hinge restriction and code calibration.
// Unless said otherwise each finds its own arrays in the work array and sets
// the status to -1 on failure, leaving it untouched on success.
#pragma once

#include <cstdint>

namespace zanto {

// Centre of gravity of the deformed structure. A positive status is a notice,
// not a failure.
void COG000(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Accumulated plastic displacements of the classic beams.
void Acc_Up00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Section strains of the classic beams after the step. A positive status is
// a notice, not a failure.
void Strain_Update(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Support and pile-head reactions of the step.
void Reac_Sto00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Load histories of the pile-soil springs.
void SoilHist_00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Chord length and rotation of asleep beams (1-based arrays as booked).
//   melact, melmod, meltyp   per-element activity, model and type codes
//   mpelhi, elhist           element history pointers and values
//   u                        nodal displacements, 6 per node
//   mnpc, mpmnpc             element node lists
//   trot                     element rotation matrices, 9 per element
void SleepUpd(const std::int32_t* melact, int nel, const std::int32_t* melmod,
              const std::int32_t* mpelhi, double* elhist, const std::int32_t* meltyp,
              const double* u, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
              const double* trot, int lpu, int& ierr);

// Damage control after the step.
void DamCtr_Update(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Surface impacts after the step.
void SurfImp_Upd(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Axial part of the local displacements from the chord elongation.
void Update_UL_00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Local-buckling state of failed box-section beams; prints on the program's
// print unit. The status is the caller's own word: non-zero afterwards is a
// failure.
void RsCol_Upd(std::int32_t* iwa, double* rwa, int& ierr);

// Restriction of the hinges of listed beams to the first hinge location.
void Hing_Lim00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Calibration of the code check of listed members.
void CodCalb00(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
