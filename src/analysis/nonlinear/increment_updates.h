// Updates of an increment: element displacement increments and elastic
// unloading, the scaling of the increment to the next event, the geometry,
// force and transformation updates, and the final update of a converged step.
#pragma once

#include <cstdint>

namespace zanto {

// Element displacement increments and the elastic-unloading check.
//   iter     iteration number
//   nunlit   the unloading counter of the iteration
//   iunlo    out: -1 when elastic unloading was found
//   ierr     out: nonzero on failure
void DFUL(std::int32_t* iwa, double* rwa, int iter, int nunlit, int& iunlo, int& ierr);

// Scales the increment to the next event.
//   curstf   current stiffness parameter
//   ievcod   out: event code (14: maximum displacement)
//   ievelm   out: event value
//   ierr     out: 0, positive on failure
void FMINI(std::int32_t* iwa, double* rwa, double curstf, int& ievcod, int& ievelm, int& ierr);

// Geometry and state update after the increment. Note the order: the status
// comes before the iteration number. ierr: 0, 1 on failure.
void GEONEW(std::int32_t* iwa, double* rwa, int& ierr, int iter);

// After the corotated update of a run that iterates: the end forces of
// the classic beams of model 0 without a mid-span point formed again from
// their deformation in the new axes (axial forces kept). ierr: 0, 1 on
// failure.
void beam_forces_in_new_axes(std::int32_t* iwa, double* rwa, int& ierr);

// The same forces one element at a time, for a loop that forms them beside
// other work of each element (in any run: a run without iterations forms
// them to find the unbalance its beams carry into the next step). ready():
// the arrays were found (else use beam_forces_in_new_axes, which reports a
// missing array). element(iel) writes only the element's own records.
class BeamForcesInNewAxes {
 public:
  BeamForcesInNewAxes(std::int32_t* iwa, double* rwa);
  ~BeamForcesInNewAxes();
  BeamForcesInNewAxes(const BeamForcesInNewAxes&) = delete;
  BeamForcesInNewAxes& operator=(const BeamForcesInNewAxes&) = delete;
  bool ready() const { return ready_; }
  void element(int iel);
  // A classic beam's line load given in global directions into the axes
  // the element now has (its own records only).
  void loads(int iel);

 private:
  void* state_ = nullptr;  // the update with its look-ups (owned)
  bool ready_ = false;
};

// Element force and status update. ierr: 0, positive on failure.
void STRNEW(std::int32_t* iwa, double* rwa, int iter, int& ierr);

// Corotated transformations of the step. ierr: nonzero on failure.
void DTGENC(std::int32_t* iwa, double* rwa, int iter, int lpu, int& ierr);

// Converged-step updates of all element and node results.
// ierr: left as it was on success, -1 on failure.
void Final_Update(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
