// Symbolic set-up steps of the sparse solver, run in this order by MPRASS,
// each on the sections of the solver area MSOL that MPRASS places:
// SPSPRP (equation numbering and counts), SPRSAS (vertices and element
// incidence), SPRRNM (fill-reducing ordering), SPRTRS (elimination tree and
// supernodes), SPRSMB (factor structure), SPRMAP (final maps), SPRDG1
// (diagonal positions). MSPAR is the 50-word sparse parameter block; its
// word 1 chains the steps and a negative value makes the later steps refuse.
#pragma once

#include <cstdint>

namespace zanto {

void SPSPRP(const std::int32_t* madof, const std::int32_t* mnpex, const std::int32_t* mpmnpc,
            const std::int32_t* mnpc, const std::int32_t* mpmceq, const std::int32_t* mmceq,
            const std::int32_t* msc, std::int32_t lpu, std::int32_t* mpar, std::int32_t* mspar,
            std::int32_t* meqn, std::int32_t* iwork, std::int32_t& ierr);

// Equation numbering of SPSPRP: provisional numbers in DOF order (status 1
// first, then status 2), -k for the dependent DOF of constraint equation k,
// 0 for the other specified DOFs. Every error is reported and lowers IERR.
void SPRSEQ(const std::int32_t* madof, const std::int32_t* mnpex, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, const std::int32_t* msc, std::int32_t lpu,
            std::int32_t* mpar, std::int32_t* meqn, std::int32_t& ierr);

void SPRSAS(std::int32_t* mpar, const std::int32_t* mpmnpc, const std::int32_t* mnpc,
            const std::int32_t* madof, const std::int32_t* msc, const std::int32_t* mpmceq,
            const std::int32_t* mmceq, std::int32_t* meqn, std::int32_t* mspar,
            std::int32_t* msica, std::int32_t* iwork, std::int32_t lpu, std::int32_t& ierr);

void SPRRNM(std::int32_t* mspar, std::int32_t* msica, std::int32_t* iwork, std::int32_t lpu,
            std::int32_t& ierr);

// RSTAT: four statistics of the tree step (element matrix sizes, update
// matrix sizes, operation count, factor entries).
void SPRTRS(std::int32_t* mspar, std::int32_t* msica, std::int32_t* mtrees, std::int32_t* meqn,
            std::int32_t ndof, std::int32_t* iwork, double* rstat, std::int32_t lpu,
            std::int32_t& ierr);

void SPRSMB(std::int32_t* mspar, std::int32_t* msica, std::int32_t* mtrees, std::int32_t* msifa,
            std::int32_t* meqn, std::int32_t* iwork, std::int32_t lpu, std::int32_t& ierr);

void SPRMAP(const std::int32_t* msica, const std::int32_t* mtrees, const std::int32_t* meqn,
            const std::int32_t* mpar, std::int32_t* mspar, std::int32_t* meqmap);

void SPRDG1(std::int32_t* mspar, const std::int32_t* mtrees, const std::int32_t* msifa,
            std::int32_t* msdiag, std::int32_t lpu, std::int32_t& ierr);

}  // namespace zanto
