// The drag-load file of line segments (load type 22): its reading into a
// drag store, a named-array work area of its own with a parameter store
// "MSTRU", and the heading command that the vessel data readers share.
#pragma once

#include <cstdint>
#include <string_view>

namespace zanto {

// Builds and fills the drag store `iw`/`rw` (nreals reals) from the drag-load
// file open on lunit: the area is opened for 100 arrays, "MSTRU" (310 words)
// booked, the parameter lines read (LOA_1231), the arrays booked (LOA_1232
// phase 1), the heading (Cmd_Read01) and the segment command (Cmd_Read80)
// read, nSupport and nSegm put to the counts read and ACCFIELD derived.
// Failure: "*** ERROR IN LOA_1230    ***" on lpu and ierr = -1.
void LOA_1230(std::int32_t* iw, double* rw, int nreals, int lunit, int lpu, int& ierr);

// Phase 1: puts the defaults of the drag-store parameters, opens the reader
// on lunit (lines of 1024 characters) and reads every record: a text
// followed by a non-text defines the parameter of that name (integer when it
// begins with I..N, else real). Failure: "*** ERROR IN  LOA_1231 ***" on lpu
// and ierr lowered by 1.
void LOA_1231(std::int32_t* iw, int phase, int lunit, int lpu, int& ierr);

// Phase 1 books MSEGMID, SEGMDATA, DRAGDATA, ACCFIELD and SUPPDATA with the
// sizes of the parameters; phase 2 puts NNP = nnp and NEL = nel and books the
// sub-model arrays (NNPSG, NELSG, NwMS25; MNPCSG, MPMNPCSG, MNPEXSG,
// TCOORDSG, MPMS25, MS25, TS25, MNSKIP, MNPMRG). Failure: "*** ERROR IN
// LOA_1232    ***" on lpu and ierr = -1.
void LOA_1232(std::int32_t* iw, int phase, int nnp, int nel, int lpu, int& ierr);

// The heading command "HEADING" of the file open in the reader: the values
// of its records as one text of 80 characters in ICHEAD01 (blank without the
// command), and "HEAD     " with its first 71 characters in the message
// store. Failure: "*** ERROR IN Cmd_Read01 ***" in the message store and
// ierr = -1.
void Cmd_Read01(std::int32_t* iw, double* rw, int lpu, int& ierr);

// The segment command "DRAGDATA": LINESEGM, DRAGLOAD and SUPPORT records
// into MSEGMID, SEGMDATA, DRAGDATA and SUPPDATA. nsegm and nsupp enter as
// the capacities and leave as the counts read. Errors leave their lines in
// the message store (on lpu) and set ierr = -1.
void Cmd_Read80(std::int32_t* iw, double* rw, int& nsegm, int mxsegmpr, int mxstep, int mxdragpr,
                int& nsupp, int mxsupppr, std::int32_t* msegmid, double* segmdata,
                double* dragdata, double* suppdata, int lpu, int& ierr);

// Reader option: option 1 switches upper-casing of input text off (value 0)
// or on (value 1); option 2 sets the keyword-matching length to value.
void NUMSET(int value, int option);

// Fluid acceleration per segment and step from the velocities (values 5-7)
// of DRAGDATA: zero at step 1 and where the time difference is 1e-10 or less.
void Drag_AccField(int mxdragpr, int mxstep, int nsegm, const double* dragdata, double* accfield,
                   int lpu, int& ierr);

// Puts the real parameter `name` (its first nch characters) with value into
// the "MSTRU" of the work area iw. Failure: "*** ERROR IN LW_PtTstr    ***"
// on lpu and ierr = -1.
void LW_PtTstr(std::int32_t* iw, std::string_view name, int nch, double value, int lpu,
               int& ierr);

}  // namespace zanto
