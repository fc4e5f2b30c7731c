// Sparse-solver benchmark: factorises the stiffness matrices of braced
// 3-D space frames with ZANTO's sparse direct solver and, where CHOLMOD is
// built in, with CHOLMOD on the same matrices; prints the time of every
// phase, the size of the factor and the residual, and the time ratios.
// The benchmark sets the solver's thread count itself: one thread unless
// --threads names others, and one table per count.
//
//   zanto_bench [--set quick|standard|large] [--frame NX NY NZ]... [--elm FILE]...
//               [--wall] [--no-cholmod] [--kernel portable|avx2|avx512]
//               [--threads N[,N]...]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_text.h"
#include "frame_model.h"
#include "linalg/sparse_dense_kernels.h"
#include "platform/threads.h"
#include "solver_runs.h"

namespace {

using bench::FrameModel;
using bench::grouped;
using bench::positive;
using bench::ratio;
using bench::SolverRun;

// A non-empty path selects the element file and leaves nx, ny and nz unread; an empty one has main
// generate the frame from the three sizes.
struct FrameSpec {
  int nx = 0, ny = 0, nz = 0;
  std::string path;  // element file instead of a generated frame
};

// The frame sets: a compact block and jacket-like towers from about 5 000
// to 300 000 equations.
std::vector<FrameSpec> frame_set(const std::string& name) {
  // The sets are cumulative: each return cuts the growing list short, so "standard" is the quick
  // frames plus two more. An unknown name reaches the last return and yields an empty list, which
  // main takes as the sign of a bad --set value.
  std::vector<FrameSpec> s = {{10, 10, 10, ""}, {4, 4, 200, ""}, {6, 6, 100, ""}};
  if (name == "quick") return s;
  s.push_back({20, 20, 20, ""});
  s.push_back({8, 8, 400, ""});
  if (name == "standard") return s;
  s.push_back({8, 8, 800, ""});
  if (name == "large") return s;
  return {};
}

// Goes to stdout for --help and to stderr for a bad argument. The frame sizes in the text repeat
// frame_set by hand, so change both together. The equation counts are six per node with one layer
// of nodes held: 10x10x10 gives 6 x 10 x 10 x 9 = 5 400.
void usage(std::FILE* f) {
  std::fprintf(f,
               "usage: zanto_bench [--set quick|standard|large] [--frame NX NY NZ]...\n"
               "                   [--elm FILE]... [--wall] [--no-cholmod]\n"
               "                   [--kernel portable|avx2|avx512] [--threads N[,N]...]\n"
               "  --set      frame set (default quick):\n"
               "             quick     10x10x10, 4x4x200, 6x6x100 (5 400 to 21 384 equations)\n"
               "             standard  quick + 20x20x20, 8x8x400 (45 600, 153 216 equations)\n"
               "             large     standard + 8x8x800 (306 816 equations)\n"
               "  --frame    a frame of NX x NY x NZ nodes instead of a set (repeatable)\n"
               "  --elm      a frame read from an element file (repeatable)\n"
               "  --wall     wall-clock times (default: CPU time of the process)\n"
               "  --no-cholmod  ZANTO's solver only\n"
               "  --kernel   instruction-set path of ZANTO's dense kernels (default: the\n"
               "             widest the processor runs)\n"
               "  --threads  thread counts of ZANTO's solver, a table for each (default 1);\n"
               "             CHOLMOD is compared on one thread only, in the table of count 1.\n"
               "             Runs on more than one thread are timed by the wall clock\n");
}

std::string seconds(double t) {
  if (t < 0.0) return "-";
  char buf[32];
  if (t < 0.1) {
    std::snprintf(buf, sizeof buf, "%.4f", t);
  } else if (t < 10.0) {
    std::snprintf(buf, sizeof buf, "%.3f", t);
  } else {
    std::snprintf(buf, sizeof buf, "%.1f", t);
  }
  return buf;
}

// DIGITS counts significant digits; one of them stands before the point, hence the precision of
// digits - 1. With the default, 21384 prints as 2.14e+04.
std::string sci(double v, int digits = 3) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, v);
  return buf;
}

// Takes a fraction, not a percentage: 0.256 prints as "26 %". Negative input stands for "not
// known" and prints as a dash.
std::string percent(double v) {
  if (v < 0.0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f %%", 100.0 * v);
  return buf;
}

// The dense rate that the factorisation rates are set against (Gflop/s).
double dense_reference = -1.0;

// One frame at one thread count. The two CHOLMOD runs, same_order with ZANTO's elimination order
// and amd with its own, are filled in just when compared is true; otherwise they keep their
// defaults and must not be printed.
struct Result {
  std::string frame;
  long long equations = 0;
  int threads = 1;
  SolverRun zanto, same_order, amd;
  bool compared = false;
};

// Prints one row of the 15-column table. main calls it as soon as a run ends, and print_tables
// calls it again for the collected table, so a change of columns must also be made in the header
// there.
void print_run(const Result& r, const SolverRun& s) {
  if (!s.ok) {
    // The error text takes the kernels column, and the bars after it leave the remaining cells
    // empty so that the row keeps its full width.
    std::printf("| %s | %s | %s | %d | failed: %s |||||||||||\n", r.frame.c_str(),
                grouped(r.equations).c_str(), s.label.c_str(), s.threads, s.error.c_str());
    return;
  }
  // A factor time of zero, possible on a tiny frame with a coarse clock, would divide by zero, so
  // the rate is then given as 0. Otherwise 3e9 operations in 1.5 s give 2.00 Gflop/s. The share is
  // taken against a single-thread rate, so a run on several threads can pass 100 %.
  const double rate = s.factor > 0.0 ? s.flops / s.factor / 1e9 : 0.0;
  char gf[32];
  std::snprintf(gf, sizeof gf, "%.2f", rate);
  const std::string share = dense_reference > 0.0 ? percent(rate / dense_reference) : "-";
  std::printf("| %s | %s | %s | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n",
              r.frame.c_str(), grouped(r.equations).c_str(), s.label.c_str(), s.threads,
              s.kernel.c_str(),
              seconds(s.ordering).c_str(), seconds(s.symbolic).c_str(),
              seconds(s.assembly).c_str(), seconds(s.factor).c_str(), seconds(s.solve).c_str(),
              sci(double(s.factor_entries)).c_str(), sci(s.flops).c_str(), gf, share.c_str(),
              sci(s.residual, 2).c_str());
}

// RESULTS holds the frames of one thread count. It is empty when every frame was skipped as
// unreadable or without equations or beams, and then not even the headings are printed.
void print_tables(const std::vector<Result>& results, int threads, bool wall) {
  if (results.empty()) return;
  std::printf("\nZANTO on %d thread%s (%s)%s\n", threads, threads == 1 ? "" : "s",
              wall ? "wall-clock seconds" : "CPU seconds of the process",
              threads == 1 ? "" : "; CHOLMOD is compared in the table of one thread");
  std::printf(
      "\n| frame | equations | solver | threads | kernels | ordering s | symbolic s | assembly s "
      "| factor s | solve s | factor entries | factor flops | Gflop/s | of dense rate | residual |\n"
      "|---|--:|---|--:|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const Result& r : results) {
    print_run(r, r.zanto);
    if (r.compared) {
      print_run(r, r.same_order);
      print_run(r, r.amd);
    }
  }
  std::printf(
      "\nTime ratios. Assembly: ZANTO's element assembly against its factorisation. With "
      "CHOLMOD (above 1: ZANTO\nslower): ordering, ZANTO's minimum degree against AMD; "
      "symbolic, factor and solve against CHOLMOD with\nZANTO's ordering; \"factor vs AMD\" "
      "against CHOLMOD with its own AMD.\n\n"
      "| frame | equations | assembly / factor | ordering | symbolic | factor | factor vs AMD | "
      "solve | factor entries MMD/AMD |\n"
      "|---|--:|--:|--:|--:|--:|--:|--:|--:|\n");
  for (const Result& r : results) {
    // Symbolic, factor and solve are set against c, which shares ZANTO's elimination order, so the
    // ratios compare the solvers and not their orderings. The ordering time and the fill are set
    // against a, which has an ordering of its own.
    const SolverRun &z = r.zanto, &c = r.same_order, &a = r.amd;
    // A failed ZANTO run has no times to divide; its failure already stands in the first table.
    if (!z.ok) continue;
    const std::string assembly = z.factor > 0.0 ? percent(z.assembly / z.factor) : "-";
    if (!r.compared) {
      std::printf("| %s | %s | %s | - | - | - | - | - | - |\n", r.frame.c_str(),
                  grouped(r.equations).c_str(), assembly.c_str());
      continue;
    }
    // The last column uses exact_entries, which leaves out the zeros that merging supernodes adds.
    // It therefore compares the fill of the two orderings, not the merging rules of the two
    // solvers.
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n", r.frame.c_str(),
                grouped(r.equations).c_str(), assembly.c_str(),
                ratio(z.ordering, a.ordering).c_str(), ratio(z.symbolic, c.symbolic).c_str(),
                ratio(z.factor, c.factor).c_str(), ratio(z.factor, a.factor).c_str(),
                ratio(z.solve, c.solve).c_str(),
                ratio(double(z.exact_entries), double(a.exact_entries)).c_str());
  }
}

}  // namespace

// Returns 2 for a bad argument, 1 when a frame or a run failed, and 0 otherwise. A failed frame
// does not stop the others.
int main(int argc, char** argv) {
  std::vector<FrameSpec> frames;
  std::string set = "quick";
  bool cholmod = true;
  bool wall = false;
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Each option with values checks that they are present. One that lacks them matches no branch
    // and ends in the last else, which is why the message there says "unknown or incomplete".
    if (a == "--set" && i + 1 < argc) {
      set = argv[++i];
      if (frame_set(set).empty()) {
        std::fprintf(stderr, "zanto_bench: unknown set %s\n", set.c_str());
        usage(stderr);
        return 2;
      }
    } else if (a == "--frame" && i + 3 < argc) {
      FrameSpec f;
      // The sizes are read only after positive() has accepted them. With nz of 1 the held layer
      // would be the whole frame. The product starts from a double, so large sizes cannot overflow
      // int: 400x400x200 gives 1.92e8 equations and passes, 400x400x250 gives 2.4e8 and is
      // refused.
      if (!positive(argv[i + 1], f.nx) || !positive(argv[i + 2], f.ny) ||
          !positive(argv[i + 3], f.nz) || f.nz < 2 ||
          double(f.nx) * f.ny * f.nz * 6.0 > 2.0e8) {
        std::fprintf(stderr, "zanto_bench: bad frame size %s %s %s\n", argv[i + 1], argv[i + 2],
                     argv[i + 3]);
        return 2;
      }
      frames.push_back(f);
      i += 3;
    } else if (a == "--elm" && i + 1 < argc) {
      frames.push_back({0, 0, 0, argv[++i]});
    } else if (a == "--wall") {
      wall = true;
      bench::use_wall_clock();
    } else if (a == "--no-cholmod") {
      cholmod = false;
    } else if (a == "--kernel" && i + 1 < argc) {
      const std::string k = argv[++i];
      // Any name other than the first two maps to kAvx512 here, so the test of the names below
      // must stay: without it a misspelt name would select that path wherever it is available.
      const zanto::DenseKernelPath path = k == "portable" ? zanto::DenseKernelPath::kPortable
                                          : k == "avx2"   ? zanto::DenseKernelPath::kAvx2
                                                          : zanto::DenseKernelPath::kAvx512;
      if ((k != "portable" && k != "avx2" && k != "avx512") ||
          !zanto::dense_kernel_path_available(path)) {
        std::fprintf(stderr, "zanto_bench: kernel path %s unknown or not available here\n",
                     k.c_str());
        return 2;
      }
      zanto::select_dense_kernel_path(path);
    } else if (a == "--threads" && i + 1 < argc) {
      const std::string list = argv[++i];
      std::size_t at = 0;
      // For "1,4" the pieces start at 0 and 2; at then becomes 4, past the size of 3, and the loop
      // ends. A find without a match returns npos, which min cuts to the list's size. The <= also
      // hands the empty piece after a trailing comma to positive().
      while (at <= list.size()) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        int n = 0;
        if (!positive(list.substr(at, comma - at).c_str(), n) || n > 1024) {
          std::fprintf(stderr, "zanto_bench: bad thread count list %s\n", list.c_str());
          return 2;
        }
        // Counts add up over repeated --threads options, and a count given twice gets two tables.
        counts.push_back(n);
        at = comma + 1;
      }
    } else if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "zanto_bench: unknown or incomplete argument %s\n", a.c_str());
      usage(stderr);
      return 2;
    }
  }
  // Frames named by --frame or --elm replace the set, even when --set is given too.
  if (frames.empty()) frames = frame_set(set);
  if (counts.empty()) counts.push_back(1);
#ifdef ZANTO_BENCH_CHOLMOD
  // One thread also without the comparison: the BLAS that CHOLMOD loads
  // starts its threads anyway, and idle ones spin inside the CPU time.
  bench::cholmod_single_thread(argv);
#endif

  std::printf("times: %s\n", wall ? "wall-clock seconds" : "CPU seconds of the process");
#ifdef ZANTO_BENCH_CHOLMOD
  if (cholmod) std::printf("%s\n", bench::cholmod_setup().c_str());
#else
  if (cholmod) std::printf("CHOLMOD not built in: ZANTO's solver only\n");
  cholmod = false;
#endif
  std::printf("ZANTO's dense kernels: %s\n",
              zanto::dense_kernel_path_name(zanto::dense_kernel_path()));
  const bench::DenseRate rate = bench::dense_rate();
  // Must be set before the first print_run, which reads it for the share column. If neither rate
  // could be measured it stays negative and the column shows a dash.
  dense_reference = rate.own > 0.0 ? rate.own : rate.blas;
  auto gflops = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return v > 0.0 ? std::string(buf) : std::string("-");
  };
  std::printf("single-thread dense rate: %s Gflop/s (%s, packed panels in cache); BLAS dgemm "
              "(order 1200): %s Gflop/s\n",
              gflops(rate.own).c_str(), rate.own_kernel.c_str(), gflops(rate.blas).c_str());
  std::fflush(stdout);

  // One table per thread count, each with every frame.
  std::vector<std::vector<Result>> results(counts.size());
  bool failed = false;
  // Frames form the outer loop so that each matrix is built once and serves every thread count;
  // results[c] then gathers the frames of counts[c] for its table.
  for (const FrameSpec& spec : frames) {
    FrameModel model;
    const double t0 = bench::now_seconds();
    if (spec.path.empty()) {
      model = bench::make_frame(spec.nx, spec.ny, spec.nz);
    } else {
      std::string error;
      if (!bench::read_element_file(spec.path, model, error)) {
        std::fprintf(stderr, "zanto_bench: %s\n", error.c_str());
        failed = true;
        continue;
      }
    }
    if (model.equations() < 1 || model.beams() < 1) {
      std::fprintf(stderr, "zanto_bench: %s has no free nodes or no beams\n", model.name.c_str());
      failed = true;
      continue;
    }
    Result base;
    base.frame = model.name;
    base.equations = model.equations();
    const bench::LowerCsc a = bench::assemble_lower(model);
    std::vector<double> b(static_cast<std::size_t>(a.n));
    // The values run from 1 to about 1.94 and repeat every 17 entries (entry 20 is 1 + 3/17). None
    // is zero, so the norm of b that the residual is divided by is positive.
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = 1.0 + double(i % 17) / 17.0;
    std::printf("\n%s: %s equations, %d beams, %s matrix entries (model %.1f s)\n",
                base.frame.c_str(), grouped(base.equations).c_str(), model.beams(),
                grouped(static_cast<long long>(a.values.size())).c_str(),
                bench::now_seconds() - t0);
    std::fflush(stdout);

    for (std::size_t c = 0; c < counts.size(); ++c) {
      Result r = base;
      r.threads = counts[c];
      zanto::set_thread_count(r.threads);
      // Thread count and clock must both be set before the run. The clock is chosen anew for each
      // count, because the count before may have switched it.
      bench::use_wall_clock(wall || r.threads > 1);
      r.zanto = bench::run_zanto(model, a, b);
      r.zanto.threads = r.threads;
      print_run(r, r.zanto);
      if (r.zanto.ok) {
        std::printf("  ZANTO fronts: %lld supernodes, largest %lld rows; multiply-adds %.0f%% in "
                    "the update matrices, %.0f%% in fronts over 1000 rows\n",
                    static_cast<long long>(r.zanto.supernodes),
                    static_cast<long long>(r.zanto.largest_front), 100.0 * r.zanto.update_share,
                    100.0 * r.zanto.large_front_share);
      }
      std::fflush(stdout);
      failed = failed || !r.zanto.ok;
#ifdef ZANTO_BENCH_CHOLMOD
      // Has to follow a successful ZANTO run, since the first comparison reuses its elimination
      // order. With --threads 2,4 nothing is compared.
      if (cholmod && r.zanto.ok && r.threads == 1) {
        r.compared = true;
        r.same_order = bench::run_cholmod(a, b, r.zanto.order);
        print_run(r, r.same_order);
        std::fflush(stdout);
        r.amd = bench::run_cholmod(a, b, {});
        print_run(r, r.amd);
        std::fflush(stdout);
        failed = failed || !r.same_order.ok || !r.amd.ok;
      }
#endif
      // The order is of no use after the comparison and holds 8 bytes per equation, some 2.5 MB
      // for 306 816 equations. clear() alone would keep that memory until the tables are printed.
      r.zanto.order.clear();
      r.zanto.order.shrink_to_fit();
      results[c].push_back(std::move(r));
    }
    // Puts back the clock the user asked for, so that the next frame's model time starts and ends
    // on the same clock.
    bench::use_wall_clock(wall);
  }
  for (std::size_t c = 0; c < counts.size(); ++c) {
    print_tables(results[c], counts[c], wall || counts[c] > 1);
  }
  return failed ? 1 : 0;
}
