// Load vector of a step or iteration and the unbalanced force.
//
// Nodal vectors hold six reals per node (three forces, three moments) in
// global axes, node by node. Element vectors (DQL, TFLE) are stored element
// by element from the positions of the pointer array MPEVEC. Equation
// vectors hold NEQ reals in equation order.
#pragma once

#include <cstdint>

namespace zanto {

// Builds the right-hand side DR: at iter 0 the load increment of the step
// (LOAD_INC), at later iterations the unbalanced force (LOAD_ITR), through
// the scratch TSCRA (6 NNP reals). With "iChkRott" 1 a value of DR beyond
// +-1e100 prints "*** ERROR IN  LOAD ***" and "*** ITER = ". Any failure:
// "*** ERROR IN  LOAD ***", ierr -1.
void LOAD(std::int32_t* iwa, double* rwa, int iter, int lpu, int& ierr);

// The load increment of the step: DR := the element load increments DQL
// gathered to the nodes + the nodal increment (column 1 of CLOADI), both
// rotated to node axes; DRNO := the nodal increment alone; in a static run
// (idynsw <= 0) with prescribed dofs, DR += SKIE DRPD with DRPD the
// prescribed increments read from TTCC. tscra: 6 NNP reals of scratch.
void LOAD_INC(std::int32_t* iwa, double* rwa, int idynsw, int nnp, int neq, int nceq, int npdof,
              double* dr, double* drno, const double* cloadi, const double* dql,
              const std::int32_t* mpevec, const std::int32_t* mpar, const std::int32_t* madof,
              const std::int32_t* meqn, double* ttcc, const std::int32_t* mpmceq,
              const std::int32_t* mmceq, const std::int32_t* mnt, const double* trot,
              const std::int32_t* mpdofs, const double* skie, double* drpd, double* tscra,
              int lpu, int& ierr);

// The unbalanced force: DR := RNO - REAC (rotated to node axes) + DQL
// gathered to the nodes.
void LOAD_ITR(std::int32_t* iwa, double* rwa, int iter, int nnp, int neq, double* dr,
              const double* rno, const double* reac, const double* dql,
              const std::int32_t* mpevec, const std::int32_t* mpar, const std::int32_t* madof,
              const std::int32_t* meqn, const double* ttcc, const std::int32_t* mpmceq,
              const std::int32_t* mmceq, const std::int32_t* mnt, const double* trot,
              double* tscra, int lpu, int& ierr);

// Internal nodal forces: REAC := the total element force vectors TFLE
// gathered to the nodes, after the beams with midspan nodes have brought
// their TFLE up to date. A membrane's vector (three in-plane values a
// corner, in axes of the plate) is turned to its nodes by the plate's own
// transformation, not the gathering's. ierr: 0, or 1 after
// "*** ERROR IN ROUTINE UNBAL ***".
void UNBAL(std::int32_t* iwa, double* rwa, int& ierr);

// The true unbalance of the current state, for the equilibrium test of a
// static step: the applied load RNO less the internal forces REAC (as UNBAL
// left them), over the equations, without the hinge pseudo-load. Gives the
// norm of that difference and the norm of RNO. The difference goes through
// the scratch TSCRA. Failure: ierr -1 after "*** ERROR IN  TRUE_UNBAL ***".
void true_unbalance(std::int32_t* iwa, double* rwa, double& unbalance, double& applied, int lpu,
                    int& ierr);

// Adds the element vectors ev (positions by the pointer array mp) of every
// element of the element classes, except the general matrix element, into
// the nodal vector (which the caller clears), turned from element to global
// axes unless the element type keeps them in global axes. An element of more
// than 1000 nodes: "*** ERROR IN ROUTINE MKINTF ***", ierr lowered by one;
// the same for an element vector with an entry that is not a finite number,
// with the lines of element_vector_finite naming the element (the elements
// before it have been added, nothing of it).
void MKINTF(std::int32_t* iwa, double* rwa, const double* ev, const std::int32_t* mp,
            double* nodal, int lpu, int& ierr);

// Adds sign x the nodal vector into the equation vector: each node's values
// (as many as its dofs), with irot 1 turned into the node's axes when it has
// its own (MNT > 0, TROT entry MNT), spread over the constraint equations of
// dependent dofs (ADDNV). Failure: "*** ERROR IN NV2EQ  ***", ierr -1.
void NV2EQ(int nnp, const double* nodal, double* eqvec, int irot, const std::int32_t* mpar,
           const std::int32_t* madof, const std::int32_t* meqn, const double* ttcc,
           const std::int32_t* mpmceq, const std::int32_t* mmceq, const std::int32_t* mnt,
           const double* trot, double sign, int lpu, int& ierr);

}  // namespace zanto
