// Benchmark towers for whole runs (see tower_model.h).
#include "tower_model.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

constexpr double kBay = 15.0;     // m, plan grid
constexpr double kStorey = 6.0;   // m, between levels
constexpr int kLegsX = 4, kLegsY = 2, kLegs = kLegsX * kLegsY;
constexpr int kPanels = (kLegsX - 1) * kLegsY + kLegsX;              // X-braced panels per storey
constexpr int kHorizontals = (kLegsX - 1) * kLegsY + kLegsX * (kLegsY - 1);  // per level

// Sections: legs, horizontals, braces (outer diameter, wall thickness in m).
constexpr int kLeg = 1, kHorizontal = 2, kBrace = 3;

struct Node {
  double x, y, z;
};

struct Beam {
  std::int32_t n1, n2, section;
};

struct Tower {
  std::vector<Node> nodes;  // node k+1 at index k
  std::vector<Beam> beams;
  int subdivision = 1;

  std::int32_t add_node(double x, double y, double z) {
    nodes.push_back({x, y, z});
    return static_cast<std::int32_t>(nodes.size());
  }
  // A member from node a to node b in `subdivision` beams.
  void add_member(std::int32_t a, std::int32_t b, int section) {
    const Node pa = nodes[a - 1], pb = nodes[b - 1];
    std::int32_t prev = a;
    for (int j = 1; j < subdivision; ++j) {
      const double t = double(j) / subdivision;
      const std::int32_t n = add_node(pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y),
                                      pa.z + t * (pb.z - pa.z));
      beams.push_back({prev, n, section});
      prev = n;
    }
    beams.push_back({prev, b, section});
  }
};

// Leg node of leg (ix, iy) at level k.
std::int32_t leg_node(int k, int ix, int iy) { return 1 + k * kLegs + iy * kLegsX + ix; }

Tower build(const TowerSpec& spec) {
  Tower t;
  t.subdivision = spec.subdivision;
  // The leg nodes of every level first: the base nodes are nodes 1..8.
  for (int k = 0; k <= spec.storeys; ++k) {
    for (int iy = 0; iy < kLegsY; ++iy) {
      for (int ix = 0; ix < kLegsX; ++ix) t.add_node(kBay * ix, kBay * iy, kStorey * k);
    }
  }
  for (int k = 1; k <= spec.storeys; ++k) {
    // Legs.
    for (int iy = 0; iy < kLegsY; ++iy) {
      for (int ix = 0; ix < kLegsX; ++ix) t.add_member(leg_node(k - 1, ix, iy), leg_node(k, ix, iy), kLeg);
    }
    // X-braces of the panels between legs a and b (bottom a0, b0, top a1, b1).
    std::vector<std::array<int, 4>> panels;  // ix_a, iy_a, ix_b, iy_b
    for (int iy = 0; iy < kLegsY; ++iy) {
      for (int ix = 0; ix + 1 < kLegsX; ++ix) panels.push_back({ix, iy, ix + 1, iy});
    }
    for (int ix = 0; ix < kLegsX; ++ix) panels.push_back({ix, 0, ix, 1});
    for (const auto& p : panels) {
      const std::int32_t a0 = leg_node(k - 1, p[0], p[1]), b0 = leg_node(k - 1, p[2], p[3]);
      const std::int32_t a1 = leg_node(k, p[0], p[1]), b1 = leg_node(k, p[2], p[3]);
      const Node na = t.nodes[a0 - 1], nb = t.nodes[b1 - 1];
      const std::int32_t c = t.add_node(0.5 * (na.x + nb.x), 0.5 * (na.y + nb.y), 0.5 * (na.z + nb.z));
      t.add_member(a0, c, kBrace);
      t.add_member(c, b1, kBrace);
      t.add_member(b0, c, kBrace);
      t.add_member(c, a1, kBrace);
    }
    // Horizontals of the level.
    for (int iy = 0; iy < kLegsY; ++iy) {
      for (int ix = 0; ix + 1 < kLegsX; ++ix) {
        t.add_member(leg_node(k, ix, iy), leg_node(k, ix + 1, iy), kHorizontal);
      }
    }
    for (int ix = 0; ix < kLegsX; ++ix) {
      for (int iy = 0; iy + 1 < kLegsY; ++iy) {
        t.add_member(leg_node(k, ix, iy), leg_node(k, ix, iy + 1), kHorizontal);
      }
    }
  }
  return t;
}

}  // namespace

TowerCounts tower_counts(const TowerSpec& spec) {
  const std::int64_t s = spec.subdivision, n = spec.storeys;
  const std::int64_t members = n * (kLegs + 4 * kPanels + kHorizontals);
  TowerCounts c;
  c.beams = members * s;
  c.free_nodes = n * (kLegs + kPanels) + members * (s - 1);
  c.nodes = c.free_nodes + kLegs;
  return c;
}

bool write_tower(const TowerSpec& spec, const std::string& dir, const std::string& prefix,
                 int lateral_steps, double lateral_step, TowerCounts& counts,
                 std::string& error) {
  return write_tower(spec, TowerLoading{lateral_steps, lateral_step, 0}, dir, prefix, counts,
                     error);
}

bool write_tower(const TowerSpec& spec, const TowerLoading& loading, const std::string& dir,
                 const std::string& prefix, TowerCounts& counts, std::string& error) {
  const int lateral_steps = loading.lateral_steps;
  const double lateral_step = loading.lateral_step;
  const int bad_steps = loading.bad_step_limit > 0 ? loading.bad_step_limit : lateral_steps + 10;
  const Tower t = build(spec);
  counts = tower_counts(spec);

  const std::string control = dir + "/" + prefix + "_control.fem";
  const std::string structure = dir + "/" + prefix + "_structure.fem";
  std::FILE* f = std::fopen(control.c_str(), "w");
  if (f == nullptr) {
    error = "cannot write " + control;
    return false;
  }
  std::fprintf(f,
               "' Braced 8-leg tower %s: %d storeys, %d beams per member\n"
               "HEAD    Braced 8-leg tower %s\n"
               "        gravity, then a lateral pushover with plastic hinges\n"
               "        benchmark of whole runs\n"
               "' Gravity (load case 1) in 2 steps to load level 1, then the lateral\n"
               "' load (load case 2) in steps of %.3f, equilibrium iterations\n"
               "CZANTO  1 %d 0.5 0.02\n"
               "        1  0.5 1.0 2 0.01\n"
               "        2  %.3f 100.0 %d 0.001\n"
               "CITER   0.0 -2.0 10\n"
               "CSAVE   0  %d\n"
               "CPRINT  1 2 1\n"
               "CMAXSTEP %d\n",
               spec.name.c_str(), spec.storeys, spec.subdivision, spec.name.c_str(), lateral_step,
               bad_steps, lateral_step, lateral_steps, std::max(loading.store_every, 1),
               lateral_steps + 10);
  const bool control_ok = std::fclose(f) == 0;

  f = std::fopen(structure.c_str(), "w");
  if (f == nullptr || !control_ok) {
    if (f != nullptr) std::fclose(f);
    error = "cannot write " + (control_ok ? structure : control);
    return false;
  }
  std::fprintf(f, "' Braced 8-leg tower %s, base nodes fixed\n", spec.name.c_str());
  for (std::size_t i = 0; i < t.nodes.size(); ++i) {
    const Node& n = t.nodes[i];
    if (i < std::size_t(kLegs)) {
      std::fprintf(f, "NODE %8zu %10.4f %10.4f %10.4f   1 1 1 1 1 1\n", i + 1, n.x, n.y, n.z);
    } else {
      std::fprintf(f, "NODE %8zu %10.4f %10.4f %10.4f\n", i + 1, n.x, n.y, n.z);
    }
  }
  for (std::size_t e = 0; e < t.beams.size(); ++e) {
    const Beam& b = t.beams[e];
    std::fprintf(f, "BEAM %8zu %8d %8d    1 %d\n", e + 1, b.n1, b.n2, b.section);
  }
  std::fprintf(f,
               "MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0\n"
               "PIPE     %d    2.0  0.060\n"
               "PIPE     %d    0.8  0.020\n"
               "PIPE     %d    0.7  0.020\n",
               kLeg, kHorizontal, kBrace);
  // Load case 1: self weight and a deck of 4 000 t on the leg tops.
  std::fprintf(f, "' Load case 1: gravity\nGRAVITY  1    0.0  0.0  -9.81\n");
  for (int iy = 0; iy < kLegsY; ++iy) {
    for (int ix = 0; ix < kLegsX; ++ix) {
      std::fprintf(f, "NODELOAD 1 %8d  0.0  0.0  -4.905E+06\n", leg_node(spec.storeys, ix, iy));
    }
  }
  // Load case 2: lateral load in x over the leg nodes above the base: 100 MN
  // in all on 22 storeys, the same overturning moment at the base on taller
  // towers; short towers, whose braces carry more, take up to 150 MN.
  const double total = 1.0e8 * std::min(1.5, 22.0 / spec.storeys);
  const double per_node = total / (double(kLegs) * spec.storeys);
  std::fprintf(f, "' Load case 2: lateral load in x\n");
  for (int k = 1; k <= spec.storeys; ++k) {
    for (int iy = 0; iy < kLegsY; ++iy) {
      for (int ix = 0; ix < kLegsX; ++ix) {
        std::fprintf(f, "NODELOAD 2 %8d  %.6E  0.0  0.0\n", leg_node(k, ix, iy), per_node);
      }
    }
  }
  if (std::fclose(f) != 0) {
    error = "cannot write " + structure;
    return false;
  }
  return true;
}

}  // namespace bench
