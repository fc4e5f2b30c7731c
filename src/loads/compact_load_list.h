// The compact load list of the model: its sizing during input processing
// and its building before the model is stored.
#pragma once

#include <cstdint>

namespace zanto {

// Sizing: counts the items and values of the compact load list and stores
// them, with the reserves for loads that data generation adds, as the named
// parameters NwLoArr and NwTLoa. The sources are the input form (CONLOA,
// DISLOA, SURLOA, VOLMLO: nodal, beam, surface and gravity loads) while
// CONLOA exists, otherwise the load-case blocks of the working form (CLOADI,
// DLOADI, GLOADI, TEMPI, PRESSI), with reserves for the gravity components
// ((NNP + NEL)·(s − 1) items, s the non-zero gravity components over the
// load cases, never below zero) and for beams of a non-zero model code
// (NNP·NLDCS items). Values: six a reserved item. ierr: 0 or -1.
void Inp_2051(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

// Building: counts as Inp_2051 does (without reserves), books the five
// arrays of the list (MPLOADS, MLOANOS, MLOADTYP, MPTLOA, TLOA) when they
// do not exist, or checks that their stored sizes hold the counts, and fills
// them. MADOF is booked and filled with six degrees of freedom a node when
// it does not start at 1. A failure writes its collected lines on lpu;
// ierr: 0, -1 on failure.
void Inp_2050(std::int32_t* iwa, double* rwa, int lpu, int& ierr);

}  // namespace zanto
