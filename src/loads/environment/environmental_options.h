// Environmental options that the input processing calls only when the model
// gives them: the rotor hub coordinate and the fluid-structure coupling
// geometry.
#pragma once

#include <cstdint>

namespace zanto {

// Not available in this build: reports "Pro_HubCoord is not available in
// this build" and fails with status -1.
void Pro_HubCoord(int nldcs, std::int32_t* mpmpwilo, std::int32_t* mpwilo, double* wilopr,
                  int mxctrlpr, double* ctrldata, int ncontrol, int nnp, const double* tcoord,
                  const std::int32_t* mnpex, int lpu, int& ierr);

// The geometry of the fluid-structure coupling (load type 10) of the record
// at the start of WALOPR: nothing when its coupling option (item 4) is 1 or
// less; else, for every beam (type 15) in two passes (0, then 1), its end
// coordinates with eccentricities and its local system to FSII04, then
// FSII11 over the whole model. The special data from item j = LOASPW go to
// both as integers and as reals. A failure: "*** ERROR IN FSII10 ***",
// status -1.
void FSII10(int nel, const std::int32_t* mnpc, const std::int32_t* mpmnpc,
            const std::int32_t* melloc, const double* zloc, const std::int32_t* meltyp,
            const double* tcoord, const std::int32_t* melecc, const double* ecc, double* walopr,
            int lpu, int& ierr);

// The coupling set-up of the fluid-structure subsystem (built with the
// exchange, fluid_structure_coupling.h). Both take the special data of the
// record from its count word on; the coupling store starts one real later.
// FSII04 takes one beam (type 15; other types nothing): its type, the pass
// (0 counts its surface nodes into NWTWC1, later passes book and fill the
// per-beam table MPTWC1 / MMSNOD / TTWC1 and check every node's relative
// position, FSII05), its end coordinates x(3, 3) and its local system t.
// FSII11 builds the transfer table MPTWC2 / MMFDOF / TTWC2 of the whole
// model: the rows of a surface node owned by a beam weigh its end nodes'
// translations by 1 - x/L and x/L; a node owned by another element has empty
// rows; a node without owner: "*** ERROR IN FSII11 ***". Failures set the
// status to -1.
void FSII04(std::int32_t* iw, double* rw, int iel, int type, int pass, const double* x,
            const double* t, int lpu, int& ierr);
void FSII11(std::int32_t* iw, double* rw, int nel, const std::int32_t* mnpc,
            const std::int32_t* mpmnpc, const std::int32_t* melloc, const double* zloc,
            const std::int32_t* meltyp, const double* tcoord, const std::int32_t* melecc,
            const double* ecc, int lpu, int& ierr);

}  // namespace zanto
