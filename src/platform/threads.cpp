// Worker threads and the thread-count setting (see threads.h).
#include "platform/threads.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/environment.h"

namespace zanto {

namespace {

// Threads beyond this count add nothing to the loops of one iteration.
constexpr int kMostThreads = 64;

// How long a worker that has run out of tasks keeps looking for the next
// job before it sleeps: an iteration starts its loops a few microseconds to
// a few milliseconds apart, and waking a sleeping worker costs the calling
// thread a system call and the loop the worker's wake-up latency.
constexpr std::chrono::microseconds kWorkerSpin{500};
// How long the calling thread (the one that all others wait for) looks for
// the end of the workers' tasks before it sleeps until a worker wakes it.
constexpr std::chrono::microseconds kCallerSpin{3000};
// While looking, a thread gives up the processor this often, so that on a
// machine with more busy threads than cores the thread it waits for runs.
// A worker whose processor came back later than kBusyYield leaves it to the
// other threads that wanted it and sleeps.
constexpr std::chrono::microseconds kYieldEvery{20};
constexpr std::chrono::microseconds kBusyYield{50};

// The processors this process may run on (at least 1).
int processors_available() {
#if defined(__linux__)
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(CPU_COUNT(&set), 1);
#endif
  const unsigned hw = std::thread::hardware_concurrency();
  return hw == 0 ? 1 : static_cast<int>(hw);
}

// A short pause of the processor in a loop that waits for another thread.
inline void cpu_pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// How a thread looks for what it waits for before it sleeps.
struct Looking {
  std::chrono::microseconds most;  // at most this long
  std::chrono::microseconds yield_every;
  bool leave_when_busy;  // stop once a yield showed others want the processor
};

// Looks for ready() to hold as `how` says, pausing between looks; whether
// it held.
template <class Ready>
bool spin_until(const Ready& ready, const Looking& how) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point next_yield = start + how.yield_every;
  for (;;) {
    for (int k = 0; k < 32; ++k) {
      if (ready()) return true;
      cpu_pause();
    }
    const Clock::time_point now = Clock::now();
    if (now - start >= how.most) return ready();
    if (now >= next_yield) {
      std::this_thread::yield();
      const Clock::time_point back = Clock::now();
      if (how.leave_when_busy && back - now >= kBusyYield) return ready();
      next_yield = back + how.yield_every;
    }
  }
}

int setting_from_environment() {
  std::string v;
  if (env_lookup("ZANTO_THREADS", v)) {
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    if (!v.empty() && end != nullptr && *end == '\0' && n >= 1)
      return static_cast<int>(std::min<long>(n, kMostThreads));
  }
  const unsigned hw = std::thread::hardware_concurrency();
  return hw == 0 ? 1 : static_cast<int>(std::min<unsigned>(hw, kMostThreads));
}

std::atomic<int> chosen_count{0};

// Set while the thread runs a task: a loop started from a task runs in place.
thread_local bool in_task = false;

// The thread's place in its pool: 0 for the calling thread (any thread that
// starts loops), k + 1 for the pool's worker k.
thread_local int pool_place = 0;

// The workers take the tasks of a job one at a time, together with the
// calling thread, from counters (one per stretch of the tasks) that carry the
// job's number beside the next task: a worker that comes late, after its job
// has ended, can take no task of it (nor run the next job's tasks with the
// ended job's routine).
// The calling thread returns when every task of its job has run, without
// waiting for workers that found nothing left to take.
//
// A worker that has run out of tasks looks for the next job for a while and
// then sleeps on a condition of its own; the calling thread wakes workers
// only when some sleep (listed under the pool's mutex, under which a job is
// also published). A wake-up is handed to one sleeping worker by name, so
// that no other worker can take it: a worker that went to sleep after the
// job was published would otherwise take a shared condition's notification
// meant for one that slept before, and sleep on with it.
//
// Likewise the calling thread looks for the end of the tasks it waits for
// before it sleeps, and a worker that ends a task wakes it only when it sleeps.
// A job's description (routine, task count, way of taking the tasks, end
// stamps) is published under a sequence number that is odd while it is written,
// so that a looking worker reads it whole without the mutex. The pool is never
// destroyed: idle workers sleep on their condition when the process ends,
// whichever way it ends (stop_run calls exit from the main thread only).
class Pool {
  // A sleeping worker's condition, and whether a wake-up was handed to it
  // (under the mutex).
  struct alignas(64) Bed {
    std::condition_variable cond;
    bool wake = false;
  };

 public:
  // With more threads than processors a looking worker would only keep
  // the thread it waits for off its processor: the workers sleep at once,
  // and the calling thread yields at every look.
  explicit Pool(int workers) : owner_(::getpid()), workers_(workers) {
    const bool crowded = workers + 1 > processors_available();
    worker_looks_ = {crowded ? std::chrono::microseconds(0) : kWorkerSpin, kYieldEvery, true};
    caller_looks_ = {kCallerSpin, crowded ? std::chrono::microseconds(0) : kYieldEvery, false};
    beds_.reset(new Bed[std::size_t(std::max(workers, 1))]);
    sleeping_.reserve(std::size_t(std::max(workers, 0)));
    for (int k = 0; k < workers; ++k) {
      std::thread([this, k] {
        pool_place = k + 1;
        work(k);
      }).detach();
    }
  }

  bool owned_by_this_process() const { return owner_ == ::getpid(); }

  // The tasks of a job with after(t) on this thread in task order.
  bool run_in_order(int ntasks, const std::function<void(int)>& task,
                    const std::function<bool(int)>& after, TaskOrder order) {
    if (ends_size_ < ntasks) {
      ends_.reset(new std::atomic<std::uint32_t>[std::size_t(ntasks)]());
      ends_size_ = ntasks;
    }
    std::atomic<std::uint32_t>* const ends = ends_.get();
    const std::uint32_t job = publish(ntasks, task, ends, order);
    in_task = true;
    bool ok = true;
    int taken = ntasks;  // the tasks begun when the job ends
    for (int t = 0; t < ntasks;) {
      if (ends[t].load(std::memory_order_acquire) == job) {
        if (!after(t)) {
          taken = close_stretches(job, ntasks, order);
          ok = false;
          break;
        }
        ++t;
        continue;
      }
      // Task t runs on a worker: take another meanwhile, or wait for it.
      if (!take_one(job, ntasks, order, task, ends))
        wait_for([&] { return ends[t].load(std::memory_order_seq_cst) == job; });
    }
    // Workers may still run tasks begun before a stop.
    wait_for([&] { return done_.load(std::memory_order_seq_cst) == taken; });
    in_task = false;
    return ok;
  }

  void run(int ntasks, const std::function<void(int)>& task, TaskOrder order) {
    const std::uint32_t job = publish(ntasks, task, nullptr, order);
    take_tasks(job, ntasks, order, task, nullptr);
    // The last tasks may still run on workers.
    wait_for([&] { return done_.load(std::memory_order_seq_cst) == ntasks; });
  }

 private:
  // A job as the workers see it.
  struct Job {
    std::uint64_t seq = 0;
    const std::function<void(int)>* task = nullptr;
    int ntasks = 0;
    TaskOrder order = TaskOrder::kStretches;
    std::atomic<std::uint32_t>* ends = nullptr;
  };

  // Publishes the next job and wakes sleeping workers as it needs; its number.
  std::uint32_t publish(int ntasks, const std::function<void(int)>& task,
                        std::atomic<std::uint32_t>* ends, TaskOrder order) {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::uint64_t s = seq_.load(std::memory_order_relaxed);
    seq_.store(s + 1, std::memory_order_relaxed);
    const auto job = static_cast<std::uint32_t>((s + 2) / 2);
    // (Released, so that a worker that reads any of them sees the odd
    // sequence number.)
    task_.store(&task, std::memory_order_release);
    ntasks_.store(ntasks, std::memory_order_release);
    ends_of_job_.store(ends, std::memory_order_release);
    order_of_job_.store(order, std::memory_order_release);
    done_.store(0, std::memory_order_relaxed);
    for (int w = 0; w <= workers_; ++w) {
      stretch_[std::size_t(w)].next.store(
          (std::uint64_t{job} << 32) | std::uint32_t(bounds(w, ntasks, order).begin),
          std::memory_order_relaxed);
    }
    seq_.store(s + 2, std::memory_order_release);
    // The calling thread takes a task itself, and the workers that do not
    // sleep (none runs a task now) look for the job: the rest of the tasks
    // want sleeping workers. The calling thread wakes one, which wakes the
    // next, and so on: a wake-up costs its caller a system call, and the
    // calling thread has tasks to run.
    const int sleepers = static_cast<int>(sleeping_.size());
    const int looking = workers_ - sleepers;
    wanted_ = std::clamp(ntasks - 1 - looking, 0, sleepers);
    Bed* const wake = hand_wake();
    lock.unlock();
    if (wake != nullptr) wake->cond.notify_one();
    return job;
  }

  // Hands one of the wake-ups the job wants to a sleeping worker (under the
  // mutex); the bed to notify, or none.
  Bed* hand_wake() {
    if (wanted_ <= 0 || sleeping_.empty()) return nullptr;
    --wanted_;
    Bed* const bed = &beds_[std::size_t(sleeping_.back())];
    sleeping_.pop_back();
    bed->wake = true;
    return bed;
  }

  // Reads a job published after the one numbered `seen`; false when there
  // is none, or when one is being published.
  bool read_job(std::uint64_t seen, Job& job) const {
    const std::uint64_t s = seq_.load(std::memory_order_acquire);
    if (s == seen || (s & 1) != 0) return false;
    job.task = task_.load(std::memory_order_acquire);
    job.ntasks = ntasks_.load(std::memory_order_acquire);
    job.order = order_of_job_.load(std::memory_order_acquire);
    job.ends = ends_of_job_.load(std::memory_order_acquire);
    if (seq_.load(std::memory_order_relaxed) != s) return false;
    job.seq = s;
    return true;
  }

  // Waits on the calling thread until ready() holds: looks, then sleeps
  // until a worker that ends a task wakes it.
  template <class Ready>
  void wait_for(const Ready& ready) {
    if (spin_until(ready, caller_looks_)) return;
    std::unique_lock<std::mutex> lock(mutex_);
    caller_sleeps_.store(true, std::memory_order_seq_cst);
    finished_.wait(lock, ready);
    caller_sleeps_.store(false, std::memory_order_relaxed);
  }

  // The stretch of tasks of thread w (its place) in a job of ntasks tasks:
  // the threads' stretches follow each other in their places' order.
  struct Bounds {
    int begin, end;
  };
  // (Every thread works them out from its own job's task count and order:
  // a thread that comes late to a job that has ended thus never takes a
  // task of it, whatever the next job has published meanwhile.)
  Bounds bounds(int w, int ntasks, TaskOrder order) const {
    // In task order: one stretch of all the tasks, taken by every thread.
    if (order == TaskOrder::kInTaskOrder)
      return w == 0 ? Bounds{0, ntasks} : Bounds{ntasks, ntasks};
    const std::int64_t threads = workers_ + 1;
    return {static_cast<int>(std::int64_t(ntasks) * w / threads),
            static_cast<int>(std::int64_t(ntasks) * (w + 1) / threads)};
  }

  // Takes the next task of job `job` from stretch w (ending before task
  // `end`) into t; false when the stretch has none left or holds another job.
  bool take_from(int w, std::uint32_t job, int end, std::uint32_t& t) {
    std::atomic<std::uint64_t>& next = stretch_[std::size_t(w)].next;
    std::uint64_t v = next.load(std::memory_order_acquire);
    for (;;) {
      t = static_cast<std::uint32_t>(v & 0xffffffffu);
      if (static_cast<std::uint32_t>(v >> 32) != job || t >= static_cast<std::uint32_t>(end))
        return false;
      if (next.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel)) return true;
    }
  }

  // Whether job `job` has tasks that no thread has taken yet.
  bool tasks_left(std::uint32_t job, int ntasks, TaskOrder order) const {
    for (int w = 0; w <= workers_; ++w) {
      const std::uint64_t v = stretch_[std::size_t(w)].next.load(std::memory_order_relaxed);
      if (static_cast<std::uint32_t>(v >> 32) == job &&
          static_cast<int>(v & 0xffffffffu) < bounds(w, ntasks, order).end)
        return true;
    }
    return false;
  }

  // Lets no further task of job `job` begin; the number of its tasks begun.
  int close_stretches(std::uint32_t job, int ntasks, TaskOrder order) {
    int begun = 0;
    for (int w = 0; w <= workers_; ++w) {
      const Bounds b = bounds(w, ntasks, order);
      const std::uint64_t v = stretch_[std::size_t(w)].next.exchange(
          (std::uint64_t{job} << 32) | std::uint32_t(b.end), std::memory_order_acq_rel);
      begun += std::min<int>(static_cast<int>(v & 0xffffffffu), b.end) - b.begin;
    }
    return begun;
  }

  // Takes and runs one task of job `job`; false when none is left. A thread
  // takes the tasks of its own stretch first, then those left in the
  // others' (the next place's first). The end of the task is stamped with
  // the job's number in `ends` if given.
  bool take_one(std::uint32_t job, int ntasks, TaskOrder order,
                const std::function<void(int)>& task, std::atomic<std::uint32_t>* ends) {
    const int threads = workers_ + 1;
    const int me = pool_place < threads ? pool_place : 0;
    std::uint32_t t = 0;
    for (int k = 0; k < threads; ++k) {
      const int w = me + k < threads ? me + k : me + k - threads;
      if (!take_from(w, job, bounds(w, ntasks, order).end, t)) continue;
      task(static_cast<int>(t));
      if (ends != nullptr) ends[t].store(job, std::memory_order_seq_cst);
      done_.fetch_add(1, std::memory_order_seq_cst);
      if (caller_sleeps_.load(std::memory_order_seq_cst)) {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_.notify_one();
      }
      return true;
    }
    return false;
  }

  // Takes and runs tasks of job `job` until none is left.
  void take_tasks(std::uint32_t job, int ntasks, TaskOrder order,
                  const std::function<void(int)>& task, std::atomic<std::uint32_t>* ends) {
    in_task = true;
    while (take_one(job, ntasks, order, task, ends)) {
    }
    in_task = false;
  }

  // The loop of worker k.
  void work(int k) {
    std::uint64_t seen = 0;
    Job job;
    Bed& bed = beds_[std::size_t(k)];
    for (;;) {
      if (!spin_until([&] { return read_job(seen, job); }, worker_looks_)) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!read_job(seen, job)) {
          // Sleeps until a wake-up is handed to it (and again should the
          // job it was woken for be one it has seen).
          do {
            bed.wake = false;
            sleeping_.push_back(k);
            bed.cond.wait(lock, [&bed] { return bed.wake; });
          } while (!read_job(seen, job));
          // Wake the next sleeping worker while the job has tasks left.
          Bed* const wake =
              tasks_left(static_cast<std::uint32_t>(job.seq / 2), job.ntasks, job.order)
                  ? hand_wake()
                  : nullptr;
          lock.unlock();
          if (wake != nullptr) wake->cond.notify_one();
        }
      }
      seen = job.seq;
      take_tasks(static_cast<std::uint32_t>(job.seq / 2), job.ntasks, job.order, *job.task,
                 job.ends);
    }
  }

  pid_t owner_;
  int workers_;
  // How the workers and the calling thread look before they sleep.
  Looking worker_looks_{}, caller_looks_{};
  std::mutex mutex_;
  std::condition_variable finished_;
  std::unique_ptr<Bed[]> beds_;
  // The workers asleep that no wake-up was handed to yet, and the wake-ups
  // the published job still wants (under the mutex).
  std::vector<int> sleeping_;
  int wanted_ = 0;
  std::atomic<bool> caller_sleeps_{false};
  // The published job: its sequence number (twice the job's number; odd
  // while the job is written) and its description. (Read by looking
  // workers: kept off the cache line of the counters the tasks change.)
  alignas(64) std::atomic<std::uint64_t> seq_{0};
  std::atomic<const std::function<void(int)>*> task_{nullptr};
  std::atomic<int> ntasks_{0};
  std::atomic<std::atomic<std::uint32_t>*> ends_of_job_{nullptr};
  std::atomic<TaskOrder> order_of_job_{TaskOrder::kStretches};
  // The tasks of a job are shared out in stretches, one per thread (see
  // bounds()): each stretch's next task, beside the job's number, on a cache
  // line of its own. A thread takes the tasks of its own stretch first, so
  // that loops which cut the same items into tasks the same way give each
  // thread the same items loop after loop, and the items' data stay in its
  // caches; a thread whose stretch is done takes tasks left in the others'.
  struct alignas(64) Stretch {
    std::atomic<std::uint64_t> next{0};
  };
  std::array<Stretch, kMostThreads> stretch_{};
  // The tasks ended.
  alignas(64) std::atomic<int> done_{0};
  // The end of each task of a job run in order, stamped with its number.
  alignas(64) std::unique_ptr<std::atomic<std::uint32_t>[]> ends_;
  int ends_size_ = 0;
};

// The pool of a thread count, made at its first use; a child process made by
// fork (which has none of its parent's threads) makes its own. A pool left
// behind keeps its idle workers. Loops are started from one thread at a time
// (the program's main thread).
Pool* pool_for(int threads) {
  static std::array<Pool*, kMostThreads + 1> pools{};
  Pool*& pool = pools[threads];
  if (pool == nullptr || !pool->owned_by_this_process()) pool = new Pool(threads - 1);
  return pool;
}

}  // namespace

int thread_count() {
  int n = chosen_count.load(std::memory_order_relaxed);
  if (n < 1) {
    n = setting_from_environment();
    chosen_count.store(n, std::memory_order_relaxed);
  }
  return n;
}

void set_thread_count(int n) {
  chosen_count.store(n >= 1 ? std::min(n, kMostThreads) : 0, std::memory_order_relaxed);
}

void OrderedLoop::run(int n, const std::function<bool(int)>& pass) {
  const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
  ok_.assign(count, 0);
  text_.resize(count);
  for (UnitTextCapture& t : text_) t.texts.clear();
  // Blocks of a few items each, several per thread, for an even load.
  const int threads = thread_count();
  const int per = std::clamp(n / (4 * threads), 1, 64);
  parallel_tasks((n + per - 1) / per, [&](int t) {
    const int from = 1 + t * per;
    const int to = std::min(n, from + per - 1);
    for (int k = from; k <= to; ++k) {
      UnitTextCapture* had = unit_capture_text(&text_[std::size_t(k - 1)]);
      ok_[std::size_t(k - 1)] = pass(k) ? 1 : 0;
      unit_capture_text(had);
    }
  });
}

bool OrderedLoop::report(int k) {
  unit_replay_text(text_[std::size_t(k - 1)]);
  return ok_[std::size_t(k - 1)] != 0;
}

void collect_run(int first, int n, std::size_t most, const std::function<bool(int)>& member,
                 const std::function<bool(int)>& passed_by, std::vector<int>& run, int& last) {
  run.clear();
  last = first;
  for (int k = first; k <= n && run.size() < most; ++k) {
    if (member(k)) {
      run.push_back(k);
    } else if (!passed_by(k)) {
      break;
    }
    last = k;
  }
}

bool parallel_tasks_in_order(int ntasks, const std::function<void(int)>& task,
                             const std::function<bool(int)>& after, TaskOrder order) {
  const int threads = thread_count();
  if (in_task || threads <= 1 || ntasks <= 1) {
    for (int t = 0; t < ntasks; ++t) {
      task(t);
      if (!after(t)) return false;
    }
    return true;
  }
  return pool_for(threads)->run_in_order(ntasks, task, after, order);
}

bool OrderedLoop::run(int n, const std::function<bool(int)>& pass,
                      const std::function<bool(int)>& take) {
  const std::size_t count = static_cast<std::size_t>(std::max(n, 0));
  ok_.assign(count, 0);
  text_.resize(count);
  for (UnitTextCapture& t : text_) t.texts.clear();
  const int threads = thread_count();
  const int per = threads <= 1 ? 1 : std::clamp(n / (4 * threads), 1, 64);
  const auto block = [per, n](int t, int& from, int& to) {
    from = 1 + t * per;
    to = std::min(n, from + per - 1);
  };
  return parallel_tasks_in_order(
      (n + per - 1) / per,
      [&](int t) {
        int from = 0, to = 0;
        block(t, from, to);
        for (int k = from; k <= to; ++k) {
          UnitTextCapture* had = unit_capture_text(&text_[std::size_t(k - 1)]);
          ok_[std::size_t(k - 1)] = pass(k) ? 1 : 0;
          unit_capture_text(had);
        }
      },
      [&](int t) {
        int from = 0, to = 0;
        block(t, from, to);
        for (int k = from; k <= to; ++k)
          if (!take(k)) return false;
        return true;
      });
}

void parallel_tasks(int ntasks, const std::function<void(int)>& task, TaskOrder order) {
  const int threads = thread_count();
  if (in_task || threads <= 1 || ntasks <= 1) {
    for (int t = 0; t < ntasks; ++t) task(t);
    return;
  }
  pool_for(threads)->run(ntasks, task, order);
}

}  // namespace zanto
