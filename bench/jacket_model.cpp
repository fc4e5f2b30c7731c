// Benchmark jackets for whole runs (see jacket_model.h).
#include "jacket_model.h"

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

  std::int32_t add_node(double x, double y, double z, bool fixed) {
    nodes.push_back({x, y, z, fixed});
    return static_cast<std::int32_t>(nodes.size());
  }
};

// Nodes in this order: the four legs of every level from the base up, then,
// bay by bay, the centre of each X-brace as its panel is made; per bay the
// legs, the braces face by face, then the horizontals of the bay's top.
Jacket build_jacket(const JacketSpec& spec) {
  Jacket j;
  const std::array<std::array<double, 2>, 4> corners = {
      {{0.0, 0.0}, {spec.plan, 0.0}, {spec.plan, spec.plan}, {0.0, spec.plan}}};
  for (int k = 0; k <= spec.bays; ++k) {
    std::array<std::int32_t, 4> level{};
    for (int i = 0; i < 4; ++i) {
      level[i] = j.add_node(corners[i][0], corners[i][1], spec.storey * k, k == 0);
    }
    j.levels.push_back(level);
  }
  for (int k = 1; k <= spec.bays; ++k) {
    const auto& below = j.levels[k - 1];
    const auto& above = j.levels[k];
    for (int i = 0; i < 4; ++i) j.beams.push_back({below[i], above[i], kJacketLeg});
    for (int i = 0; i < 4; ++i) {
      const int n = (i + 1) % 4;
      const std::int32_t a0 = below[i], b0 = below[n], a1 = above[i], b1 = above[n];
      const JacketNode pa = j.nodes[a0 - 1], pb = j.nodes[b1 - 1];
      const std::int32_t c =
          j.add_node((pa.x + pb.x) / 2, (pa.y + pb.y) / 2, spec.storey * (k - 0.5), false);
      j.beams.push_back({a0, c, kJacketBrace});
      j.beams.push_back({c, b1, kJacketBrace});
      j.beams.push_back({b0, c, kJacketBrace});
      j.beams.push_back({c, a1, kJacketBrace});
    }
    for (int i = 0; i < 4; ++i) j.beams.push_back({above[i], above[(i + 1) % 4], kJacketHorizontal});
  }
  return j;
}

}  // namespace

JacketCounts jacket_counts(const JacketSpec& spec) {
  JacketCounts c;
  c.nodes = 4 * (spec.bays + 1) + 4 * std::int64_t(spec.bays);
  c.free_nodes = c.nodes - 4;
  c.beams = 24 * std::int64_t(spec.bays);
  return c;
}

bool write_jacket(const JacketSpec& spec, const JacketLoading& loading, const std::string& dir,
                  const std::string& prefix, JacketCounts& counts, std::string& error) {
  const Jacket j = build_jacket(spec);
  counts = jacket_counts(spec);

  const std::string structure = dir + "/" + prefix + "_structure.fem";
  const std::string control = dir + "/" + prefix + "_control.fem";
  std::FILE* f = std::fopen(structure.c_str(), "w");
  if (f == nullptr) {
    error = "cannot write " + structure;
    return false;
  }
  std::fprintf(f, "' four-legged X-braced jacket\n");
  for (std::size_t i = 0; i < j.nodes.size(); ++i) {
    const JacketNode& n = j.nodes[i];
    std::fprintf(f, "NODE %5zu %9.3f %9.3f %9.3f%s\n", i + 1, n.x, n.y, n.z,
                 n.fixed ? "   1 1 1 1 1 1" : "");
  }
  for (std::size_t e = 0; e < j.beams.size(); ++e) {
    const JacketBeam& b = j.beams[e];
    std::fprintf(f, "BEAM %5zu %5d %5d    1 %d\n", e + 1, b.n1, b.n2, b.section);
  }
  std::fprintf(f,
               "MISOIEP  1    2.1E+11  0.3  3.55E+08  7850.0\n"
               "PIPE     %d    1.5  0.050\n"
               "PIPE     %d    0.7  0.020\n"
               "PIPE     %d    0.8  0.020\n",
               kJacketLeg, kJacketHorizontal, kJacketBrace);
  std::fprintf(f, "GRAVITY  1    0.0  0.0  -9.81\n");
  const auto& top = j.levels.back();
  for (const std::int32_t n : top) std::fprintf(f, "NODELOAD 1 %5d  0.0 0.0 -5.0E+06\n", n);
  for (const std::int32_t n : top) {
    std::fprintf(f, "NODELOAD 2 %5d  %.4E 0.0 0.0\n", n, spec.lateral / 4);
  }
  const bool structure_ok = std::fclose(f) == 0;

  f = std::fopen(control.c_str(), "w");
  if (f == nullptr || !structure_ok) {
    if (f != nullptr) std::fclose(f);
    error = "cannot write " + (structure_ok ? control : structure);
    return false;
  }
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

}  // namespace bench
