// Joint type, gap and capacities of a brace by the older joint rules: the
// Y/K/X classification of a brace among the braces of its joint with the gap
// to its nearest in-plane neighbour, and the axial, in-plane and
// out-of-plane capacities per unit yield stress of the "API" and "DoE"
// rules. Also the gap given by the user for a (node, brace) pair.
#pragma once

#include <cstdint>
#include <string>

namespace zanto {

// The gap given for joint node `node` and brace `element` in the gap table
// (ngapspec triples: gap * 1e6 as an integer, node, element): the entry of
// both; else the last with this node and element 0; else the last with node
// 0 (a value of -1000 or less there counts as absent); else -9999.9.
double GTPAIR(int node, int element, const std::int32_t* mjngap, int ngapspec);

// Type ("Y ", "K1", "K2", "X ") and gap g of brace i of the nbr braces of a
// joint. braces: (brace element, far node) pairs; theta: one angle per brace
// from the chord normal; xbr: three coordinates per brace in the chord's
// axes. With three or more in-plane neighbours the type is "K2". A gap
// given by the user (above -1000) replaces the computed one.
void JNTKYX(std::string& type, double& g, int nbr, int i, int nwg, const std::int32_t* melgeo,
            const double* tcrgeo, const std::int32_t* braces, const double* theta,
            const double* xbr, const std::int32_t* mjngap, int ngapspec, int jnode,
            double dchord);

// "API" capacities per unit yield stress: mi, mo, p. g is given back
// unchanged. An unknown type prints its report and leaves the outputs.
void JNTAPI(std::string_view type, double g, double theta, double D, double T, double d, double t,
            double& mi, double& mo, double& p, int lpu, int& ierr);

// "DoE" capacities per unit yield stress; a negative g becomes 0.
void JNTDOE(std::string_view type, double& g, double theta, double D, double T, double d,
            double& mi, double& mo, double& p, int lpu, int& ierr);

}  // namespace zanto
