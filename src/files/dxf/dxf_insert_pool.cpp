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

void TaskPool::Start(Group& g, std::size_t count, std::function<void(std::size_t)> task) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    g.task = std::move(task);
    g.count = count;
    g.next = 0;
    g.done = 0;
    g.active = 0;
    if (count == 0) return;  // nothing to hand out: Wait(g) returns at once
    queue_.push_back(&g);
  }
  wake_.notify_all();
}

void TaskPool::Wait(Group& g) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto open = [](const Group& h) { return h.next.load() < h.count; };
  while (g.done != g.count || g.active != 0) {
    if (open(g)) take(g, lock);
    else finished_.wait(lock);
  }
}

void TaskPool::take(Group& g, std::unique_lock<std::mutex>& lock) {
  ++g.active;
  lock.unlock();
  std::size_t n = 0;
  for (std::size_t k = g.next.fetch_add(1); k < g.count; k = g.next.fetch_add(1), ++n) g.task(k);
  lock.lock();
  // Every task of g is taken: it leaves the queue, unless another thread took it out first.
  const auto at = std::find(queue_.begin(), queue_.end(), &g);
  if (at != queue_.end()) queue_.erase(at);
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
