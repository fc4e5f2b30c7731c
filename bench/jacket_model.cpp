// Benchmark jackets for whole runs (see jacket_model.h).
#include "jacket_model.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

// Sections: legs, horizontals, braces.
constexpr int kJacketLeg = 1, kJacketHorizontal = 2, kJacketBrace = 3;

struct JacketNode {
  double x, y, z;
  bool fixed;
};

struct JacketBeam {
  std::int32_t n1, n2, section;
};

struct Jacket {
  std::vector<JacketNode> nodes;  // node k+1 at index k
  std::vector<JacketBeam> beams;
  std::vector<std::array<std::int32_t, 4>> levels;  // the four leg nodes of each level
  // Per bay and leg the first and the last beam of the leg member.
  std::vector<std::array<std::array<std::int32_t, 2>, 4>> leg_beams;
  int subdivision = 1;

  std::int32_t add_node(double x, double y, double z, bool fixed) {
    nodes.push_back({x, y, z, fixed});
    return static_cast<std::int32_t>(nodes.size());
  }
  // A member from node a to node b in `subdivision` beams.
  void add_member(std::int32_t a, std::int32_t b, std::int32_t section) {
    const JacketNode pa = nodes[a - 1], pb = nodes[b - 1];
    std::int32_t prev = a;
    for (int j = 1; j < subdivision; ++j) {
      const double t = double(j) / subdivision;
      const std::int32_t n = add_node(pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y),
                                      pa.z + t * (pb.z - pa.z), false);
      beams.push_back({prev, n, section});
      prev = n;
    }
    beams.push_back({prev, b, section});
  }
};

// Nodes in this order: the four legs of every level from the base up, then,
// bay by bay, the centre of each X-brace as its panel is made (and the inner
// nodes of each member as it is made); per bay the legs, the braces face by
// face, then the horizontals of the bay's top and its plan braces.
Jacket build_jacket(const JacketSpec& spec) {
  Jacket j;
  j.subdivision = spec.subdivision < 1 ? 1 : spec.subdivision;
  const std::array<std::array<double, 2>, 4> corners = {
      {{0.0, 0.0}, {spec.plan, 0.0}, {spec.plan, spec.plan}, {0.0, spec.plan}}};
  for (int k = 0; k <= spec.bays; ++k) {
    std::array<std::int32_t, 4> level{};
    for (int i = 0; i < 4; ++i) {
      level[i] = j.add_node(corners[i][0], corners[i][1], spec.base_z + spec.storey * k,
                            k == 0 && !spec.piles);
    }
    j.levels.push_back(level);
  }
  for (int k = 1; k <= spec.bays; ++k) {
    const auto& below = j.levels[k - 1];
    const auto& above = j.levels[k];
    std::array<std::array<std::int32_t, 2>, 4> legs{};
    for (int i = 0; i < 4; ++i) {
      legs[i][0] = static_cast<std::int32_t>(j.beams.size()) + 1;
      j.add_member(below[i], above[i], kJacketLeg);
      legs[i][1] = static_cast<std::int32_t>(j.beams.size());
    }
    j.leg_beams.push_back(legs);
    for (int i = 0; i < 4; ++i) {
      const int n = (i + 1) % 4;
      const std::int32_t a0 = below[i], b0 = below[n], a1 = above[i], b1 = above[n];
      const JacketNode pa = j.nodes[a0 - 1], pb = j.nodes[b1 - 1];
      const std::int32_t c = j.add_node((pa.x + pb.x) / 2, (pa.y + pb.y) / 2,
                                        spec.base_z + spec.storey * (k - 0.5), false);
      j.add_member(a0, c, kJacketBrace);
      j.add_member(c, b1, kJacketBrace);
      j.add_member(b0, c, kJacketBrace);
      j.add_member(c, a1, kJacketBrace);
    }
    for (int i = 0; i < 4; ++i) j.add_member(above[i], above[(i + 1) % 4], kJacketHorizontal);
    if (spec.plan_braces) {
      const std::int32_t c = j.add_node(spec.plan / 2, spec.plan / 2,
                                        spec.base_z + spec.storey * k, false);
      for (int i = 0; i < 4; ++i) j.add_member(above[i], c, kJacketHorizontal);
    }
  }
  return j;
}

// The joints: at every leg node between two bays, the leg beams below and
// above it as chords, the leg's section as the joint's, ISO 19902 capacity
// (code -8) with joint springs.
void write_joints(std::FILE* f, const Jacket& j) {
  for (std::size_t k = 1; k < j.leg_beams.size(); ++k) {
    for (int i = 0; i < 4; ++i) {
      std::fprintf(f, "CHJOINT %5d %5d %5d %4d   -8\n", j.levels[k][i], j.leg_beams[k - 1][i][1],
                   j.leg_beams[k][i][0], kJacketLeg);
    }
  }
}

// The piles: from each base node to a tip node 60 m below, in soft clay
// (API p-y, t-z and tip curves: submerged unit weight 8 kN/m3, Su 80 kPa,
// eps50 0.01, J 0.5) given in 2 m layers. The tip nodes follow the
// jacket's nodes.
void write_piles(std::FILE* f, const Jacket& j) {
  constexpr double kPileLength = 60.0, kLayer = 2.0;
  const std::int32_t first_tip = static_cast<std::int32_t>(j.nodes.size()) + 1;
  for (int i = 0; i < 4; ++i) {
    const JacketNode& head = j.nodes[j.levels[0][i] - 1];
    std::fprintf(f, "NODE %5d %9.3f %9.3f %9.3f\n", first_tip + i, head.x, head.y,
                 head.z - kPileLength);
  }
  std::fprintf(f,
               "PILEGEO  9    1    1.8  0.060\n"
               "API_SOIL 21   1 1 8000.0 1  80.0E3 0.01 0.5 1.0  0 0 0 0 0 0 0 0 0 0\n"
               "SOILCHAR 5    2    0.0  1.0  1.0  1.0\n");
  const double mudline = j.nodes[j.levels[0][0] - 1].z;
  for (int k = 0; k < int(kPileLength / kLayer); ++k) {
    std::fprintf(f, "           %8.2f %8.2f 21\n", mudline - kLayer * k, mudline - kLayer * (k + 1));
  }
  // Pile numbers after every beam number.
  const std::int32_t first_pile = static_cast<std::int32_t>(j.beams.size()) + 1001;
  for (int i = 0; i < 4; ++i) {
    std::fprintf(f, "PILE %6d %5d %5d    5    1    9\n", first_pile + i, j.levels[0][i],
                 first_tip + i);
  }
}

// Opens a file to write; nullptr with a message in ERROR when it cannot.
std::FILE* open_file(const std::string& path, std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (f == nullptr) error = "cannot write " + path;
  return f;
}

// Closes the structure file F and opens the control file in its place;
// nullptr with a message in ERROR when either fails.
std::FILE* structure_done(std::FILE* f, const std::string& structure, const std::string& control,
                          std::string& error) {
  if (std::fclose(f) != 0) {
    error = "cannot write " + structure;
    return nullptr;
  }
  return open_file(control, error);
}

// The nodes and beams of the structure file.
void write_geometry(std::FILE* f, const Jacket& j) {
  for (std::size_t i = 0; i < j.nodes.size(); ++i) {
    const JacketNode& n = j.nodes[i];
    std::fprintf(f, "NODE %5zu %9.3f %9.3f %9.3f%s\n", i + 1, n.x, n.y, n.z,
                 n.fixed ? "   1 1 1 1 1 1" : "");
  }
  for (std::size_t e = 0; e < j.beams.size(); ++e) {
    const JacketBeam& b = j.beams[e];
    std::fprintf(f, "BEAM %5zu %5d %5d    1 %d\n", e + 1, b.n1, b.n2, b.section);
  }
}

// The beams of the jacket with an end below the level z.
std::int64_t beams_below(const Jacket& j, double z) {
  std::int64_t n = 0;
  for (const JacketBeam& b : j.beams) {
    if (std::min(j.nodes[b.n1 - 1].z, j.nodes[b.n2 - 1].z) < z) ++n;
  }
  return n;
}

}  // namespace

JacketCounts jacket_counts(const JacketSpec& spec) {
  const std::int64_t bays = spec.bays, sub = spec.subdivision < 1 ? 1 : spec.subdivision;
  const std::int64_t members = (spec.plan_braces ? 28 : 24) * bays;
  JacketCounts c;
  c.nodes = 4 * (bays + 1) + 4 * bays + (spec.plan_braces ? bays : 0) + members * (sub - 1);
  // The piles' tip nodes; with piles the base nodes are free. The piles'
  // own inner nodes and the joints' springs are the program's.
  c.free_nodes = spec.piles ? c.nodes + 4 : c.nodes - 4;
  if (spec.piles) c.nodes += 4;
  c.beams = members * sub;
  return c;
}

bool write_jacket(const JacketSpec& spec, const JacketLoading& loading, const std::string& dir,
                  const std::string& prefix, JacketCounts& counts, std::string& error) {
  const Jacket j = build_jacket(spec);
  counts = jacket_counts(spec);

  const std::string structure = dir + "/" + prefix + "_structure.fem";
  const std::string control = dir + "/" + prefix + "_control.fem";
  std::FILE* f = open_file(structure, error);
  if (f == nullptr) return false;
  std::fprintf(f, "' four-legged X-braced jacket\n");
  write_geometry(f, j);
  std::fprintf(f,
               "MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0\n"
               "PIPE     %d    1.5  0.050\n"
               "PIPE     %d    0.7  0.020\n"
               "PIPE     %d    0.8  0.020\n",
               kJacketLeg, kJacketHorizontal, kJacketBrace);
  if (spec.joints) write_joints(f, j);
  if (spec.piles) write_piles(f, j);
  std::fprintf(f, "GRAVITY  1    0.0  0.0  -9.81\n");
  const auto& top = j.levels.back();
  for (const std::int32_t n : top) std::fprintf(f, "NODELOAD 1 %5d  0.0 0.0 -5.0E+06\n", n);
  for (const std::int32_t n : top) {
    std::fprintf(f, "NODELOAD 2 %5d  %.4E 0.0 0.0\n", n, spec.lateral / 4);
  }
  f = structure_done(f, structure, control, error);
  if (f == nullptr) return false;
  const int bad_steps =
      loading.bad_step_limit > 0 ? loading.bad_step_limit : loading.lateral_steps + 10;
  std::fprintf(f, "HEAD    jacket\n        gravity then push\n        test\n");
  std::fprintf(f,
               "CZANTO  1 %d 0.5 0.02\n"
               "        1  0.5 1.0 2 0.01\n"
               "        2  %.3f %.1f %d 0.001\n",
               bad_steps, loading.lateral_step, loading.max_level, loading.lateral_steps);
  if (loading.tolerance > 0.0) {
    std::fprintf(f, "CITER   0.0 -2.0 10 1 %.1E\n", loading.tolerance);
  } else {
    std::fprintf(f, "CITER   0.0 -2.0 10\n");
  }
  std::fprintf(f, "CSAVE   0  1\nCPRINT  1 2 1\nCMAXSTEP %d\n", loading.lateral_steps + 10);
  if (std::fclose(f) != 0) {
    error = "cannot write " + control;
    return false;
  }
  return true;
}

double WaveCollapse::factor(double t) const {
  if (t <= rise_start) return 0.0;
  if (t <= first_time) return first_factor * (t - rise_start) / (first_time - rise_start);
  if (t <= end_time) {
    return first_factor + (end_factor - first_factor) * (t - first_time) / (end_time - first_time);
  }
  return end_factor;
}

bool write_wave_collapse_jacket(const JacketSpec& spec, const WaveCollapse& wave, bool dynamic,
                                const std::string& dir, const std::string& prefix,
                                JacketCounts& counts, std::string& error) {
  constexpr double kDepth = 50.0;
  const Jacket j = build_jacket(spec);
  counts = jacket_counts(spec);
  const double swl = spec.base_z + kDepth;
  counts.wet_beams = beams_below(j, swl);

  const std::string structure = dir + "/" + prefix + "_structure.fem";
  const std::string control = dir + "/" + prefix + "_control.fem";
  std::FILE* f = open_file(structure, error);
  if (f == nullptr) return false;
  std::fprintf(f, "' four-legged X-braced jacket in %.1f m of water, a regular wave\n", kDepth);
  // (The members' buoyancy is left out: in time integration it belongs to
  // the wave's load case and would rise with the wave's factor, while the
  // static pushover keeps it with the self weight.)
  write_geometry(f, j);
  std::fprintf(f,
               "MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0\n"
               "PIPE     %d    1.5  0.050\n"
               "PIPE     %d    0.7  0.020\n"
               "PIPE     %d    0.8  0.020\n",
               kJacketLeg, kJacketHorizontal, kJacketBrace);
  std::fprintf(f, "GRAVITY  1    0.0  0.0  -9.81\n");
  const auto& top = j.levels.back();
  for (const std::int32_t n : top) std::fprintf(f, "NODELOAD 1 %5d  0.0 0.0 -5.0E+06\n", n);
  std::fprintf(f,
               "WAVEDATA 2 1 12.0 12.0 0.0 0.0 %.3f %.1f\n"
               "HYDROPAR 1.05 1.6\nWAVE_INT 4\nBUOYANCY -999\n",
               swl, kDepth);
  for (const std::int32_t n : top) std::fprintf(f, "NODEMASS %5d  5.1E+05\n", n);
  f = structure_done(f, structure, control, error);
  if (f == nullptr) return false;
  if (dynamic) {
    std::fprintf(f, "HEAD    jacket in a slowly rising regular wave\n"
                    "        gravity, then the wave raised until the jacket falls\n"
                    "        benchmark\n");
    std::fprintf(f, "STATIC  1.0  0.5  0.5\nDYNAMIC %.1f  0.25  0.25\n", wave.end_time);
    std::fprintf(f, "TIMEHIST 1   1   0.0 0.0   1.0 1.0   1000.0 1.0\n");
    std::fprintf(f, "TIMEHIST 2   1   0.0 0.0   %.1f 0.0   %.1f %.1f   %.1f %.1f   1000.0 %.1f\n",
                 wave.rise_start, wave.first_time, wave.first_factor, wave.end_time,
                 wave.end_factor, wave.end_factor);
    std::fprintf(f, "LOADHIST 1   1\nLOADHIST 2   2\nRAYLDAMP 0.0  0.017\n"
                    "CITER   0.0 -2.0 20\nCSAVE   0  1\nCPRINT  1 2 1\nCMAXSTEP 1300\n");
  } else {
    std::fprintf(f, "HEAD    jacket in a regular wave: static pushover\n"
                    "        gravity, then the wave at its worst phase pushed to collapse\n"
                    "        benchmark\n");
    std::fprintf(f, "CZANTO  1 10 0.5 0.02\n"
                    "        1  0.5 1.0 2 0.01\n"
                    "        2  1.000 200.0 200 0.001\n"
                    "CITER   0.0 -2.0 10 1 1.0E-04\nCSAVE   0  1\nCPRINT  1 2 1\n"
                    "CMAXSTEP 210\nMAXWAVE 1 0.25 12.0 1\n");
  }
  if (std::fclose(f) != 0) {
    error = "cannot write " + control;
    return false;
  }
  return true;
}

double wave_jacket_depth(const JacketSpec& spec) { return spec.bays * spec.storey - 20.0; }

bool write_wave_jacket(const JacketSpec& spec, const WaveJacket& run, const std::string& dir,
                       const std::string& prefix, JacketCounts& counts, std::string& error) {
  JacketSpec s = spec;
  const double depth = wave_jacket_depth(spec);
  s.base_z = -depth;
  const Jacket j = build_jacket(s);
  counts = jacket_counts(s);
  counts.wet_beams = beams_below(j, 0.0);

  const std::string structure = dir + "/" + prefix + "_structure.fem";
  const std::string control = dir + "/" + prefix + "_control.fem";
  std::FILE* f = open_file(structure, error);
  if (f == nullptr) return false;
  std::fprintf(f, "' four-legged X-braced jacket in %.1f m of water\n", depth);
  write_geometry(f, j);
  // The elastic jacket's yield stress lies far above any stress it meets,
  // so that no hinge forms and the hinge checks find nothing.
  std::fprintf(f,
               "MISOIEP  1    2.1E+11  0.3  %.3E  7850.0\n"
               "PIPE     %d    2.0  0.060\n"
               "PIPE     %d    0.9  0.020\n"
               "PIPE     %d    1.0  0.025\n",
               run.hinges ? run.yield : 3.55e14, kJacketLeg, kJacketHorizontal, kJacketBrace);
  for (const std::int32_t n : j.levels.back()) {
    std::fprintf(f, "NODEMASS %5d  2.5E+06 2.5E+06 2.5E+06  1.0 1.0 1.0\n", n);
  }
  if (run.irregular) {
    std::fprintf(f,
                 "WAVEDATA 1  8  %.2f  %.2f  0.0  0.0  0.0  %.1f  0  %d 2 4.0 25.0 1.0 3.3 0.0 "
                 "0.0 0.0\n",
                 run.sea_height, run.period, depth, run.components);
  } else {
    std::fprintf(f, "WAVEDATA 1  1  %.2f  %.2f  0.0  0.0  0.0  %.1f\n", run.height, run.period,
                 depth);
  }
  std::fprintf(f, "HYDROPAR 0.7 2.0\nWAVE_INT 2\nFLOODED\n");
  f = structure_done(f, structure, control, error);
  if (f == nullptr) return false;
  const double h = run.time_step;
  std::fprintf(f, "HEAD    jacket in a %s\n        dynamic response\n        benchmark\n",
               run.irregular ? "irregular sea" : "regular wave");
  std::fprintf(f, "DYNAMIC %.4f  %.4f  %.4f\n", run.steps * h, h, run.store_every * h);
  std::fprintf(f, "TIMEHIST 1   3   %.4f  1.0  0.0  10.0  0.0\nLOADHIST 1   1\n", h);
  std::fprintf(f, "RAYLDAMP 0.02  0.0\nCITER   0.0 -2.0 10\nCSAVE   0  1\n");
  std::fprintf(f, "CPRINT  1 2 %d\nCMAXSTEP %d\n", run.store_every * 10, run.steps + 100);
  if (std::fclose(f) != 0) {
    error = "cannot write " + control;
    return false;
  }
  return true;
}

}  // namespace bench
