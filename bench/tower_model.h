// Benchmark towers for whole runs: braced 8-leg jackets of steel tubes.
//
// Eight vertical legs stand on a 4 x 2 grid of 15 m bays; a level every 6 m
// carries horizontal tubes along every grid line between two legs, and
// every vertical panel between two neighbouring legs (the six of the two
// long faces and the four of the transverse frames) carries an X-brace whose
// diagonals meet in a node at the panel's centre. Every member (leg
// segment, horizontal, half-diagonal) is divided into `subdivision` classic
// beam elements. The base nodes are fixed.
//
// Load case 1 is gravity (self weight and a deck of 4 000 t on the leg
// tops), load case 2 the lateral load: equal forces in x at every leg node
// of the levels above the base, 100 MN x 22 / storeys in all (the overturning
// moment of 100 MN on 22 storeys) but at most 150 MN.
#pragma once

#include <cstdint>
#include <string>

namespace bench {

struct TowerSpec {
  std::string name;
  int storeys = 0;
  int subdivision = 2;
};

struct TowerCounts {
  std::int64_t nodes = 0;
  std::int64_t free_nodes = 0;
  std::int64_t beams = 0;
  std::int64_t equations() const { return 6 * free_nodes; }
};

// The counts of a tower without writing it.
TowerCounts tower_counts(const TowerSpec& spec);

// How the tower is loaded and when its run ends: gravity in 2 steps, then
// the lateral load in steps of `lateral_step` (load level) up to load level
// 100 in at most `lateral_steps` steps, with equilibrium iterations (`CITER`
// with at most 10 per step and the default tolerance). `bad_step_limit` is
// the second value of the first `CZANTO` record, the number of unstable
// steps in a row that ends the run (the program takes it only above its
// default of 5); 0 writes `lateral_steps` + 10, more than the run can take.
struct TowerLoading {
  int lateral_steps = 40;
  double lateral_step = 0.04;
  int bad_step_limit = 0;
  int store_every = 1;  // results stored every so many steps (`CSAVE` 0 N)
};

// Writes the control file `<dir>/<prefix>_control.fem` and the structure
// file `<dir>/<prefix>_structure.fem` of the tower. Returns false with a
// message in ERROR when a file cannot be written.
bool write_tower(const TowerSpec& spec, const TowerLoading& loading, const std::string& dir,
                 const std::string& prefix, TowerCounts& counts, std::string& error);

// The same with the bad-step limit that no run reaches.
bool write_tower(const TowerSpec& spec, const std::string& dir, const std::string& prefix,
                 int lateral_steps, double lateral_step, TowerCounts& counts,
                 std::string& error);

}  // namespace bench
