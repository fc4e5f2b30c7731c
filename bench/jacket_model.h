// Benchmark jackets for whole runs: four-legged X-braced jackets of steel
// tubes.
//
// Four vertical legs stand on the corners of a square plan (optionally with
// tubular joints at the leg nodes and piles in clay below the base); a level every
// `storey` metres carries a horizontal tube between each pair of
// neighbouring legs, and each of the four faces of every bay an X-brace
// whose diagonals meet in a node at the panel's centre; with `plan_braces`
// each level above the base also carries four tubes from its legs to a node
// at the centre of the plan. Every member is divided into `subdivision`
// classic beam elements; the base nodes are fixed.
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
  int subdivision = 1;    // beams per member
  bool plan_braces = false;
  double base_z = 0.0;    // m, level of the base nodes
  // Tubular joints (ISO 19902 capacity, joint springs) at every leg node
  // between two bays, the legs as chords; and piles instead of the fixed
  // base: a tube of 1.8 m x 60 mm from each base node 60 m down into soft
  // clay (undrained shear strength 80 kPa) of p-y, t-z and tip springs
  // layer by 2 m layer.
  bool joints = false;
  bool piles = false;
};

struct JacketCounts {
  std::int64_t nodes = 0;
  std::int64_t free_nodes = 0;
  std::int64_t beams = 0;
  std::int64_t wet_beams = 0;  // beams of a wave jacket with an end below the still water level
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

// A jacket of `subdivision` 5 with plan braces standing in water in a wave,
// run dynamically (see write_wave_jacket).
struct WaveJacket {
  bool irregular = false;     // an irregular sea instead of a regular wave
  bool hinges = true;         // elasto-plastic steel; else elastic (yield far out of reach)
  double yield = 355.0e6;     // Pa, yield stress of the elasto-plastic steel
  int steps = 2000;           // time steps
  double time_step = 0.05;    // s
  int store_every = 10;       // results stored every so many steps
  int components = 100;       // wave components of the irregular sea
  double height = 12.0;       // m, height of the regular wave
  double sea_height = 10.0;   // m, significant height of the irregular sea
  double period = 12.0;       // s, period of the regular wave, peak period of the sea
};

// The water depth of a wave jacket: the top level stands 20 m above the
// still water level.
double wave_jacket_depth(const JacketSpec& spec);

// Writes the control and structure files of the jacket in its wave: the
// mass of the structure and 2 500 t on every leg top, wave loads by
// Morison's equation (Cd 0.7, Cm 2.0) at two integration points per beam,
// the members flooded, mass-proportional Rayleigh damping, the wave load
// case raised over the first 10 s by a quarter sine. The regular wave is an
// Airy wave, the irregular sea a JONSWAP spectrum (peakedness 3.3) of
// `components` equally spaced frequencies with periods from 4 to 25 s; both
// run along x.
bool write_wave_jacket(const JacketSpec& spec, const WaveJacket& run, const std::string& dir,
                       const std::string& prefix, JacketCounts& counts, std::string& error);

// The jacket of `spec` (fixed base) standing in 50 m of water in an Airy
// wave of 12 m and 12 s from x: steel of 355 MPa, load case 1 its self
// weight and 5 MN down on every leg top (the buoyancy left out, so that
// the static and the dynamic run carry the same loads), load case 2 the wave's
// Morison loads (Cd 1.05, Cm 1.6, four integration points per beam), a deck
// mass of 510 t on every leg top. `dynamic` false: gravity in 2 steps, then
// the wave frozen at the phase of its largest base shear pushed in steps of
// 1.0 with equilibrium iterations until the collapse rule ends the run (10
// unstable steps in a row). `dynamic` true: gravity over a static period of
// 1 s, then time integration in steps of 0.25 s with the wave's load case
// raised by its history from 0 at 1 s to 20 at 25 s and on to 30 at 205 s,
// stiffness-proportional Rayleigh damping (0.017 s), until the run ends.
struct WaveCollapse {
  double rise_start = 1.0, first_time = 25.0, first_factor = 20.0;
  double end_time = 205.0, end_factor = 30.0;
  // The wave factor of the dynamic run's history at time t.
  double factor(double t) const;
};
bool write_wave_collapse_jacket(const JacketSpec& spec, const WaveCollapse& wave, bool dynamic,
                                const std::string& dir, const std::string& prefix,
                                JacketCounts& counts, std::string& error);

// Writes `<dir>/<prefix>_control.fem` and `<dir>/<prefix>_structure.fem`.
// Returns false with a message in ERROR when a file cannot be written.
bool write_jacket(const JacketSpec& spec, const JacketLoading& loading, const std::string& dir,
                  const std::string& prefix, JacketCounts& counts, std::string& error);

}  // namespace bench
