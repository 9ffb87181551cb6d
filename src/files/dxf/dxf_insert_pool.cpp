#include "files/dxf/dxf_insert_pool.h"

#include <algorithm>
#include <cfenv>
#include <system_error>
#include <utility>

namespace vn::dxf_insert {

TaskPool::TaskPool(int threads) {
  std::fenv_t env;
  std::fegetenv(&env);
  try {
    for (int t = 0; t < threads; ++t)
      threads_.emplace_back([this, env] {
        std::fesetenv(&env);
        work();
      });
  } catch (const std::system_error&) {
    // No more threads to be had: the ones there are (and the waiting thread) do the work.
  }
}

TaskPool::~TaskPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void TaskPool::Start(Group& g, std::size_t count, std::function<void(std::size_t)> task,
                     bool first) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    g.task = std::move(task);
    g.count = count;
    g.next = 0;
    g.done = 0;
    g.active = 0;
    g.first = first;
    if (count == 0) return;  // nothing to hand out: Wait(g) returns at once
    if (first) {
      queue_.insert(queue_.begin(), &g);
      ++firsts_;
    } else {
      queue_.push_back(&g);
    }
  }
  wake_.notify_all();
}

void TaskPool::Wait(Group& g) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto open = [](const Group& h) { return h.next.load() < h.count; };
  while (g.done != g.count || g.active != 0) {
    Group* front = queue_.empty() ? nullptr : queue_.front();
    if (front != nullptr && front->first && open(*front)) take(*front, lock);
    else if (open(g)) take(g, lock);
    else finished_.wait(lock);
  }
}

void TaskPool::take(Group& g, std::unique_lock<std::mutex>& lock) {
  ++g.active;
  lock.unlock();
  std::size_t n = 0;
  bool all_taken = false;
  for (;;) {
    const std::size_t k = g.next.fetch_add(1);
    if (k >= g.count) {
      all_taken = true;
      break;
    }
    g.task(k);
    ++n;
    if (!g.first && firsts_.load() > 0) break;
  }
  lock.lock();
  all_taken = all_taken || g.next.load() >= g.count;
  const auto at = std::find(queue_.begin(), queue_.end(), &g);
  if (all_taken && at != queue_.end()) {
    if (g.first) --firsts_;
    queue_.erase(at);
  }
  g.done += n;
  --g.active;
  finished_.notify_all();
}

void TaskPool::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    take(*queue_.front(), lock);
  }
}

}  // namespace vn::dxf_insert
