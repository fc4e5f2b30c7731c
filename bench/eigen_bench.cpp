// Eigen benchmark: the lowest free-vibration modes of braced 3-D space
// frames (K x = lambda M x, lumped or consistent beam mass) by ZANTO's
// Lanczos (SPRLAN) and subspace (SPRSIT) solvers on the sparse solver's
// storage, against ARPACK (SciPy's eigsh, shift-invert at 0) on the same
// matrices, written in Matrix Market form. One thread: the benchmark sets
// ZANTO_THREADS=1 (and the BLAS's thread counts for SciPy) itself.
//
//   zanto_eigen_bench [--set quick|standard|large] [--frame NX NY NZ]...
//                     [--modes N[,N]...] [--mass lumped|consistent|both]
//                     [--solver lanczos|subspace|both] [--dir DIR] [--no-arpack]
//                     [--tolerance T] [--values]
//
// Each solver run is a child process of its own (fork), so that its peak
// resident memory (wait4) is that of the run alone: the child generates the
// frame and its mass, sets up and assembles the sparse system, and times
// the solver call (shift, factorisation, iteration and eigenvectors), as
// the program's eigenvalue analysis calls it with its default parameters.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/dynamics/dynamic_mass.h"
#include "bench_text.h"
#include "frame_model.h"
#include "linalg/lanczos_eigensolvers.h"
#include "linalg/sparse_control.h"
#include "linalg/subspace_eigensolvers.h"
#include "platform/threads.h"
#include "solver_runs.h"
#include "zanto_sparse.h"

#ifndef ZANTO_BENCH_SOURCE_DIR
// Used when the build does not define the directory. The name is relative, so arpack_run then
// finds arpack_eigen.py only if the program is started from the directory that contains bench.
#define ZANTO_BENCH_SOURCE_DIR "bench"
#endif

namespace {

using I32 = std::int32_t;
using I64 = std::int64_t;
using bench::FrameModel;
using bench::grouped;
using bench::positive;
using bench::ratio;

constexpr I32 kLpu = 6;
constexpr double kDensity = 7850.0;  // steel, kg/m^3

struct FrameSpec {
  int nx = 0, ny = 0, nz = 0;
  std::string name() const {
    return std::to_string(nx) + "x" + std::to_string(ny) + "x" + std::to_string(nz);
  }
  // Six equations per node, with one of the NZ levels left out: 6x5x58 gives 6 * 6 * 5 * 57 = 10
  // 260. The 6LL makes the whole product 64-bit, so the size check in main also holds for three
  // counts of 100 000.
  long long equations() const { return 6LL * nx * ny * (nz - 1); }
};

// Jacket-like towers of 10 000 to 200 000 equations. NX and NY differ, so
// that the bending modes in x and in y have different frequencies (a
// single-vector Lanczos process finds only one copy of a multiple
// eigenvalue).
std::vector<FrameSpec> frame_set(const std::string& name) {
  // The sets are cumulative: each larger name returns the smaller frames first. An unknown name
  // gives an empty vector, which main takes as the sign of a bad --set.
  std::vector<FrameSpec> s = {{6, 5, 58}};
  if (name == "quick") return s;
  s.push_back({8, 7, 150});
  if (name == "standard") return s;
  s.push_back({10, 9, 371});
  if (name == "large") return s;
  return {};
}

enum class Mass { kLumped, kConsistent };
enum class Solver { kLanczos, kSubspace };

const char* mass_name(Mass m) { return m == Mass::kLumped ? "lumped" : "consistent"; }

// The frame with its beam masses in place of the stiffnesses: the
// program's beam mass (lumped with its default rotary factor, or
// consistent) turned to global axes.
FrameModel mass_model(const FrameModel& frame, Mass kind) {
  // Copying the frame keeps its nodes, beam ends and matrix numbering, so the masses can be
  // assembled through the same setup as the stiffnesses. Only the 12 x 12 matrices (144 reals
  // each) are replaced.
  FrameModel m = frame;
  const std::size_t distinct = frame.stiffness.size() / 144;
  m.stiffness.assign(frame.stiffness.size(), 0.0);
  std::vector<char> done(distinct, 0);
  const bench::TubeSection tube = bench::tube_section();
  const double added[3] = {0.0, 0.0, 0.0};
  for (I32 b = 0; b < frame.beams(); ++b) {
    const std::size_t d = static_cast<std::size_t>(frame.matrix_of[b]);
    // Beams share matrices through matrix_of. The first beam that refers to a matrix computes it
    // and the later ones are skipped, so all beams with one matrix number must have the same
    // length and direction.
    if (done[d]) continue;
    done[d] = 1;
    // Beam ends hold node numbers counted from 1 and xyz holds three coordinates per node: node 3
    // starts at offset 6.
    const double* pa = frame.xyz.data() + 3 * std::size_t(frame.ends[2 * b] - 1);
    const double* pb = frame.xyz.data() + 3 * std::size_t(frame.ends[2 * b + 1] - 1);
    double R[3][3];
    const double length = bench::beam_axes(pa, pb, R);
    double em[144];
    int ierr = 0;
    zanto::DYN110(em, added, length, tube.area, tube.inertia, tube.inertia, tube.polar, kDensity,
                  kind == Mass::kLumped ? 1 : 2, double(0.01f), 0.0, 0, b + 1, kLpu, ierr);
    bench::beam_to_global(em, R, m.stiffness.data() + 144 * d);
  }
  return m;
}

double cpu_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

double wall_seconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) + 1e-9 * double(ts.tv_nsec);
}

// What a run reports to the parent, one item per line.
struct RunResult {
  bool ok = false;
  std::string error;
  // Negative means not measured; seconds() prints it as "-".
  double cpu = -1.0, wall = -1.0;
  long long equations = 0;
  std::string counts;  // solver statistics
  std::string vectors;  // hash of the eigenvectors' bytes (comparisons of builds)
  std::vector<double> values;
  // Not part of the encoded text: the parent fills it from wait4 once the child has ended.
  long peak_kb = -1;
};

std::string encode(const RunResult& r) {
  std::ostringstream o;
  // 17 significant digits bring a double back unchanged from its text, so passing through the pipe
  // does not alter the eigenvalues that are compared and printed.
  o.precision(17);
  o << "ok " << (r.ok ? 1 : 0) << "\n";
  if (!r.error.empty()) o << "error " << r.error << "\n";
  o << "seconds " << r.cpu << " " << r.wall << "\n";
  o << "equations " << r.equations << "\n";
  if (!r.counts.empty()) o << "counts " << r.counts << "\n";
  if (!r.vectors.empty()) o << "vectors " << r.vectors << "\n";
  for (double v : r.values) o << "value " << v << "\n";
  return o.str();
}

// Splits each line at its first space into key and rest. Unknown keys are ignored and missing ones
// leave the defaults, so the empty text of a child that died early decodes as ok == false. Value
// lines are appended in the order in which they were written.
void decode(const std::string& text, RunResult& r) {
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const std::size_t sp = line.find(' ');
    const std::string key = line.substr(0, sp);
    const std::string rest = sp == std::string::npos ? "" : line.substr(sp + 1);
    std::istringstream v(rest);
    if (key == "ok") {
      int ok = 0;
      v >> ok;
      r.ok = ok == 1;
    } else if (key == "error") {
      r.error = rest;
    } else if (key == "seconds") {
      v >> r.cpu >> r.wall;
    } else if (key == "equations") {
      v >> r.equations;
    } else if (key == "counts") {
      r.counts = rest;
    } else if (key == "vectors") {
      r.vectors = rest;
    } else if (key == "value") {
      double x = 0.0;
      v >> x;
      r.values.push_back(x);
    }
  }
}

// What a child process wrote on its pipe, how it ended and its peak
// resident memory (kB).
struct ChildRun {
  std::string text;
  std::string error;  // fork or pipe failed
  int status = -1;
  long peak_kb = -1;
  // A child killed by a signal fails WIFEXITED. The error is tested first because status holds no
  // wait result when pipe or fork failed.
  bool exited_ok() const { return error.empty() && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// Runs BODY(fd) in a child process, FD the pipe's end to write to; the child
// ends with status 0 when BODY returns.
template <class Body>
ChildRun run_child(const Body& body) {
  ChildRun c;
  int fd[2];
  if (pipe(fd) != 0) {
    c.error = std::string("pipe: ") + std::strerror(errno);
    return c;
  }
  // Text still in the stdout buffer would be copied into the child by fork and printed twice.
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid < 0) {
    c.error = std::string("fork: ") + std::strerror(errno);
    close(fd[0]);
    close(fd[1]);
    return c;
  }
  if (pid == 0) {
    // The child keeps only the writing end; if the parent goes away, its writes then fail instead
    // of blocking on a full pipe.
    close(fd[0]);
    body(fd[1]);
    close(fd[1]);
    std::fflush(stdout);
    // _exit skips the exit handlers and static destructors inherited from the parent. It does not
    // flush stdio either, hence the fflush before it.
    _exit(0);
  }
  // The parent must give up its own writing end: read reports the end of the data only when no
  // process holds that end open any more.
  close(fd[1]);
  char buf[4096];
  // The pipe is emptied before the wait. A child with more output than the pipe holds would block
  // in write, and a parent already waiting for it would never read.
  for (;;) {
    const ssize_t n = read(fd[0], buf, sizeof buf);
    if (n <= 0) break;
    c.text.append(buf, static_cast<std::size_t>(n));
  }
  close(fd[0]);
  rusage use{};
  // wait4 reports the usage of this one child, where getrusage for children would give the largest
  // of all those waited for so far. On Linux ru_maxrss is in kB.
  wait4(pid, &c.status, 0, &use);
  c.peak_kb = use.ru_maxrss;
  return c;
}

// Runs BODY (which returns the encoded result) in a child process and
// decodes what it wrote, with the child's peak memory.
template <class Body>
RunResult in_child(const Body& body) {
  const ChildRun c = run_child([&](int fd) {
    const std::string text = body();
    std::size_t at = 0;
    // write may accept only part of the text, so the loop goes on from the first byte not yet
    // written. On an error it gives up and the parent decodes what arrived.
    while (at < text.size()) {
      const ssize_t n = write(fd, text.data() + at, text.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
  });
  RunResult r;
  decode(c.text, r);
  r.peak_kb = c.peak_kb;
  // The way the child ended overrides what it wrote: a run that reported ok and then crashed
  // counts as failed. An error text from the child itself is kept in preference to the bare
  // status.
  if (!c.exited_ok()) {
    r.ok = false;
    if (r.error.empty()) {
      r.error = c.error.empty() ? "the run ended abnormally (status " + std::to_string(c.status) + ")"
                                : c.error;
    }
  }
  return r;
}

// FNV-1a hash of the bytes of N reals, in hexadecimal.
std::string byte_hash(const double* v, std::size_t n) {
  std::uint64_t h = 1469598103934665603ULL;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(v);
  // Each byte is XORed in before the multiplication, which is the 1a order. The hash sees the
  // stored bytes, not the values, so 0.0 and -0.0 give different results.
  for (std::size_t i = 0; i < n * sizeof(double); ++i) {
    h ^= p[i];
    h *= 1099511628211ULL;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// One solver run on one frame (in the child).
std::string zanto_run(const FrameSpec& spec, Mass kind, Solver solver, int modes,
                      double tolerance) {
  RunResult r;
  const FrameModel frame = bench::make_frame(spec.nx, spec.ny, spec.nz);
  const FrameModel masses = mass_model(frame, kind);
  bench::SystemArrays s(frame);
  bench::Setup st;
  bench::SolverRun setup;
  // When the setup fails, its message goes back as the run's error, with ok still false and no
  // times.
  if (!bench::sparse_setup(s, st, setup)) {
    r.error = setup.error;
    return encode(r);
  }
  I32* mspar = st.sec(zanto::kMsolMspar);
  const I32* mtrees = st.sec(zanto::kMsolMtrees);
  const I32* msifa = st.sec(zanto::kMsolMsifa);
  const I32 neq = st.sp(zanto::kSpNeq);
  const I64 entries = st.sp(zanto::kSpFactorEntries);
  // K and M both get this length, since they are assembled through the same setup and lie in the
  // same layout. The sum is formed in 64 bits.
  const I64 stored = I64{neq} + entries;
  r.equations = neq;
  std::vector<double> k(static_cast<std::size_t>(stored), 0.0), m(k.size(), 0.0);
  {
    // The assembly work array lives only in this block, so it is released before the solver's
    // arrays are allocated. The minimum length of 1 keeps it from being empty.
    std::vector<I32> work(std::max(st.sp(zanto::kSpAssemblyWork), 1), 0);
    if (!bench::assemble_zanto(frame, s, st, k.data(), work.data(), r.error) ||
        !bench::assemble_zanto(masses, s, st, m.data(), work.data(), r.error)) {
      return encode(r);
    }
  }
  // The parameters of the program's eigenvalue analysis of a dynamic run
  // by default: tolerances 1e-8 (single precision; the eigenvalue
  // tolerance TOLERANCE as asked), shift 0, A as
  // assembled, B stored like A, pseudo-random start vectors; subspace:
  // 2 p vectors, at most max(2 p, 50) iterations, inverse form, converged
  // vectors locked; Lanczos: min(3 p, 3000) steps, selective
  // reorthogonalisation, T solved every second step, K positive definite.
  double rtol[3] = {tolerance, double(1.0e-8f), 0.0};
  double shift = 0.0;
  // Filled by the solver with its statistics. The meaning of an entry depends on the solver:
  // minf[3] is read as the iterations of SPRSIT, but as the eigenvalue count in the SPRLAN
  // counting run below.
  I32 minf[10] = {};
  I32 ierr = 0;
  const I32 n = neq;
  const I32 p = modes;
  double cpu0 = 0.0, wall0 = 0.0;
  if (solver == Solver::kSubspace) {
    // Ten modes on 10 260 equations give 20 iteration vectors and at most 50 iterations; 50 modes
    // give 100 of each. The limit n matters only for very small frames.
    I32 niv = std::min(2 * p, n);
    const I32 mop[6] = {1, 1, -1, std::max(2 * p, 50), 1, 1};
    // Computed in 64 bits: 1000 modes on 5 000 000 equations need about 1e10 reals, far beyond a
    // 32-bit integer. For 10 modes on 10 260 equations the first part is (10 260 + 60) * 21 = 216
    // 720.
    const I64 len = std::max<I64>(150, (I64{n} + 3 * I64{niv}) * (niv + 1)) +
                    st.sp(zanto::kSpFrontalPeak);
    std::vector<double> work(static_cast<std::size_t>(len), 0.0);
    std::vector<double> evl(niv), rerr(niv), evc(static_cast<std::size_t>(I64{n} * niv));
    std::vector<I32> msdiag(std::max<I64>(st.sp(zanto::kSpMaxFront) + 1, n));
    // The clocks start after the arrays have been allocated and zeroed, so frame generation,
    // assembly and allocation stay out of the reported times.
    cpu0 = cpu_seconds();
    wall0 = wall_seconds();
    zanto::SPRSIT(k.data(), m.data(), rtol, mspar, mtrees, msifa, mop, minf, evl.data(),
                  rerr.data(), evc.data(), work.data(), msdiag.data(), shift, n, p, niv, kLpu, 0,
                  ierr);
    r.cpu = cpu_seconds() - cpu0;
    r.wall = wall_seconds() - wall0;
    r.counts = "accepted " + std::to_string(minf[0]) + ", iterations " + std::to_string(minf[3]);
    if (ierr < 0) r.error = "SPRSIT status " + std::to_string(ierr);
    // The solver may accept more vectors than were asked for, so the number is cut to p. The max
    // with 0 below keeps the ranges valid should the count be negative.
    const int got = std::min<int>(minf[0], p);
    r.values.assign(evl.begin(), evl.begin() + std::max(got, 0));
    r.vectors = byte_hash(evc.data(), std::size_t(n) * std::size_t(std::max(got, 0)));
  } else {
    // Ten modes give 30 steps, 50 give 150, and from 1000 modes on the limit of 3000 applies. The
    // outer max keeps room for p values even when n is smaller than p.
    I32 maxlan = std::max(std::min(std::min(3 * p, 3000), n), p);
    const I32 mop[6] = {1, 1, -1, -1, 2, 1};
    // One work array serves different phases, so it takes the largest of three needs, not their
    // sum. The first grows with the square of the steps: 30 steps need 30 * 37 = 1110 reals.
    const I64 x = std::max({I64{maxlan} * (maxlan + 7),
                            I64{st.sp(zanto::kSpMaxFront)} + entries,
                            I64{st.sp(zanto::kSpFrontalPeak)}});
    std::vector<double> work(static_cast<std::size_t>(x), 0.0);
    std::vector<double> v(static_cast<std::size_t>(I64{n} * maxlan)), w(2 * std::size_t(n));
    std::vector<double> evl(maxlan), rerr(maxlan);
    // A function of the number of steps because every repeat with a larger maxlan needs the length
    // again.
    auto iwork_length = [&](I64 steps) {
      return static_cast<std::size_t>(std::max<I64>(
          {2 * steps + st.sp(zanto::kSpMaxColumns), n, I64{st.sp(zanto::kSpMaxFront)} + 1}));
    };
    std::vector<I32> iwork(iwork_length(maxlan));
    // The stiffness as assembled, which the eigenvalue analysis keeps (TK)
    // for its count and repeats.
    const std::vector<double> k0 = k;
    cpu0 = cpu_seconds();
    wall0 = wall_seconds();
    zanto::SPRLAN(k.data(), m.data(), rtol, mspar, mtrees, msifa, mop, minf, evl.data(),
                  rerr.data(), v.data(), w.data(), work.data(), iwork.data(), shift, n, p, p,
                  maxlan, kLpu, 0, ierr);
    // The eigenvalue analysis's check: the Sturm sequence count of
    // K - mu M just above the highest of the p values, and while it finds
    // more eigenvalues below than were found (or fewer were found than
    // asked) the Lanczos run repeated with twice the steps and locked
    // vectors, at most three times.
    I32 count = 0, below = 0, repeats = 0;
    // Each pass checks the latest run and, if it falls short, repeats it. Status -9 is also taken
    // as a reason to repeat, with no values counted as found (g = 0), so the check is skipped and
    // the steps are increased at once. Other negative statuses end the loop.
    for (int round = 0; ierr >= 0 || ierr == -9; ++round) {
      const I32 g = ierr < 0 ? 0 : minf[0];
      double mu = 0.0;
      if (g >= 1) {
        // Entry min(g, p) - 1 is taken as the highest wanted value, which relies on evl being in
        // ascending order.
        const double top = evl[std::min(g, p) - 1];
        I32 e = 1;
        // The wider gap is tried only when the count at the narrower one returns a non-zero
        // status. With top = 100 the count is made at 100.0001 and, failing that, at 100.01.
        for (double gap : {1.0e-6, 1.0e-4}) {
          mu = top * (1.0 + gap);
          // The solver works in k itself, so every further call has to start from the stiffness as
          // assembled.
          k = k0;
          // The counting run passes the same mspar as the main run; its contents are put back
          // afterwards so that the count leaves no trace in the setup.
          I32 saved[zanto::kMsparLength];
          std::copy(mspar, mspar + zanto::kMsparLength, saved);
          const I32 cmop[6] = {1, 1, -1, -1, 2, 2};
          // Separate statistics, tolerances, value, error and shift keep minf, evl and rerr of the
          // main run intact; they are still needed for the comparison and the report.
          I32 cminf[10] = {};
          double crtol[2] = {rtol[0], rtol[1]}, cevl = 0.0, crerr = 0.0, sh = mu;
          e = 0;
          zanto::SPRLAN(k.data(), m.data(), crtol, mspar, mtrees, msifa, cmop, cminf, &cevl,
                        &crerr, v.data(), w.data(), work.data(), iwork.data(), sh, n, 0, 0, 1,
                        kLpu, -1, e);
          std::copy(saved, saved + zanto::kMsparLength, mspar);
          count = cminf[3];
          if (e == 0) break;
        }
        // Neither gap gave a usable count, so the values found so far are kept without a repeat.
        if (e != 0) break;
        below = 0;
        for (I32 i = 0; i < g; ++i) below += evl[i] < mu ? 1 : 0;
        // Accepted when no eigenvalue below mu is missing and all p were found. With p = 10, ten
        // values found below mu and a count of 11, one was missed, for instance the second copy of
        // a double eigenvalue, and the run is repeated.
        if (below >= count && g >= p) break;
      }
      // Rounds 0, 1 and 2 may each start a repeat; round 3 only checks the last one. Once a repeat
      // has used n steps, a further one could not take more, so the loop ends early.
      if (round == 3 || (maxlan >= n && round > 0)) break;
      ++repeats;
      // Usually the doubling decides: 30 steps with a count of 11 become max(60, 50, 33) = 60. The
      // 20 extra steps matter for short runs, where 15 become 35, and the last term when the count
      // is far above the steps taken. The result never exceeds n.
      maxlan = static_cast<I32>(std::min<I64>(
          n, std::max<I64>({2 * I64{maxlan}, I64{maxlan} + 20, 3 * I64{std::max(count, p)}})));
      // All arrays whose length depends on maxlan grow with it and are cleared; w depends on n
      // alone and stays as it is.
      work.assign(static_cast<std::size_t>(std::max({I64{maxlan} * (maxlan + 7),
                                                     I64{st.sp(zanto::kSpMaxFront)} + entries,
                                                     I64{st.sp(zanto::kSpFrontalPeak)}})),
                  0.0);
      v.assign(static_cast<std::size_t>(I64{n} * maxlan), 0.0);
      evl.assign(maxlan, 0.0);
      rerr.assign(maxlan, 0.0);
      iwork.assign(iwork_length(maxlan), 0);
      k = k0;
      // Shift and status are set back as for a first call, so that nothing of the previous run
      // carries over into the repeat.
      shift = 0.0;
      ierr = 0;
      // Hands the repeat the bound and the number of eigenvalues counted below it. After a round
      // without values the bound is 0.
      const zanto::LanczosTarget target{mu, count};
      zanto::lanczos_sparse_target(k.data(), m.data(), rtol, mspar, mtrees, msifa, mop, minf,
                                   evl.data(), rerr.data(), v.data(), w.data(), work.data(),
                                   iwork.data(), shift, n, p, p, maxlan, kLpu, 0, target, ierr);
    }
    // The times include the counts and repeats, since these are part of getting a complete set of
    // eigenvalues.
    r.cpu = cpu_seconds() - cpu0;
    r.wall = wall_seconds() - wall0;
    r.counts = "good " + std::to_string(minf[0]) + ", steps " + std::to_string(minf[2]) +
               ", reorthogonalised " + std::to_string(minf[7]) + ", count " +
               std::to_string(count) + " below, " + std::to_string(below) + " found, repeated " +
               std::to_string(repeats);
    if (ierr < 0) r.error = "SPRLAN status " + std::to_string(ierr);
    const int got = std::min<int>(minf[0], p);
    r.values.assign(evl.begin(), evl.begin() + std::max(got, 0));
    // The number of vectors hashed comes from minf[4], not from the number of values reported.
    r.vectors = byte_hash(v.data(), std::size_t(n) * std::size_t(std::max(minf[4], 0)));
  }
  // largest_relative_difference pairs values by position, so they must be in ascending order.
  std::sort(r.values.begin(), r.values.end());
  // A run counts as good only with exactly p values, all of them finite; the latter is checked
  // next.
  r.ok = ierr >= 0 && static_cast<int>(r.values.size()) == p;
  if (r.ok) {
    for (double ev : r.values) r.ok = r.ok && std::isfinite(ev);
  }
  if (!r.ok && r.error.empty()) r.error = "fewer eigenvalues than asked";
  return encode(r);
}

// Writes the lower triangle of A as a symmetric Matrix Market file.
bool write_matrix_market(const bench::LowerCsc& a, const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "%%%%MatrixMarket matrix coordinate real symmetric\n");
  std::fprintf(f, "%lld %lld %lld\n", static_cast<long long>(a.n), static_cast<long long>(a.n),
               static_cast<long long>(a.values.size()));
  for (I64 j = 0; j < a.n; ++j) {
    for (I64 p = a.colptr[j]; p < a.colptr[j + 1]; ++p) {
      // Matrix Market counts rows and columns from 1, the arrays from 0. With 17 digits ARPACK
      // reads exactly the matrix entries assembled here.
      std::fprintf(f, "%lld %lld %.17g\n", static_cast<long long>(a.rowind[p] + 1),
                   static_cast<long long>(j + 1), a.values[p]);
    }
  }
  // The last buffer is written only on closing, so an error at that point, such as a full disk,
  // shows up in the result of fclose alone.
  return std::fclose(f) == 0;
}

// ARPACK through SciPy on the matrix files; the peak memory of the Python
// process.
RunResult arpack_run(const std::string& kfile, const std::string& mfile, int modes) {
  const ChildRun c = run_child([&](int fd) {
    // The script's standard output becomes the pipe, so what it prints arrives as the text of the
    // ChildRun.
    dup2(fd, 1);
    // One thread for the BLAS under SciPy.
    setenv("OPENBLAS_NUM_THREADS", "1", 1);
    // Set after the fork, these variables reach only the Python process and leave the benchmark's
    // own environment alone.
    setenv("OMP_NUM_THREADS", "1", 1);
    setenv("MKL_NUM_THREADS", "1", 1);
    const std::string script = std::string(ZANTO_BENCH_SOURCE_DIR) + "/arpack_eigen.py";
    const std::string k = std::to_string(modes);
    // On success execl does not return: Python takes over the child under the same process number,
    // so wait4 reports its exit status and memory. Only when it cannot be started does _exit(127)
    // run, which exited_ok turns into a failure.
    execl("/usr/bin/python3", "python3", script.c_str(), kfile.c_str(), mfile.c_str(), k.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  });
  RunResult r;
  r.peak_kb = c.peak_kb;
  std::istringstream in(c.text);
  std::string key;
  // Read word by word, so other output of the script is skipped unless it contains one of the two
  // keys.
  while (in >> key) {
    if (key == "seconds") {
      in >> r.cpu >> r.wall;
    } else if (key == "value") {
      double v = 0.0;
      in >> v;
      r.values.push_back(v);
    }
  }
  r.ok = c.exited_ok() && static_cast<int>(r.values.size()) == modes;
  if (!r.ok) r.error = "arpack_eigen.py failed (status " + std::to_string(c.status) + ")";
  return r;
}

double largest_relative_difference(const std::vector<double>& a, const std::vector<double>& b) {
  // -1 stands for no comparison and is printed as "-" by difference().
  if (a.size() != b.size() || a.empty()) return -1.0;
  double most = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Relative to B, the reference: 101 against 100 gives 0.01. The entries of B must not be zero.
    most = std::max(most, std::fabs(a[i] - b[i]) / std::fabs(b[i]));
  }
  return most;
}

std::string seconds(double t) {
  if (t < 0.0) return "-";
  char buf[32];
  // Three decimals below ten seconds, one from there on: 9.5 prints as "9.500", 12.34 as "12.3".
  std::snprintf(buf, sizeof buf, t < 10.0 ? "%.3f" : "%.1f", t);
  return buf;
}

std::string megabytes(long kb) {
  if (kb < 0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", double(kb) / 1024.0);
  return buf;
}

std::string difference(double d) {
  if (d < 0.0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1e", d);
  return buf;
}

struct Row {
  std::string frame;
  long long equations = 0;
  Mass mass = Mass::kLumped;
  int modes = 0;
  // A solver that was not run keeps the default result, not ok but with an empty error, and main
  // reports no failure for it.
  RunResult lanczos, subspace, arpack;
};

void print_row(const Row& r) {
  // The faster of ZANTO's successful runs; Lanczos wins a tie. When both failed this is the
  // Lanczos result, whose ok is false, so the ratio column shows "-".
  const RunResult& best =
      !r.subspace.ok || (r.lanczos.ok && r.lanczos.cpu <= r.subspace.cpu) ? r.lanczos : r.subspace;
  const double dl = r.arpack.ok && r.lanczos.ok
                        ? largest_relative_difference(r.lanczos.values, r.arpack.values)
                        : -1.0;
  const double ds = r.arpack.ok && r.subspace.ok
                        ? largest_relative_difference(r.subspace.values, r.arpack.values)
                        : -1.0;
  auto time_of = [](const RunResult& x) { return x.ok ? seconds(x.cpu) : std::string("failed"); };
  // The strings made in the argument list live until the whole call is finished, so their c_str()
  // pointers stay valid while printf reads them.
  std::printf("| %s | %s | %s | %d | %s | %s | %s | %s | %s | %s | %s | %s | %s |\n",
              r.frame.c_str(), grouped(r.equations).c_str(), mass_name(r.mass), r.modes,
              time_of(r.lanczos).c_str(), time_of(r.subspace).c_str(),
              r.arpack.ok ? seconds(r.arpack.cpu).c_str() : "-",
              best.ok && r.arpack.ok ? ratio(best.cpu, r.arpack.cpu).c_str() : "-",
              difference(dl).c_str(), difference(ds).c_str(), megabytes(r.lanczos.peak_kb).c_str(),
              megabytes(r.subspace.peak_kb).c_str(), megabytes(r.arpack.peak_kb).c_str());
  std::fflush(stdout);
}

void print_heading() {
  std::printf(
      "\n| frame | equations | mass | modes | Lanczos s | subspace s | ARPACK s | fastest / ARPACK "
      "| Lanczos rel. diff. | subspace rel. diff. | Lanczos MB | subspace MB | ARPACK MB |\n"
      "|---|--:|---|--:|--:|--:|--:|--:|--:|--:|--:|--:|--:|\n");
}

void usage(std::FILE* f) {
  std::fprintf(f,
               "usage: zanto_eigen_bench [--set quick|standard|large] [--frame NX NY NZ]...\n"
               "                         [--modes N[,N]...] [--mass lumped|consistent|both]\n"
               "                         [--solver lanczos|subspace|both] [--dir DIR] [--no-arpack]\n"
               "                         [--tolerance T] [--values]\n"
               "  --set     frame set (default quick):\n"
               "            quick     6x5x58 (10 260 equations)\n"
               "            standard  quick + 8x7x150 (50 064 equations)\n"
               "            large     standard + 10x9x371 (199 800 equations)\n"
               "  --frame   a frame of NX x NY x NZ nodes instead of a set (repeatable)\n"
               "  --modes   numbers of modes sought (default 10,50)\n"
               "  --mass    beam mass (default both)\n"
               "  --solver  ZANTO's solvers run (default both)\n"
               "  --dir     directory of the Matrix Market files (default: a new one in /tmp,\n"
               "            removed at the end); each frame's files are deleted after its runs\n"
               "  --no-arpack  ZANTO's solvers only\n"
               "  --tolerance  eigenvalue tolerance of ZANTO's solvers (default the\n"
               "            program's 1e-8, single precision)\n"
               "  --values  print every run's eigenvalues (17 digits) and a hash of its\n"
               "            eigenvectors' bytes\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<FrameSpec> frames;
  std::string set = "quick";
  std::vector<int> modes;
  std::vector<Mass> masses = {Mass::kLumped, Mass::kConsistent};
  bool lanczos = true, subspace = true, arpack = true, values = false;
  double tolerance = double(1.0e-8f);
  std::string dir;
  // Each option tests that its values are present; if they are not, it falls through to the last
  // branch and is reported as incomplete.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--set" && i + 1 < argc) {
      set = argv[++i];
      if (frame_set(set).empty()) {
        std::fprintf(stderr, "zanto_eigen_bench: unknown set %s\n", set.c_str());
        return 2;
      }
    } else if (a == "--frame" && i + 3 < argc) {
      FrameSpec f;
      // At least two levels are needed because one carries no equations. The limit of 5 000 000
      // keeps the number of equations well within the 32-bit integers of the solver.
      if (!positive(argv[i + 1], f.nx) || !positive(argv[i + 2], f.ny) ||
          !positive(argv[i + 3], f.nz) || f.nz < 2 || f.equations() > 5000000) {
        std::fprintf(stderr, "zanto_eigen_bench: bad frame size\n");
        return 2;
      }
      frames.push_back(f);
      i += 3;
    } else if (a == "--modes" && i + 1 < argc) {
      std::stringstream list(argv[++i]);
      std::string item;
      while (std::getline(list, item, ',')) {
        int n = 0;
        if (!positive(item.c_str(), n) || n > 1000) {
          std::fprintf(stderr, "zanto_eigen_bench: bad number of modes %s\n", item.c_str());
          return 2;
        }
        modes.push_back(n);
      }
    } else if (a == "--mass" && i + 1 < argc) {
      const std::string m = argv[++i];
      if (m == "lumped") {
        masses = {Mass::kLumped};
      } else if (m == "consistent") {
        masses = {Mass::kConsistent};
      } else if (m != "both") {
        std::fprintf(stderr, "zanto_eigen_bench: unknown mass %s\n", m.c_str());
        return 2;
      }
    } else if (a == "--solver" && i + 1 < argc) {
      const std::string s = argv[++i];
      lanczos = s == "lanczos" || s == "both";
      subspace = s == "subspace" || s == "both";
      if (!lanczos && !subspace) {
        std::fprintf(stderr, "zanto_eigen_bench: unknown solver %s\n", s.c_str());
        return 2;
      }
    } else if (a == "--dir" && i + 1 < argc) {
      dir = argv[++i];
    } else if (a == "--no-arpack") {
      arpack = false;
    } else if (a == "--tolerance" && i + 1 < argc) {
      char* end = nullptr;
      tolerance = std::strtod(argv[++i], &end);
      // Written as a negated range so that NaN, which fails every comparison, is rejected too.
      if (end == argv[i] || *end != '\0' || !(tolerance > 0.0 && tolerance < 1.0)) {
        std::fprintf(stderr, "zanto_eigen_bench: bad tolerance %s\n", argv[i]);
        return 2;
      }
    } else if (a == "--values") {
      values = true;
    } else if (a == "--help" || a == "-h") {
      usage(stdout);
      return 0;
    } else {
      std::fprintf(stderr, "zanto_eigen_bench: unknown or incomplete argument %s\n", a.c_str());
      usage(stderr);
      return 2;
    }
  }
  // Any --frame replaces the set entirely, whatever --set says.
  if (frames.empty()) frames = frame_set(set);
  if (modes.empty()) modes = {10, 50};
  // One thread, also for the child processes.
  setenv("ZANTO_THREADS", "1", 1);
  // Sets the count in this process; the forked solver runs inherit it.
  zanto::set_thread_count(1);

  bool own_dir = false;
  if (arpack) {
    if (dir.empty()) {
      // mkdtemp writes the final name into its argument, so this must be a writable array.
      char tmpl[] = "/tmp/zanto_eigen_XXXXXX";
      if (!mkdtemp(tmpl)) {
        std::fprintf(stderr, "zanto_eigen_bench: cannot make a directory in /tmp\n");
        return 1;
      }
      dir = tmpl;
      own_dir = true;
    } else {
      // The directory may already exist, so the result is not looked at; one that cannot be used
      // shows up when the matrix files are written.
      mkdir(dir.c_str(), 0755);
    }
  }
  std::printf("ZANTO threads: %d; times: CPU seconds of the solver call (ZANTO) and of eigsh "
              "(ARPACK), factorisation included\n",
              zanto::thread_count());
  std::vector<Row> rows;
  bool failed = false;
  for (const FrameSpec& spec : frames) {
    for (Mass mass : masses) {
      std::string kfile, mfile;
      bool files = false;
      if (arpack) {
        kfile = dir + "/" + spec.name() + "_" + mass_name(mass) + "_K.mtx";
        mfile = dir + "/" + spec.name() + "_" + mass_name(mass) + "_M.mtx";
        // The matrices are built in a child as well, which keeps these large arrays out of the
        // parent from which the solver runs are forked.
        const RunResult w = in_child([&]() {
          RunResult x;
          const FrameModel frame = bench::make_frame(spec.nx, spec.ny, spec.nz);
          x.ok = write_matrix_market(bench::assemble_lower(frame), kfile) &&
                 write_matrix_market(bench::assemble_lower(mass_model(frame, mass)), mfile);
          if (!x.ok) x.error = "cannot write the matrix files in " + dir;
          return encode(x);
        });
        // Without the files only ARPACK is left out for this frame and mass; ZANTO's runs still
        // take place, and the exit status becomes 1.
        files = w.ok;
        if (!files) {
          std::fprintf(stderr, "zanto_eigen_bench: %s\n", w.error.c_str());
          failed = true;
        }
      }
      for (int p : modes) {
        Row r;
        r.frame = spec.name();
        r.equations = spec.equations();
        r.mass = mass;
        r.modes = p;
        if (lanczos) {
          r.lanczos = in_child([&]() { return zanto_run(spec, mass, Solver::kLanczos, p, tolerance); });
        }
        if (subspace) {
          r.subspace = in_child([&]() { return zanto_run(spec, mass, Solver::kSubspace, p, tolerance); });
        }
        if (files) r.arpack = arpack_run(kfile, mfile, p);
        for (const RunResult* x : {&r.lanczos, &r.subspace, &r.arpack}) {
          if (!x->ok && !x->error.empty()) {
            std::fprintf(stderr, "zanto_eigen_bench: %s %s %d modes: %s\n", r.frame.c_str(),
                         mass_name(mass), p, x->error.c_str());
            failed = true;
          }
        }
        std::printf("%s %s %d modes: Lanczos %s (%s), subspace %s (%s), ARPACK %s (wall %s)\n",
                    r.frame.c_str(), mass_name(mass), p, seconds(r.lanczos.cpu).c_str(),
                    r.lanczos.counts.c_str(), seconds(r.subspace.cpu).c_str(),
                    r.subspace.counts.c_str(), seconds(r.arpack.cpu).c_str(),
                    seconds(r.arpack.wall).c_str());
        if (values) {
          for (const RunResult* x : {&r.lanczos, &r.subspace, &r.arpack}) {
            const char* who = x == &r.lanczos ? "Lanczos" : x == &r.subspace ? "subspace" : "ARPACK";
            if (!x->vectors.empty()) std::printf("  %s vectors %s\n", who, x->vectors.c_str());
            for (double v : x->values) std::printf("  %s %.17g\n", who, v);
          }
        }
        std::fflush(stdout);
        // Row R is moved from here, so everything that prints it has to come before.
        rows.push_back(std::move(r));
      }
      // The files serve every number of modes of this frame and mass, so they go only after the
      // last of these runs.
      if (files) {
        std::remove(kfile.c_str());
        std::remove(mfile.c_str());
      }
    }
  }
  // rmdir removes only an empty directory, so it depends on the files having been deleted above. A
  // directory given with --dir is kept.
  if (own_dir) rmdir(dir.c_str());
  print_heading();
  for (const Row& r : rows) print_row(r);
  // 1 when a run or the writing of files failed, although the table is still printed; wrong
  // arguments have already ended the program with 2.
  return failed ? 1 : 0;
}
