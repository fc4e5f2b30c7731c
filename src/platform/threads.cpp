// Worker threads and the thread-count setting (see threads.h).
#include "platform/threads.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/environment.h"

namespace zanto {

namespace {

// Threads beyond this count add nothing to the loops of one iteration.
constexpr int kMostThreads = 64;
// Times the calling thread yields while workers finish a loop's last tasks
// before it waits on the pool's condition.
constexpr int kYieldsBeforeWaiting = 2000;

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

// The workers wait for a job and take its tasks one at a time, together with
// the calling thread, from a counter that carries the job's number beside
// the next task: a worker that wakes late, after its job has ended, can take
// no task of it (nor run the next job's tasks with the ended job's routine).
// The calling thread returns when every task of its job has run, without
// waiting for workers that found nothing left to take. The pool is never
// destroyed: idle workers wait on their condition when the process ends,
// whichever way it ends (stop_run calls exit from the main thread only).
class Pool {
 public:
  explicit Pool(int workers) : owner_(::getpid()), workers_(workers) {
    for (int k = 0; k < workers; ++k) std::thread([this] { work(); }).detach();
  }

  bool owned_by_this_process() const { return owner_ == ::getpid(); }

  // The tasks of a job with after(t) on this thread in task order.
  bool run_in_order(int ntasks, const std::function<void(int)>& task,
                    const std::function<bool(int)>& after) {
    if (done_flags_size_ < ntasks) {
      done_flags_.reset(new std::atomic<char>[std::size_t(ntasks)]);
      done_flags_size_ = ntasks;
    }
    for (int t = 0; t < ntasks; ++t) done_flags_[t].store(0, std::memory_order_relaxed);
    std::unique_lock<std::mutex> lock(mutex_);
    const std::uint32_t job = ++job_;
    task_ = &task;
    ntasks_ = ntasks;
    done_.store(0, std::memory_order_relaxed);
    flagged_.store(true, std::memory_order_relaxed);
    next_.store(std::uint64_t{job} << 32, std::memory_order_release);
    lock.unlock();
    start_.notify_all();
    in_task = true;
    bool ok = true;
    int taken = ntasks;  // the tasks begun when the job ends
    for (int t = 0; t < ntasks;) {
      if (done_flags_[t].load(std::memory_order_acquire) != 0) {
        if (!after(t)) {
          // No task begins after this: the counter is set past the last.
          const std::uint64_t v = next_.exchange((std::uint64_t{job} << 32) | std::uint32_t(ntasks),
                                                 std::memory_order_acq_rel);
          taken = std::min<int>(static_cast<int>(v & 0xffffffffu), ntasks);
          ok = false;
          break;
        }
        ++t;
        continue;
      }
      // Task t runs on a worker: take another meanwhile, or wait.
      if (!take_one(job, ntasks, task)) std::this_thread::yield();
    }
    // Workers may still run tasks begun before a stop.
    const auto finished = [&] { return done_.load(std::memory_order_acquire) == taken; };
    while (!finished()) std::this_thread::yield();
    flagged_.store(false, std::memory_order_relaxed);
    in_task = false;
    return ok;
  }

  void run(int ntasks, const std::function<void(int)>& task) {
    std::unique_lock<std::mutex> lock(mutex_);
    const std::uint32_t job = ++job_;
    task_ = &task;
    ntasks_ = ntasks;
    done_.store(0, std::memory_order_relaxed);
    next_.store(std::uint64_t{job} << 32, std::memory_order_release);
    lock.unlock();
    start_.notify_all();
    take_tasks(job, ntasks, task);
    // The last tasks may still run on workers: wait for them yielding the
    // processor a while (without the lock, which waking workers take),
    // then on the condition.
    const auto finished = [&] { return done_.load(std::memory_order_acquire) == ntasks; };
    for (int k = 0; k < kYieldsBeforeWaiting && !finished(); ++k) std::this_thread::yield();
    if (finished()) return;
    lock.lock();
    finished_.wait(lock, finished);
  }

 private:
  // Takes and runs one task of job `job`; false when none is left.
  bool take_one(std::uint32_t job, int ntasks, const std::function<void(int)>& task) {
    std::uint64_t v = next_.load(std::memory_order_acquire);
    for (;;) {
      const auto t = static_cast<std::uint32_t>(v & 0xffffffffu);
      if (static_cast<std::uint32_t>(v >> 32) != job || t >= static_cast<std::uint32_t>(ntasks))
        return false;
      if (next_.compare_exchange_weak(v, v + 1, std::memory_order_acq_rel)) {
        task(static_cast<int>(t));
        // (A job run in order notes each task's end for its caller.)
        if (flagged_.load(std::memory_order_relaxed))
          done_flags_[t].store(1, std::memory_order_release);
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == ntasks) {
          std::lock_guard<std::mutex> lock(mutex_);
          finished_.notify_all();
        }
        return true;
      }
    }
  }

  // Takes and runs tasks of job `job` until none is left.
  void take_tasks(std::uint32_t job, int ntasks, const std::function<void(int)>& task) {
    in_task = true;
    while (take_one(job, ntasks, task)) {
    }
    in_task = false;
  }

  void work() {
    std::uint32_t seen = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      start_.wait(lock, [&] { return job_ != seen; });
      seen = job_;
      const std::function<void(int)>* task = task_;
      const int ntasks = ntasks_;
      lock.unlock();
      take_tasks(seen, ntasks, *task);
      lock.lock();
    }
  }

  pid_t owner_;
  int workers_;
  std::mutex mutex_;
  std::condition_variable start_, finished_;
  const std::function<void(int)>* task_ = nullptr;
  int ntasks_ = 0;
  std::uint32_t job_ = 0;
  std::atomic<std::uint64_t> next_{0};
  std::atomic<int> done_{0};
  // The end of each task of a job run in order (set while one runs).
  std::atomic<bool> flagged_{false};
  std::unique_ptr<std::atomic<char>[]> done_flags_;
  int done_flags_size_ = 0;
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
                             const std::function<bool(int)>& after) {
  const int threads = thread_count();
  if (in_task || threads <= 1 || ntasks <= 1) {
    for (int t = 0; t < ntasks; ++t) {
      task(t);
      if (!after(t)) return false;
    }
    return true;
  }
  return pool_for(threads)->run_in_order(ntasks, task, after);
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

void parallel_tasks(int ntasks, const std::function<void(int)>& task) {
  const int threads = thread_count();
  if (in_task || threads <= 1 || ntasks <= 1) {
    for (int t = 0; t < ntasks; ++t) task(t);
    return;
  }
  pool_for(threads)->run(ntasks, task);
}

}  // namespace zanto
