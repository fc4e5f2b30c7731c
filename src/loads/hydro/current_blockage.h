// Current blockage of a space frame: the factor by which the frame slows a
// current down, 1 / (1 + sum(Cd A) / (4 A_frame)), A the flow-normal
// projected area of each member in the water column and A_frame the frontal
// area of the frame, over 20 layers of the water column.
#pragma once

#include <vector>

namespace zanto {

// One beam: end points relative to the still-water level, radius, drag
// coefficient, and its flow-normal projected area (set by CurrBlock_API).
struct BlockageBeam {
  double p1[3] = {}, p2[3] = {};
  double radius = 0.0, cd = 0.0, area = 0.0;
};

// Widens the transverse extent [lo, hi] by a member at transverse
// coordinate s: s itself for a horizontal member, else s -/+ radius
// cos(atan(slope)), slope = ds/dz. The first member sets the extent.
void CurrBlock_Extent(double s, double slope, double radius, bool horizontal, double& lo,
                      double& hi, bool& first);

// Frontal area of one layer (middle zlayer, thickness dz): the transverse
// extent of the members crossing its middle times dz; 0 when none does.
double CurrBlock_Frontal(const std::vector<BlockageBeam>& beams, double theta, double zlayer,
                         double dz);

// One factor for the structure from the members' areas and the total
// frontal area.
double CurrBlock_Global(const std::vector<BlockageBeam>& beams, double frontal);

// A factor per layer, each member's area shared over the layers by the part
// of its wet height inside them.
void CurrBlock_Layers(const std::vector<BlockageBeam>& beams, double bottom,
                      const std::vector<double>& zmid, double dz,
                      const std::vector<double>& frontal, std::vector<double>& factor);

// The projected areas, frontal areas and factors (code 2 one factor,
// code 3 per layer) for the current direction theta (rad; the flow runs
// along (-cos, -sin, 0)). A factor above 1 or below 0.7 is printed
// ("Error: CJ = ", or "Error z = " ... ": CJ = " per layer) and gives
// ierr = -1.
void CurrBlock_API(std::vector<BlockageBeam>& beams, double theta, int code, double bottom,
                   const std::vector<double>& zmid, double dz, std::vector<double>& factor,
                   std::vector<double>& frontal, int lpu, int& ierr);

}  // namespace zanto
