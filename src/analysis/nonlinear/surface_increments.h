// Increments of the yield-surface and bounding-surface centres of one plastic
// position of a classic beam (two-surface plasticity), from the position's
// force and plastic displacement increments.
#pragma once

namespace zanto {

// Vectors of 6 values (force components N, Vy, Vz, T, My, Mz):
//   bso, yso    bounding-surface and yield-surface centres
//   dfle        force increment            fle     total forces
//   dvp         plastic displacement increment
//   ekh         hardening stiffness        grad    flow direction
//   h           hardening parameters of the position (word 2i for component i)
//   dcur, dinit current and initial distance between the surfaces
//   cp          the position's stored function word (element record word 7 + s)
//   rzyb        yield-to-bounding size ratio
//   code        magnitude of the failure code (8: tension failure mode)
//   mfc         state of the position (0 elastic, 1 yielded, 2 hinge)
//   gtyp        geometry type; iter the iteration; relpa the element record
//   dbso, dyso  out: the increments (zero unless set)
//   ierr        0; -1 when rzyb is below 1e-6 (reported as " RZYB - SCR2(2) -
//               DIVISION BY ZERO") or when the yield-surface denominator is
//               zero even after its fallback
void DSUROF(const double* bso, const double* dfle, const double* dvp, const double* ekh,
            const double* fle, const double* grad, const double* h, const double* yso,
            double dcur, double dinit, double cp, double rzyb, int code, int mfc, int gtyp,
            int iter, const double* relpa, double* dbso, double* dyso, int& ierr);

}  // namespace zanto
