// Start-index record ARPNTS and the pointer check SETPTR.
//
// ARPNTS keeps, for each of the 204 most used arrays of the main work array,
// its start index as the booking returned it: the element position in the
// integer view for 1-word types, in the real view for "RE" and "DP" arrays;
// 0 until the array is booked. Bookings write a field by passing it as the
// position output of ARBOOK; routines of every subsystem then address the
// array as iwa[field - 1] or rwa[field - 1] without a name lookup. A routine
// that re-books, resizes or moves a recorded array writes the new start index
// into its field itself; nothing refreshes the record behind its back.
//
// SETPTR checks the record (and the store positions of the other catalogued
// arrays) against the positions the register keeps in KEYRAF, slot by
// catalogue slot, and reports the first disagreement.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zanto {

// The start-index record: one field per array, named after it. The register's
// own NUMRAF and KEYRAF (array numbers MXNAMS + 1 and + 2) are filled by the
// main routine right after the register is set up.
struct ArrayStartIndexes {
  // First group: model and input arrays.
  std::int32_t MNPEX = 0, MXAFNP = 0, MNELNP = 0, MELNP = 0, MEQN = 0, NPSO = 0;
  std::int32_t MADOF = 0, MNT = 0, MELEX = 0, MELTYP = 0, MELMAT = 0, MELLOC = 0;
  std::int32_t MELGEO = 0, MELHIN = 0, MELIMP = 0, MELSO = 0, MPMNPC = 0, MNPC = 0;
  std::int32_t MELECC = 0, MELPAS = 0, MATYP = 0, MEXMAT = 0, MASORT = 0, MGETYP = 0;
  std::int32_t MEXGEO = 0, MGESOR = 0, NBOUN = 0, MTCEQ = 0, MMCEQ = 0, MPMCEQ = 0;
  std::int32_t MCOMB = 0, MLOADI = 0, MCNODI = 0, IEXNP = 0, MEXECC = 0, MIMPCT = 0;
  std::int32_t MEXIMP = 0, MIMPTY = 0, NDTRAN = 0, MPAR = 0, MSHPAR = 0, MBRGRP = 0;
  std::int32_t MPBRDA = 0, MSHEBR = 0, MCHELM = 0, MNENOD = 0, MJNTDA = 0, MNFNP = 0;
  std::int32_t MEVENT = 0, MMFAIL = 0, MPXTRA = 0, MMFOLD = 0, MMFC = 0, MFRACT = 0;
  std::int32_t MPESEL = 0, MLSPEC = 0, MGLRES = 0, TCOORD = 0, YLOC = 0, ELHIST = 0;
  std::int32_t TMAPA = 0, THAPA = 0, FRACPA = 0, TGEPA = 0, TZYB = 0, TCRGEO = 0;
  std::int32_t ECC = 0, ZLOC = 0, RNTRAN = 0, CLOADI = 0, DLOADI = 0, GLOADI = 0;
  std::int32_t TEMPI = 0, TIMPCT = 0, TUSFRA = 0, TIMPER = 0, RINDEF = 0, RSCPAR = 0;
  std::int32_t MLOADR = 0, MCNODR = 0, TLCOMB = 0, BRDATA = 0, SHEDAT = 0, CLOADT = 0;
  std::int32_t TRLA = 0, DINIT = 0, DCUR = 0, BSO = 0, DBSO = 0, YSO = 0;
  std::int32_t DYSO = 0, LAMBDA = 0, TTCC = 0, TROT = 0, MCYCL = 0, MMFCO = 0;
  std::int32_t MNUNLO = 0, LAMINC = 0, LAMBAC = 0, MELADD = 0, MPMASS = 0, MELPRS = 0;
  std::int32_t MPTAMD = 0, MPEVEC = 0, MELNOD = 0, MEXDEP = 0, TMPDEP = 0, MATDEP = 0;
  std::int32_t MEXLOC = 0, MEXLOA = 0, MEXTRA = 0, MELDIV = 0;
  // Second group: solution, state and control arrays.
  std::int32_t DUL = 0, UL = 0, DQL = 0, QL = 0, EKH = 0, RELPA = 0;
  std::int32_t DLOADT = 0, TEMPT = 0, DUPL = 0, UPL = 0, TDENT = 0, TIMPFO = 0;
  std::int32_t ESKEL = 0, DU = 0, U = 0, DR = 0, DR2 = 0, R = 0;
  std::int32_t DRNO = 0, RNO = 0, REAC = 0, DREAC = 0, RDIINC = 0, RLOINC = 0;
  std::int32_t RDITRY = 0, RNOINC = 0, TK = 0, DUI = 0, TLSPEC = 0, TGLRES = 0;
  std::int32_t THIRES = 0, DYNA = 0, DYNV = 0, PRESSI = 0, PRESST = 0, TIMELC = 0;
  std::int32_t DYNAN = 0, DYNWA = 0, DREFF = 0, TOTLOA = 0, RMASS = 0, ADMA = 0;
  std::int32_t SMASS = 0, TNMASS = 0, WALOPR = 0, NUMRAF = 0, REXTRA = 0, KEYRAF = 0;
  std::int32_t EIGMOD = 0, EIGPER = 0, TEIVEC = 0, TEIVNO = 0, MOPTNP = 0, USJOIN = 0;
  std::int32_t MELACT = 0, MEXSHP = 0, MSHPSO = 0, TSHPCH = 0, TSEADA = 0, TAMD = 0;
  std::int32_t TDULE = 0, TULE = 0, TDFLE = 0, TFLE = 0, MELBUC = 0, TMIDU = 0;
  std::int32_t TMIDPL = 0, TMIDFO = 0, TMIDYS = 0, TMIDBS = 0, TDUPLE = 0, TUPLE = 0;
  std::int32_t MSC = 0, MSTRU = 0, STATUS = 0, VELNP = 0, ACCNP = 0, UBALNP = 0;
  std::int32_t MSOL = 0, ICTEXT = 0, TYSO = 0, TDYSO = 0, TBSO = 0, TDBSO = 0;
  std::int32_t CTRLOA = 0, LOAHST = 0, TIMHST = 0, MEXHST = 0, MELSUB = 0, MPSUB = 0;
  std::int32_t RWL = 0, MPELHI = 0;
};

// The one process-wide record.
ArrayStartIndexes& arpnts();

// The fields of the record in declaration order, each with its array name.
struct ArrayStartIndexField {
  std::string_view name;
  std::int32_t ArrayStartIndexes::*field;
};
std::span<const ArrayStartIndexField> arpnts_fields();

// How the pointer check fills the check-table slot of a catalogue slot.
enum class PointerCheckClass {
  Blank,     // no array uses the slot (left 0)
  Recorded,  // copied from the record field of the same name
  Exempt,    // left 0: scratch arrays and arrays booked only for a while
  LookedUp,  // the position the store gives for the name (KP)
};
// Class of catalogue slot 1..MXNAMS (Blank outside that range).
PointerCheckClass pointer_check_class(std::int32_t slot);

// Pointer check: rebuilds the check table from the record and the store and
// compares it with the register (ARCHCK). ierr is 0 on entry and -1 on return
// when the check failed; the message is then on lpu. No start index changes.
// A looked-up array that the store cannot place ends the run inside KP.
void SETPTR(std::int32_t* iwa, std::int32_t lpu, std::int32_t& ierr);

// Compares, for slots i = 1..mxnams, pntref[i-1] / iunit (integer division)
// with word 10 of KEYRAF record i (keyraf[(i-1)*krecl + 9]). At the first
// slot that differs: islot = i and ierr = -1; later slots are not compared.
// islot = 0 when every slot agrees.
void ARCHCK(const std::int32_t* keyraf, std::int32_t mxnams, std::int32_t krecl,
            std::int32_t iunit, const std::int32_t* pntref, std::int32_t& islot,
            std::int32_t& ierr);
// The message of a failing slot on lpu: the heading, the catalogue name of
// the slot, word 10 of its KEYRAF record (records of 10 words; the stored
// position divided by the unit) and the check-table value (the start index,
// not divided).
void ARCHCK_Msg(std::int32_t islot, const std::int32_t* keyraf, const std::int32_t* pntref,
                std::int32_t lpu);

}  // namespace zanto
