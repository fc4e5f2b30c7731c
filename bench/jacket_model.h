// Benchmark jackets for whole runs: four-legged X-braced jackets of steel
// tubes.
//
// Four vertical legs stand on the corners of a square plan; a level every
// `storey` metres carries a horizontal tube between each pair of
// neighbouring legs, and each of the four faces of every bay an X-brace
// whose diagonals meet in a node at the panel's centre. Every member is one
// classic beam element; the base nodes are fixed.
//
// Load case 1 is gravity (self weight and 5 MN down on every leg top), load
// case 2 the lateral load: `lateral` N in x in all, shared equally by the
// four leg tops.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

struct JacketSpec {
  std::string name;
  int bays = 5;           // storeys of X-braced faces
  double plan = 20.0;     // m, side of the square plan
  double storey = 15.0;   // m, height of a bay
  double lateral = 1.0e6; // N, lateral load at load level 1
};

struct JacketCounts {
  std::int64_t nodes = 0;
  std::int64_t free_nodes = 0;
  std::int64_t beams = 0;
  std::int64_t equations() const { return 6 * free_nodes; }
};

// How the jacket is loaded and when its run ends: gravity in 2 steps to load
// level 1, then the lateral load in steps of `lateral_step` up to load level
// `max_level` in at most `lateral_steps` steps, with equilibrium iterations
// (`CITER` with at most 10 per step; the convergence tolerance is written
// only when `tolerance` is above zero, else the program's default holds).
// `bad_step_limit` is the second value of the first `CZANTO` record, the
// number of unstable steps in a row that ends the run (the program takes it
// only above its default of 5); 0 writes `lateral_steps` + 10.
struct JacketLoading {
  double lateral_step = 1.0;
  double max_level = 200.0;
  int lateral_steps = 400;
  double tolerance = 0.0;
  int bad_step_limit = 0;
};

// The counts of a jacket without writing it.
JacketCounts jacket_counts(const JacketSpec& spec);

// Writes `<dir>/<prefix>_control.fem` and `<dir>/<prefix>_structure.fem`.
// Returns false with a message in ERROR when a file cannot be written.
bool write_jacket(const JacketSpec& spec, const JacketLoading& loading, const std::string& dir,
                  const std::string& prefix, JacketCounts& counts, std::string& error);

}  // namespace bench
