// Sizing checks and load-case collection: routines that the sizing pass
// (sizing_pass.h) calls at fixed points.
//   ZanLoa_Siz     collects the load-case numbers of all load records and
//                  sizes the pressure histories
//   Chk_MixCmd     refuses command pairs that cannot be run together
//   Chk_WaLo       refuses load cases that mix wave, wind, ice or pressure
//                  histories with other loads
//   DSHKEY         nodes, elements and materials added by ship impacts
//   JNTKEY         ... by the braces of joint checks
//   UPKEY1         ... by the braces of shell connections
//   GEKEY1         the size of a substructure element
//   DynRes_Mult01  the size of a dynamic-result record of several degrees of
//                  freedom
//
// The store is walked as input_record_store.h describes it: rwa is the real
// view of the work array, position p is rwa[p - 1]; ipos is the position of
// the first record. nocc, ifirst and ilast are the per-slot tables of the
// store (entry of slot 1 first). Each routine ends with the print unit and
// the status; "status -1" below sets it to -1, "status - 1" lowers it by 1.
//
// Tables that the input indexes (node connection counts, the load-case list)
// are passed with their length; a node or load-case number that would fall
// outside them is refused with a message, never written past the table.
#pragma once

#include <cstdint>
#include <span>

namespace zanto {

// Collects the load cases of the load records into ildcs(1..nmax) behind the
// entries already there (the list ends at its first 0 entry) and puts NLDCS,
// MXLDCX, NwMpPHst, NwPHDef, nPHAssgn and MXTPEL. A new load case that finds
// the list full is refused ("Too many load cases"); status - 1.
void ZanLoa_Siz(std::int32_t* mstru, const std::int32_t* nocc, const double* rwa,
                const std::int32_t* ifirst, const std::int32_t* ilast, int ipos,
                std::int32_t* ildcs, int nmax, int lpu, int& ierr);

// Reports the first illegal pair of commands present (CCOMB with DYNAMIC,
// STATIC or COMBLOAD; BIMPACT with SURFIMP) on lpu and, when lto > 0, on lto;
// status - 1.
void Chk_MixCmd(const std::int32_t* nocc, int lto, int lpu, int& ierr);

// Refuses a load case that is used by a wave, wind, ice or pressure-history
// record together with a record of another kind; status - 1. At most nldcs
// load cases (and 9000) are tabled.
void Chk_WaLo(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int ipos,
              int nldcs, int lpu, int& ierr);

// Adds to nnp, nel, nbeam and nma what the SURFIMP or DYNIMPCT records
// generate; status -1 on a malformed record or on both kinds together.
void DSHKEY(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& nnp,
            int& nel, int& nbeam, int& nma, const std::int32_t* nocc, int lpu, int& ierr);

// Sizes the braces of the joint checks. jntnod(1..njoint) holds the internal
// node of each joint check, nodcon the node connection counts. Adds one node,
// beam element, geometry and rotation per brace, NMAPRJNT * njoint materials
// and njoint local systems; njntnp := the number of braces. On a refusal
// ifailnode is the internal node of the failing joint check; status -1.
void JNTKEY(int& nnp, int& nbeam, int& nel, int& nge, int& nrot, int& nlc, int njoint, int& njntnp,
            std::span<const std::int32_t> nodcon, const std::int32_t* jntnod, int& nma, int igrosw,
            int mxbrace, int& ifailnode, int jntform, int& nmaprjnt, int lpu, int& ierr);

// Sizes the braces of the shell connections. shlnod(1..nshell) holds the
// internal node of each SHELL record. itrace > 0 prints entry and exit lines,
// > 1 also the counts. Status -1 when a shell node has too many braces.
void UPKEY1(int& nnp, int nel, int& necc, int& nceq, int& nmmceq, int& nrot, int nshell, int nolbra,
            int nolgrp, int& ntotbr, int& nsurnp, std::span<const std::int32_t> nodcon,
            const std::int32_t* shlnod, int itrace, int mxbrace, int lpu, int& ierr);

// Sizes a substructure element (element type 70 of a GELMNT1 record of n
// values whose nodes start at value 5; nodes points at that value). Adds
// 36 q*q to lens70 and q to nnod70 (q = n - 4) and 1 to the connection count
// of each of its nodes. Status -1 when q <= 0 or a node number lies outside
// 1 .. nodcon.size().
void GEKEY1(const double* nodes, int n, std::span<std::int32_t> nodcon, int& nnod70, int& lens70,
            int lpu, int& ierr);

// Sizes a DYNRES_E record of kind 12. record points at the record's slot
// word (record[1] the value count n, record[2] the first value). With d the
// number of degrees of freedom of the code in value 3: ncols = (n - 3) * d - 1
// and nwords = 6 * ncols. Another kind: status -1, both 0.
void DynRes_Mult01(const double* record, int& nwords, int& ncols, int lpu, int& ierr);

// Sizing count of the surface-impact records (SURFIMP), as DSHKEY asks for
// it: adds to nnp, nel, nbeam and nma the nodes, elements, beam elements and
// materials that each record generates; status -1 on a malformed record.
void SurfImp_Key(const double* rwa, const std::int32_t* ifirst, const std::int32_t* ilast, int& nnp,
                 int& nel, int& nbeam, int& nma, int lpu, int& ierr);

}  // namespace zanto
